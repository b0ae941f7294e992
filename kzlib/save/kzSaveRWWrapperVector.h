#pragma once

#include "kzlib/save/kzSaveRWWrapper.h"

// Keeps the image in a byte vector of the caller, which must outlive the wrapper.
class kzSaveRWWrapperVector : public kzSaveRWWrapper {
public:
    explicit kzSaveRWWrapperVector(std::vector<uint8_t>& bytes);

    bool Save(const std::vector<uint8_t>& image) override;
    bool Load(std::vector<uint8_t>& image) override;

private:
    std::vector<uint8_t>& m_bytes;
};
