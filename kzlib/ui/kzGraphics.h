#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "kzlib/core/kzManager.h"
#include "kzlib/core/kzSingleton.h"
#include "kzlib/ui/kzGraphicsConfig.h"

namespace engine {
class Node;
class Texture2D;
}  // namespace engine

// The screen metrics: frame, safe area and orientation, watched every frame. Screen pixels are
// the scene's units (the design resolution is kept equal to the frame size). The viewport is
// the safe area in fractions: (0, 0) its bottom-left corner, (1, 1) its top-right corner.
class kzGraphics : public kzManager, public kzSingleton<kzGraphics> {
public:
    static constexpr int LANDSCAPE = 1;
    static constexpr int PORTRAIT = 2;
    // Used when the device reports no density.
    static constexpr float DEFAULT_DPI = 240.0f;

    kzGraphics() = default;
    ~kzGraphics() override;

    // Takes the first metrics (without notifying anyone) and loads "blank.png".
    void Install() override;
    // When the frame size or the safe area changed: the design resolution follows the frame and
    // every resolution listener is told.
    void Update(float dt) override;

    engine::Vec2 ViewportToScreen(const engine::Vec2& v) const;
    engine::Size ViewportToScreen(const engine::Size& s) const;
    engine::Rect ViewportToScreen(const engine::Rect& r) const;
    // A safe area side of 0 gives 0 along that axis.
    engine::Vec2 ScreenToViewport(const engine::Vec2& p) const;
    engine::Size ScreenToViewport(const engine::Size& s) const;
    engine::Rect ScreenToViewport(const engine::Rect& r) const;
    float CentimetersToPixels(float cm) const;
    float PixelsToCentimeters(float px) const;

    // The box the node would have at position (0, 0) and scale 1: of its whole subtree in world
    // space when recursive, else its own box in its parent's space.
    static engine::Rect ComputeIdentityBoundingBox(engine::Node* node, bool recursive);

    // A debug frame size that replaces the device's (the safe area becomes the whole of it);
    // a width of 0 gives the device's back.
    void DEBUG_ForceResolution(const engine::Size& size) { forcedResolution = size; }
    void _ComputeScreenInfos(const engine::Size& frame, const engine::Rect& safe);
    void ImGui();

    int orientation = LANDSCAPE;
    float aspectRatio = 1.0f;
    float fullAspectRatio = 1.0f;
    engine::Size resolution;
    engine::Size fullResolution;
    engine::Vec2 origin;
    engine::Size forcedResolution;
    engine::Texture2D* blankTexture = nullptr;
    engine::Size lastFrameSize;
    engine::Rect lastSafeArea;
    // The window record, saved with the player's progress.
    kzGraphicsConfig config;

private:
    float _Dpi() const;
    // The frame and safe area to use this frame: the forced ones, or the view's.
    bool _ReadScreen(engine::Size& frame, engine::Rect& safe) const;
};
