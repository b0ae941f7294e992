#pragma once

#include <string>

#include "kzlib/ui/kzUILayoutableNode.h"

class Pack;
class kzUILayoutableMenu;

// The level tiles of one pack, five to a row, in sections that start wherever the grid size or
// the difficulty changes, each under a header with the size and a difficulty badge. Portrait
// stacks the sections downwards; landscape puts them side by side.
class LevelsNode : public kzUILayoutableNode {
public:
    static constexpr int PER_ROW = 5;
    // A landscape section is five tiles and a gap of one and a half.
    static constexpr float SECTION_WIDTH = 6.5f;

    // Autoreleased; null for a missing pack.
    static LevelsNode* create(Pack* pack);
    // Null for a level outside the grid.
    engine::Node* GetLevelNode(int level);
    // The tile's press: starts the level unless the list is being swiped.
    static void _Click(Pack* pack, int level);

    int GetSectionCount() const { return m_sections; }
    float GetTileSize() const { return m_tile; }
    float GetSectionHeaderHeight() const { return m_headerHeight; }

protected:
    LevelsNode() = default;
    using kzUILayoutableNode::init;
    bool init(Pack* pack);

private:
    void _AddSectionHeader(const engine::Vec2& at, const std::string& sizeText, int diff, float scale);

    kzUILayoutableMenu* m_menu = nullptr;
    int m_sections = 0;
    float m_tile = 0;
    float m_headerHeight = 0;
};
