/*
 * Drives the frames and the change from one scene to the next. mainLoop measures dt and passes it
 * to step, which handles a requested end first, then a pending scene, then updates and drawing.
 * replaceScene and end only record a request for a later step, so a scene may call them from its
 * own callback without being torn down underneath it.
 */
#include "engine/scheduler/Director.h"

#include "engine/Log.h"
#include "engine/core/AffineTransform.h"
#include "engine/core/AutoreleasePool.h"
#include "engine/scene/Scene.h"
#include "engine/view/GLView.h"

namespace engine {

Director* Director::getInstance() {
    // Never destroyed: nodes released during static destruction still find it.
    static Director* director = new Director();
    return director;
}

Director::Director() = default;

void Director::setOpenGLView(GLView* view) { m_view = RefPtr<GLView>(view); }

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Error: runWithScene of a null scene");
        return;
    }
    if (m_runningScene) {
        replaceScene(scene);
        return;
    }
    // Stored before onEnter, so code run while entering already finds this scene through
    // getRunningScene.
    m_runningScene = RefPtr<Scene>(scene);
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Error: replaceScene with a null scene");
        return;
    }
    // A second call before the next frame overwrites the pending scene, which then never enters.
    m_nextScene = RefPtr<Scene>(scene);
}

void Director::setAnimationInterval(double seconds) {
    // The negated test also rejects NaN, which "seconds <= 0.0" would let through.
    if (!(seconds > 0.0)) {
        log("Error: invalid animation interval");
        return;
    }
    m_animationInterval = seconds;
}

void Director::stopAnimation() { m_animating = false; }

void Director::startAnimation() {
    m_animating = true;
    // Without this, the whole time spent stopped would reach actions and timers as one large dt.
    m_lastFrameTime.reset();
}

void Director::end() { m_endRequested = true; }

Size Director::getWinSize() const { return m_view ? m_view->getDesignResolutionSize() : Size(); }

Size Director::getVisibleSize() const { return m_view ? m_view->getVisibleSize() : Size(); }

Vec2 Director::getVisibleOrigin() const { return m_view ? m_view->getVisibleOrigin() : Vec2(); }

void Director::setRenderer(Renderer* renderer) { m_renderer = renderer ? renderer : &m_nullRenderer; }

void Director::endRunningScene() {
    if (!m_runningScene) {
        return;
    }
    // This reference keeps the scene alive through onExit and cleanup after the member is cleared.
    RefPtr<Scene> scene = m_runningScene;
    m_runningScene.reset();
    if (scene->isRunning()) {
        scene->onExit();
    }
    scene->cleanup();
}

void Director::step(float dt) {
    if (m_ended) {
        return;
    }
    // Tested before m_animating, so a request to end is honoured even while stopped.
    if (m_endRequested) {
        m_nextScene.reset();
        endRunningScene();
        m_ended = true;
        AutoreleasePool::getInstance().drain();
        return;
    }
    if (!m_animating) {
        return;
    }
    if (m_nextScene) {
        endRunningScene();
        m_runningScene = m_nextScene;
        // Cleared before onEnter, so a replaceScene made while entering survives until the next
        // frame.
        m_nextScene.reset();
        m_runningScene->onEnter();
    }
    m_deltaTime = dt;
    m_scheduler.runFunctionsInMainThread();
    m_actionManager.update(dt);
    m_scheduler.update(dt);
    drawScene();
    ++m_totalFrames;
    AutoreleasePool::getInstance().drain();
}

void Director::drawScene() {
    m_renderer->beginFrame(m_clearColor);
    if (m_runningScene) {
        m_runningScene->visit(*m_renderer, AffineTransform::identity());
    }
    m_renderer->endFrame();
}

void Director::mainLoop() {
    const auto now = std::chrono::steady_clock::now();
    float dt = 0.0f;
    if (m_lastFrameTime) {
        dt = std::chrono::duration<float>(now - *m_lastFrameTime).count();
    }
    // Calls at 10.00 s and 10.02 s give a dt of 0.02.
    m_lastFrameTime = now;
    step(dt);
}

void Director::reset() {
    // Dropped first, so a pending scene never enters. The running scene then exits normally, and
    // the clears below also remove whatever its onExit scheduled or queued.
    m_nextScene.reset();
    endRunningScene();
    m_actionManager.removeAllActions();
    m_scheduler.unscheduleAll();
    m_scheduler.mainThreadQueue().clear();
    m_eventDispatcher.removeAllEventListeners();
    m_eventDispatcher.setEnabled(true);
    m_view.reset();
    AutoreleasePool::getInstance().drain();
    m_renderer = &m_nullRenderer;
    m_nullRenderer.reset();
    m_animationInterval = 1.0 / 60.0;
    m_deltaTime = 0.0f;
    m_totalFrames = 0;
    m_animating = true;
    m_endRequested = false;
    m_ended = false;
    m_clearColor = Color4F(0.0f, 0.0f, 0.0f, 1.0f);
    m_contentScaleFactor = 1.0f;
    m_lastFrameTime.reset();
}

}  // namespace engine
