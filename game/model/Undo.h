#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "game/model/UndoMove.h"
#include "kzlib/core/kzManager.h"

class Level;

// The player's board changes in the current level, one group of moves per finished stroke,
// taken back a whole group at a time.
class Undo : public kzManager {
public:
    static constexpr std::size_t MAX_GROUPS = 150;

    // An empty group is ignored; a full history first drops its oldest group.
    void AddMoves(const std::vector<UndoMove>& group);
    void AddMove(const Coords& coords, CType previous);
    // Restores the newest group's previous types into the level, without recomputing rays.
    bool Clicked(Level* level);
    // Whether Clicked undid something since the last call.
    bool PressedThisFrame();
    std::vector<UndoMove> GetLastMove() const;
    void Reset();

private:
    std::deque<std::vector<UndoMove>> m_history;
    bool m_pressed = false;
};
