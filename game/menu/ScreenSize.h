#pragma once

#include "engine/core/Size.h"
#include "engine/scene/Scene.h"

// Where the shell's managers draw and how large the screen is: the screen metrics, or the
// engine's view before they exist.
class ScreenSize {
public:
    // The full frame in pixels; zero without a view.
    static engine::Size Frame();
    // The part of the frame that no notch or rounded corner covers.
    static engine::Size SafeArea();
    // The application's scene, or the director's running one when no application exists.
    static engine::Scene* Scene();
};
