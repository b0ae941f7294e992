/*
 * Keeps each parsed CSV row in memory and gathers the distinct code points of chosen columns, with
 * ReadLine as the point where rows enter the table.
 */
#include "tools/fontgen/TextTable.h"

#include "engine/platform/Utf.h"

namespace fontgen {

TextTable TextTable::parse(const std::string& text) {
    TextTable table;
    table._Load(text);
    return table;
}

void TextTable::ReadLine(int, std::vector<std::string>& cells) { m_rows.push_back(std::move(cells)); }

void TextTable::collect(const std::vector<int>& columns, std::set<char32_t>& into) const {
    for (const std::vector<std::string>& row : m_rows) {
        for (int column : columns) {
            // Skipped before the cast, which would turn -1 into a huge index.
            if (column < 0) {
                continue;
            }
            if (const auto codePoints = engine::utf8ToUtf32(GetCell(row, static_cast<size_t>(column)))) {
                into.insert(codePoints->begin(), codePoints->end());
            }
        }
    }
}

}  // namespace fontgen
