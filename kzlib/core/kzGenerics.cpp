/*
 * Text helpers that treat a string as plain bytes, together with the account addresses and the way
 * to the store page. The static helpers keep no state and need no instance. The splitters append
 * to the caller's vector, StringToMap is built on SplitWithDelim, and RemoveTags on Replace.
 * RateGame needs the running kzGame, because the package id comes from there.
 */
#include "kzlib/core/kzGenerics.h"

#include <sstream>

#include "engine/platform/UrlOpener.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzLog.h"

const char* const kzGenerics::WHITESPACE = " \n\r\t\f\v";

// Account settings; the settings file of the assets replaces these harmless defaults.
std::string kzGenerics::FacebookURL = "https://example.com/facebook";
std::string kzGenerics::TwitterURL = "https://example.com/twitter";
std::string kzGenerics::InstagramURL = "https://example.com/instagram";
std::string kzGenerics::DiscordURL = "https://example.com/discord";
std::string kzGenerics::WebURL = "https://example.com/";
std::string kzGenerics::PrivacyPolicyURL = "https://example.com/legal#privacy";
std::string kzGenerics::TermsOfUseURL = "https://example.com/legal#terms";
std::string kzGenerics::StoreDetailsURL = "https://play.google.com/store/apps/details?id=";

kzGenerics::kzGenerics() : kzSingleton<kzGenerics>("already a kzGenerics") {}

kzGenerics::~kzGenerics() {
    if (!Get()) {
        kzLogError("no kzGenerics to destroy");
    }
}

// Uses the stream's default format, which gives a float six significant digits: 1234567.0f becomes
// "1.23457e+06".
template <typename T>
std::string kzGenerics::to_string(T value) {
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

// The template's body is visible in this source file alone, so other files can link against just
// the types instantiated here. A further type needs its own line.
template std::string kzGenerics::to_string<int>(int);
template std::string kzGenerics::to_string<unsigned int>(unsigned int);
template std::string kzGenerics::to_string<unsigned long>(unsigned long);
template std::string kzGenerics::to_string<float>(float);

// Returns the digit's value, 0 to 15. A character that is no hex digit is logged and gives 0,
// which the caller cannot tell from a real '0'.
char kzGenerics::HexCharToChar(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<char>(c - '0');
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<char>(c - 'A' + 10);
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<char>(c - 'a' + 10);
    }
    kzLogError("can't convert char %c to hex", c);
    return 0;
}

// The first character is the high half: "4A" gives (4 << 4) | 10 = 74, the letter J. Two
// characters are read without a length check, so p must point to at least two.
char kzGenerics::Hex2CharsToChar(const char* p) {
    return static_cast<char>((HexCharToChar(p[0]) << 4) | HexCharToChar(p[1]));
}

char kzGenerics::Hex2CharsToChar(const char16_t* p) {
    // Keeping the low byte loses nothing for hex digits, whose UTF-16 units are all below 0x80.
    const char pair[2] = {static_cast<char>(p[0] & 0xFF), static_cast<char>(p[1] & 0xFF)};
    return Hex2CharsToChar(pair);
}

std::string kzGenerics::Replace(std::string text, const std::string& what, const std::string& with) {
    // Without this test the loop below would not end: turning "a" into "aa" creates a new match
    // each time, and an empty text is found at position 0 again and again.
    if (what.empty() || with.find(what) != std::string::npos) {
        return text;
    }
    // The search restarts at 0, so runs collapse: replacing two blanks by one turns four blanks
    // into three, then two, then one.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what)) {
        text.replace(at, what.size(), with);
    }
    return text;
}

std::string kzGenerics::LTrim(const std::string& text) {
    const size_t start = text.find_first_not_of(WHITESPACE);
    return start == std::string::npos ? std::string() : text.substr(start);
}

std::string kzGenerics::RTrim(const std::string& text) {
    const size_t end = text.find_last_not_of(WHITESPACE);
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string kzGenerics::Trim(const std::string& text) { return LTrim(RTrim(text)); }

std::string kzGenerics::LastNCharacters(const std::string& text, int n) {
    if (n < 0) {
        return std::string();
    }
    const size_t count = static_cast<size_t>(n);
    return count >= text.size() ? text : text.substr(text.size() - count);
}

void kzGenerics::SplitWithDelim(const std::string& text, char delim, std::vector<std::string>& out, int max) {
    size_t start = 0;
    while (true) {
        const size_t end = text.find(delim, start);
        if (end == std::string::npos) {
            out.push_back(text.substr(start));
            return;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 1;
        // The size includes what the caller already had in out. With an empty out and max 2,
        // "a:b:c" gives "a" and then "b:c". The test is for equality, so a vector that arrives
        // with max - 1 or more elements is not limited.
        if (max > 0 && out.size() == static_cast<size_t>(max) - 1) {
            out.push_back(text.substr(start));
            return;
        }
    }
}

void kzGenerics::SplitEachLine(const std::string& text, std::vector<std::string>& out) {
    size_t start = 0;
    // Ends the loop right after a final line feed: "a\nb\n" gives "a" and "b", and an empty text
    // gives nothing.
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            out.push_back(text.substr(start));
            return;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::string kzGenerics::Join(const std::vector<std::string>& parts, const char* separator) {
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0 && separator) {
            joined += separator;
        }
        joined += parts[i];
    }
    return joined;
}

std::map<std::string, std::string> kzGenerics::StringToMap(const std::string& text, char pairSep, char kvSep) {
    std::map<std::string, std::string> map;
    std::vector<std::string> pairs;
    SplitWithDelim(text, pairSep, pairs);
    for (const std::string& pair : pairs) {
        std::vector<std::string> pieces;
        SplitWithDelim(pair, kvSep, pieces);
        // An empty text or a trailing pairSep yields an empty part, which is logged here too. With
        // three or more pieces the first two are stored, and a repeated key keeps its last value.
        if (pieces.size() != 2) {
            kzLogError("invalid kv");
        }
        // A part without the separator names no value: it is left out.
        if (pieces.size() >= 2) {
            map[pieces[0]] = pieces[1];
        }
    }
    return map;
}

// Keys come out in the map's sorted order. Nothing is escaped, so StringToMap restores the map
// only if no key or value contains either separator.
std::string kzGenerics::MapToString(const std::map<std::string, std::string>& map, char pairSep, char kvSep) {
    std::string text;
    bool first = true;
    for (const auto& [key, value] : map) {
        if (!first) {
            text += pairSep;
        }
        first = false;
        text += key;
        text += kvSep;
        text += value;
    }
    return text;
}

// Applying it twice gives the text back, since each half of the alphabet moves onto the other.
// Bytes other than the ASCII letters stay as they are.
std::string kzGenerics::Rot13(const std::string& text) {
    std::string rotated = text;
    for (char& c : rotated) {
        if ((c >= 'A' && c <= 'M') || (c >= 'a' && c <= 'm')) {
            c = static_cast<char>(c + 13);
        } else if ((c >= 'N' && c <= 'Z') || (c >= 'n' && c <= 'z')) {
            c = static_cast<char>(c - 13);
        }
    }
    return rotated;
}

std::string kzGenerics::RemoveTags(std::string text, const std::string& tag, bool keepContent) {
    const std::string open = "<" + tag + ">";
    const std::string close = "</" + tag + ">";
    // Both tags must be present for a pass, so a tag left without its partner stays in the text.
    // Each pass shortens the text, which ends the loop.
    while (text.find(open) != std::string::npos && text.find(close) != std::string::npos) {
        if (keepContent) {
            text = Replace(Replace(text, open, ""), close, "");
            continue;
        }
        const size_t from = text.find(open);
        const size_t to = text.find(close);
        // For tag "b", "a<b>c</b>d" has from 1 and to 5, so 5 + 4 - 1 = 8 bytes go and "ad"
        // remains. If the first closing tag comes before the opening one, that length would be
        // wrong, so the text is cut from the opening tag to its end.
        const std::string stretch = to < from ? text.substr(from) : text.substr(from, to + close.size() - from);
        text = Replace(text, stretch, "");
    }
    return text;
}

// 3725 seconds give h = 1, m = 62 - 60 = 2 and s = 3725 - 60 * 62 = 5. Hours are not wrapped into
// days: 90000 gives 25.
void kzGenerics::ConvertToHMS(int seconds, int& h, int& m, int& s) {
    h = seconds / 3600;
    m = seconds / 60 - 60 * h;
    s = seconds - 60 * (m + 60 * h);
}

void kzGenerics::RateGame() {
    kzGame* game = kzGame::Get();
    if (!game) {
        kzLogError("no application to rate");
        return;
    }
    engine::openUrl(StoreDetailsURL + game->GetAndroidPackage());
}
