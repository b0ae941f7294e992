#include "engine/widgets/TextureRegion.h"

#include "engine/resources/Texture2D.h"

namespace engine {

TextureRegion::TextureRegion(const Texture2D* texture, const Rect& rect, bool rotated)
    : m_rect(rect), m_rotated(rotated) {
    if (texture && texture->getPixelsWide() > 0 && texture->getPixelsHigh() > 0) {
        m_textureWidth = static_cast<float>(texture->getPixelsWide());
        m_textureHeight = static_cast<float>(texture->getPixelsHigh());
    }
}

Vec2 TextureRegion::texCoords(float u, float v) const {
    const float x = u * m_rect.size.width;
    const float y = v * m_rect.size.height;
    if (m_rotated) {
        // Turned clockwise: the picture's bottom edge is the stored region's left column and
        // its left edge the region's top row.
        return Vec2((m_rect.origin.x + y) / m_textureWidth, (m_rect.origin.y + x) / m_textureHeight);
    }
    return Vec2((m_rect.origin.x + x) / m_textureWidth, (m_rect.origin.y + m_rect.size.height - y) / m_textureHeight);
}

}  // namespace engine
