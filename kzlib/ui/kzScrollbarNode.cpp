/*
 * Ties a bar, a handle and two held arrows to a vertical swipe. The node keeps no scroll position
 * of its own: the swipe's swipable position is the one record, written by the arrows and by drags
 * on the bar and read back to place the handle. This happens once a frame in update, which is
 * scheduled from onEnter to onExit. The arrows are handled first, then a drag on the bar, and the
 * handle is placed last so that it shows the position of the same frame.
 */
#include "kzlib/ui/kzScrollbarNode.h"

#include "engine/core/RefFactory.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/widgets/Scale9Sprite.h"
#include "engine/widgets/Sprite.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/core/kzMath.h"
#include "kzlib/ui/kzGesture.h"
#include "kzlib/ui/kzInput.h"
#include "kzlib/ui/kzMenuItemSprite.h"
#include "kzlib/ui/kzSwipe.h"
#include "kzlib/ui/kzUI.h"
#include "kzlib/ui/kzUILayoutableMenu.h"

namespace {

// kzMath::ChangeInterval, but an empty input interval (a list that cannot scroll, a handle as
// tall as the bar) gives the output's start instead of a division by zero.
float _Map(float value, float inMin, float inMax, float outMin, float outMax, bool noClamp) {
    if (inMin == inMax) {
        return outMin;
    }
    return kzMath::ChangeInterval(value, inMin, inMax, outMin, outMax, noClamp);
}

}  // namespace

kzScrollbarNode* kzScrollbarNode::create(kzSwipe* swipe, const std::string& bar, const std::string& handle,
                                         const std::string& up, const std::string& down) {
    auto* node = new kzScrollbarNode();
    return engine::finishCreate(node, node->init(swipe, bar, handle, up, down));
}

kzMenuItemSprite* kzScrollbarNode::_CreateArrow(const std::string& stem, const engine::Vec2& anchor) {
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName(stem + ".png");
    engine::Sprite* pressed = engine::Sprite::createWithSpriteFrameName(stem + "_down.png");
    if (normal == nullptr || pressed == nullptr) {
        kzLogError("kzScrollbarNode: no arrow frames for %s", stem.c_str());
        return nullptr;
    }
    // The arrows scroll while held, so their tap does nothing.
    kzMenuItemSprite* arrow = kzMenuItemSprite::create(normal, pressed, [](engine::Ref*) {});
    if (arrow != nullptr) {
        arrow->setAnchorPoint(anchor);
    }
    return arrow;
}

bool kzScrollbarNode::init(kzSwipe* swipe_, const std::string& barName, const std::string& handleName,
                           const std::string& up, const std::string& down) {
    if (!Node::init()) {
        return false;
    }
    setName("kzScrollbarNode");
    swipe = swipe_;
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::getInstance();
    handleFrame = frames.getSpriteFrameByName(handleName + ".png");
    handlePressedFrame = frames.getSpriteFrameByName(handleName + "_down.png");
    engine::SpriteFrame* barFrame = frames.getSpriteFrameByName(barName + ".png");
    // Anchored by its bottom edge, the up arrow stands on the node's origin, the bar's top; the
    // down arrow is anchored by its top edge and hangs from the bar's lower end.
    upButton = _CreateArrow(up, {0.5f, 0});
    downButton = _CreateArrow(down, {0.5f, 1});
    // Checked before the first addChild and before the code below dereferences barFrame and both
    // arrows.
    if (!handleFrame || !handlePressedFrame || barFrame == nullptr || upButton == nullptr || downButton == nullptr) {
        kzLogError("kzScrollbarNode: missing frames among %s, %s, %s, %s", barName.c_str(), handleName.c_str(),
                   up.c_str(), down.c_str());
        return false;
    }

    kzUILayoutableMenu* menu = kzUI::CreateMenu(this, "menu_scrollbar");
    menu->addChild(upButton);
    menu->addChild(downButton);

    // Stretched vertically only: the centre slice is a thin horizontal band.
    const engine::Size frameSize = barFrame->getRect().size;
    // Of a frame 100 units high, the 47 at each end keep their shape and the middle 6 stretch.
    bar = engine::Scale9Sprite::createWithSpriteFrame(
        barFrame, engine::Rect(0, 0.47f * frameSize.height, frameSize.width, 0.06f * frameSize.height));
    bar->setAnchorPoint({0.5f, 1});
    addChild(bar);
    // An up arrow 40 units wide gives a bar of 40 x 14 = 560 units.
    barHeight = upButton->getNormalImage()->getContentSize().width * HEIGHT_TO_WIDTH_RATIO;
    bar->setContentSize(engine::Size(frameSize.width, barHeight));
    downButton->setPosition(0, -barHeight);

    handle = engine::Sprite::createWithSpriteFrame(handleFrame.get());
    // A provisional place in the middle; _PlaceHandle sets the real one on the first update with
    // an enabled swipe.
    handle->setPosition(0, -barHeight / 2);
    addChild(handle);
    return true;
}

void kzScrollbarNode::onEnter() {
    kzUILayoutableNode::onEnter();
    scheduleUpdate();
}

void kzScrollbarNode::onExit() {
    unscheduleUpdate();
    kzUILayoutableNode::onExit();
}

// A null swipe counts as disabled, so update returns before _DragOnBar and _PlaceHandle, which use
// the swipe unchecked.
bool kzScrollbarNode::_IsSwipeDisabled() const { return swipe == nullptr || swipe->state == disabled; }

void kzScrollbarNode::update(float dt) {
    Node::update(dt);
    if (_IsSwipeDisabled() || !enabled) {
        setVisible(false);
        return;
    }
    setVisible(true);
    // Scrolling up lowers y towards min.y, which _PlaceHandle shows as the top of the bar. A frame
    // of 0.02 s moves the list 500 x 0.02 = 10 units.
    if (upButton->pressed) {
        _Scroll(-SCROLL_SPEED * dt);
    }
    if (downButton->pressed) {
        _Scroll(SCROLL_SPEED * dt);
    }
    // _DragOnBar also moves the list, so it must run before _PlaceHandle or the handle would lag a
    // frame behind the finger.
    handle->setSpriteFrame(_DragOnBar() ? handlePressedFrame.get() : handleFrame.get());
    _PlaceHandle();
}

bool kzScrollbarNode::_DragOnBar() {
    kzInput* input = kzInput::Get();
    const kzGesture* gesture = input != nullptr ? input->GetGesture(0) : nullptr;
    if (gesture == nullptr || gesture->justUp || gesture->positions.empty()) {
        return false;
    }
    const engine::Size barSize = bar->getContentSize();
    // Only the touch's first position has to lie on the bar; the finger may then slide off it and
    // still drag.
    const engine::Vec2 first = bar->convertToNodeSpace(gesture->positions.front().position);
    if (!(first.x >= 0 && first.x < barSize.width && first.y >= 0 && first.y < barSize.height)) {
        return false;
    }
    const engine::Vec2 latest = bar->convertToNodeSpace(gesture->positions.back().position);
    const float halfHandle = handle->getContentSize().height / 2;
    // The output runs from max.y to min.y because the top of the bar stands for min.y. With a bar
    // of 560, a handle of 60 and limits 0 to 1000, the usable range is 30 to 530, so a finger at
    // 280 sets the list to 500.
    const float y = _Map(latest.y, halfHandle, barSize.height - halfHandle, swipe->max.y, swipe->min.y, false);
    swipe->SetSwipablePosition(engine::Vec2(swipe->GetSwipablePosition().x, y));
    return true;
}

void kzScrollbarNode::_PlaceHandle() {
    // Not clamped: the handle overshoots the bar while the list is pulled past its ends.
    const float halfHandle = handle->getContentSize().height / 2;
    // The inverse of the mapping in _DragOnBar, in the node's space where the bar runs from 0 down
    // to -barHeight. With the same numbers, 500 puts the handle at -280, and a list pulled to 1100
    // puts it at -580. With equal limits it rests at the top.
    handle->setPositionY(
        _Map(swipe->GetSwipablePosition().y, swipe->min.y, swipe->max.y, -halfHandle, halfHandle - barHeight, true));
}

void kzScrollbarNode::_Scroll(float dy) {
    if (_IsSwipeDisabled()) {
        return;
    }
    if (swipe->dir != vertical) {
        kzLogError("only vert swipes are supported");
    }
    const engine::Vec2 position = swipe->GetSwipablePosition();
    swipe->SetSwipablePosition(engine::Vec2(position.x, position.y + dy));
    // The step may pass a limit: from 995 a step of 10 gives 1005, which is set back to 1000 here.
    swipe->EnsureSwipableIsInBounds();
}
