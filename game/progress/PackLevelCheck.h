#pragma once

#include <string>
#include <vector>

// The shape every level of a pack must have before the game offers it: a square grid of
// solution letters ('.', '*', 'X', the planets '0' to '8', and 'l' or 'b', which read as '.')
// with exactly one light and one block in every row and every column, at most Level::MAX_SIDE
// cells a side.
class PackLevelCheck {
public:
    // Empty when the rows form such a level; otherwise what is wrong, for the log.
    static std::string Problem(const std::vector<std::string>& rows);
};
