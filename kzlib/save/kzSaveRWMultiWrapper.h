#pragma once

#include "kzlib/save/kzSaveRWWrapper.h"

// Writes one image to several wrappers, in the order they were added; write only.
// The wrappers are not owned.
class kzSaveRWMultiWrapper : public kzSaveRWWrapper {
public:
    void Add(kzSaveRWWrapper* wrapper);

    // Stops at the first wrapper that fails.
    bool Save(const std::vector<uint8_t>& image) override;
    bool Load(std::vector<uint8_t>& image) override;

private:
    std::vector<kzSaveRWWrapper*> m_wrappers;
};
