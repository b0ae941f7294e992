/*
 * Shows progress with one texture used twice: a dimmed sprite, and over it a bar that uncovers the
 * same picture at full opacity. Both are made in Update once the texture is cached, because the
 * logo is itself one of the contents being loaded. FadeIn attaches the node to the scene and
 * FadeOut detaches it; m_node keeps it alive in between, so the pair can be repeated.
 */
#include "game/app/LoadingAnimation.h"

#include "engine/resources/TextureCache.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/ui/kzUILayout.h"

LoadingAnimation::LoadingAnimation() : m_node(kzUILayoutableNode::create("loading_anim")) {}

LoadingAnimation::~LoadingAnimation() {
    if (m_node->getParent() != nullptr) {
        m_node->removeFromParent();
    }
}

void LoadingAnimation::FadeIn() {
    // A later load shows its bar again, hidden as the previous one ended.
    if (m_bar != nullptr) {
        m_bar->setVisible(true);
    }
    // Resets the bar before the node is attached, so a second load doesn't start with the last
    // one's progress.
    Update(0);
    if (kzGame* game = kzGame::Get(); game != nullptr && game->GetScene() != nullptr && m_node->getParent() == nullptr) {
        game->GetScene()->addChild(m_node.get());
    }
}

void LoadingAnimation::Update(float progress) {
    // Tried again at each update until the texture is there; until then the node has no children
    // and m_bar stays null.
    if (m_logo == nullptr) {
        engine::Texture2D* texture = engine::TextureCache::getInstance().getTextureForKey(LOGO);
        if (texture != nullptr) {
            m_logo = engine::Sprite::createWithTexture(texture);
            m_node->addChild(m_logo);
            m_bar = engine::ProgressTimer::create(engine::Sprite::createWithTexture(texture));
            m_bar->setType(engine::ProgressTimer::Type::Bar);
            // Midpoint x of 0 and a change rate of (1, 0) make the bar grow from the left edge, in
            // width only: a progress of 0.25 uncovers the left quarter.
            m_bar->setMidpoint(engine::Vec2(0, 0.5f));
            m_bar->setBarChangeRate(engine::Vec2(1, 0));
            m_node->addChild(m_bar);
            _AddLayouts();
        }
    }
    if (m_bar != nullptr) {
        m_bar->setPercentage(progress * 100);
        m_bar->setOpacity(255);
        m_logo->setOpacity(DIM_OPACITY);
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

void LoadingAnimation::_AddLayouts() {
    kzUILayout* base = kzUILayout::create("onscreen", engine::Vec2(0.5f, 0.5f), engine::Vec2(0.5f, 0.5f),
                                          engine::Size(-1, 1.0f), engine::Size(1.0f, -1), 0, 255);
    kzUILayout* landscape = base->Clone();
    landscape->IdealSize.height = LANDSCAPE_HEIGHT;
    kzUILayout* portrait = base->Clone();
    portrait->MaxSize.width = PORTRAIT_MAX_WIDTH;
    m_node->AddLayouts(landscape, portrait);
}
