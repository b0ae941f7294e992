/*
 * Keeps a snapshot of the frame and safe area and converts positions and lengths with it. Install
 * and Update both read the screen through _ReadScreen and store it through _ComputeScreenInfos;
 * Update first compares the reading with the stored one and stops when nothing changed. After a
 * change the design resolution is set first, then the metrics are stored, and the UI is told last,
 * so that its listeners find the new values. The viewport conversions use the snapshot, while the
 * centimetre ones ask the view for its density at each call.
 */
#include "kzlib/ui/kzGraphics.h"

#include <imgui.h>

#include "engine/resources/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzUI.h"

namespace {

constexpr float CM_PER_INCH = 2.54f;

// A zero side gives 0 instead of a division by zero (metrics before the first frame).
float Ratio(float value, float side) { return side != 0 ? value / side : 0.0f; }

}  // namespace

kzGraphics::~kzGraphics() = default;

bool kzGraphics::_ReadScreen(engine::Size& frame, engine::Rect& safe) const {
    // The width alone decides whether the forced size applies. This branch needs no view, so it
    // succeeds even before there is one.
    if (forcedResolution.width > 0) {
        frame = forcedResolution;
        safe = engine::Rect(engine::Vec2(), frame);
        return true;
    }
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (view == nullptr) {
        return false;
    }
    frame = view->getFrameSize();
    safe = view->getSafeAreaRect();
    return true;
}

void kzGraphics::Install() {
    kzManager::Install();
    engine::Size frame;
    engine::Rect safe;
    if (_ReadScreen(frame, safe)) {
        _ComputeScreenInfos(frame, safe);
    } else {
        // The metrics then keep their initial values; Update reads the screen again every frame
        // and fills them in once a view exists.
        kzLogError("kzGraphics: no view to read the screen from");
    }
    blankTexture = engine::TextureCache::getInstance().addImage("blank.png");
    if (blankTexture == nullptr) {
        kzLogError("could not load blank.png");
    }
}

void kzGraphics::Update(float) {
    engine::Size frame;
    engine::Rect safe;
    if (!_ReadScreen(frame, safe) || (frame == lastFrameSize && safe == lastSafeArea)) {
        return;
    }
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    // A forced resolution makes _ReadScreen succeed without a view, so the view still has to be
    // checked here.
    if (view != nullptr) {
        view->setDesignResolutionSize(frame.width, frame.height, view->getResolutionPolicy());
        // The view gives its safe area in design points: read it again in the new ones, or the
        // layouts would use the old units for a frame and be redone in the next.
        _ReadScreen(frame, safe);
    }
    _ComputeScreenInfos(frame, safe);
    if (kzUI* ui = kzUI::Get()) {
        ui->OnResolutionChanged();
    }
}

void kzGraphics::_ComputeScreenInfos(const engine::Size& frame, const engine::Rect& safe) {
    lastFrameSize = frame;
    lastSafeArea = safe;
    fullResolution = frame;
    resolution = safe.size;
    origin = safe.origin;
    // Judged by the safe area, not the frame; the comparison is strict, so a square area counts as
    // PORTRAIT.
    orientation = resolution.width > resolution.height ? LANDSCAPE : PORTRAIT;
    // A degenerate area keeps the neutral ratio 1, so layouts never divide by zero.
    aspectRatio = resolution.width > 0 && resolution.height > 0 ? resolution.width / resolution.height : 1.0f;
    fullAspectRatio = frame.width > 0 && frame.height > 0 ? frame.width / frame.height : 1.0f;
}

engine::Vec2 kzGraphics::ViewportToScreen(const engine::Vec2& v) const {
    // With origin (0, 40) and a resolution of 400x800, (0.5, 0.25) becomes (200, 240).
    return engine::Vec2(origin.x + v.x * resolution.width, origin.y + v.y * resolution.height);
}

engine::Size kzGraphics::ViewportToScreen(const engine::Size& s) const {
    return engine::Size(s.width * resolution.width, s.height * resolution.height);
}

engine::Rect kzGraphics::ViewportToScreen(const engine::Rect& r) const {
    // The origin goes through the overload for points, which adds the safe area's offset; the size
    // is only scaled.
    return engine::Rect(ViewportToScreen(r.origin), ViewportToScreen(r.size));
}

engine::Vec2 kzGraphics::ScreenToViewport(const engine::Vec2& p) const {
    return engine::Vec2(Ratio(p.x - origin.x, resolution.width), Ratio(p.y - origin.y, resolution.height));
}

engine::Size kzGraphics::ScreenToViewport(const engine::Size& s) const {
    return engine::Size(Ratio(s.width, resolution.width), Ratio(s.height, resolution.height));
}

engine::Rect kzGraphics::ScreenToViewport(const engine::Rect& r) const {
    return engine::Rect(ScreenToViewport(r.origin), ScreenToViewport(r.size));
}

float kzGraphics::_Dpi() const {
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const float dpi = view != nullptr ? view->getDPI() : 0.0f;
    // Replacing densities below 1, including the 0 used without a view, also keeps
    // PixelsToCentimeters from dividing by zero. At 240 dpi one centimetre is 240 / 2.54, about
    // 94.5 pixels.
    return dpi < 1 ? DEFAULT_DPI : dpi;
}

float kzGraphics::CentimetersToPixels(float cm) const { return _Dpi() / CM_PER_INCH * cm; }

float kzGraphics::PixelsToCentimeters(float px) const { return px / (_Dpi() / CM_PER_INCH); }

engine::Rect kzGraphics::ComputeIdentityBoundingBox(engine::Node* node, bool recursive) {
    // The node itself is altered for the measurement, so its position and scales are saved here
    // and put back before returning. The node must not be null.
    const engine::Vec2 position = node->getPosition();
    const float scaleX = node->getScaleX();
    const float scaleY = node->getScaleY();
    kzScenix::SetIdentity(node);
    engine::Rect box;
    if (recursive) {
        kzScenix::ComputeBoundingBoxRecursively(node, box, true);
    } else {
        box = node->getBoundingBox();
    }
    node->setPosition(position);
    node->setScaleX(scaleX);
    node->setScaleY(scaleY);
    return box;
}

// Wrapped: at the overlay's font size the figures would run past a narrow window.
void kzGraphics::ImGui() {
    ImGui::TextWrapped("Resolution: %dx%d (AR: %.2f)", static_cast<int>(resolution.width),
                       static_cast<int>(resolution.height), aspectRatio);
    ImGui::TextWrapped("FullResolution: Origin: %dx%d   Size: %dx%d", static_cast<int>(origin.x),
                       static_cast<int>(origin.y), static_cast<int>(fullResolution.width),
                       static_cast<int>(fullResolution.height));
    ImGui::Separator();
}
