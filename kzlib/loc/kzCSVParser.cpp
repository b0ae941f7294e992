/*
 * Walks the text once, a character at a time, gathers cells and passes each finished line to
 * ReadLine with its index from 0; the cells are emptied afterwards, so a subclass must copy or
 * move out what it keeps.
 */
#include "kzlib/loc/kzCSVParser.h"

#include "kzlib/core/kzGenerics.h"

void kzCSVParser::Load(const std::string& path) {
    std::string content;
    kzGenerics::LoadFile(path, content, KZ_FILE_RAW);
    _Load(content);
}

const std::string& kzCSVParser::GetCell(const std::vector<std::string>& cells, size_t index) {
    static const std::string empty;
    return index < cells.size() ? cells[index] : empty;
}

void kzCSVParser::_Load(const std::string& content) {
    std::vector<std::string> cells;
    std::string cell;
    bool inQuotes = false;
    int lineIndex = 0;
    // One position past the end stands for the line feed that ends the text.
    for (size_t i = 0; i <= content.size(); ++i) {
        const bool atEnd = i == content.size();
        const char c = atEnd ? '\n' : content[i];
        if (c == '\r') {
            continue;
        }
        // The end of the text finishes the line even when a quote is still open.
        if (inQuotes && !atEnd) {
            if (c != '"') {
                cell += c;
            } else if (i + 1 < content.size() && content[i + 1] == '"') {
                cell += '"';
                ++i;
            } else {
                inQuotes = false;
            }
            continue;
        }
        if (c == '"') {
            inQuotes = true;
        } else if (c == ',') {
            cells.push_back(std::move(cell));
            cell.clear();
        } else if (c == '\n') {
            cells.push_back(std::move(cell));
            cell.clear();
            // For "a,b" plus a line feed, the extra feed finds one empty cell and is skipped;
            // without that feed it delivers the line.
            if (!(atEnd && cells.size() == 1 && cells[0].empty())) {
                ReadLine(lineIndex++, cells);
            }
            cells.clear();
        } else {
            cell += c;
        }
    }
}
