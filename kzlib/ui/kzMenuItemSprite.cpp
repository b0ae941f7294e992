/*
 * Keeps a recorded press apart from the look that is shown. The touch handlers set a flag, and the
 * scheduled update compares it, together with the forced state, with shownSelected and switches
 * the look on a difference. A switch goes through the engine's item first, then the feedback of
 * the current mode, then the registered functions. MOVE measures the child's rest position at the
 * first press after SetMode and puts the child back there on release.
 */
#include "kzlib/ui/kzMenuItemSprite.h"

#include "engine/core/RefFactory.h"
#include "kzlib/core/kzLog.h"

namespace {

// In sizes of the normal image: with an image 100 high, y changes by -7.4.
const engine::Vec2 DEFAULT_MOVE_OFFSET(0, -0.074f);

void RunAll(const std::vector<std::function<void()>>& functions) {
    // Copied: a function may add to the list.
    const std::vector<std::function<void()>> pass = functions;
    for (const std::function<void()>& f : pass) {
        if (f) {
            f();
        }
    }
}

}  // namespace

kzMenuItemSprite* kzMenuItemSprite::create(engine::Node* normal, engine::Node* selected, Callback callback) {
    auto* item = new kzMenuItemSprite();
    return engine::finishCreate(item, item->initWithNormalSprite(normal, selected, std::move(callback)));
}

bool kzMenuItemSprite::initWithNormalSprite(engine::Node* normal, engine::Node* selected, Callback callback) {
    if (!engine::MenuItemSprite::initWithNormalSprite(normal, selected, nullptr, std::move(callback))) {
        return false;
    }
    // Without the scheduled update a press would be recorded but the look would stay as it is.
    scheduleUpdate();
    return true;
}

void kzMenuItemSprite::selected() { pressed = true; }

void kzMenuItemSprite::unselected() { pressed = false; }

void kzMenuItemSprite::update(float dt) {
    engine::MenuItemSprite::update(dt);
    _CheckSelectedChange();
}

void kzMenuItemSprite::_CheckSelectedChange() {
    if (_IsSelected() && !shownSelected) {
        _ShowSelected();
    } else if (!_IsSelected() && shownSelected) {
        _ShowUnselected();
    }
}

void kzMenuItemSprite::_ShowSelected() {
    // Set before onSelected runs, so a function that calls _CheckSelectedChange does not enter
    // here again.
    shownSelected = true;
    // Qualified, because this class's own override would just record the press again.
    engine::MenuItemSprite::selected();
    if (mode == MODE_OPACITY && getNormalImage() != nullptr) {
        getNormalImage()->setOpacity(pressedOpacity);
    }
    if (mode == MOVE) {
        ApplyMoveMode();
    }
    RunAll(onSelected);
}

void kzMenuItemSprite::_ShowUnselected() {
    shownSelected = false;
    engine::MenuItemSprite::unselected();
    if (mode == MODE_OPACITY && getNormalImage() != nullptr) {
        getNormalImage()->setOpacity(releasedOpacity);
    }
    // Before a capture restPosition holds the largest float, and the child would be sent there.
    if (mode == MOVE && moveNode && _IsRestCaptured()) {
        moveNode->setPosition(restPosition);
    }
    RunAll(onUnselected);
}

void kzMenuItemSprite::SetMode(Mode newMode, std::uint8_t released, std::uint8_t pressedValue) {
    mode = newMode;
    releasedOpacity = released;
    pressedOpacity = pressedValue;
}

void kzMenuItemSprite::SetMode(Mode newMode, const engine::Vec2& offset, engine::Node* node) {
    mode = newMode;
    moveOffset = offset;
    moveNode = node != nullptr ? node : getChildByTag(MOVE_NODE_TAG);
    if (mode == MOVE) {
        restPosition = engine::Vec2(FLT_MAX, FLT_MAX);
        if (!moveNode) {
            kzLogError("special node required when using MOVE");
        }
    }
}

void kzMenuItemSprite::SetMoveMode(engine::Node* node) { SetMode(MOVE, DEFAULT_MOVE_OFFSET, node); }

void kzMenuItemSprite::_CaptureRestPosition() {
    // Rest (50, 40), offset (0, -0.074) and a 100x100 image give a pressed position of (50, 32.6).
    restPosition = moveNode->getPosition();
    const engine::Node* normal = getNormalImage();
    const engine::Size size = normal != nullptr ? normal->getContentSize() : engine::Size();
    pressedPosition = restPosition + engine::Vec2(moveOffset.x * size.width, moveOffset.y * size.height);
}

void kzMenuItemSprite::ApplyMoveMode() {
    if (!moveNode) {
        return;
    }
    if (!_IsRestCaptured()) {
        _CaptureRestPosition();
    }
    moveNode->setPosition(pressedPosition);
}
