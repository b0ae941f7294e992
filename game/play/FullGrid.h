#pragma once

#include <functional>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Node.h"
#include "game/model/CType.h"
#include "game/model/Coords.h"
#include "game/play/GridItems.h"

class Level;

// The board: the node that draws the level being played, one item per cell. Row 0 is drawn
// at the top. It fits itself into the rectangle the in-game mode gives it, maps screen points
// to cells, plays a level's start animation and holds the toggles that hide the player's marks.
class FullGrid : public engine::Node {
public:
    enum AnimMode { ANIM_RANDOM = 0, ANIM_ROW_ORDER = 1 };
    struct GridItemPos {
        GridItem* item;
        Coords coords;
    };
    using ItemFunction = std::function<void(const GridItemPos&)>;

    static constexpr const char* CELL_FRAME = "empty.png";
    // A cell never grows beyond this fraction of the board rectangle's width.
    static constexpr float MAX_CELLS_ACROSS = 6;
    static constexpr float START_dur_appear_grid = 0.6f;
    static constexpr float START_anim_single_grid = 0.3f;
    static constexpr float START_delay_items = 0.6f;
    static constexpr float START_dur_appear_items = 1.0f;
    static constexpr float START_delay_after_items = 0.7f;
    static constexpr float START_bg_scale = 0.2f;

    static FullGrid* create(const std::string& name);

    // False, with the error logged, when the cell picture is missing: nothing is shown then.
    bool Load(Level* level);
    void Unload();
    void Layout(const engine::Rect& rect);
    void ResetPosition();
    void LevelChanged(bool force);
    engine::Vec2 GetLocalCellCenter(float x, float y) const;
    engine::Vec2 GetCellCenter(const engine::Vec2& cell) const;
    Coords PixelToCell(const engine::Vec2& point) const;
    void PlayStartAnim();
    // Ends the start animation at once: every tile in, every item shown, the rays released.
    void FinishStartAnim();
    // From PlayStartAnim until the rays are released: the level is not all shown yet.
    bool IsStartAnimRunning() const { return m_startAnimRunning; }
    void ForceHideRayNodes(bool hidden);
    void ToggleRemoveIndicators(CType type);
    void SetRemoveIndicators(CType type, bool hide);
    bool GetRemoveIndicators(CType type) const;

    // The zoom that fits a width x height board of cellSize cells into rect.
    static float ComputeFitZoom(const engine::Rect& rect, int width, int height, const engine::Size& cellSize);

    Level* GetLevel() const { return m_level; }
    GridItems& GetItems() { return m_items; }
    float GetFitZoom() const { return m_fitZoom; }
    const engine::Vec2& GetCentredPosition() const { return m_centredPosition; }
    const engine::Size& GetCellSize() const { return m_cellSize; }
    const engine::Rect& GetLocalBounds() const { return m_localBounds; }

    void _RunOnGridItems(AnimMode mode, float duration, const ItemFunction& now, const ItemFunction& later);

private:
    FullGrid() = default;
    bool _Init(const std::string& name);
    void _ScaleAboutOrigin(float zoom);
    void _ShowItem(const GridItemPos& pos);

    Level* m_level = nullptr;
    float m_fitZoom = 1.0f;
    engine::Vec2 m_centredPosition;
    GridItems m_items;
    engine::Vec2 m_gridOrigin;
    engine::Vec2 m_gridFarCorner;
    engine::Size m_cellSize;
    engine::Rect m_localBounds;
    bool m_hideNoLightMarks = false;
    bool m_hideNoBlockMarks = false;
    bool m_startAnimRunning = false;
};
