/*
 * Adds up the delay units of the frames; a sequence without frames gives 0.
 */
#include "engine/actions/FrameSequence.h"

namespace engine {

float FrameSequence::getTotalDelayUnits() const {
    float units = 0.0f;
    for (std::size_t i = 0; i < getFrameCount(); ++i) {
        units += getFrameDelayUnits(i);
    }
    return units;
}

}  // namespace engine
