#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace engine {

class Texture2D;

// The texture coordinates of an upright picture stored in a texture, possibly turned 90
// degrees clockwise (see SpriteFrame). Texture coordinates run 0..1 from the texture's
// top-left pixel (its first row).
class TextureRegion {
public:
    TextureRegion() = default;
    TextureRegion(const Texture2D* texture, const Rect& rect, bool rotated);

    // u and v are fractions of the upright picture from its bottom-left corner.
    Vec2 texCoords(float u, float v) const;

private:
    Rect m_rect;
    bool m_rotated = false;
    float m_textureWidth = 1.0f;
    float m_textureHeight = 1.0f;
};

}  // namespace engine
