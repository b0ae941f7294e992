/*
 * Shows a swipe's current step as a row of sprites, one of which carries a different frame. The
 * row is built once from the swipe's stepCount, so the swipe must be set up before the node is
 * created. update polls the swipe and touches the sprites only when the index has changed.
 */
#include "kzlib/ui/kzSwipeDotsNode.h"

#include <algorithm>

#include "engine/core/RefFactory.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/ui/kzSwipeStepped.h"

kzSwipeDotsNode* kzSwipeDotsNode::create(kzSwipeStepped& swipe, const std::string& currentFrame,
                                         const std::string& otherFrame) {
    auto* node = new kzSwipeDotsNode();
    return engine::finishCreate(node, node->init(swipe, currentFrame, otherFrame));
}

bool kzSwipeDotsNode::init(kzSwipeStepped& swipe, const std::string& currentFrame, const std::string& otherFrame) {
    if (!Node::init()) {
        return false;
    }
    setName("kzSwipeDotsNode");
    _swipe = &swipe;
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    _currentFrame = frames.getSpriteFrameByName(currentFrame);
    _otherFrame = frames.getSpriteFrameByName(otherFrame);
    if (!_currentFrame || !_otherFrame) {
        kzLogError("kzSwipeDotsNode: missing dot frames %s, %s", currentFrame.c_str(), otherFrame.c_str());
        return false;
    }
    engine::Sprite* dot = nullptr;
    // At least one dot is made, because the spacing below is taken from the last one.
    for (int i = 0; i < std::max(swipe.stepCount, 1); ++i) {
        dot = engine::Sprite::createWithSpriteFrame(_otherFrame.get());
        addChild(dot);
    }
    AlignHorizontally(DOT_SPACING * dot->getContentSize().width);
    return true;
}

void kzSwipeDotsNode::onEnter() {
    kzUILayoutableNode::onEnter();
    // No step matches -1, so the first update after entering sets the frames afresh.
    _shownIndex = -1;
    scheduleUpdate();
}

void kzSwipeDotsNode::onExit() {
    unscheduleUpdate();
    kzUILayoutableNode::onExit();
}

void kzSwipeDotsNode::update(float dt) {
    Node::update(dt);
    // Undoes the swipe's inner numbering: with 5 steps, inner step 4 is dot 0.
    const int index = _swipe->reversed ? _swipe->stepCount - 1 - _swipe->currentStep : _swipe->currentStep;
    if (index == _shownIndex) {
        return;
    }
    _shownIndex = index;
    const std::vector<engine::Node*>& dots = getChildren();
    for (size_t i = 0; i < dots.size(); ++i) {
        if (auto* dot = dynamic_cast<engine::Sprite*>(dots[i])) {
            // The index among the children serves as the page number, so another child placed
            // before the dots would shift the mark.
            dot->setSpriteFrame(static_cast<int>(i) == index ? _currentFrame.get() : _otherFrame.get());
        }
    }
}
