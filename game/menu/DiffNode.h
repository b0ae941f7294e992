#pragma once

#include <string>

#include "game/progress/LevelDiff.h"
#include "kzlib/ui/kzUILayoutableNode.h"

// A level's or pack's difficulty: its badge picture, optionally followed by the difficulty
// word, the pair centred on the node's origin.
class DiffNode : public kzUILayoutableNode {
public:
    // The scale callers show the badge at.
    static constexpr float GlobalScale = 0.3f;

    // Autoreleased.
    static DiffNode* create(LevelDiff diff, bool withLabel);

    // The pair's whole width in the node's own coordinates.
    float GetWidth() const { return _width; }

protected:
    DiffNode() = default;
    using kzUILayoutableNode::init;
    bool init(LevelDiff diff, bool withLabel);

private:
    float _width = 0;
};

// The difficulty's name, both the picture's stem and the text id; easy, with an error, for a
// value that is no difficulty.
std::string _loc(LevelDiff diff);
