#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/RefPtr.h"
#include "engine/resources/FontAtlas.h"

namespace engine {

class TextureCache;

// Font atlases by ".fnt" file name. Main thread only.
class FontAtlasCache {
public:
    // Takes page textures from the shared texture cache.
    static FontAtlasCache& getInstance();

    explicit FontAtlasCache(TextureCache& textures);

    // The cached atlas, or one made now from the .fnt file and its page texture (taken from the
    // texture cache, loaded there when missing). Null after a log line when either is missing
    // or malformed.
    FontAtlas* getFontAtlas(const std::string& fntFile);
    void removeFontAtlas(const std::string& fntFile);
    void removeAllFontAtlases();

private:
    TextureCache& m_textures;
    std::unordered_map<std::string, RefPtr<FontAtlas>> m_atlases;
};

}  // namespace engine
