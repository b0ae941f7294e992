#pragma once

#include <chrono>
#include <optional>

#include "engine/actions/ActionManager.h"
#include "engine/core/Color4F.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/NullRenderer.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

class GLView;
class Renderer;
class Scene;

// Runs the frames: one running scene, the scheduler, the action manager, the event
// dispatcher and the renderer. One frame (step) runs, in this order:
//   1. the run-on-main-thread queue,
//   2. the actions,
//   3. the scheduled updates, in ascending priority,
//   4. the timers,
//   5. drawing the running scene,
// then the autorelease pool is drained. Input reaches the dispatcher as it arrives,
// between frames.
class Director {
public:
    static Director* getInstance();

    GLView* getOpenGLView() const { return m_view.get(); }
    void setOpenGLView(GLView* view);

    // Enters the scene at once when none is running; otherwise the same as replaceScene.
    void runWithScene(Scene* scene);
    // The current scene exits (with clean-up) and the new one enters at the start of the
    // next frame.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_runningScene.get(); }

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return m_animationInterval; }
    // The dt of the current (or last) frame; 0 before the first.
    float getDeltaTime() const { return m_deltaTime; }
    unsigned getTotalFrames() const { return m_totalFrames; }

    // While stopped, frames do nothing (backgrounded app).
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return m_animating; }

    // The next frame ends the running scene instead of running; afterwards isEnded().
    void end();
    bool isEnded() const { return m_ended; }

    void setClearColor(const Color4F& color) { m_clearColor = color; }
    const Color4F& getClearColor() const { return m_clearColor; }
    void setContentScaleFactor(float factor) { m_contentScaleFactor = factor; }
    float getContentScaleFactor() const { return m_contentScaleFactor; }

    // The design resolution (zero without a view).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // One frame of dt seconds.
    void step(float dt);
    // One frame with dt measured by the clock since the previous call (0 for the first
    // call and the first after startAnimation).
    void mainLoop();

    Scheduler* getScheduler() { return &m_scheduler; }
    ActionManager* getActionManager() { return &m_actionManager; }
    EventDispatcher* getEventDispatcher() { return &m_eventDispatcher; }
    // Never null: the built-in null renderer unless another was set.
    Renderer* getRenderer() const { return m_renderer; }
    // Not owned; null restores the null renderer.
    void setRenderer(Renderer* renderer);
    NullRenderer* getNullRenderer() { return &m_nullRenderer; }

    // Back to the state of a fresh start: the scene exits and is released, every action,
    // timer, queued function and listener is dropped, the view released, the pool drained
    // and every setting restored.
    void reset();

private:
    Director();
    void endRunningScene();
    void drawScene();

    Scheduler m_scheduler;
    ActionManager m_actionManager;
    EventDispatcher m_eventDispatcher;
    NullRenderer m_nullRenderer;
    Renderer* m_renderer = &m_nullRenderer;
    RefPtr<GLView> m_view;
    RefPtr<Scene> m_runningScene;
    RefPtr<Scene> m_nextScene;
    double m_animationInterval = 1.0 / 60.0;
    float m_deltaTime = 0.0f;
    unsigned m_totalFrames = 0;
    bool m_animating = true;
    bool m_endRequested = false;
    bool m_ended = false;
    Color4F m_clearColor{0.0f, 0.0f, 0.0f, 1.0f};
    float m_contentScaleFactor = 1.0f;
    std::optional<std::chrono::steady_clock::time_point> m_lastFrameTime;
};

}  // namespace engine
