#pragma once

#include <map>
#include <string>
#include <vector>

#include "kzlib/loc/kzCSVParser.h"

// One text table read with the game's own CSV reader, kept whole so that tests can look at every
// column of every row (the game itself keeps only the column of its language).
class TextTableFile : public kzCSVParser {
public:
    struct Row {
        int line = 0;
        std::vector<std::string> cells;
    };

    // The language codes in the order of the table's language columns, as the game reads them.
    static const std::vector<std::string>& Languages();
    static constexpr size_t FIRST_LANGUAGE_COLUMN = 2;
    static constexpr size_t COLUMN_COUNT = FIRST_LANGUAGE_COLUMN + 16;

    explicit TextTableFile(std::string path);

    const std::string& GetPath() const { return m_path; }
    const std::vector<std::string>& GetHeader() const { return m_header; }
    const std::vector<Row>& GetRows() const { return m_rows; }

    // The text of an id in the language column at that index, or null when the id has no row.
    const std::string* Find(const std::string& id, size_t language) const;

protected:
    void ReadLine(int lineIndex, std::vector<std::string>& cells) override;

private:
    std::string m_path;
    std::vector<std::string> m_header;
    std::vector<Row> m_rows;
    std::map<std::string, size_t> m_rowOfId;
};
