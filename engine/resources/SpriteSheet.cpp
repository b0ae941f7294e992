/*
 * Turns the XML text of a sprite sheet into a texture file name and a list of frames, without
 * loading a picture. The parse settles the texture name from the metadata, then hands each frame
 * entry to readFrame, which reads the brace strings through parseRect and parsePoint. Those two
 * run on a small cursor that must reach the end of its text for a value to count. A malformed
 * sheet ends the parse with no result, while a malformed frame costs only that frame.
 */
#include "engine/resources/SpriteSheet.h"

#include <charconv>
#include <cmath>

#include "engine/Log.h"
#include "engine/resources/PlistValue.h"

namespace engine {
namespace {

// Reads "{" number "," number "}" pieces from a brace string with its blanks removed.
class BraceReader {
public:
    explicit BraceReader(std::string_view text) {
        for (const char c : text) {
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
                m_text.push_back(c);
            }
        }
    }

    bool expect(char c) {
        if (m_at < m_text.size() && m_text[m_at] == c) {
            ++m_at;
            return true;
        }
        return false;
    }

    // from_chars accepts "inf" and "nan", so the finite check is what keeps them out of the
    // geometry. The cursor moves only on success.
    bool number(float& out) {
        const char* begin = m_text.data() + m_at;
        const char* end = m_text.data() + m_text.size();
        const auto [stop, status] = std::from_chars(begin, end, out);
        if (status != std::errc() || !std::isfinite(out)) {
            return false;
        }
        m_at += static_cast<std::size_t>(stop - begin);
        return true;
    }

    // The chain stops at the first mismatch, so a may already be written when this returns false;
    // the callers drop their half-filled value then.
    bool pair(float& a, float& b) { return expect('{') && number(a) && expect(',') && number(b) && expect('}'); }

    bool atEnd() const { return m_at == m_text.size(); }

private:
    std::string m_text;
    std::size_t m_at = 0;
};

// Keeps the slash so that a file name can be appended directly: "ui/hud.plist" gives "ui/", and
// "hud.plist" gives an empty string.
std::string folderOf(const std::string& file) {
    const auto slash = file.find_last_of('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

std::string defaultTextureFile(const std::string& plistName) {
    const std::string suffix = ".plist";
    // The length test comes first because the unsigned subtraction would wrap for a name shorter
    // than the suffix. "ui/hud.plist" becomes "ui/hud.png", and "hud" becomes "hud.png".
    if (plistName.size() >= suffix.size() && plistName.compare(plistName.size() - suffix.size(), suffix.size(), suffix) == 0) {
        return plistName.substr(0, plistName.size() - suffix.size()) + ".png";
    }
    return plistName + ".png";
}

// Zero passes, so an empty frame is not rejected here.
bool isValidSize(const Size& size) {
    return size.width >= 0 && size.height >= 0;
}

// An absent optional key falls back to a default, but one that is present and unreadable rejects
// the whole frame. Each rejection fills why for the caller's log line.
std::optional<SpriteSheetFrame> readFrame(const std::string& name, const PlistValue& entry, std::string& why) {
    SpriteSheetFrame frame;
    frame.name = name;
    const PlistValue* rectText = entry.find("frame");
    const auto rect = rectText && rectText->asString() ? SpriteSheet::parseRect(*rectText->asString()) : std::nullopt;
    if (!rect || !isValidSize(rect->size) || rect->origin.x < 0 || rect->origin.y < 0) {
        why = "bad or missing frame rect";
        return std::nullopt;
    }
    frame.rect = *rect;
    if (const PlistValue* rotated = entry.find("rotated")) {
        if (!rotated->asBoolean()) {
            why = "rotated is not a boolean";
            return std::nullopt;
        }
        frame.rotated = *rotated->asBoolean();
    }
    frame.sourceSize = frame.rect.size;
    if (const PlistValue* sizeText = entry.find("sourceSize")) {
        const auto size = sizeText->asString() ? SpriteSheet::parsePoint(*sizeText->asString()) : std::nullopt;
        if (!size || !isValidSize(Size(*size))) {
            why = "bad sourceSize";
            return std::nullopt;
        }
        frame.sourceSize = Size(*size);
    }
    // Without a colour rect the frame counts as untrimmed, filling its source from the corner.
    frame.sourceColorRect = Rect(Vec2(), frame.rect.size);
    const PlistValue* colorText = entry.find("sourceColorRect");
    if (colorText) {
        const auto colorRect = colorText->asString() ? SpriteSheet::parseRect(*colorText->asString()) : std::nullopt;
        if (!colorRect || !isValidSize(colorRect->size)) {
            why = "bad sourceColorRect";
            return std::nullopt;
        }
        frame.sourceColorRect = *colorRect;
    }
    if (const PlistValue* offsetText = entry.find("offset")) {
        const auto offset = offsetText->asString() ? SpriteSheet::parsePoint(*offsetText->asString()) : std::nullopt;
        if (!offset) {
            why = "bad offset";
            return std::nullopt;
        }
        frame.offset = *offset;
    } else if (colorText) {
        // The offset runs from the centre of the source picture to the centre of the trimmed part,
        // with y turned upwards because the colour rect counts y downwards. For a 100x80 source
        // and a colour rect {{10,20},{40,30}}, the centres are (50,40) and (30,35), which gives
        // (-20,5).
        const Rect& trimmed = frame.sourceColorRect;
        frame.offset = Vec2(trimmed.getMidX() - frame.sourceSize.width / 2,
                            frame.sourceSize.height / 2 - trimmed.getMidY());
    }
    return frame;
}

}  // namespace

std::optional<Vec2> SpriteSheet::parsePoint(std::string_view text) {
    BraceReader reader(text);
    Vec2 point;
    // Text left over after the closing brace makes the value invalid, as in "{1,2}3".
    if (!reader.pair(point.x, point.y) || !reader.atEnd()) {
        return std::nullopt;
    }
    return point;
}

std::optional<Rect> SpriteSheet::parseRect(std::string_view text) {
    BraceReader reader(text);
    Rect rect;
    if (!reader.expect('{') || !reader.pair(rect.origin.x, rect.origin.y) || !reader.expect(',') ||
        !reader.pair(rect.size.width, rect.size.height) || !reader.expect('}') || !reader.atEnd()) {
        return std::nullopt;
    }
    return rect;
}

std::optional<SpriteSheet> SpriteSheet::parse(std::string_view xml, const std::string& plistName) {
    const auto root = PlistValue::parseXml(xml, plistName);
    if (!root) {
        return std::nullopt;
    }
    const PlistValue* frames = root->find("frames");
    if (!frames || !frames->asDictionary()) {
        log("SpriteSheet: " + plistName + " has no frames dictionary");
        return std::nullopt;
    }
    SpriteSheet sheet;
    sheet.m_textureFile = defaultTextureFile(plistName);
    if (const PlistValue* metadata = root->find("metadata")) {
        if (const PlistValue* format = metadata->find("format")) {
            const auto number = format->asInteger();
            if (!number || (*number != 1 && *number != 2)) {
                log("SpriteSheet: " + plistName + " uses an unsupported format");
                return std::nullopt;
            }
        }
        const PlistValue* texture = metadata->find("textureFileName");
        if (texture && texture->asString() && !texture->asString()->empty()) {
            sheet.m_textureFile = folderOf(plistName) + *texture->asString();
        }
    }
    for (const auto& [name, entry] : *frames->asDictionary()) {
        std::string why;
        auto frame = entry.asDictionary() ? readFrame(name, entry, why) : std::nullopt;
        if (!frame) {
            // readFrame gives a reason for each of its failures, so an empty why means that the
            // entry never reached it.
            log("SpriteSheet: " + plistName + ": frame " + name + " skipped: " + (why.empty() ? "not a dictionary" : why));
            continue;
        }
        sheet.m_frames.push_back(std::move(*frame));
    }
    return sheet;
}

}  // namespace engine
