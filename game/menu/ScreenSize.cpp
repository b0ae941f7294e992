#include "game/menu/ScreenSize.h"

#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"
#include "kzlib/core/kzGame.h"

engine::Size ScreenSize::Frame() {
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    return view != nullptr ? view->getFrameSize() : engine::Size();
}

engine::Size ScreenSize::SafeArea() {
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    return view != nullptr ? view->getSafeAreaRect().size : engine::Size();
}

engine::Scene* ScreenSize::Scene() {
    if (kzGame* game = kzGame::Get(); game != nullptr && game->GetScene() != nullptr) {
        return game->GetScene();
    }
    return engine::Director::getInstance()->getRunningScene();
}
