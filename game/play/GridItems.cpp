/*
 * Creates, refreshes and removes the nodes that draw a level on the board. Load gives every cell a
 * background and an item sprite, plus four rays where the cell is not a planet; the board node
 * holds them while the array keeps plain pointers. LevelChanged then compares the level's cells
 * with what each item shows and passes on the differences, creating no nodes itself, so it depends
 * on an earlier Load. Unload takes the nodes off the board and belongs between two Loads.
 */
#include "game/play/GridItems.h"

#include "engine/widgets/Sprite.h"
#include "game/model/Cell.h"
#include "game/model/Direction.h"
#include "game/model/Level.h"
#include "game/play/FullGrid.h"
#include "game/play/RayNode.h"
#include "kzlib/core/kzLog.h"

namespace {

// Ray nodes face right unturned.
float RayRotation(Direction d) {
    // Positive angles turn clockwise, so down is 90 and up, which lands in the default, is 270.
    switch (d) {
        case DIR_LEFT: return 180;
        case DIR_RIGHT: return 0;
        case DIR_DOWN: return 90;
        default: return 270;
    }
}

// Starts hidden, so an item sprite shows nothing until it is given a picture; Load makes the
// background visible itself.
engine::Sprite* CellSprite() {
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
    sprite->setVisible(false);
    sprite->setCascadeOpacityEnabled(true);
    return sprite;
}

}  // namespace

// Corners are tested before edges because a corner cell passes two edge tests as well. On a 5 by 4
// board, cell (4, 0) is right and top and gets the corner picture turned by 90, while (4, 2) is
// only right and gets the edge picture turned by 90.
GridItems::BackgroundInfo GridItems::_ComputeBackgroundInfos(int x, int y, int width, int height) {
    const bool left = x == 0;
    const bool right = x == width - 1;
    const bool top = y == 0;
    const bool bottom = y == height - 1;
    // The shift moves the anchor within the unturned picture and rotates with it, so one value
    // serves all four corners and another all four edges.
    const engine::Vec2 corner(BORDER_SHIFT, -BORDER_SHIFT);
    const engine::Vec2 edge(0, -BORDER_SHIFT);
    if (left && top) return {"cell_bg_top_left.png", 0, corner};
    if (right && top) return {"cell_bg_top_left.png", 90, corner};
    if (right && bottom) return {"cell_bg_top_left.png", 180, corner};
    if (left && bottom) return {"cell_bg_top_left.png", -90, corner};
    if (top) return {"cell_bg_top.png", 0, edge};
    if (right) return {"cell_bg_top.png", 90, edge};
    if (bottom) return {"cell_bg_top.png", 180, edge};
    if (left) return {"cell_bg_top.png", -90, edge};
    return {"cell_bg.png", 0, engine::Vec2()};
}

void GridItems::Load(Level* level, FullGrid* grid) {
    if (m_level != nullptr) {
        kzLogError("invalid level state");
    }
    m_grid = grid;
    m_level = level;
    const int width = level->GetWidth();
    const int height = level->GetHeight();
    m_items.Init(width, height, GridItem());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            GridItem& item = m_items.At(x, y);
            // Board-local: the board's own transform places the whole grid on screen.
            const engine::Vec2 centre = grid->GetLocalCellCenter(static_cast<float>(x), static_cast<float>(y));
            const BackgroundInfo info = _ComputeBackgroundInfos(x, y, width, height);
            // Column before row: the cell at x 3, y 0 gets "bg_3x0" and "item_3x0".
            const std::string suffix = std::to_string(x) + "x" + std::to_string(y);

            item._bg = CellSprite();
            item._bg->setSpriteFrame(info.frame);
            item._bg->setVisible(true);
            item._bg->setName("bg_" + suffix);
            item._bg->setRotation(info.rotation);
            item._bg->setPosition(centre);
            item._bg->setAnchorPoint(engine::Vec2(0.5f + info.anchorShift.x, 0.5f + info.anchorShift.y));
            grid->addChild(item._bg, GridItem::Z_BACKGROUND);

            item._item = CellSprite();
            item._item->setName("item_" + suffix);
            item._item->setPosition(centre);
            item._item->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            grid->addChild(item._item, GridItem::Z_ITEM);

            // A planet's ray pointers stay null, so code that walks the rays must skip planets or
            // test for null.
            if (level->GetCell(x, y)->IsPlanet()) {
                continue;
            }
            for (Direction d : AllDirections()) {
                RayNode* ray = RayNode::create(grid);
                ray->setPosition(centre);
                ray->setRotation(RayRotation(d));
                grid->addChild(ray, GridItem::Z_RAYS);
                // The direction is also the array index; LevelChanged relies on this to hand each
                // ray the target of its own direction.
                item._rays[d] = ray;
            }
        }
    }
}

// Walks the array and never reads the level. A repeated call finds a 0 by 0 array and removes
// nothing.
void GridItems::Unload() {
    for (int y = 0; y < m_items.GetHeight(); ++y) {
        for (int x = 0; x < m_items.GetWidth(); ++x) {
            GridItem& item = m_items.At(x, y);
            for (engine::Node* node : {static_cast<engine::Node*>(item._bg), static_cast<engine::Node*>(item._item)}) {
                if (node != nullptr) {
                    node->removeFromParent();
                }
            }
            for (RayNode*& ray : item._rays) {
                if (ray != nullptr) {
                    ray->removeFromParent();
                    ray = nullptr;
                }
            }
            item._bg = nullptr;
            item._item = nullptr;
        }
    }
    // With no level set, LevelChanged returns at once.
    m_level = nullptr;
    m_items.Init(0, 0, GridItem());
}

// CT_EMPTY stands for both marks together, so hiding one leaves the other. With both toggles on,
// it becomes CT_NOT_BLOCK in the first step and CT_UNKNOWN in the second. Lights, blocks and
// planets pass through unchanged.
CType GridItems::ShownType(CType type, bool hideNoLightMarks, bool hideNoBlockMarks) {
    if (hideNoLightMarks) {
        if (type == CT_NOT_LIGHT) {
            type = CT_UNKNOWN;
        } else if (type == CT_EMPTY) {
            type = CT_NOT_BLOCK;
        }
    }
    if (hideNoBlockMarks) {
        if (type == CT_EMPTY) {
            type = CT_NOT_LIGHT;
        } else if (type == CT_NOT_BLOCK) {
            type = CT_UNKNOWN;
        }
    }
    return type;
}

void GridItems::LevelChanged(bool force, bool hideNoLightMarks, bool hideNoBlockMarks) {
    if (m_level == nullptr) {
        return;
    }
    for (int y = 0; y < m_items.GetHeight(); ++y) {
        for (int x = 0; x < m_items.GetWidth(); ++x) {
            GridItem& item = m_items.At(x, y);
            const Cell& cell = *m_level->GetCell(x, y);
            const CType shown = ShownType(cell.current, hideNoLightMarks, hideNoBlockMarks);
            // Compares shown types, not cell types: flipping a toggle is noticed although the cell
            // is the same, and a mark set while its kind is hidden causes no transition.
            if (shown != item._shownType || force) {
                item.TransitionTo(shown, force);
            }
            if (cell.IsPlanet()) {
                item.SetTrianglesAndGlow(cell);
                continue;
            }
            if (item._shownType == CT_BLOCK) {
                item.SetAsteroidGlow(cell, force);
            }
            // Runs even when the shown type is the same, since the targets come from the cell's
            // rays and not from its type.
            for (Direction d : AllDirections()) {
                item._rays[d]->SetTarget(cell.rays[d]);
            }
        }
    }
}

// The pointers lead into the array, so they must not be kept across Load or Unload.
void GridItems::GetItems(std::vector<GridItem*>& items) {
    items.clear();
    for (int y = 0; y < m_items.GetHeight(); ++y) {
        for (int x = 0; x < m_items.GetWidth(); ++x) {
            items.push_back(&m_items.At(x, y));
        }
    }
}

GridItem* GridItems::GetItem(int x, int y) { return m_items.IsInside(x, y) ? &m_items.At(x, y) : nullptr; }
