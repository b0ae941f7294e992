#pragma once

#include <string>

#include "engine/core/RefPtr.h"
#include "engine/resources/SpriteFrame.h"
#include "kzlib/ui/kzUILayoutableNode.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine
class kzMenuItemSprite;
class kzSwipe;

// A vertical scrollbar for a list that scrolls with a vertical kzSwipe: a bar whose handle
// follows the list, an up arrow above the bar and a down arrow below it. Holding an arrow
// scrolls the list at SCROLL_SPEED; dragging on the bar moves the list so that the handle
// follows the finger. The node's origin is the top of the bar, y up.
class kzScrollbarNode : public kzUILayoutableNode {
public:
    // The bar's height in widths of the up arrow.
    static constexpr float HEIGHT_TO_WIDTH_RATIO = 14.0f;
    // Units a second while an arrow is held.
    static constexpr float SCROLL_SPEED = 500.0f;

    // The four names are sprite-frame stems: "<bar>.png", "<handle>.png" and "<handle>_down.png",
    // "<up>.png" and "<up>_down.png", the same for down. The swipe must outlive the node.
    // Autoreleased; null when a frame is missing.
    static kzScrollbarNode* create(kzSwipe* swipe, const std::string& bar, const std::string& handle,
                                   const std::string& up, const std::string& down);
    // The node's own init stays visible beside this one (clang warns of hiding it).
    using kzUILayoutableNode::init;
    bool init(kzSwipe* swipe, const std::string& bar, const std::string& handle, const std::string& up,
              const std::string& down);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Moves the list by dy, kept within the swipe's limits.
    void _Scroll(float dy);

    // While false the scrollbar is hidden.
    bool enabled = true;
    kzSwipe* swipe = nullptr;
    kzMenuItemSprite* upButton = nullptr;
    kzMenuItemSprite* downButton = nullptr;
    engine::RefPtr<engine::SpriteFrame> handlePressedFrame;
    engine::RefPtr<engine::SpriteFrame> handleFrame;
    engine::Sprite* handle = nullptr;
    engine::Scale9Sprite* bar = nullptr;
    float barHeight = 0;

protected:
    kzScrollbarNode() = default;

private:
    bool _IsSwipeDisabled() const;
    static kzMenuItemSprite* _CreateArrow(const std::string& stem, const engine::Vec2& anchor);
    // True while the oldest touch, begun on the bar, drags the list.
    bool _DragOnBar();
    void _PlaceHandle();
};
