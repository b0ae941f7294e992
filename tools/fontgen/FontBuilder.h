#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/fontgen/FontRecipe.h"

namespace fontgen {

// Builds one bitmap font: the letters its text-table columns use, its fixed ranges, the icon
// characters and the reference icon, rendered at a pixel size onto a single page.
class FontBuilder {
public:
    FontBuilder(FontRecipe recipe, int pixelSize) : m_recipe(std::move(recipe)), m_pixelSize(pixelSize) {}

    // The code points the font holds, from the given text tables' contents.
    std::set<char32_t> characters(const std::vector<std::string>& tables) const;

    // Writes folder/NAME.fnt and folder/NAME_0.png; false after logging on failure.
    bool write(const std::vector<std::string>& tables, const std::string& folder) const;

private:
    // The letters of the font's columns in the tables.
    std::set<char32_t> tableLetters(const std::vector<std::string>& tables) const;

    FontRecipe m_recipe;
    int m_pixelSize;
};

}  // namespace fontgen
