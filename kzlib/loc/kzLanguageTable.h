#pragma once

#include <string_view>
#include <vector>

#include "kzlib/loc/kzLanguage.h"

// What the game knows of one language it offers.
struct kzLanguageInfo {
    kzLanguage language;
    // Two letters; also the header cell of the language's column in the text tables.
    const char* code;
    // The bitmap font that draws the language: "fonts/" + font + ".fnt".
    const char* font;
    // The language's column in the text tables.
    int column;
};

// The sixteen languages the game offers, in the order the language selection lists them.
class kzLanguageTable {
public:
    static const std::vector<kzLanguageInfo>& Supported();
    // Null for a language the game does not offer.
    static const kzLanguageInfo* Find(int language);
    // English for a language the game does not offer.
    static const kzLanguageInfo& Info(int language);
    // Null for any other code.
    static const kzLanguageInfo* FindByCode(std::string_view code);
};
