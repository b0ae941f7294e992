/*
 * Draws a picture with a grid of covers on top and hides as many covers as there are sections
 * completed. The name gives both the sprite frame and, through Seed and Order, the shuffle that
 * assigns a grid place to each cover. Covers are tagged by their index in that shuffle, so
 * SetVisibleSections needs only tag comparisons. It can be called again at any time after init to
 * change the count.
 */
#include "game/play/PlanetPictureNode.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/core/kzRandom.h"
#include "kzlib/ui/kzScenix.h"

namespace {

constexpr float BLINK_FADE = 0.2f;

}  // namespace

PlanetPictureNode* PlanetPictureNode::create(const std::string& name, int completed, bool blinkNewest) {
    auto* node = new PlanetPictureNode();
    if (!node->init(name, completed, blinkNewest)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

// The signed cast gives the same sum on platforms where plain char is unsigned. "AB" gives 1 + 65
// + 66 = 132; names with the same letters in another order share a seed.
int PlanetPictureNode::Seed(const std::string& name) {
    int seed = 1;
    for (char c : name) {
        seed += static_cast<signed char>(c);
    }
    return seed;
}

std::vector<int> PlanetPictureNode::Order(int seed) {
    std::vector<int> order(SECTIONS);
    std::iota(order.begin(), order.end(), 0);
    kzRandom random(static_cast<unsigned>(seed));
    // A Fisher-Yates shuffle from the top index down, with one draw per step. Changing the
    // direction, the number of draws or the modulo would uncover every picture in a different
    // order.
    for (unsigned k = SECTIONS - 1; k >= 1; --k) {
        const uint32_t r = random.ExtractNumber();
        std::swap(order[k], order[r % (k + 1)]);
    }
    return order;
}

int PlanetPictureNode::SectionsForLevels(int completed, int levels) {
    if (levels <= 0 || completed <= 0) {
        return 0;
    }
    if (completed >= levels) {
        return SECTIONS;
    }
    // Rounds down, so an unfinished pack stays below SECTIONS: 29 of 30 levels give 1450 / 30 =
    // 48. In a pack longer than 50 levels the first one may uncover nothing, as 1 of 100 gives 0.
    return completed * SECTIONS / levels;
}

bool PlanetPictureNode::init(const std::string& name, int completed, bool blinkNewest) {
    if (!engine::Node::init()) {
        return false;
    }
    setName("PPN");
    _seed = Seed(name);
    const std::string frame = name + ".png";
    // Checked before the sprite is made, because its content size is read right after; failing
    // here makes create return null.
    if (engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame) == nullptr) {
        return false;
    }
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(frame);
    setContentSize(picture->getContentSize());
    kzScenix::PlaceAtCenter(this, picture);

    m_sections = kzScenix::Node("sections");
    addChild(m_sections, 0, SECTIONS_TAG);
    const std::vector<int> order = Order(_seed);
    const float w = getContentSize().width;
    const float h = getContentSize().height;
    for (int j = 0; j < SECTIONS; ++j) {
        engine::Sprite* cover = engine::Sprite::createWithSpriteFrameName("cover.png");
        if (cover == nullptr) {
            cover = engine::Sprite::create();
        }
        const int s = order[static_cast<size_t>(j)];
        cover->setAnchorPoint(engine::Vec2(0, 0));
        // Section 12 is column 2, row 2, so its cover's corner sits at 0.4 of the width and 0.2 of
        // the height.
        cover->setPosition(w * static_cast<float>(s % COLUMNS) / COLUMNS, h * static_cast<float>(s / COLUMNS) / ROWS);
        m_sections->addChild(cover, 0, j);
    }
    SetVisibleSections(completed, blinkNewest);
    return true;
}

void PlanetPictureNode::SetVisibleSections(int completed, bool blinkNewest) {
    // Covers go from the highest tag down. With 3 completed this is 47: tags 47 to 49 are gone and
    // 47 is the newest. With 0 it is 50, which matches no cover, so nothing blinks.
    const int firstGone = SECTIONS - completed;
    for (engine::Node* cover : m_sections->getChildren()) {
        const int tag = cover->getTag();
        // Both actions from an earlier call must stop, or its pending end action would later hide
        // a cover that this call leaves visible.
        cover->stopAllActionsByTag(BLINK_TAG);
        cover->stopAllActionsByTag(BLINK_END_TAG);
        if (tag == firstGone && blinkNewest) {
            cover->setVisible(true);
            engine::Action* blink = kzScenix::CreateBlinkAction(TWEEN_SINE_IN_OUT, BLINK_FADE, BLINK_FADE, 0, 0, 255, 0, false);
            blink->setTag(BLINK_TAG);
            cover->runAction(blink);
            // Runs beside the blink under its own tag, so that it can stop the blink by tag and
            // then leave the cover hidden, whatever phase the blink was in.
            engine::Action* end = engine::Sequence::create(engine::DelayTime::create(BLINK_DURATION),
                                                           engine::CallFunc::create([cover] {
                                                               cover->stopAllActionsByTag(BLINK_TAG);
                                                               cover->setVisible(false);
                                                           }));
            end->setTag(BLINK_END_TAG);
            cover->runAction(end);
            continue;
        }
        cover->setVisible(tag < firstGone);
    }
}
