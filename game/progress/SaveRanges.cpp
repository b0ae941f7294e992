/*
 * Clamping helpers that bring counts and times back into their range and tell the caller whether
 * anything changed.
 */
#include "game/progress/SaveRanges.h"

#include <algorithm>

bool SaveRanges::Clamp(int& value, int low, int high) {
    const int clamped = std::clamp(value, low, high);
    const bool moved = clamped != value;
    value = clamped;
    return moved;
}

bool SaveRanges::ClampSeconds(float& value) {
    // Written as a test that fails for NaN too.
    const float clamped = value >= 0 ? std::min(value, MAX_SECONDS) : 0.0f;
    const bool moved = clamped != value;
    value = clamped;
    return moved;
}

// The sum is made as long long, so it is cut instead of overflowing: 999,999,999 + 5 gives
// 1,000,000,000, and 3 - 5 gives 0.
int SaveRanges::AddToCount(int count, long long n) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(count) + n, 0, MAX_COUNT));
}

float SaveRanges::AddSeconds(float seconds, float dt) {
    float sum = seconds + dt;
    ClampSeconds(sum);
    return sum;
}
