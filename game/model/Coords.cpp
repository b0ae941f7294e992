/*
 * Lists the cells of a straight stroke in walking order and prints a position as text.
 */
#include "game/model/Coords.h"

#include "kzlib/core/kzLog.h"

void Coords::FindListOfCoordsInLine(const Coords& target, std::vector<Coords>& out) const {
    out.clear();
    if (*this == Invalid || target == Invalid) {
        kzLogError("Invalid parameters");
        return;
    }
    out.push_back(*this);
    if (x != target.x) {
        const int step = target.x > x ? 1 : -1;
        // The bound lies one step past the target to include it: x from 2 to 0 gives 2, 1, 0.
        for (int cx = x + step; cx != target.x + step; cx += step) {
            out.push_back({cx, y});
        }
    } else {
        // For identical cells the loop ends at once, leaving one entry.
        const int step = target.y > y ? 1 : -1;
        for (int cy = y + step; cy != target.y + step; cy += step) {
            out.push_back({x, cy});
        }
    }
}

std::ostream& operator<<(std::ostream& out, const Coords& coords) {
    return out << "X:" << coords.x << " Y:" << coords.y;
}
