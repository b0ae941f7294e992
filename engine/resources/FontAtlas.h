#pragma once

#include <optional>

#include "engine/core/RefPtr.h"
#include "engine/resources/BitmapFontConfig.h"
#include "engine/resources/Texture2D.h"

namespace engine {

// A bitmap font ready for labels: its metrics and its page texture.
class FontAtlas : public Ref {
public:
    // Autoreleased; null without a texture.
    static FontAtlas* create(BitmapFontConfig config, Texture2D* texture);

    const BitmapFontConfig& getConfig() const { return m_config; }
    Texture2D* getTexture() const { return m_texture.get(); }
    // The horizontal advance in points; nullopt when the font has no such letter.
    std::optional<float> getAdvance(char32_t codePoint) const;

private:
    FontAtlas(BitmapFontConfig config, Texture2D* texture);

    BitmapFontConfig m_config;
    RefPtr<Texture2D> m_texture;
};

}  // namespace engine
