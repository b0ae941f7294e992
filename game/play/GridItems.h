#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "game/play/GridItem.h"
#include "kzlib/core/kz2DArray.h"

class FullGrid;
class Level;

// The drawn items of every cell of one level, built on the board node when it loads a level
// and brought in line with the level's cells after each change.
class GridItems {
public:
    // The tile of a border cell is rotated so its rim faces outwards.
    struct BackgroundInfo {
        std::string frame;
        float rotation = 0;
        engine::Vec2 anchorShift;
    };
    // The tile's 42-unit picture has a one-unit border.
    static constexpr float BORDER_SHIFT = 1.0f / 42;

    void Load(Level* level, FullGrid* grid);
    void Unload();
    void LevelChanged(bool force, bool hideNoLightMarks, bool hideNoBlockMarks);
    void GetItems(std::vector<GridItem*>& items);
    GridItem* GetItem(int x, int y);

    static BackgroundInfo _ComputeBackgroundInfos(int x, int y, int width, int height);
    // What a cell of that type shows with the board's remove-indicator toggles.
    static CType ShownType(CType type, bool hideNoLightMarks, bool hideNoBlockMarks);

private:
    kz2DArray<GridItem> m_items;
    FullGrid* m_grid = nullptr;
    Level* m_level = nullptr;
};
