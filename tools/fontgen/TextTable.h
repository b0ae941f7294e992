#pragma once

#include <set>
#include <string>
#include <vector>

namespace fontgen {

// A text table as the game reads it: rows of comma-separated cells; a comma or line feed inside
// double quotes belongs to the cell, two double quotes inside quotes are one, and carriage
// returns are dropped anywhere.
class TextTable {
public:
    static TextTable parse(const std::string& text);

    const std::vector<std::vector<std::string>>& rows() const { return m_rows; }

    // Every code point in the given columns of every row (bad UTF-8 bytes are skipped).
    void collect(const std::vector<int>& columns, std::set<char32_t>& into) const;

private:
    std::vector<std::vector<std::string>> m_rows;
};

// The code points of a UTF-8 text; bytes that start no valid sequence are skipped.
std::vector<char32_t> decodeUtf8(const std::string& text);

}  // namespace fontgen
