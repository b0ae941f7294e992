/*
 * Reads a text font description into a BitmapFontConfig and answers glyph and kerning lookups on
 * it. The parser cuts the text into lines, splitLine turns each into a tag with key=value fields,
 * and readLine stores them by tag, with number checking the range of each integer. The first bad
 * line ends the parse with a log line and no result, so a half-filled config never reaches the
 * caller. Char lines depend on the page size, so the common line must come before them.
 */
#include "engine/resources/BitmapFontConfig.h"

#include <charconv>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace {

constexpr char32_t kLastCodePoint = 0x10FFFF;
// Generous bounds that still keep every later size computation far from overflow.
constexpr int kMaxMetric = 1 << 20;

// Packs an ordered pair into one key: 65 then 86 gives 0x0000004100000056, and the reverse order
// gives a different key.
std::uint64_t kerningKey(char32_t first, char32_t second) {
    return (static_cast<std::uint64_t>(first) << 32) | second;
}

// One line: a tag followed by key=value pairs; values may be quoted and hold blanks.
struct Line {
    // The views point into the text being parsed, so a Line must not outlive it.
    std::string_view tag;
    std::vector<std::pair<std::string_view, std::string_view>> fields;

    // When a key is repeated, the first one counts.
    const std::string_view* find(std::string_view key) const {
        for (const auto& field : fields) {
            if (field.first == key) {
                return &field.second;
            }
        }
        return nullptr;
    }
};

// Counting the carriage return as a blank lets files with CRLF line ends parse like the others.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// "char id=65 x=2" gives the tag char and the fields id=65 and x=2. A blank line gives an empty
// tag, which readLine passes over. Null means a key without its "=" or a quote that is never
// closed.
std::optional<Line> splitLine(std::string_view text) {
    Line line;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i])) {
            ++i;
        }
    };
    skipBlanks();
    const std::size_t tagStart = i;
    while (i < text.size() && !isBlank(text[i])) {
        ++i;
    }
    line.tag = text.substr(tagStart, i - tagStart);
    for (;;) {
        skipBlanks();
        if (i >= text.size()) {
            return line;
        }
        const std::size_t keyStart = i;
        while (i < text.size() && text[i] != '=' && !isBlank(text[i])) {
            ++i;
        }
        // The "=" must touch the key, so "x = 2" is malformed.
        if (i >= text.size() || text[i] != '=') {
            return std::nullopt;
        }
        const std::string_view key = text.substr(keyStart, i - keyStart);
        ++i;
        std::string_view value;
        if (i < text.size() && text[i] == '"') {
            // A quoted value runs to the next quote, with no escapes, and may be empty.
            const std::size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            value = text.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            const std::size_t valueStart = i;
            while (i < text.size() && !isBlank(text[i])) {
                ++i;
            }
            value = text.substr(valueStart, i - valueStart);
        }
        line.fields.emplace_back(key, value);
    }
}

// Keeps the slash: "fonts/a.fnt" gives "fonts/", and a bare file name gives an empty folder.
std::string folderOf(const std::string& file) {
    const auto slash = file.find_last_of('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

}  // namespace

class BitmapFontParser {
public:
    explicit BitmapFontParser(const std::string& fontFile) : m_fontFile(fontFile) {}

    std::optional<BitmapFontConfig> parse(std::string_view text) {
        int lineNumber = 0;
        while (!text.empty()) {
            ++lineNumber;
            const auto end = text.find('\n');
            const std::string_view raw = text.substr(0, end);
            // The last line may lack a newline; emptying the view then ends the loop.
            text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
            const auto line = splitLine(raw);
            if (!line) {
                return fail(lineNumber, "malformed key=value pairs");
            }
            if (!readLine(*line)) {
                return fail(lineNumber, m_error);
            }
        }
        // Checked only at the end, since the page line may come anywhere. The line number logged
        // here is that of the last line, or 0 for empty text.
        if (!m_sawCommon || m_config.m_pageFile.empty()) {
            return fail(lineNumber, "no common or page line");
        }
        // Moves the config out, so a parser serves for one parse.
        return std::move(m_config);
    }

private:
    std::optional<BitmapFontConfig> fail(int lineNumber, const std::string& why) {
        log("BitmapFont: " + m_fontFile + " line " + std::to_string(lineNumber) + ": " + why);
        return std::nullopt;
    }

    // Stores the reason and returns false, so a check can fail in one statement; parse adds the
    // file and line number.
    bool error(std::string why) {
        m_error = std::move(why);
        return false;
    }

    // Reads key as an integer in [low, high]; a missing key gives fallback when one is given.
    bool number(const Line& line, std::string_view key, int& out, int low, int high,
                std::optional<int> fallback = std::nullopt) {
        const std::string_view* value = line.find(key);
        if (!value) {
            // The fallback stands in for a missing key only. A key that is present with a bad
            // value is still an error.
            if (fallback) {
                out = *fallback;
                return true;
            }
            return error("missing " + std::string(key));
        }
        // Parsed wider than int, so that 3000000000 is read in full and then refused by the range
        // check.
        long long parsed = 0;
        const auto [end, status] = std::from_chars(value->data(), value->data() + value->size(), parsed);
        // The whole value must be consumed, so "12a" fails even though 12 was read. out is written
        // only on success.
        if (status != std::errc() || end != value->data() + value->size() || value->empty() || parsed < low ||
            parsed > high) {
            return error("bad " + std::string(key) + " \"" + std::string(*value) + "\"");
        }
        out = static_cast<int>(parsed);
        return true;
    }

    bool readLine(const Line& line) {
        // The chars and kernings lines are skipped, so any totals they give are not compared with
        // what follows.
        if (line.tag.empty() || line.tag == "chars" || line.tag == "kernings") {
            return true;
        }
        if (line.tag == "info") {
            if (const auto* face = line.find("face")) {
                m_config.m_face = std::string(*face);
            }
            return number(line, "size", m_config.m_fontSize, -kMaxMetric, kMaxMetric, 0);
        }
        if (line.tag == "common") {
            int pages = 1;
            if (!number(line, "lineHeight", m_config.m_lineHeight, 0, kMaxMetric) ||
                !number(line, "base", m_config.m_base, -kMaxMetric, kMaxMetric, 0) ||
                !number(line, "scaleW", m_config.m_pageWidth, 1, kMaxMetric) ||
                !number(line, "scaleH", m_config.m_pageHeight, 1, kMaxMetric) ||
                !number(line, "pages", pages, 0, kMaxMetric, 1)) {
                return false;
            }
            // The range above admits 0 and larger numbers so that they end here, with a message
            // that says why.
            if (pages != 1) {
                return error("only single-page fonts are supported");
            }
            m_sawCommon = true;
            return true;
        }
        if (line.tag == "page") {
            int id = 0;
            if (!number(line, "id", id, 0, kMaxMetric)) {
                return false;
            }
            const auto* file = line.find("file");
            // A page file already set means a second page line, which is refused. The stored path
            // is never empty, so an empty one reliably means no page was seen.
            if (id != 0 || !file || file->empty() || !m_config.m_pageFile.empty()) {
                return error("expected one page with id 0 and a file");
            }
            // The page file is named relative to the font: "fonts/a.fnt" with file "a.png" gives
            // "fonts/a.png".
            m_config.m_pageFile = folderOf(m_fontFile) + std::string(*file);
            return true;
        }
        if (line.tag == "char") {
            return readChar(line);
        }
        if (line.tag == "kerning") {
            int first = 0;
            int second = 0;
            int amount = 0;
            if (!number(line, "first", first, 0, kLastCodePoint) || !number(line, "second", second, 0, kLastCodePoint) ||
                !number(line, "amount", amount, -kMaxMetric, kMaxMetric)) {
                return false;
            }
            // A pair listed twice keeps its last amount. The two characters need not have glyphs.
            m_config.m_kernings[kerningKey(static_cast<char32_t>(first), static_cast<char32_t>(second))] = amount;
            return true;
        }
        return error("unknown line \"" + std::string(line.tag) + "\"");
    }

    bool readChar(const Line& line) {
        // Glyph rectangles are checked against the page size, which the common line supplies.
        if (!m_sawCommon) {
            return error("char before the common line");
        }
        int id = 0;
        int page = 0;
        Glyph glyph;
        // The order matters: x and y are read first because they limit width and height. On a page
        // 256 wide, a glyph at x = 250 may be at most 6 wide. The offsets may be left out and
        // become 0, while xadvance is required.
        if (!number(line, "id", id, 0, kLastCodePoint) || !number(line, "x", glyph.x, 0, m_config.m_pageWidth) ||
            !number(line, "y", glyph.y, 0, m_config.m_pageHeight) ||
            !number(line, "width", glyph.width, 0, m_config.m_pageWidth - glyph.x) ||
            !number(line, "height", glyph.height, 0, m_config.m_pageHeight - glyph.y) ||
            !number(line, "xoffset", glyph.xOffset, -kMaxMetric, kMaxMetric, 0) ||
            !number(line, "yoffset", glyph.yOffset, -kMaxMetric, kMaxMetric, 0) ||
            !number(line, "xadvance", glyph.xAdvance, -kMaxMetric, kMaxMetric) ||
            !number(line, "page", page, 0, 0, 0)) {
            return false;
        }
        // A repeated id replaces the earlier glyph.
        m_config.m_glyphs[static_cast<char32_t>(id)] = glyph;
        return true;
    }

    // Held by reference, so the name must outlive the parser; in BitmapFontConfig::parse the
    // parser is a temporary that ends with the statement.
    const std::string& m_fontFile;
    BitmapFontConfig m_config;
    bool m_sawCommon = false;
    std::string m_error;
};

std::optional<BitmapFontConfig> BitmapFontConfig::parse(std::string_view text, const std::string& fontFile) {
    return BitmapFontParser(fontFile).parse(text);
}

// Null for a character the font lacks. The pointer leads into this config's own table and is good
// no longer than the config.
const Glyph* BitmapFontConfig::glyph(char32_t codePoint) const {
    const auto found = m_glyphs.find(codePoint);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

int BitmapFontConfig::kerning(char32_t first, char32_t second) const {
    const auto found = m_kernings.find(kerningKey(first, second));
    // A pair without an entry needs no adjustment, so 0 can be added to an advance without a
    // check.
    return found == m_kernings.end() ? 0 : found->second;
}

}  // namespace engine
