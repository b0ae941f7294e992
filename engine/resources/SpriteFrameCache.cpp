/*
 * Keeps sprite frames by name, each with the sheet it came from. Loading a sheet parses its plist,
 * takes the texture from the texture cache or the caller, and registers the frames that fit inside
 * it. Names are shared by all sheets, so a later frame replaces an earlier one of the same name.
 * The recorded sheet name is what lets one sheet's frames be removed together.
 */
#include "engine/resources/SpriteFrameCache.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/resources/SpriteSheet.h"
#include "engine/resources/TextureCache.h"

namespace engine {
namespace {

// The rectangle holds the upright size, so a rotated frame swaps its sides before the test. A
// rotated 30x50 frame at x = 10 covers 50 pixels across and needs a texture at least 60 wide.
bool fitsInside(const SpriteSheetFrame& frame, const Texture2D& texture) {
    const float width = frame.rotated ? frame.rect.size.height : frame.rect.size.width;
    const float height = frame.rotated ? frame.rect.size.width : frame.rect.size.height;
    return frame.rect.origin.x + width <= static_cast<float>(texture.getPixelsWide()) &&
           frame.rect.origin.y + height <= static_cast<float>(texture.getPixelsHigh());
}

std::optional<SpriteSheet> readSheet(const std::string& plist) {
    const auto text = FileUtils::getInstance().getStringFromFile(plist);
    if (!text) {
        log("SpriteFrameCache: cannot read " + plist);
        return std::nullopt;
    }
    return SpriteSheet::parse(*text, plist);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance(TextureCache::getInstance());
    return instance;
}

SpriteFrameCache::SpriteFrameCache(TextureCache& textures) : m_textures(textures) {}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    const auto sheet = readSheet(plist);
    if (!sheet) {
        return false;
    }
    // A texture that fails to load arrives as null, and addFrames() logs and refuses it.
    return addFrames(plist, *sheet, m_textures.addImage(sheet->textureFile()));
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    // Checked before the sheet is read, so a call without a texture costs no file access.
    if (!texture) {
        log("SpriteFrameCache: no texture for " + plist);
        return false;
    }
    const auto sheet = readSheet(plist);
    return sheet && addFrames(plist, *sheet, texture);
}

bool SpriteFrameCache::addFrames(const std::string& plist, const SpriteSheet& sheet, Texture2D* texture) {
    if (!texture) {
        log("SpriteFrameCache: no texture for " + plist);
        return false;
    }
    std::vector<std::string> outside;
    for (const auto& frame : sheet.frames()) {
        if (!fitsInside(frame, *texture)) {
            outside.push_back(frame.name);
            // A frame that does not fit leaves an entry already stored under its name untouched.
            continue;
        }
        SpriteFrame* sprite = SpriteFrame::create(texture, frame.rect, frame.rotated, frame.offset, frame.sourceSize);
        // Replaces the sheet name along with the frame, so removing the earlier sheet afterwards
        // does not take this frame away.
        m_frames[frame.name] = Entry{sprite, plist};
    }
    // One line for the sheet, however many frames a wrong picture leaves out.
    if (!outside.empty() && outside.size() == sheet.frames().size()) {
        log("SpriteFrameCache: " + plist + ": none of its " + std::to_string(outside.size()) + " frames fits its " +
            std::to_string(texture->getPixelsWide()) + "x" + std::to_string(texture->getPixelsHigh()) + " texture");
        // Nothing was added in this case, because every frame was skipped above.
        return false;
    }
    if (!outside.empty()) {
        log("SpriteFrameCache: " + plist + ": frame " + outside.front() + " lies outside its texture" +
            (outside.size() > 1 ? ", and " + std::to_string(outside.size() - 1) + " more" : std::string()));
    }
    // Also reached when only some frames fitted, or when the sheet lists none; success does not
    // promise that a given name exists.
    return true;
}

// A null frame is ignored without a log line. The entry records no sheet, so removing a sheet by
// its file name leaves it in place.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) {
        m_frames[name] = Entry{frame, {}};
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.frame.get();
}

// Compares addresses, not contents, so a clone() of a cached frame is not found. It scans the
// whole map in the worst case, and a frame stored under several names gives whichever is met
// first.
std::string SpriteFrameCache::getSpriteFrameName(const SpriteFrame* frame) const {
    for (const auto& [name, entry] : m_frames) {
        if (entry.frame.get() == frame) {
            return name;
        }
    }
    return {};
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    m_frames.erase(name);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    // The name must be spelled exactly as it was when the sheet was added.
    std::erase_if(m_frames, [&](const auto& entry) { return entry.second.sheet == plist; });
}

void SpriteFrameCache::removeSpriteFrames() {
    m_frames.clear();
}

}  // namespace engine
