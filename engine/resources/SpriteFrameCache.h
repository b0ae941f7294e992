#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/RefPtr.h"
#include "engine/resources/SpriteFrame.h"

namespace engine {

class SpriteSheet;
class TextureCache;

// Sprite frames by name, mostly from ".plist" sheets. A name added again replaces the earlier
// frame. Main thread only.
class SpriteFrameCache {
public:
    // Takes sheet textures from the shared texture cache.
    static SpriteFrameCache& getInstance();

    explicit SpriteFrameCache(TextureCache& textures);

    // The sheet's texture comes from the texture cache (loaded there when missing). Frames that
    // do not fit inside the texture are left out, with one log line for the sheet. False when the
    // sheet or its texture cannot be read, or when none of its frames fits.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null when no frame has that name; nothing is loaded.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    // The name under which the cache holds this very frame, or empty.
    std::string getSpriteFrameName(const SpriteFrame* frame) const;

    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames that this sheet added and that no later addition replaced.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();

private:
    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string sheet;
    };

    bool addFrames(const std::string& plist, const SpriteSheet& sheet, Texture2D* texture);

    TextureCache& m_textures;
    std::unordered_map<std::string, Entry> m_frames;
};

}  // namespace engine
