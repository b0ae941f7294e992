/*
 * Sets up and drives the small engine that UI layout tests run on. The safe area is given to the
 * view before the metrics are installed, and each frame updates the selector, then the metrics,
 * then steps the director.
 */
#include "tests/kzlib/ui/kzUITestScreen.h"

#include "engine/view/GLView.h"

namespace kztest {

kzUITestScreen::kzUITestScreen(float frameWidth, float frameHeight, const engine::Rect& safeArea)
    : m_headless(frameWidth, frameHeight) {
    m_headless.view().setSafeAreaRect(safeArea);
    m_graphics.Install();
}

void kzUITestScreen::SetScreen(float frameWidth, float frameHeight, const engine::Rect& safeArea) {
    m_headless.view().setFrameSize(frameWidth, frameHeight);
    m_headless.view().setSafeAreaRect(safeArea);
    // A zero time step makes the metrics take up the new size at once, without a director frame or
    // any time passing.
    m_graphics.Update(0);
}

void kzUITestScreen::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        m_selector.Update(testsupport::HeadlessDirector::kFrameDt);
        m_graphics.Update(testsupport::HeadlessDirector::kFrameDt);
        m_headless.runFrames(1);
    }
}

engine::Node* AddBox(engine::Node* parent, float width, float height) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(width, height));
    parent->addChild(node);
    return node;
}

}  // namespace kztest
