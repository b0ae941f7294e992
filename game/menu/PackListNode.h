#pragma once

#include <string>
#include <vector>

#include "kzlib/ui/kzUILayoutableNode.h"

class Pack;
class PackNode;

// A list of packs drawn as planets scattered over two to four columns. Each planet is jittered
// inside its cell by a generator seeded with its pack's id, so a pack always lands in the
// same spot.
class PackListNode : public kzUILayoutableNode {
public:
    // A planet's picture is drawn this much larger than its diameter: its margin holds a ring
    // or a glow.
    static constexpr float BOX_SCALE = 1.05f;

    // Autoreleased; null when creation fails. columnByPosition: each pack's column from its
    // place in the list instead of its art's order.
    static PackListNode* create(const std::vector<Pack*>& packs, bool columnByPosition, bool withLayouts);
    // Null for a pack not in the list.
    PackNode* GetPackNode(const std::string& packId);
    // 4 columns on landscape screens wider than 1.8, else 3; 2 in portrait.
    static int ColumnCount();

protected:
    PackListNode() = default;
    using kzUILayoutableNode::init;
    bool init(const std::vector<Pack*>& packs, bool columnByPosition, bool withLayouts);
};
