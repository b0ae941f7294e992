/*
 * Builds a two-by-two grid of icon and value pairs from a LevelStats and fades them in on request.
 * create hands the stats to init, which copies the figures into labels once, so later changes to
 * the stats do not show. The loop index doubles as the child tag, and Animate finds the containers
 * again by that tag.
 */
#include "game/play/LevelStatsNode.h"

#include <cstdio>

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Sequence.h"
#include "engine/widgets/Sprite.h"
#include "game/progress/LevelStats.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzScenix.h"

namespace {

const engine::Color3B VALUE_COLOR(255, 213, 0);
// Icon and value sit this many icon widths either side of the container's centre.
constexpr float ICON_SHIFT = 0.4f;

}  // namespace

// ClampTime bounds the input and the cast drops fractions of a second. Hours are folded into the
// minutes: 3725 s splits into 1, 2 and 5 and prints as "62:05".
std::string LevelStatsNode::TimeText(float seconds) {
    int h = 0;
    int m = 0;
    int s = 0;
    kzGenerics::ConvertToHMS(static_cast<int>(LevelStats::ClampTime(seconds)), h, m, s);
    char text[32];
    std::snprintf(text, sizeof(text), "%d:%02d", h * 60 + m, s);
    return text;
}

LevelStatsNode* LevelStatsNode::create(LevelStats& stats) {
    auto* node = new LevelStatsNode();
    if (!node->init(stats)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool LevelStatsNode::init(LevelStats& stats) {
    if (!engine::Node::init()) {
        return false;
    }
    setName("LevelStatsNode");
    struct Item {
        const char* icon;
        std::string value;
        float x;
        float y;
    };
    const Item items[NB_CONTAINERS] = {
        {"button_undo.png", std::to_string(stats.undos), -1, 0.5f},
        {"button_showerrors.png", std::to_string(stats.showErrors), 1, 0.5f},
        {"button_hint.png", std::to_string(stats.hints), -1, -0.5f},
        {"eol_time.png", TimeText(stats.time), 1, -0.5f},
    };
    float w = 0;
    float h = 0;
    for (int tag = 0; tag < NB_CONTAINERS; ++tag) {
        const Item& item = items[tag];
        engine::Node* container = kzScenix::Node("container");
        // Animate changes only the container's opacity; without the cascade the icon and label
        // would not fade with it.
        container->setCascadeOpacityEnabled(true);
        addChild(container, 0, tag);
        engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(item.icon);
        if (icon == nullptr) {
            icon = engine::Sprite::create();
        }
        // The first icon's size is the spacing unit for the whole grid, so tag 0 has to be handled
        // before any other position is worked out.
        if (tag == 0) {
            w = icon->getContentSize().width;
            h = icon->getContentSize().height;
        }
        icon->setColor(engine::Color3B(255, 255, 255));
        icon->setPositionX(-ICON_SHIFT * w);
        container->addChild(icon);
        if (kzLabel* label = kzLabel::create(item.value, engine::TextHAlignment::Left)) {
            label->setColor(VALUE_COLOR);
            label->setAnchorPoint(engine::Vec2(0, 0.5f));
            label->setPositionX(ICON_SHIFT * w);
            container->addChild(label);
        }
        // Columns lie one icon width either side of the node's origin and rows half an icon height
        // above and below it.
        container->setPosition(item.x * w, item.y * h);
    }
    setContentSize(engine::Size(0, h));
    return true;
}

void LevelStatsNode::Animate(float delay) {
    for (int tag = 0; tag < NB_CONTAINERS; ++tag) {
        engine::Node* container = getChildByTag(tag);
        if (container == nullptr) {
            continue;
        }
        // Dropping a fade still in progress lets a second call restart cleanly from opacity 0.
        // With the current constants the last container, tag 3, starts 1.2 s after the delay and
        // is opaque at 1.5 s.
        container->stopAllActions();
        container->setOpacity(0);
        container->runAction(engine::Sequence::create(engine::DelayTime::create(delay + static_cast<float>(tag) * INTER_DELAY),
                                                      engine::FadeTo::create(DURATION, 255)));
    }
}
