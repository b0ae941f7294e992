/*
 * Mouse button numbers; None is -1 because 0 already means Left.
 */
#pragma once

namespace engine {

enum class MouseButton : int {
    None = -1,
    Left = 0,
    Right = 1,
    Middle = 2,
};

}  // namespace engine
