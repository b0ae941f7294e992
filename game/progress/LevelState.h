#pragma once

#include <string>
#include <vector>

#include "game/model/CType.h"
#include "kzlib/save/kzSerializable2DArray.h"

class Level;

// A snapshot of the current type of every cell of a level, saved as its width, height and
// the cell letters' character codes row after row.
class LevelState : public kzSerializable2DArray<CType> {
public:
    LevelState() = default;

    // A width x height snapshot of '?'.
    void Init(int width, int height);
    void SetFromLevel(const Level* level);
    // Restores the snapshot when it is a board of this level; otherwise resets the level,
    // and a snapshot of another size is emptied.
    void SendToLevel(Level* level);
    // Whether this is a board of the level whose solution rows are given: the same size, the
    // planets' digits in place and only board letters elsewhere. Never for an empty snapshot.
    bool IsBoardOf(const std::vector<std::string>& rows) const;
    void Clear();

    bool operator==(const LevelState& other) const;
    bool HasAtLeastOneCellSet() const;

    // A saved board is a board of a level: no longer side than a level may have.
    int MaxSide() const override;

    // What a board may hold on a cell that is no planet.
    static bool IsBoardLetter(CType t);
};
