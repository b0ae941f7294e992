#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

// The few screen facts that touch input and swipes read: pixel density, the safe area and the
// button layer that answers now.
namespace kzScreenMetrics {

float CentimetersToPixels(float cm);
float PixelsToCentimeters(float px);
// Fractions of the safe area, (0, 0) its bottom-left corner.
engine::Vec2 ScreenToViewport(const engine::Vec2& p);
engine::Rect ViewportToScreen(const engine::Rect& r);
engine::Rect ScreenToViewport(const engine::Rect& r);
engine::Rect SafeArea();
float ScreenHeight();
// 0 without a button-layer selector.
int CurrentButtonLayer();

}  // namespace kzScreenMetrics
