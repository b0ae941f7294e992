#pragma once

#include <vector>

#include "tools/soundgen/Sound.h"

namespace soundgen {

// A small room: parallel feedback combs into series all-passes (the classic Schroeder design),
// run per channel with slightly different lengths so the tail is wide.
class Reverb {
public:
    // Mixes the reverberated sound back in at `wet`; `decay` (0..1) sets the tail's length.
    // With `wrap` the tail that runs past the end is added to the beginning (for loops).
    static void apply(Sound& sound, double wet, double decay, bool wrap);
};

}  // namespace soundgen
