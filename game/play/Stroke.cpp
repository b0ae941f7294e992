/*
 * Recomputes a drag from scratch each frame against a snapshot of the board. Begin must come
 * first; Paint then writes only the difference between the old and new stretch to the level, and
 * Finish lists what changed. New types are worked out from the snapshot, not the live cells, so
 * going back and forth over a cell gives the same result.
 */
#include "game/play/Stroke.h"

#include <algorithm>
#include <iterator>

#include "game/model/Cell.h"
#include "game/model/Level.h"

void Stroke::Begin(const Level& level) {
    m_snapshot.SetFromLevel(&level);
    m_painted.clear();
    m_line.clear();
}

CType Stroke::GetSnapshotType(const Coords& cell) const {
    if (cell.x < 0 || cell.y < 0 || cell.x >= m_snapshot.GetWidth() || cell.y >= m_snapshot.GetHeight()) {
        return CT_NONE;
    }
    return m_snapshot.At(cell.x, cell.y);
}

Coords Stroke::_End(const Coords& anchor, const Coords& hovered, CType type) const {
    if (!IsMark(type)) {
        return anchor;
    }
    const CType before = GetSnapshotType(anchor);
    // A drag needs a start cell that is neither empty nor already of the stroke's type; otherwise
    // only the anchor changes.
    if (before != CT_EMPTY && before != type && hovered != Coords::Invalid) {
        return hovered;
    }
    return anchor;
}

bool Stroke::Paint(Level& level, const Coords& anchor, const Coords& hovered, CType type) {
    if (anchor == Coords::Invalid) {
        return false;
    }
    anchor.FindListOfCoordsInLine(_End(anchor, hovered, type), m_line);
    std::set<Coords> target;
    for (const Coords& cell : m_line) {
        // Cells off the board and planets are never painted, so the loops below can use GetCell's
        // result without a null check.
        if (level.GetCell(cell) != nullptr && !Cell::IsPlanet(GetSnapshotType(cell))) {
            target.insert(cell);
        }
    }
    std::vector<Coords> removed;
    std::vector<Coords> added;
    // set_difference needs sorted input, which std::set provides.
    std::set_difference(m_painted.begin(), m_painted.end(), target.begin(), target.end(), std::back_inserter(removed));
    std::set_difference(target.begin(), target.end(), m_painted.begin(), m_painted.end(), std::back_inserter(added));
    m_painted = std::move(target);
    for (const Coords& cell : removed) {
        level.GetCell(cell)->current = GetSnapshotType(cell);
    }
    for (const Coords& cell : added) {
        level.GetCell(cell)->current = NewType(type, GetSnapshotType(cell), cell == anchor);
    }
    return !removed.empty() || !added.empty();
}

CType Stroke::NewType(CType type, CType before, bool anchor) {
    // Past the anchor, a drag leaves cells alone that were already decided when the stroke began.
    if (!anchor && (before == CT_LIGHT || before == CT_EMPTY || before == CT_BLOCK)) {
        return before;
    }
    if (before == type) {
        // Starting on a cell of the same type clears it, while dragging over one keeps it.
        return anchor ? CT_UNKNOWN : type;
    }
    // The two half marks add up: "not block" over "not light" leaves only empty.
    if ((type == CT_NOT_BLOCK && before == CT_NOT_LIGHT) || (type == CT_NOT_LIGHT && before == CT_NOT_BLOCK)) {
        return CT_EMPTY;
    }
    if (before == CT_EMPTY) {
        // anchor only: taking one half of the empty mark away
        if (type == CT_NOT_BLOCK) {
            return CT_NOT_LIGHT;
        }
        if (type == CT_NOT_LIGHT) {
            return CT_NOT_BLOCK;
        }
        return type;
    }
    if (before == CT_LIGHT || before == CT_BLOCK) {
        return CT_UNKNOWN;
    }
    return type;
}

std::vector<UndoMove> Stroke::Finish(const Level& level) const {
    std::vector<UndoMove> group;
    for (const Coords& cell : m_line) {
        const Cell* c = level.GetCell(cell);
        // Cells the stroke has left were restored by Paint, so comparing the last line is enough.
        if (c != nullptr && c->current != GetSnapshotType(cell)) {
            group.push_back({cell, GetSnapshotType(cell)});
        }
    }
    return group;
}
