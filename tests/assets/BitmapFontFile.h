#pragma once

#include <map>
#include <optional>
#include <string>

namespace testsupport {

// A BMFont text file, as far as the tests look into it.
struct BitmapFontFile {
    struct Letter {
        int x = 0, y = 0, width = 0, height = 0, xOffset = 0, yOffset = 0, xAdvance = 0, page = 0;
    };
    int size = 0;
    int lineHeight = 0;
    int base = 0;
    int scaleW = 0, scaleH = 0;
    int pages = 0;
    std::string pageFile;
    std::map<char32_t, Letter> letters;

    static std::optional<BitmapFontFile> load(const std::string& path);
};

}  // namespace testsupport
