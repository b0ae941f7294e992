#pragma once

#include <string>

#include "engine/core/RefPtr.h"
#include "engine/resources/SpriteFrame.h"
#include "kzlib/ui/kzUILayoutableNode.h"

class kzSwipeStepped;

// A row of page dots showing which page of a stepped swipe is current, in the caller's
// numbering (a reversed swipe's dots count from the caller's page 0).
class kzSwipeDotsNode : public kzUILayoutableNode {
public:
    // Gap between two dots, in widths of a dot.
    static constexpr float DOT_SPACING = 0.8f;

    // The swipe must outlive the node. Autoreleased; null when a frame is missing.
    static kzSwipeDotsNode* create(kzSwipeStepped& swipe, const std::string& currentFrame,
                                   const std::string& otherFrame);
    // The node's own init stays visible beside this one (clang warns of hiding it).
    using kzUILayoutableNode::init;
    bool init(kzSwipeStepped& swipe, const std::string& currentFrame, const std::string& otherFrame);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // The dot shown as current; -1 before the first update.
    int GetShownIndex() const { return _shownIndex; }

protected:
    kzSwipeDotsNode() = default;
    ~kzSwipeDotsNode() override = default;

private:
    kzSwipeStepped* _swipe = nullptr;
    int _shownIndex = -1;
    engine::RefPtr<engine::SpriteFrame> _currentFrame;
    engine::RefPtr<engine::SpriteFrame> _otherFrame;
};
