#pragma once

// The ranges of the values a save holds. The game never writes a value outside them, so one
// read outside them was edited or damaged: a load brings it back in, and every increment stops
// at the top of its range instead of overflowing.
class SaveRanges {
public:
    // Counts stay far enough below the int range that the sum of two still fits.
    static constexpr int MAX_COUNT = 1'000'000'000;
    // Ten years of 365 days, in seconds: more than anyone plays.
    static constexpr float MAX_SECONDS = 315'360'000.0f;

    // Brings value into [low, high]; true when it had to move.
    static bool Clamp(int& value, int low, int high);
    static bool ClampCount(int& value) { return Clamp(value, 0, MAX_COUNT); }
    // Into [0, MAX_SECONDS]; a time that is not a number reads as 0.
    static bool ClampSeconds(float& value);
    // count + n within [0, MAX_COUNT].
    static int AddToCount(int count, long long n);
    static int Increment(int count) { return AddToCount(count, 1); }
    // seconds + dt within [0, MAX_SECONDS].
    static float AddSeconds(float seconds, float dt);
};
