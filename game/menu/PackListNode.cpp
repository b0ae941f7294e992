/*
 * Builds the scattered planet list in one pass over the packs. Each pack gets a diameter from its
 * art, a column and a random offset within its cell; rows grow downwards from y = 0 into negative
 * values, each starting at the lowest box edge reached so far. The children are found again later
 * by the name that PackNode gives itself.
 */
#include "game/menu/PackListNode.h"

#include <algorithm>

#include "game/menu/PackArt.h"
#include "game/menu/PackNode.h"
#include "game/progress/Pack.h"
#include "kzlib/core/kzRandom.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzUILayout.h"

PackListNode* PackListNode::create(const std::vector<Pack*>& packs, bool columnByPosition, bool withLayouts) {
    auto* node = new PackListNode();
    if (!node->init(packs, columnByPosition, withLayouts)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

int PackListNode::ColumnCount() {
    kzGraphics* graphics = kzGraphics::Get();
    if (graphics != nullptr && graphics->orientation == kzGraphics::PORTRAIT) {
        return 2;
    }
    return graphics != nullptr && graphics->aspectRatio > 1.8f ? 4 : 3;
}

bool PackListNode::init(const std::vector<Pack*>& packs, bool columnByPosition, bool withLayouts) {
    if (!kzUILayoutableNode::init()) {
        return false;
    }
    setName("pln");
    kzGraphics* graphics = kzGraphics::Get();
    const float w = graphics != nullptr ? graphics->resolution.width : 0;
    const int columns = ColumnCount();
    const float cell = w / 2;
    float lowest = 0;
    float rowTop = 0;
    for (size_t i = 0; i < packs.size(); ++i) {
        Pack* pack = packs[i];
        if (pack == nullptr) {
            continue;
        }
        // Exactly three draws are dropped, then one is used for x and one for y. Adding, removing
        // or reordering draws moves the planets.
        kzRandom random(pack->GetId());
        // The first draws are thrown away: the generator's start is too alike for alike ids.
        for (int k = 0; k < 3; ++k) {
            random.ExtractNumber();
        }
        const PackArt art(*pack);
        PackNode* planet = PackNode::create(pack, PN_LIST_ENTRY);
        if (planet == nullptr) {
            continue;
        }
        // The planet's box, its picture's margin included, is what a finger hits: a box stays
        // inside its cell (the largest planets are as wide as their cell) and below the row
        // before, so that no two of them overlap.
        const float d = std::min((0.35f + 0.15f * art.size) * w, cell / BOX_SCALE);
        const float planetWidth = planet->getContentSize().width;
        planet->setScale(planetWidth > 0 ? d / planetWidth * BOX_SCALE : 1.0f);
        const float box = d * BOX_SCALE;
        // By position, a skipped pack still uses up its index and leaves its cell empty.
        const int k = (columnByPosition ? static_cast<int>(i) : art.order) % columns;
        const float free = cell - box;
        // The cell's centre is at cell * k + w / 4 and the planet may stray from it by half the
        // free space. With an art size of 1/3, d is 0.4 w, the box 0.42 w and the play 0.04 w
        // either way.
        const float x = cell * static_cast<float>(k) + w / 4 - free / 2 + random.ExtractUnit() * free;
        // Only column 0 opens a new row, so the packs have to come in column order.
        if (k == 0) {
            rowTop = lowest;
        }
        // Even at the largest draw the box's top edge only touches rowTop, since w / 4 is half a
        // cell.
        const float y = rowTop - w / 4 - free / 2 + random.ExtractUnit() * free;
        // Placed by its centre.
        planet->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        planet->setPosition(x, y);
        addChild(planet);
        lowest = std::min(lowest, y - box / 2);
    }
    if (withLayouts) {
        // The two layouts differ only in x, so switching between them slides the list sideways.
        kzUILayout* off = kzUILayout::create("offscreen", {1.5f, 0.5f}, {0.5f, 1.0f}, {0.98f, -1}, {-1, -1},
                                             kzUILayout::Y_IN_NODE_HEIGHTS_FROM_BOTTOM);
        kzUILayout* on = kzUILayout::create("onscreen", {0.5f, 0.5f}, {0.5f, 1.0f}, {0.98f, -1}, {-1, -1},
                                            kzUILayout::Y_IN_NODE_HEIGHTS_FROM_BOTTOM);
        AddLayout(off, ORIENTATION_BOTH);
        AddLayout(on, ORIENTATION_BOTH);
    }
    return true;
}

PackNode* PackListNode::GetPackNode(const std::string& packId) {
    return dynamic_cast<PackNode*>(getChildByName("pack:" + packId));
}
