#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Where a save image goes and comes from. kzSave calls Init before each save or load, and
// after a loaded image proves bad asks CanTryAgain whether Load can offer another copy.
class kzSaveRWWrapper {
public:
    // The largest save image written or read: four times what the shipped packs let a save
    // fill (every level with a board in progress is about 1 MB). A load holds some forty times
    // an image's size while it reads it (the JSON tree), so a copy swapped for a huge file must
    // be refused unread; a larger image is a damaged copy.
    static constexpr size_t MAX_IMAGE_SIZE = size_t{4} << 20;

    virtual ~kzSaveRWWrapper() = default;

    virtual void Init() {}
    virtual bool Save(const std::vector<uint8_t>& image) = 0;
    virtual bool Load(std::vector<uint8_t>& image) = 0;
    virtual bool CanTryAgain() { return false; }
};
