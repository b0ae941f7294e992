#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"

namespace engine {

// One frame as a sheet describes it; see SpriteFrame for the meaning of rect and offset.
// sourceColorRect is the trimmed picture's place inside the original one (origin top-left).
struct SpriteSheetFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size sourceSize;
    Rect sourceColorRect;
};

// A sprite sheet in the ".plist" XML form: a "frames" dictionary of frames, each with
// "frame" ("{{x,y},{w,h}}"), "offset" ("{x,y}"), "rotated", "sourceColorRect" and
// "sourceSize" ("{w,h}"), and a "metadata" dictionary with "format" (1 or 2) and
// "textureFileName". Only "frame" is required: a missing offset comes from the colour rect,
// missing sizes from the frame.
class SpriteSheet {
public:
    // Null after a log line when the sheet is malformed; a frame with bad values is left out
    // with its own log line.
    static std::optional<SpriteSheet> parse(std::string_view xml, const std::string& plistName);

    // Relative to the search paths: the metadata's name in the sheet's folder, or the sheet's
    // own name with ".png" for ".plist" when the metadata names none.
    const std::string& textureFile() const { return m_textureFile; }
    const std::vector<SpriteSheetFrame>& frames() const { return m_frames; }

    // Parses "{x,y}" and "{{x,y},{w,h}}", blanks allowed; nullopt for anything else.
    static std::optional<Vec2> parsePoint(std::string_view text);
    static std::optional<Rect> parseRect(std::string_view text);

private:
    std::string m_textureFile;
    std::vector<SpriteSheetFrame> m_frames;
};

}  // namespace engine
