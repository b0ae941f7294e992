#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

// A two-finger pinch that begins inside an area of the viewport: the midpoint of the two
// fingers and their distance, now and when the pinch began. The owner calls Update once a
// frame after kzInput has updated and reads the fields.
class kzPinch {
public:
    enum State { BEGAN = 0, PINCHING = 1, ENDED = 2, OFF = 3 };

    explicit kzPinch(int buttonLayer);

    // Reports BEGAN once, PINCHING while both fingers stay, ENDED once, then OFF.
    void Update();

    // Viewport fractions: where the midpoint must lie when the pinch begins.
    engine::Rect area{0, 0, 1, 1};
    // Screen pixels.
    engine::Vec2 startCentre;
    engine::Vec2 centre;
    float startDistance = 0;
    float distance = 0;
    int state = OFF;
    int buttonLayer;

private:
    // Whether the previous update saw two fingers on the right layer. A pair is judged once,
    // when it forms: two fingers put down outside the area do not begin a pinch by moving in.
    bool _hadPair = false;
};
