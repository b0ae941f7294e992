#pragma once

#include <map>
#include <string>
#include <vector>

#include "kzlib/loc/kzCSVParser.h"
#include "kzlib/loc/kzLanguage.h"

// Reads a text table into the localisation's texts: row 0 is the header with each language's
// code in its column, every other row is a free cell, the text id and one text per language.
// A header without the language's code in its column makes the whole table read in English;
// one without English either has no texts at all.
class kzTextCSVParser : public kzCSVParser {
public:
    // Texts are shown on screen: a longer cell (ten times the longest the game has) is cut, at a
    // character's start, with one line for the table.
    static constexpr size_t MAX_TEXT_SIZE = 4096;

    // longestText: a layout-testing aid that stores, for every id, the longest of the read
    // column's text and the texts of the long-worded Latin languages.
    explicit kzTextCSVParser(bool longestText);

    // Ids already in texts are overwritten by this table's. Returns the language the table was
    // read in: the one asked for, or English.
    kzLanguage Load(kzLanguage language, const char* path, std::map<std::string, std::string>& texts);
    // Whether the last table read had a header naming a column of texts to read (a missing or
    // empty file has none).
    bool HasTexts() const { return m_column >= 0; }

protected:
    void ReadLine(int lineIndex, std::vector<std::string>& cells) override;

private:
    std::string _LongestText(const std::vector<std::string>& cells);
    // The cell, cut to MAX_TEXT_SIZE bytes.
    std::string _Bounded(const std::string& cell, const std::string& id);

    bool m_longestText;
    kzLanguage m_language = LANG_ENGLISH;
    int m_column = -1;
    std::map<std::string, std::string>* m_texts = nullptr;
    int m_cut = 0;
    std::string m_firstCut;
};
