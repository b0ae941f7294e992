#pragma once

#include <map>
#include <string>
#include <vector>

#include "kzlib/loc/kzCSVParser.h"
#include "kzlib/loc/kzLanguage.h"

// Reads a text table into the localisation's texts: row 0 is the header with each language's
// code in its column, every other row is a free cell, the text id and one text per language.
// A header without the language's code in its column makes the whole table read in English.
class kzTextCSVParser : public kzCSVParser {
public:
    // longestText: a layout-testing aid that stores, for every id, the longest of the read
    // column's text and the texts of the long-worded Latin languages.
    explicit kzTextCSVParser(bool longestText);

    // Ids already in texts are overwritten by this table's. Returns the language the table was
    // read in: the one asked for, or English.
    kzLanguage Load(kzLanguage language, const char* path, std::map<std::string, std::string>& texts);

protected:
    void ReadLine(int lineIndex, std::vector<std::string>& cells) override;

private:
    std::string _LongestText(const std::vector<std::string>& cells) const;

    bool m_longestText;
    kzLanguage m_language = LANG_ENGLISH;
    int m_column = -1;
    std::map<std::string, std::string>* m_texts = nullptr;
};
