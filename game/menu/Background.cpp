/*
 * Keeps one backdrop sprite in the application's scene in step with the frame size. Requests are
 * recorded and marked dirty, and Update acts on them, so several requests between two updates cost
 * one rebuild. Until the texture turns up in the cache Update does nothing else; the update that
 * finds it builds the first picture and fades it in. A rebuild removes the old sprite, cuts a
 * centred band of the texture with the frame's proportions and scales it to the frame.
 */
#include "game/menu/Background.h"

#include "engine/actions/FadeTo.h"
#include "engine/resources/TextureCache.h"
#include "engine/widgets/Sprite.h"
#include "game/menu/ScreenSize.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzLog.h"

void Background::Install() { kzManager::Install(); }

void Background::GenerateBackground(int kind, int value) {
    m_requestedKind = kind;
    m_requestedValue = value;
    m_dirty = true;
}

void Background::Update(float) {
    const engine::Size frame = ScreenSize::Frame();
    if (!m_texture) {
        engine::Texture2D* texture = engine::TextureCache::getInstance().getTextureForKey(TEXTURE);
        if (texture == nullptr) {
            return;
        }
        m_texture = texture;
        m_requestedValue = static_cast<int>(frame.width);
        if (texture->getPixelsWide() != texture->getPixelsHigh()) {
            kzLogError("texture is not square");
        }
        _GenerateBackground(m_requestedKind, m_requestedValue);
        if (engine::Node* picture = ScreenSize::Scene() ? ScreenSize::Scene()->getChildByName(NODE_NAME) : nullptr) {
            // The first picture starts transparent and fades in; later rebuilds swap the sprite at
            // once.
            picture->setOpacity(0);
            picture->runAction(engine::FadeTo::create(FADE_IN_TIME, 255));
        }
        return;
    }
    kzGame* game = kzGame::Get();
    // Between game modes nobody asks for a new picture, so a resize is watched here.
    if ((game == nullptr || game->GetGameMode() == nullptr) && static_cast<int>(frame.width) != m_requestedValue) {
        m_requestedValue = static_cast<int>(frame.width);
        m_dirty = true;
    }
    if (m_requestedKind != m_generatedKind || m_requestedValue != m_generatedValue || m_dirty) {
        m_dirty = false;
        _GenerateBackground(m_requestedKind, m_requestedValue);
    }
}

void Background::_GenerateBackground(int kind, int value) {
    engine::Scene* scene = ScreenSize::Scene();
    if (!m_texture || scene == nullptr) {
        return;
    }
    // Recorded before the size checks below, so Update sees the request as handled even when the
    // frame is empty and nothing gets drawn.
    m_generatedKind = kind;
    m_generatedValue = value;
    while (engine::Node* old = scene->getChildByName(NODE_NAME)) {
        scene->removeChild(old, true);
    }
    const float side = static_cast<float>(m_texture->getPixelsWide());
    const engine::Size frame = ScreenSize::Frame();
    if (frame.width <= 0 || frame.height <= 0 || side <= 0) {
        return;
    }
    const float aspect = frame.width / frame.height;
    engine::Rect band(0, 0, side, side);
    float scale = 1;
    // The longer side of the frame uses the full texture and the other is trimmed equally at both
    // ends. A 1600 by 800 frame with a 1024 texture gives aspect 2, a band 512 high starting at y
    // 256 and a scale of 1.5625, and 512 times that is the 800 needed.
    if (aspect > 1) {
        band.size.height = side / aspect;
        band.origin.y = (side - band.size.height) / 2;
        scale = frame.width / side;
    } else {
        band.size.width = side * aspect;
        band.origin.x = (side - band.size.width) / 2;
        scale = frame.height / side;
    }
    if (kind != BG_SIMPLE) {
        return;
    }
    engine::Sprite* picture = engine::Sprite::createWithTexture(m_texture.get(), band, false);
    picture->setAnchorPoint(engine::Vec2(0, 0));
    picture->setPosition(0, 0);
    picture->setScale(scale);
    scene->addChild(picture, Z_ORDER, NODE_NAME);
}
