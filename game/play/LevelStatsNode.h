#pragma once

#include <string>

#include "kzlib/ui/kzUILayoutableNode.h"

class LevelStats;

// The solved level's figures on the end-of-level screen: undos, show-errors uses, hints and time,
// each an icon with its value, in two rows of two.
class LevelStatsNode : public kzUILayoutableNode {
public:
    static constexpr float DURATION = 0.3f;
    static constexpr float INTER_DELAY = 0.4f;
    static constexpr int NB_CONTAINERS = 4;

    // Autoreleased.
    static LevelStatsNode* create(LevelStats& stats);

    // The four fade in one after the other.
    void Animate(float delay);

    // Minutes (hours counted in) and seconds, "62:05".
    static std::string TimeText(float seconds);

protected:
    LevelStatsNode() = default;
    using kzUILayoutableNode::init;
    bool init(LevelStats& stats);
};
