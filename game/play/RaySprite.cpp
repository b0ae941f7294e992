/*
 * Colours the four corners of a sprite's quad so that its right side can drop to zero alpha, with
 * the renderer blending across the quad.
 */
#include "game/play/RaySprite.h"

#include "engine/core/RefFactory.h"

RaySprite* RaySprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    auto* sprite = new RaySprite();
    return engine::finishCreate(sprite, sprite->initWithSpriteFrame(frame));
}

void RaySprite::SetFadeEnd(bool fade) {
    if (m_fadeEnd != fade) {
        m_fadeEnd = fade;
        updateColor();
    }
}

void RaySprite::updateColor() {
    const engine::Color3B& color = getDisplayedColor();
    const std::uint8_t opacity = getDisplayedOpacity();
    engine::Color4B near(color, opacity);
    engine::Color4B far(color, 0);
    // With premultiplied alpha the channels must be scaled as well: 200 at opacity 128 becomes
    // 100. The transparent end is then zero in every channel, or it would still add light.
    if (isOpacityModifyRGB()) {
        const auto scale = [opacity](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * opacity / 255); };
        near = engine::Color4B(scale(color.r), scale(color.g), scale(color.b), opacity);
        far = engine::Color4B(0, 0, 0, 0);
    }
    engine::Quad& corners = quad();
    corners.bl.color = near;
    corners.tl.color = near;
    corners.br.color = m_fadeEnd ? far : near;
    corners.tr.color = m_fadeEnd ? far : near;
}
