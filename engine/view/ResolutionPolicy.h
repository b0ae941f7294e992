#pragma once

namespace engine {

// How the design resolution maps onto the frame.
enum class ResolutionPolicy {
    EXACT_FIT = 0,     // stretched to the frame on each axis
    NO_BORDER = 1,     // one scale, filling the frame; part of the design may be cut off
    SHOW_ALL = 2,      // one scale, all of the design shown; borders may remain
    FIXED_HEIGHT = 3,  // the design height fills the frame; the width follows the frame
    FIXED_WIDTH = 4,   // the design width fills the frame; the height follows the frame
};

}  // namespace engine
