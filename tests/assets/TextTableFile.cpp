/*
 * Keeps the header and every later row that the CSV reader hands over, with a map from id to row
 * index for lookups.
 */
#include "tests/assets/TextTableFile.h"

#include "kzlib/loc/kzLanguageTable.h"

const std::vector<std::string>& TextTableFile::Languages() {
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> byColumn(COLUMN_COUNT - FIRST_LANGUAGE_COLUMN);
        for (const kzLanguageInfo& info : kzLanguageTable::Supported()) {
            // Table column 2 lands at index 0 and column 17 at index 15; a column past the end
            // makes at() throw.
            byColumn.at(static_cast<size_t>(info.column) - FIRST_LANGUAGE_COLUMN) = info.code;
        }
        return byColumn;
    }();
    return codes;
}

TextTableFile::TextTableFile(std::string path) : m_path(std::move(path)) {
    Load(m_path);
}

const std::string* TextTableFile::Find(const std::string& id, size_t language) const {
    auto it = m_rowOfId.find(id);
    if (it == m_rowOfId.end()) {
        return nullptr;
    }
    return &GetCell(m_rows[it->second].cells, FIRST_LANGUAGE_COLUMN + language);
}

void TextTableFile::ReadLine(int lineIndex, std::vector<std::string>& cells) {
    if (lineIndex == 0) {
        m_header = cells;
        return;
    }
    const std::string& id = GetCell(cells, 1);
    if (!id.empty()) {
        // emplace keeps the first row of a repeated id, though both rows stay in the list.
        m_rowOfId.emplace(id, m_rows.size());
    }
    m_rows.push_back({lineIndex, cells});
}
