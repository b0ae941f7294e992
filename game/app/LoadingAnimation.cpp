#include "game/app/LoadingAnimation.h"

#include <algorithm>

#include "engine/resources/TextureCache.h"
#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/core/kzGame.h"

LoadingAnimation::LoadingAnimation() : m_node(engine::Node::create()) { m_node->setName("loading_anim"); }

LoadingAnimation::~LoadingAnimation() {
    if (m_node->getParent() != nullptr) {
        m_node->removeFromParent();
    }
}

void LoadingAnimation::FadeIn() {
    Update(0);
    if (kzGame* game = kzGame::Get(); game != nullptr && game->GetScene() != nullptr && m_node->getParent() == nullptr) {
        game->GetScene()->addChild(m_node.get());
    }
}

void LoadingAnimation::Update(float progress) {
    if (m_logo == nullptr) {
        engine::Texture2D* texture = engine::TextureCache::getInstance().getTextureForKey(LOGO);
        if (texture != nullptr) {
            m_logo = engine::Sprite::createWithTexture(texture);
            m_node->addChild(m_logo);
            m_bar = engine::ProgressTimer::create(engine::Sprite::createWithTexture(texture));
            m_bar->setType(engine::ProgressTimer::Type::Bar);
            m_bar->setMidpoint(engine::Vec2(0, 0.5f));
            m_bar->setBarChangeRate(engine::Vec2(1, 0));
            m_node->addChild(m_bar);
        }
    }
    if (m_bar != nullptr) {
        m_bar->setPercentage(progress * 100);
        m_bar->setOpacity(255);
        m_logo->setOpacity(DIM_OPACITY);
        _Place();
    }
}

void LoadingAnimation::FadeOut() {
    if (m_bar != nullptr) {
        m_bar->setVisible(false);
    }
    if (m_node->getParent() != nullptr) {
        m_node->removeFromParent();
    }
}

float LoadingAnimation::ComputeScale(const engine::Size& logo, const engine::Size& safeArea) {
    if (logo.width <= 0 || logo.height <= 0 || safeArea.width <= 0 || safeArea.height <= 0) {
        return 1;
    }
    const bool landscape = safeArea.width > safeArea.height;
    const float idealHeight = (landscape ? LANDSCAPE_HEIGHT : 1.0f) * safeArea.height;
    const float maxWidth = (landscape ? 1.0f : PORTRAIT_MAX_WIDTH) * safeArea.width;
    return std::min(idealHeight / logo.height, maxWidth / logo.width);
}

void LoadingAnimation::_Place() {
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (view == nullptr) {
        return;
    }
    const engine::Rect safe = view->getSafeAreaRect();
    m_node->setScale(ComputeScale(m_logo->getContentSize(), safe.size));
    m_node->setPosition(safe.origin.x + safe.size.width / 2, safe.origin.y + safe.size.height / 2);
}
