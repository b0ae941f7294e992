#pragma once

#include <memory>

#include "engine/core/Rect.h"
#include "engine/core/Size.h"
#include "engine/scene/Node.h"
#include "kzlib/ui/kzButtonLayerSelector.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzUI.h"
#include "tests/support/HeadlessDirector.h"

namespace kztest {

// A fresh engine with a running scene and the UI managers that layouts need: the UI manager
// (resolution listeners), the button layer selector and the screen metrics, installed.
class kzUITestScreen {
public:
    kzUITestScreen(float frameWidth, float frameHeight, const engine::Rect& safeArea);

    // A new frame size and safe area, seen by the metrics as in a frame: listeners are told.
    void SetScreen(float frameWidth, float frameHeight, const engine::Rect& safeArea);
    // Frames of the director; the managers update first in each, as the application runs them.
    void RunFrames(int count);

    testsupport::HeadlessDirector& headless() { return m_headless; }
    engine::Scene* scene() const { return m_headless.scene(); }
    kzGraphics& graphics() { return m_graphics; }
    kzButtonLayerSelector& selector() { return m_selector; }

private:
    testsupport::HeadlessDirector m_headless;
    kzUI m_ui;
    kzButtonLayerSelector m_selector;
    kzGraphics m_graphics;
};

// A plain node of the given size with its anchor at the bottom-left, added to parent.
engine::Node* AddBox(engine::Node* parent, float width, float height);

}  // namespace kztest
