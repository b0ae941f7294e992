/*
 * Builds a small node showing a difficulty badge and, on request, its word beside it. One name
 * from _loc selects both the picture and the translated word; init then measures the two and
 * shifts them around the origin. A missing picture or label is left out and the rest is still
 * shown.
 */
#include "game/menu/DiffNode.h"

#include "kzlib/core/kzLog.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzLabel.h"

namespace {

const engine::Color3B WORD_COLOR(186, 178, 151);
constexpr float WORD_SCALE = 1.2f;
// The gap between the picture and the word, in picture widths.
constexpr float WORD_GAP = 0.1f;

}  // namespace

std::string _loc(LevelDiff diff) {
    switch (diff) {
        case LEVEL_DIFF_EASY:
            return "easy";
        case LEVEL_DIFF_MEDIUM:
            return "medium";
        case LEVEL_DIFF_HARD:
            return "hard";
        default:
            kzLogError("invalid diff");
            return "easy";
    }
}

DiffNode* DiffNode::create(LevelDiff diff, bool withLabel) {
    auto* node = new DiffNode();
    node->init(diff, withLabel);
    node->autorelease();
    return node;
}

bool DiffNode::init(LevelDiff diff, bool withLabel) {
    engine::Node::init();
    setName("DiffNode");
    const std::string name = _loc(diff);
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName("diff_" + name + ".png");
    const float s = picture != nullptr ? picture->getContentSize().width : 0;
    if (picture != nullptr) {
        addChild(picture);
    }
    // Without a label the picture stays at the origin and its width alone is reported.
    _width = s;
    if (!withLabel) {
        return true;
    }
    kzLabel* label = kzLabel::create(kzLoc::GetText(name.c_str()), engine::TextHAlignment::Left, 0, engine::Vec2());
    if (label == nullptr) {
        return true;
    }
    label->setAnchorPoint(engine::Vec2(0, 0.5f));
    label->setScale(WORD_SCALE);
    label->setColor(WORD_COLOR);
    addChild(label);
    const float l = label->getContentSize().width * WORD_SCALE;
    // With a picture 100 wide and a scaled word 200 wide, the total is 100 + 10 + 200 = 310. The
    // picture's centre goes to 50 - 155 = -105 and the word's left edge to 155 - 200 = -45.
    _width = s + WORD_GAP * s + l;
    if (picture != nullptr) {
        picture->setPositionX(s / 2 - _width / 2);
    }
    label->setPositionX(_width / 2 - l);
    return true;
}
