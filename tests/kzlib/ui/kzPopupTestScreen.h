#pragma once

#include "engine/core/Rect.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzButtonLayerSelector.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzInput.h"
#include "kzlib/ui/kzSwipes.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUIPopup.h"
#include "tests/support/HeadlessDirector.h"

namespace kztest {

// A running scene with the game's art and English font and the UI managers popups use,
// stepped as the application steps them: the engine's actions, then the managers.
class kzPopupTestScreen {
public:
    static constexpr float DT = testsupport::HeadlessDirector::kFrameDt;

    kzPopupTestScreen(float frameWidth, float frameHeight);
    // Closes what is still open and lets closings end, so every popup is freed.
    ~kzPopupTestScreen();

    void Frames(int count = 1);
    // Frames until an opening (or closing) tween has surely ended.
    void Settle() { Frames(static_cast<int>(kzUIPopup::OPEN_TIME / DT) + 2); }
    // A new frame size with the safe area covering it (or the one given), seen at the next frame.
    void SetScreen(float frameWidth, float frameHeight);
    void SetScreen(float frameWidth, float frameHeight, const engine::Rect& safeArea);

    testsupport::HeadlessDirector headless;
    kzLoc loc;
    kzUI ui;
    kzButtonLayerSelector selector;
    kzGraphics graphics;
    kzInput input;
    kzSwipes swipes;
};

// The recursive world box of a node.
engine::Rect WorldBox(const engine::Node* node);

}  // namespace kztest
