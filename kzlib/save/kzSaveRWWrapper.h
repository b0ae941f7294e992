#pragma once

#include <cstdint>
#include <vector>

// Where a save image goes and comes from. kzSave calls Init before each save or load, and
// after a loaded image proves bad asks CanTryAgain whether Load can offer another copy.
class kzSaveRWWrapper {
public:
    virtual ~kzSaveRWWrapper() = default;

    virtual void Init() {}
    virtual bool Save(const std::vector<uint8_t>& image) = 0;
    virtual bool Load(std::vector<uint8_t>& image) = 0;
    virtual bool CanTryAgain() { return false; }
};
