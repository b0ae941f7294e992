#pragma once

#include <set>
#include <string>
#include <vector>

#include "kzlib/loc/kzCSVParser.h"

namespace fontgen {

// A text table read with the game's own reader, kept whole so that any columns' letters can be
// collected from it.
class TextTable : public kzCSVParser {
public:
    static TextTable parse(const std::string& text);

    const std::vector<std::vector<std::string>>& rows() const { return m_rows; }

    // Every code point in the given columns of every row. A cell that is not UTF-8 adds nothing:
    // the game draws no letter of it either.
    void collect(const std::vector<int>& columns, std::set<char32_t>& into) const;

protected:
    void ReadLine(int lineIndex, std::vector<std::string>& cells) override;

private:
    std::vector<std::vector<std::string>> m_rows;
};

}  // namespace fontgen
