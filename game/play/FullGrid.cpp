/*
 * Draws a level as a grid of items, fits that grid into a rectangle and turns points into cells.
 * Load comes first: it takes the cell size from a sprite frame, sets the local bounds and fills
 * m_items; Layout then works out the zoom and centred position that ResetPosition returns to. The
 * grid holds a plain pointer to the level, so Unload must run before the level is destroyed. The
 * start animation's timed steps are actions on this node, and m_startAnimRunning has to be kept in
 * step with them wherever they are stopped.
 */
#include "game/play/FullGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/RefFactory.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/widgets/Sprite.h"
#include "game/model/Level.h"
#include "game/play/RayNode.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/core/kzRandom.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzTween.h"

FullGrid* FullGrid::create(const std::string& name) {
    auto* grid = new FullGrid();
    return engine::finishCreate(grid, grid->_Init(name));
}

bool FullGrid::_Init(const std::string& name) {
    if (!init()) {
        return false;
    }
    scheduleUpdate();
    setName(name);
    return true;
}

// Both checks come before any member is written, so a failed load leaves the grid with what it
// had. The level is not owned and must outlive its stay here.
bool FullGrid::Load(Level* level) {
    engine::SpriteFrame* cell = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(CELL_FRAME);
    if (level == nullptr || cell == nullptr || cell->getOriginalSize().width <= 0 || cell->getOriginalSize().height <= 0) {
        // Every board size is measured in this picture's cells.
        kzLogError("FullGrid: no cell picture %s to build the board with", CELL_FRAME);
        return false;
    }
    m_level = level;
    m_cellSize = cell->getOriginalSize();
    const float width = static_cast<float>(level->GetWidth());
    const float height = static_cast<float>(level->GetHeight());
    // The lower left corner sits one cell below the node's origin. A 6 x 6 board of 100-unit cells
    // spans (0, -100) to (600, 500).
    m_gridOrigin = engine::Vec2(0, -m_cellSize.height);
    m_gridFarCorner = engine::Vec2(width * m_cellSize.width, height * m_cellSize.height - m_cellSize.height);
    setPosition(0, 0);
    setScale(1);
    m_items.Load(level, this);
    m_localBounds = engine::Rect(0, -m_cellSize.height, width * m_cellSize.width, height * m_cellSize.height);
    return true;
}

void FullGrid::Unload() {
    // The pending steps hold raw item pointers, so they have to stop before the items are
    // unloaded. The step that would clear the running flag goes with them, hence the explicit
    // reset.
    stopAllActions();
    m_startAnimRunning = false;
    m_items.Unload();
    m_level = nullptr;
}

// Takes the smallest of three ratios: board width, board height and the cap on cell size. With a
// 600 x 900 rectangle and 100-unit cells, 10 x 10 gives 0.6, 0.9 and 1, so 0.6; 5 x 5 gives 1.2,
// 1.8 and 1, so the cap wins. A size of zero or less gives 1 instead of a division by zero.
float FullGrid::ComputeFitZoom(const engine::Rect& rect, int width, int height, const engine::Size& cellSize) {
    if (width <= 0 || height <= 0 || cellSize.width <= 0 || cellSize.height <= 0) {
        return 1.0f;
    }
    return std::min({rect.size.width / (static_cast<float>(width) * cellSize.width),
                     rect.size.height / (static_cast<float>(height) * cellSize.height),
                     rect.size.width / (MAX_CELLS_ACROSS * cellSize.width)});
}

void FullGrid::Layout(const engine::Rect& rect) {
    if (m_level == nullptr) {
        kzLogError("cannot layout grid without level loaded in it");
        return;
    }
    // The old placement is cleared so that the box centre below is measured from a node at 0, 0.
    // The gap between that centre and the rectangle's centre is then the position itself: a zoomed
    // centre at (150, 100) and a rectangle centred on (400, 400) give (250, 300).
    setPosition(0, 0);
    setScale(1);
    m_fitZoom = ComputeFitZoom(rect, m_level->GetWidth(), m_level->GetHeight(), m_cellSize);
    _ScaleAboutOrigin(m_fitZoom);
    const engine::Vec2 boxCentre(getPositionX() + m_fitZoom * (m_localBounds.origin.x + m_localBounds.size.width / 2),
                                 getPositionY() + m_fitZoom * (m_localBounds.origin.y + m_localBounds.size.height / 2));
    m_centredPosition = engine::Vec2(rect.origin.x + rect.size.width / 2 - boxCentre.x,
                                     rect.origin.y + rect.size.height / 2 - boxCentre.y);
    // Only the place changes: the board's own actions (the start animation's steps, the end of
    // a level's) carry on where the board now is.
    setPosition(m_centredPosition);
}

void FullGrid::_ScaleAboutOrigin(float zoom) {
    // The node has no size, so its scale leaves its local origin where it is.
    setScale(zoom);
}

void FullGrid::ResetPosition() {
    _ScaleAboutOrigin(m_fitZoom);
    setPosition(m_centredPosition);
}

void FullGrid::LevelChanged(bool force) {
    if (m_level == nullptr) {
        return;
    }
    // The rays depend on the cells, so they are recomputed before the items are refreshed.
    m_level->ComputeRaysLocations();
    m_items.LevelChanged(force, m_hideNoLightMarks, m_hideNoBlockMarks);
}

// Flips the rows, since y grows upwards here while row 0 is at the top. With 6 rows of 100 units,
// row 0 is 5.5 cells above the lower edge: -100 + 550 = 450.
engine::Vec2 FullGrid::GetLocalCellCenter(float x, float y) const {
    const float height = m_level != nullptr ? static_cast<float>(m_level->GetHeight()) : 0.0f;
    return engine::Vec2(m_gridOrigin.x + m_cellSize.width * (x + 0.5f),
                        m_gridOrigin.y + m_cellSize.height * ((height - 1 - y) + 0.5f));
}

engine::Vec2 FullGrid::GetCellCenter(const engine::Vec2& cell) const {
    return convertToWorldSpace(GetLocalCellCenter(cell.x, cell.y));
}

Coords FullGrid::PixelToCell(const engine::Vec2& point) const {
    if (m_level == nullptr || m_cellSize.width <= 0 || m_cellSize.height <= 0) {
        return Coords::Invalid;
    }
    const engine::Vec2 local = convertToNodeSpace(point);
    // Written as a negated range test, so a coordinate that is not a number is rejected too.
    if (!(local.x >= m_gridOrigin.x && local.x <= m_gridFarCorner.x && local.y >= m_gridOrigin.y &&
          local.y <= m_gridFarCorner.y)) {
        return Coords::Invalid;
    }
    const int width = m_level->GetWidth();
    const int height = m_level->GetHeight();
    const int x = static_cast<int>((local.x - m_gridOrigin.x) / m_cellSize.width);
    // Undoes the flip of GetLocalCellCenter: at local y 450 with 6 rows, 6 - 5.5 = 0.5, which
    // truncates to row 0.
    const int y = static_cast<int>(static_cast<float>(height) - (local.y - m_gridOrigin.y) / m_cellSize.height);
    // The range test above lets the edges through. A point exactly on the right edge gives x ==
    // width and one on the lower edge gives y == height, so both are dropped here.
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return Coords::Invalid;
    }
    return Coords{x, y};
}

void FullGrid::ForceHideRayNodes(bool hidden) {
    std::vector<GridItem*> items;
    m_items.GetItems(items);
    for (GridItem* item : items) {
        for (RayNode* ray : item->_rays) {
            if (ray != nullptr) {
                ray->SetForceHidden(hidden);
            }
        }
    }
}

void FullGrid::PlayStartAnim() {
    if (m_level == nullptr) {
        return;
    }
    ForceHideRayNodes(true);
    // Drops the steps of an earlier run as well; its last step would otherwise release the rays in
    // the middle of this one.
    stopAllActions();
    std::vector<GridItem*> items;
    m_items.GetItems(items);
    for (GridItem* item : items) {
        item->TransitionTo(CT_NONE, true);
        item->_bg->stopAllActions();
        item->_bg->setOpacity(0);
        item->_bg->setScale(START_bg_scale);
    }
    const auto backgroundIn = [](const GridItemPos& pos) {
        pos.item->_bg->runAction(engine::Spawn::create(
            engine::FadeTo::create(START_anim_single_grid, 255),
            kzTween::Tween(engine::ScaleTo::create(START_anim_single_grid, 1.0f), TWEEN_SINE_OUT)));
    };
    const auto itemIn = [this](const GridItemPos& pos) { _ShowItem(pos); };
    m_startAnimRunning = true;
    // Tiles start to appear at 0 s, spread over 0.6 s, and items from 0.6 s, spread over 1 s. The
    // rays are released at 1.3 s, and the running flag falls with them.
    runAction(engine::Sequence::create(
        engine::CallFunc::create([this, backgroundIn]() { _RunOnGridItems(ANIM_RANDOM, START_dur_appear_grid, nullptr, backgroundIn); }),
        engine::DelayTime::create(START_delay_items),
        engine::CallFunc::create([this, itemIn]() { _RunOnGridItems(ANIM_RANDOM, START_dur_appear_items, nullptr, itemIn); }),
        engine::DelayTime::create(START_delay_after_items), engine::CallFunc::create([this]() {
            ForceHideRayNodes(false);
            m_startAnimRunning = false;
        })));
}

void FullGrid::_ShowItem(const GridItemPos& pos) {
    // The cell is read when the step runs, not when it was planned, so a change made meanwhile is
    // what appears. An item already showing the right type is not animated again.
    const CType type = GridItems::ShownType(m_level->GetCell(pos.coords)->current, m_hideNoLightMarks, m_hideNoBlockMarks);
    if (pos.item->_shownType != type) {
        pos.item->TransitionTo(type, false);
    }
}

void FullGrid::FinishStartAnim() {
    if (!m_startAnimRunning || m_level == nullptr) {
        return;
    }
    // Only the start animation's steps run on the board itself.
    stopAllActions();
    const int width = m_level->GetWidth();
    const int height = m_level->GetHeight();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            GridItem* item = m_items.GetItem(x, y);
            // The tile's fade and scale run on the tile, so stopping the board's actions does not
            // end them; left alone they would overwrite the values set here.
            item->_bg->stopAllActions();
            item->_bg->setOpacity(255);
            item->_bg->setScale(1.0f);
            _ShowItem({item, Coords{x, y}});
        }
    }
    // The step that releases the rays was among the stopped actions, so its work is done here.
    ForceHideRayNodes(false);
    m_startAnimRunning = false;
}

// Calls now for each cell at once, if given, and later for each cell after its own delay. An empty
// later would throw when its step runs, so it must be set.
void FullGrid::_RunOnGridItems(AnimMode mode, float duration, const ItemFunction& now, const ItemFunction& later) {
    if (m_level == nullptr) {
        return;
    }
    const int width = m_level->GetWidth();
    const int height = m_level->GetHeight();
    std::vector<GridItemPos> list;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            list.push_back({m_items.GetItem(x, y), Coords{x, y}});
        }
    }
    if (mode == ANIM_RANDOM && list.size() >= 2) {
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            // Each place draws from the entries not yet fixed, itself included: with 4 entries and
            // i = 1, r is 0 to 2 and picks index 1 to 3.
            const size_t r = kzRandom::Global->ExtractNumber() % (list.size() - i);
            if (r != 0) {
                std::swap(list[i], list[i + r]);
            }
        }
    }
    // The first cell starts without delay and the last one step before the duration ends: 36 cells
    // over 0.6 s start about 0.017 s apart.
    const float step = duration / static_cast<float>(width * height);
    for (size_t k = 0; k < list.size(); ++k) {
        const GridItemPos pos = list[k];
        if (now) {
            now(pos);
        }
        runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(k) * step),
                                           engine::CallFunc::create([later, pos]() { later(pos); })));
    }
}

void FullGrid::ToggleRemoveIndicators(CType type) { SetRemoveIndicators(type, !GetRemoveIndicators(type)); }

bool FullGrid::GetRemoveIndicators(CType type) const {
    return type == CT_NOT_LIGHT ? m_hideNoLightMarks : type == CT_NOT_BLOCK ? m_hideNoBlockMarks : false;
}

void FullGrid::SetRemoveIndicators(CType type, bool hide) {
    if (type != CT_NOT_LIGHT && type != CT_NOT_BLOCK) {
        kzLogError("invalid type in removeindicators");
        return;
    }
    bool& flag = type == CT_NOT_LIGHT ? m_hideNoLightMarks : m_hideNoBlockMarks;
    // GMGame calls this on every frame of a stroke, so an unchanged flag must not cost a refresh.
    // Without a level the flag is still kept for the next refresh.
    if (flag == hide) {
        return;
    }
    flag = hide;
    if (m_level != nullptr) {
        m_level->ComputeRaysLocations();
        m_items.LevelChanged(false, m_hideNoLightMarks, m_hideNoBlockMarks);
    }
}
