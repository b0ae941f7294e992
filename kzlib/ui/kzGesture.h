#pragma once

#include <vector>

#include "engine/core/Vec2.h"

// One touch track: where a finger went and how long it stayed at each place, from the frame
// its touch was first seen to the frame after it went away. kzInput owns gestures and keeps
// each one at the same address for its whole life, so readers may hold a pointer across
// frames until they see justUp.
class kzGesture {
public:
    struct Sample {
        engine::Vec2 position;
        // Seconds the touch spent at that position.
        float duration = 0;
    };

    kzGesture(int id, int source);

    // A position equal to the newest one only lengthens that sample.
    void AddPosition(const engine::Vec2& position, float dt);
    // Newest position minus the first; zero with fewer than two samples.
    engine::Vec2 GetDistance() const;
    // Pixels per second over the latest centimetre or tenth of a second; zero with fewer than
    // two samples.
    engine::Vec2 GetVelocity() const;

    int id;
    float time = 0;
    bool justUp = false;
    int buttonLayer = 0;
    // 0 for every finger and the primary mouse button, 1 for a secondary button.
    int source;
    // Screen pixels, origin bottom-left.
    std::vector<Sample> positions;
    bool justDown = true;
    engine::Vec2 maxDelta;
    float maxDeltaX = 0;
    float maxDeltaY = 0;
};
