#pragma once

#include <string>
#include <vector>

// Reads comma-separated text files and hands each line's cells to ReadLine; each kind of table
// is a small subclass. Quotes keep commas and line feeds in a cell, a doubled quote inside
// quotes is one quote, carriage returns are dropped everywhere, and a final line feed adds no
// empty line. Cells have no length limit.
class kzCSVParser {
public:
    virtual ~kzCSVParser() = default;

    // A missing file reads as the empty text: no line at all.
    void Load(const std::string& path);

    // A line's cell, or the empty text for a cell the line does not have (rows are often cut
    // short after their last filled cell).
    static const std::string& GetCell(const std::vector<std::string>& cells, size_t index);

protected:
    virtual void ReadLine(int lineIndex, std::vector<std::string>& cells) = 0;

    void _Load(const std::string& content);
};
