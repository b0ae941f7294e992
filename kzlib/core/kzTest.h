#pragma once

// The framework's test flag: a run under test keeps its save files apart from the player's
// ("debug_" before their names) and skips the font textures and atlases it never draws.
class kzTest {
public:
    static inline bool TestMode = false;
};
