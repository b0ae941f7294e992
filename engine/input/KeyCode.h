#pragma once

namespace engine {

// Key codes of keyboard events. Only the back key has a fixed meaning; platform code may
// pass other keys through as their own numbers.
enum class KeyCode : int {
    None = 0,
    Back = 6,  // the device back key (Escape on desktop)
};

}  // namespace engine
