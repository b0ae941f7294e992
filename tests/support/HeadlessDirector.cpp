/*
 * Runs the engine's single Director without a window and feeds it frames and input. The class
 * keeps no state of its own: its accessors ask the Director singleton each time, so two objects
 * alive together would share one director, and the end of either would reset it for both.
 */
#include "tests/support/HeadlessDirector.h"

#include "engine/core/Size.h"
#include "engine/input/TouchPoint.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"

namespace testsupport {

HeadlessDirector::HeadlessDirector(float frameWidth, float frameHeight, bool withScene) {
    engine::Director* director = engine::Director::getInstance();
    // The reset comes first, so that it clears what was there before and not the view and scene
    // set up below.
    director->reset();
    director->setOpenGLView(engine::GLView::createWithFrameSize("headless", engine::Size(frameWidth, frameHeight)));
    if (withScene) {
        director->runWithScene(engine::Scene::create());
    }
}

HeadlessDirector::~HeadlessDirector() { engine::Director::getInstance()->reset(); }

engine::Director& HeadlessDirector::director() const { return *engine::Director::getInstance(); }

engine::GLView& HeadlessDirector::view() const { return *director().getOpenGLView(); }

engine::NullRenderer& HeadlessDirector::renderer() const { return *director().getNullRenderer(); }

// A pointer, unlike the accessors above, because a director started with withScene false has no
// scene to refer to.
engine::Scene* HeadlessDirector::scene() const { return director().getRunningScene(); }

// Time moves by count times dt: 30 frames at the default 1/60 make half a second.
void HeadlessDirector::runFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) {
        director().step(dt);
    }
}

// Each call passes a list with one touch, so several fingers are made by calls with different ids.
// Only the begin carries a source; move, end and cancel send 0.
void HeadlessDirector::touchBegin(int id, float x, float y, int source) {
    view().handleTouchesBegin({engine::TouchPoint{id, engine::Vec2(x, y), source}});
}

void HeadlessDirector::touchMove(int id, float x, float y) {
    view().handleTouchesMove({engine::TouchPoint{id, engine::Vec2(x, y), 0}});
}

void HeadlessDirector::touchEnd(int id, float x, float y) {
    view().handleTouchesEnd({engine::TouchPoint{id, engine::Vec2(x, y), 0}});
}

void HeadlessDirector::touchCancel(int id, float x, float y) {
    view().handleTouchesCancel({engine::TouchPoint{id, engine::Vec2(x, y), 0}});
}

// No frame runs between begin and end. A test that needs a touch held for some time calls
// touchBegin, runFrames and touchEnd itself.
void HeadlessDirector::tap(float x, float y, int id) {
    touchBegin(id, x, y);
    touchEnd(id, x, y);
}

void HeadlessDirector::pressKey(engine::KeyCode key) { view().handleKeyPressed(key); }

void HeadlessDirector::releaseKey(engine::KeyCode key) { view().handleKeyReleased(key); }

void HeadlessDirector::moveMouse(float x, float y) { view().handleMouseMove(engine::Vec2(x, y)); }

void HeadlessDirector::pressMouse(engine::MouseButton button, float x, float y) {
    view().handleMouseDown(button, engine::Vec2(x, y));
}

void HeadlessDirector::releaseMouse(engine::MouseButton button, float x, float y) {
    view().handleMouseUp(button, engine::Vec2(x, y));
}

void HeadlessDirector::scrollMouse(float scrollX, float scrollY) { view().handleMouseScroll(scrollX, scrollY); }

}  // namespace testsupport
