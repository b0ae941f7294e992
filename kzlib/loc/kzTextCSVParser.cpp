/*
 * Load prepares the state for one table and hands the file to the base parser, which gives the
 * rows back through ReadLine. The header row settles language and column, and the rows after it
 * rely on that choice to fill the caller's map. Each cell is cut to size first and has its tags
 * replaced afterwards, so a stored text can exceed the limit.
 */
#include "kzlib/loc/kzTextCSVParser.h"

#include "kzlib/core/kzLog.h"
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
    m_column = -1;  // until a header names one
    m_texts = &texts;
    m_cut = 0;
    m_firstCut.clear();
    kzCSVParser::Load(path != nullptr ? path : "");
    // The map belongs to the caller, so the pointer is not kept beyond the call.
    m_texts = nullptr;
    if (m_cut > 0) {
        kzLogError("%s: %d texts longer than %zu bytes cut, the first %s", path, m_cut, MAX_TEXT_SIZE,
                   m_firstCut.c_str());
    }
    return m_language;
}

void kzTextCSVParser::ReadLine(int lineIndex, std::vector<std::string>& cells) {
    if (lineIndex == 0) {
        const kzLanguageInfo& info = kzLanguageTable::Info(m_language);
        m_column = info.column;
        if (GetCell(cells, static_cast<size_t>(m_column)) != info.code) {
            const kzLanguageInfo& english = kzLanguageTable::Info(LANG_ENGLISH);
            m_language = LANG_ENGLISH;
            // English has to be confirmed by the header as well. Otherwise the column becomes -1,
            // which skips every following row and makes HasTexts false.
            m_column = GetCell(cells, static_cast<size_t>(english.column)) == english.code ? english.column : -1;
        }
        return;
    }
    const std::string& id = GetCell(cells, ID_COLUMN);
    if (id.empty() || m_column < 0) {
        return;
    }
    if (!m_longestText) {
        (*m_texts)[id] = kzLoc::ParseLoc(_Bounded(GetCell(cells, static_cast<size_t>(m_column)), id));
    } else if (id == "day_mon_order") {
        (*m_texts)[id] = "day_mon";
    } else {
        (*m_texts)[id] = _LongestText(cells);
    }
}

std::string kzTextCSVParser::_Bounded(const std::string& cell, const std::string& id) {
    if (cell.size() <= MAX_TEXT_SIZE) {
        return cell;
    }
    if (m_cut++ == 0) {
        m_firstCut = id;
    }
    size_t end = MAX_TEXT_SIZE;
    // Back to the first byte of a UTF-8 sequence.
    while (end > 0 && (static_cast<unsigned char>(cell[end]) & 0xC0) == 0x80) {
        --end;
    }
    return cell.substr(0, end);
}

std::string kzTextCSVParser::_LongestText(const std::vector<std::string>& cells) {
    const std::string& id = GetCell(cells, ID_COLUMN);
    std::string longest = kzLoc::ParseLoc(_Bounded(GetCell(cells, static_cast<size_t>(m_column)), id));
    for (const int column : LONG_TEXT_COLUMNS) {
        if (static_cast<size_t>(column) >= cells.size()) {
            continue;
        }
        std::string text = kzLoc::ParseLoc(_Bounded(cells[static_cast<size_t>(column)], id));
        // Lengths are compared in bytes after tag replacement, and on a tie the text of the read
        // column wins.
        if (text.size() > longest.size()) {
            longest = std::move(text);
        }
    }
    return longest;
}
