#pragma once

#include <cstddef>

#include "engine/core/Ref.h"

namespace engine {

// What Animate needs of an animation: how many frames, how long each lasts. The
// animation type (with its sprite frames) implements it.
class FrameSequence : public Ref {
public:
    virtual std::size_t getFrameCount() const = 0;
    // How long frame `index` lasts, in delay units.
    virtual float getFrameDelayUnits(std::size_t index) const = 0;
    virtual float getDelayPerUnit() const = 0;
    // How many times one Animate plays the frames (at least 1).
    virtual unsigned getLoops() const { return 1; }

    float getTotalDelayUnits() const;
    // Seconds for one play of the frames.
    float getDuration() const { return getTotalDelayUnits() * getDelayPerUnit(); }
};

}  // namespace engine
