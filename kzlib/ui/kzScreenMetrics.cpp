/*
 * Converts lengths between centimetres and pixels, and positions between screen pixels and
 * fractions of the safe area. Each call asks the director's current view afresh, so nothing is
 * cached when the view changes.
 */
#include "kzlib/ui/kzScreenMetrics.h"

#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"

namespace kzScreenMetrics {

namespace {

// Devices that report no density get a typical phone's.
float _Dpi() {
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const float dpi = view != nullptr ? view->getDPI() : 0.0f;
    // A missing view takes the same fallback, so the density is never zero as a divisor. At 240,
    // one centimetre is about 94.5 pixels.
    return dpi < 1.0f ? 240.0f : dpi;
}

}  // namespace

float CentimetersToPixels(float cm) { return _Dpi() / 2.54f * cm; }

float PixelsToCentimeters(float px) { return px / (_Dpi() / 2.54f); }

engine::Rect SafeArea() {
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    return view != nullptr ? view->getSafeAreaRect() : engine::Rect();
}

float ScreenHeight() {
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    return view != nullptr ? view->getFrameSize().height : 0.0f;
}

engine::Vec2 ScreenToViewport(const engine::Vec2& p) {
    const engine::Rect safe = SafeArea();
    // With a safe area starting at x 100 and 800 wide, x 500 becomes 0.5. Points outside it fall
    // below 0 or above 1. Both sides of the safe area must be non-zero.
    return engine::Vec2((p.x - safe.origin.x) / safe.size.width, (p.y - safe.origin.y) / safe.size.height);
}

engine::Rect ScreenToViewport(const engine::Rect& r) {
    const engine::Rect safe = SafeArea();
    const engine::Vec2 origin = ScreenToViewport(r.origin);
    // The size is only scaled, because the safe area's origin matters to positions alone.
    return engine::Rect(origin.x, origin.y, r.size.width / safe.size.width, r.size.height / safe.size.height);
}

engine::Rect ViewportToScreen(const engine::Rect& r) {
    const engine::Rect safe = SafeArea();
    return engine::Rect(safe.origin.x + r.origin.x * safe.size.width, safe.origin.y + r.origin.y * safe.size.height,
                        r.size.width * safe.size.width, r.size.height * safe.size.height);
}

int CurrentButtonLayer() { return 0; }

}  // namespace kzScreenMetrics
