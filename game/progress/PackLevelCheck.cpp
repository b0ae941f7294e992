/*
 * Scans a grid of solution rows and returns a text for the first problem found, or an empty string
 * when there is none. Row rules are tested during the scan, which also fills the column counters.
 * Those are judged last, once every row has been added.
 */
#include "game/progress/PackLevelCheck.h"

#include <cstddef>

#include "game/model/Level.h"

namespace {

bool IsSolutionLetter(char c) {
    return c == '.' || c == '*' || c == 'X' || c == 'l' || c == 'b' || (c >= '0' && c <= '8');
}

}  // namespace

std::string PackLevelCheck::Problem(const std::vector<std::string>& rows) {
    const std::size_t size = rows.size();
    // A row needs a light and a block in different cells, so one cell is never enough; an empty
    // list ends here too.
    if (size < 2) {
        return "too small";
    }
    if (size > static_cast<std::size_t>(Level::MAX_SIDE)) {
        return std::to_string(size) + " rows, more than the " + std::to_string(Level::MAX_SIDE) + " a level may have";
    }
    std::vector<int> columnLights(size, 0);
    std::vector<int> columnBlocks(size, 0);
    for (std::size_t y = 0; y < size; ++y) {
        const std::string& row = rows[y];
        // Comparing with the row count makes the grid square and keeps x inside the column
        // counters.
        if (row.size() != size) {
            return "row " + std::to_string(y) + " is " + std::to_string(row.size()) + " cells long, not " +
                   std::to_string(size);
        }
        int lights = 0;
        int blocks = 0;
        for (std::size_t x = 0; x < size; ++x) {
            const char c = row[x];
            if (!IsSolutionLetter(c)) {
                return "invalid letter in row " + std::to_string(y);
            }
            if (c == '*') {
                ++lights;
                ++columnLights[x];
            } else if (c == 'X') {
                ++blocks;
                ++columnBlocks[x];
            }
        }
        if (lights != 1 || blocks != 1) {
            return "row " + std::to_string(y) + " needs one light and one block";
        }
    }
    for (std::size_t x = 0; x < size; ++x) {
        // Good rows do not imply good columns: with "X*" twice, column 0 has two blocks and no
        // light.
        if (columnLights[x] != 1 || columnBlocks[x] != 1) {
            return "column " + std::to_string(x) + " needs one light and one block";
        }
    }
    return {};
}
