#pragma once

#include <set>
#include <vector>

#include "game/model/CType.h"
#include "game/model/Coords.h"
#include "game/model/UndoMove.h"
#include "game/progress/LevelState.h"

class Level;

// What one stroke paints: the board as it was when the stroke began, and the cells the stroke
// paints now. Each frame the painted stretch follows the finger; cells it leaves get their old
// type back, so the whole stroke becomes one undo group when the finger lifts.
class Stroke {
public:
    // The stroke's first frame.
    void Begin(const Level& level);
    // Paints type from anchor towards hovered (see Line); true when a cell was painted or
    // restored this frame.
    bool Paint(Level& level, const Coords& anchor, const Coords& hovered, CType type);
    // The undo group of the finished stroke, in line order: every line cell that now differs
    // from the snapshot.
    std::vector<UndoMove> Finish(const Level& level) const;

    // The new type of a cell the stroke reaches, from the stroke's type, the cell's type when
    // the stroke began and whether it is the cell the stroke began on.
    static CType NewType(CType type, CType before, bool anchor);
    static bool IsMark(CType type) { return type == CT_EMPTY || type == CT_NOT_BLOCK || type == CT_NOT_LIGHT; }

    CType GetSnapshotType(const Coords& cell) const;
    const std::set<Coords>& GetPainted() const { return m_painted; }
    const std::vector<Coords>& GetLine() const { return m_line; }

private:
    // A mark is dragged along the anchor's row (or column) unless the stroke began on a cell
    // that the mark would clear; lights and blocks change the anchor alone.
    Coords _End(const Coords& anchor, const Coords& hovered, CType type) const;

    LevelState m_snapshot;
    std::set<Coords> m_painted;
    std::vector<Coords> m_line;
};
