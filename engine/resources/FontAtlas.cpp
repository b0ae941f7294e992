/*
 * Pairs parsed font metrics with the page texture they refer to, and answers advance lookups
 * straight from the metrics; a font without its texture never becomes an atlas.
 */
#include "engine/resources/FontAtlas.h"

#include "engine/Log.h"

namespace engine {

FontAtlas::FontAtlas(BitmapFontConfig config, Texture2D* texture) : m_config(std::move(config)), m_texture(texture) {}

FontAtlas* FontAtlas::create(BitmapFontConfig config, Texture2D* texture) {
    if (!texture) {
        // The config has not been moved from yet, so its page name can still be logged.
        log("FontAtlas: no page texture for " + config.pageFile());
        return nullptr;
    }
    auto* atlas = new FontAtlas(std::move(config), texture);
    atlas->autorelease();
    return atlas;
}

std::optional<float> FontAtlas::getAdvance(char32_t codePoint) const {
    const Glyph* glyph = m_config.glyph(codePoint);
    if (!glyph) {
        return std::nullopt;
    }
    return static_cast<float>(glyph->xAdvance);
}

}  // namespace engine
