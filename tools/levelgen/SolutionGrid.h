#pragma once

#include <string>
#include <vector>

// The solution of a square level, one letter per cell: '*' light, 'X' block, '.' empty and the
// planets '0' to '8'. A planet's digit follows from the pieces around it (ComputeDigits).
class SolutionGrid {
public:
    SolutionGrid() = default;
    explicit SolutionGrid(int size) : m_size(size), m_cells(static_cast<size_t>(size * size), '.') {}
    // Rows top to bottom joined by single spaces; an empty grid when the rows are not square.
    static SolutionGrid FromCellsString(const std::string& cells);

    int GetSize() const { return m_size; }
    char At(int x, int y) const { return m_cells[static_cast<size_t>(y * m_size + x)]; }
    void Set(int x, int y, char letter) { m_cells[static_cast<size_t>(y * m_size + x)] = letter; }

    static bool IsPlanet(char letter) { return letter >= '0' && letter <= '8'; }
    static bool IsLitSide(char digit, int direction);
    // The digit whose lit sides are exactly those given (indexed by direction: left, right, down, up).
    static char DigitOfSides(const bool lit[4]);

    // Rewrites every planet's digit: a side is lit when the nearest occupied cell that way holds a light.
    void ComputeDigits();
    std::string GetCellsString() const;

    bool operator==(const SolutionGrid& other) const = default;

private:
    char _NearestOccupied(int x, int y, int direction) const;

    int m_size = 0;
    std::vector<char> m_cells;
};
