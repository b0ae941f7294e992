/*
 * Keeps the strokes as a bounded stack: AddMoves pushes at the back, Clicked pops from there and
 * writes the old types into the level, and a flag carries the undo over to whoever polls
 * PressedThisFrame.
 */
#include "game/model/Undo.h"

#include <utility>

#include "game/model/Level.h"
#include "kzlib/core/kzLog.h"

void Undo::AddMoves(const std::vector<UndoMove>& group) {
    if (group.empty()) {
        return;
    }
    if (m_history.size() >= MAX_GROUPS) {
        m_history.pop_front();
    }
    m_history.push_back(group);
}

void Undo::AddMove(const Coords& coords, CType previous) { AddMoves({UndoMove{coords, previous}}); }

bool Undo::Clicked(Level* level) {
    if (m_history.empty()) {
        return false;
    }
    if (level == nullptr) {
        kzLogError("undo without a level");
        return false;
    }
    // Taken out before any cell is written, so the group has left the history even if some of its
    // moves miss the level.
    const std::vector<UndoMove> group = std::move(m_history.back());
    m_history.pop_back();
    // Newest move first: a cell changed twice in one stroke gets back the type it had
    // before the stroke, not the one in between.
    for (auto move = group.rbegin(); move != group.rend(); ++move) {
        if (Cell* cell = level->GetCell(move->coords)) {
            cell->current = move->previous;
        } else {
            kzLogError("undo move outside the level");
        }
    }
    m_pressed = true;
    return true;
}

bool Undo::PressedThisFrame() {
    // Reading clears the flag, so of two callers after one undo only the first gets true.
    const bool pressed = m_pressed;
    m_pressed = false;
    return pressed;
}

std::vector<UndoMove> Undo::GetLastMove() const { return m_history.empty() ? std::vector<UndoMove>{} : m_history.back(); }

void Undo::Reset() {
    m_pressed = false;
    m_history.clear();
}
