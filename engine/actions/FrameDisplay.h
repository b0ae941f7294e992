#pragma once

#include <cstddef>

namespace engine {

class FrameSequence;

// A node that can show the frames of a frame sequence (sprites); Animate drives it.
class FrameDisplay {
public:
    virtual ~FrameDisplay() = default;
    virtual void displayFrame(const FrameSequence& sequence, std::size_t index) = 0;
};

}  // namespace engine
