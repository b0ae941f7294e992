/*
 * Serves atlases by the exact .fnt name passed in. A miss reads the file, parses its metrics, gets
 * the page texture from the texture cache and builds the atlas. Only a complete atlas is stored,
 * so a failed font is tried afresh on the next request.
 */
#include "engine/resources/FontAtlasCache.h"

#include "engine/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/resources/TextureCache.h"

namespace engine {

FontAtlasCache& FontAtlasCache::getInstance() {
    static FontAtlasCache instance(TextureCache::getInstance());
    return instance;
}

FontAtlasCache::FontAtlasCache(TextureCache& textures) : m_textures(textures) {}

FontAtlas* FontAtlasCache::getFontAtlas(const std::string& fntFile) {
    if (const auto found = m_atlases.find(fntFile); found != m_atlases.end()) {
        return found->second.get();
    }
    const auto text = FileUtils::getInstance().getStringFromFile(fntFile);
    auto config = text ? BitmapFontConfig::parse(*text, fntFile) : std::nullopt;
    if (!config) {
        log("FontAtlasCache: cannot read the font " + fntFile);
        return nullptr;
    }
    // Must come before the next line, which moves the config away. A null page is passed on, and
    // create() turns it into a null atlas.
    Texture2D* page = m_textures.addImage(config->pageFile());
    FontAtlas* atlas = FontAtlas::create(std::move(*config), page);
    if (!atlas) {
        log("FontAtlasCache: cannot read the font " + fntFile);
        return nullptr;
    }
    m_atlases[fntFile] = atlas;
    return atlas;
}

void FontAtlasCache::removeFontAtlas(const std::string& fntFile) {
    m_atlases.erase(fntFile);
}

void FontAtlasCache::removeAllFontAtlases() {
    m_atlases.clear();
}

}  // namespace engine
