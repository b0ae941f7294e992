/*
 * Converts a square board between text and a row-major array, and derives each planet's digit from
 * the nearest occupied cell in four directions. The direction index 0 to 3 links the step tables,
 * IsLitSide and DigitOfSides, so their orders must change together.
 */
#include "tools/levelgen/SolutionGrid.h"

namespace {

// Steps of the directions left, right, down, up; row 0 is the top row.
constexpr int DX[4] = {-1, 1, 0, 0};
constexpr int DY[4] = {0, 0, 1, -1};

}  // namespace

// The number of rows sets the size, and each row must be that long: "*X .." gives size 2, while
// "*X ." returns a default grid.
SolutionGrid SolutionGrid::FromCellsString(const std::string& cells) {
    std::vector<std::string> rows(1);
    for (char c : cells) {
        if (c == ' ') {
            rows.emplace_back();
        } else {
            rows.back() += c;
        }
    }
    const int size = static_cast<int>(rows.size());
    SolutionGrid grid(size);
    for (int y = 0; y < size; ++y) {
        if (static_cast<int>(rows[y].size()) != size) {
            return {};
        }
        for (int x = 0; x < size; ++x) {
            grid.Set(x, y, rows[y][x]);
        }
    }
    return grid;
}

// Lists the digits lit on each side; 5 stands under left and up, so it means both. Any other
// character is lit nowhere.
bool SolutionGrid::IsLitSide(char digit, int direction) {
    static constexpr const char* LIT[4] = {"158", "267", "478", "356"};
    if (direction < 0 || direction > 3) {
        return false;
    }
    for (const char* p = LIT[direction]; *p; ++p) {
        if (*p == digit) {
            return true;
        }
    }
    return false;
}

char SolutionGrid::DigitOfSides(const bool lit[4]) {
    for (char digit = '0'; digit <= '8'; ++digit) {
        bool same = true;
        for (int d = 0; d < 4 && same; ++d) {
            same = IsLitSide(digit, d) == lit[d];
        }
        if (same) {
            return digit;
        }
    }
    // Lit on two opposite sides: impossible with one light per line.
    return '?';
}

// Planets block the view just as pieces do, so a light behind another planet does not count.
char SolutionGrid::_NearestOccupied(int x, int y, int direction) const {
    for (int cx = x + DX[direction], cy = y + DY[direction]; cx >= 0 && cy >= 0 && cx < m_size && cy < m_size;
         cx += DX[direction], cy += DY[direction]) {
        if (At(cx, cy) != '.') {
            return At(cx, cy);
        }
    }
    return '.';
}

// Digits can be replaced in place: a planet stays an occupied cell that is not a light, so later
// cells see the same surroundings.
void SolutionGrid::ComputeDigits() {
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) {
            if (IsPlanet(At(x, y))) {
                bool lit[4];
                for (int d = 0; d < 4; ++d) {
                    lit[d] = _NearestOccupied(x, y, d) == '*';
                }
                Set(x, y, DigitOfSides(lit));
            }
        }
    }
}

// The single space between rows is what FromCellsString splits on and what LevelMaker::Complete
// counts on when it indexes a board.
std::string SolutionGrid::GetCellsString() const {
    std::string text;
    for (int y = 0; y < m_size; ++y) {
        if (y > 0) {
            text += ' ';
        }
        text.append(m_cells.begin() + y * m_size, m_cells.begin() + (y + 1) * m_size);
    }
    return text;
}
