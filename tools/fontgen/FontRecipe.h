#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fontgen {

// A font file on the build machine, and the face within it (collections hold several).
struct FaceFile {
    std::string path;
    int index = 0;
};

// One of the game's bitmap fonts: the faces its letters come from, first match wins (the later
// ones cover scripts the first lacks), the text-table columns whose letters it must hold, and
// the ranges it holds whatever the tables say.
struct FontRecipe {
    std::string name;
    std::vector<FaceFile> faces;
    std::vector<int> columns;
    std::vector<std::pair<char32_t, char32_t>> ranges;

    // The game's fonts: "eu", "ru", "ja", "zh", "ko", "tr", "nd", "th" and "space".
    static std::optional<FontRecipe> named(const std::string& name);
    static std::vector<std::string> names();
};

}  // namespace fontgen
