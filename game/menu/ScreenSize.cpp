/*
 * Each query looks first for the application's own object and falls back to the engine's director.
 * Nothing is kept between calls, so the answers can change once kzGraphics or kzGame comes into
 * being.
 */
#include "game/menu/ScreenSize.h"

#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/ui/kzGraphics.h"

engine::Size ScreenSize::Frame() {
    if (const kzGraphics* graphics = kzGraphics::Get()) {
        return graphics->fullResolution;
    }
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    return view != nullptr ? view->getFrameSize() : engine::Size();
}

engine::Size ScreenSize::SafeArea() {
    if (const kzGraphics* graphics = kzGraphics::Get()) {
        return graphics->resolution;
    }
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    return view != nullptr ? view->getSafeAreaRect().size : engine::Size();
}

engine::Scene* ScreenSize::Scene() {
    // An application that has no scene yet also falls through to the director's scene.
    if (kzGame* game = kzGame::Get(); game != nullptr && game->GetScene() != nullptr) {
        return game->GetScene();
    }
    return engine::Director::getInstance()->getRunningScene();
}
