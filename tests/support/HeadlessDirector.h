#pragma once

#include "engine/input/KeyCode.h"
#include "engine/input/MouseButton.h"
#include "engine/scene/Scene.h"

namespace engine {
class Director;
class GLView;
class NullRenderer;
}  // namespace engine

namespace testsupport {

// A fresh director with a view of the given frame size (design resolution = frame size),
// the null renderer and, unless asked otherwise, a running empty scene. The destructor
// resets the director, so every test starts from a clean engine.
// Input goes in as frame pixels, origin bottom-left, y up.
class HeadlessDirector {
public:
    static constexpr float kFrameDt = 1.0f / 60.0f;

    explicit HeadlessDirector(float frameWidth = 640.0f, float frameHeight = 480.0f, bool withScene = true);
    ~HeadlessDirector();
    HeadlessDirector(const HeadlessDirector&) = delete;
    HeadlessDirector& operator=(const HeadlessDirector&) = delete;

    engine::Director& director() const;
    engine::GLView& view() const;
    engine::NullRenderer& renderer() const;
    // The running scene (null when started without one).
    engine::Scene* scene() const;

    void runFrames(int count, float dt = kFrameDt);

    void touchBegin(int id, float x, float y, int source = 0);
    void touchMove(int id, float x, float y);
    void touchEnd(int id, float x, float y);
    void touchCancel(int id, float x, float y);
    // Begin and end at the same place.
    void tap(float x, float y, int id = 0);

    void pressKey(engine::KeyCode key);
    void releaseKey(engine::KeyCode key);

    void moveMouse(float x, float y);
    void pressMouse(engine::MouseButton button, float x, float y);
    void releaseMouse(engine::MouseButton button, float x, float y);
    void scrollMouse(float scrollX, float scrollY);
};

}  // namespace testsupport
