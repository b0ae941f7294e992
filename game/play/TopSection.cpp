#include "game/play/TopSection.h"

#include <algorithm>

namespace {

// What the level number needs, the one element always there.
constexpr float LEVEL_NUMBER_HEIGHT = 0.07f;

}  // namespace

float TopSection::GetMaxViewportHeight(float, float maxHeight) const { return std::min(LEVEL_NUMBER_HEIGHT, maxHeight); }
