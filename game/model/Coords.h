#pragma once

#include <climits>
#include <cstdint>
#include <ostream>
#include <vector>

// A grid position: column x (0 at the left), row y (0 at the top).
struct Coords {
    std::int32_t x = 0;
    std::int32_t y = 0;

    // Marks the absence of a cell.
    static const Coords Invalid;

    bool operator==(const Coords& other) const = default;
    // By x first, then y.
    bool operator<(const Coords& other) const { return x != other.x ? x < other.x : y < other.y; }

    // The cells of a straight stroke from here to target, both included. When both x and y
    // differ the stroke runs along this cell's row and target.y is ignored.
    void FindListOfCoordsInLine(const Coords& target, std::vector<Coords>& out) const;
};

inline constexpr Coords Coords::Invalid{INT32_MIN, INT32_MIN};

// "X:3 Y:0"
std::ostream& operator<<(std::ostream& out, const Coords& coords);
