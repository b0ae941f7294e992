#include "kzlib/loc/kzTextCSVParser.h"

#include "kzlib/loc/kzLanguageTable.h"
#include "kzlib/loc/kzLoc.h"

namespace {

constexpr int ID_COLUMN = 1;
// French, Italian, German, Spanish, Portuguese and Dutch: the languages whose texts run longest.
constexpr int LONG_TEXT_COLUMNS[] = {3, 4, 5, 6, 7, 12};

}  // namespace

kzTextCSVParser::kzTextCSVParser(bool longestText) : m_longestText(longestText) {}

kzLanguage kzTextCSVParser::Load(kzLanguage language, const char* path, std::map<std::string, std::string>& texts) {
    m_language = language;
    m_column = kzLanguageTable::Info(LANG_ENGLISH).column;
    m_texts = &texts;
    kzCSVParser::Load(path != nullptr ? path : "");
    m_texts = nullptr;
    return m_language;
}

void kzTextCSVParser::ReadLine(int lineIndex, std::vector<std::string>& cells) {
    if (lineIndex == 0) {
        const kzLanguageInfo& info = kzLanguageTable::Info(m_language);
        m_column = info.column;
        if (GetCell(cells, static_cast<size_t>(m_column)) != info.code) {
            m_language = LANG_ENGLISH;
            m_column = kzLanguageTable::Info(LANG_ENGLISH).column;
        }
        return;
    }
    const std::string& id = GetCell(cells, ID_COLUMN);
    if (id.empty()) {
        return;
    }
    if (!m_longestText) {
        (*m_texts)[id] = kzLoc::ParseLoc(GetCell(cells, static_cast<size_t>(m_column)));
    } else if (id == "day_mon_order") {
        (*m_texts)[id] = "day_mon";
    } else {
        (*m_texts)[id] = _LongestText(cells);
    }
}

std::string kzTextCSVParser::_LongestText(const std::vector<std::string>& cells) const {
    std::string longest = kzLoc::ParseLoc(GetCell(cells, static_cast<size_t>(m_column)));
    for (const int column : LONG_TEXT_COLUMNS) {
        if (static_cast<size_t>(column) >= cells.size()) {
            continue;
        }
        std::string text = kzLoc::ParseLoc(cells[static_cast<size_t>(column)]);
        if (text.size() > longest.size()) {
            longest = std::move(text);
        }
    }
    return longest;
}
