#pragma once

#include <cfloat>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"
#include "engine/widgets/MenuItemSprite.h"

// The button of the UI: the engine's image menu item whose pressed look is decided once a frame,
// in update, from whether a touch presses it or the look is forced. A press and release within
// one frame thus never flickers the look, while the tap callback (the engine's, on release)
// still fires. Optional feedback while pressed: a child that sinks, or a dimmer normal image.
class kzMenuItemSprite : public engine::MenuItemSprite {
public:
    enum Mode {
        MODE_NONE = 0,
        MOVE = 1,
        MODE_OPACITY = 2,
    };

    // The child moved by MOVE when no node is given.
    static constexpr int MOVE_NODE_TAG = 108;

    // Autoreleased; null without a normal image.
    static kzMenuItemSprite* create(engine::Node* normal, engine::Node* selected, Callback callback);
    bool initWithNormalSprite(engine::Node* normal, engine::Node* selected, Callback callback);

    // Only record the press; the look follows at the next update.
    void selected() override;
    void unselected() override;
    void update(float dt) override;

    bool _IsSelected() const { return forceSelected || pressed; }
    void _CheckSelectedChange();
    void SetForceSelected(bool force) { forceSelected = force; }
    void SetMode(Mode newMode, std::uint8_t released, std::uint8_t pressedValue);
    // node null: the child tagged MOVE_NODE_TAG. The rest position is captured at the next press.
    void SetMode(Mode newMode, const engine::Vec2& offset, engine::Node* node);
    void SetMoveMode(engine::Node* node);
    void ApplyMoveMode();

    // The largest float in x: not captured yet.
    engine::Vec2 restPosition{FLT_MAX, FLT_MAX};
    engine::Vec2 pressedPosition;
    Mode mode = MODE_NONE;
    // Held, so a child removed meanwhile cannot leave the feedback pointing at nothing.
    engine::RefPtr<engine::Node> moveNode;
    // In sizes of the normal image.
    engine::Vec2 moveOffset;
    // Opaque until SetMode gives other values, so choosing the opacity mode alone changes nothing.
    std::uint8_t releasedOpacity = 255;
    std::uint8_t pressedOpacity = 255;
    bool shownSelected = false;
    bool forceSelected = false;
    bool pressed = false;
    std::vector<std::function<void()>> onSelected;
    std::vector<std::function<void()>> onUnselected;

protected:
    kzMenuItemSprite() = default;

private:
    void _ShowSelected();
    void _ShowUnselected();
    bool _IsRestCaptured() const { return restPosition.x != FLT_MAX; }
    void _CaptureRestPosition();
};
