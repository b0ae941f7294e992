#pragma once

// The ray that leaves a light in one direction, measured from the light's centre in cell units.
struct RayInfo {
    float length = 0.0f;
    // Kept apart from length for the ray display, which animates the two separately.
    float endLength = 0.0f;
    bool reachesEdge = false;
};
