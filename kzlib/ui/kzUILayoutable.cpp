/*
 * Places, scales and fades a node by the layout in force for the screen's orientation, at once or
 * through an eased action. Measuring comes first: _Measure records the unscaled size, proportion
 * and box centre that _ComputeLayout needs to turn fractions into a position and a scale.
 * _ComputeLayout only reads the node, so direct layout, tweens and interpolation share it and
 * differ in how they use the result. An aspect of 0 marks a node as not measured and makes the
 * layout and tween paths measure it. The align methods stand apart and work on the node's
 * children.
 */
#include "kzlib/ui/kzUILayoutable.h"

#include <cmath>
#include <vector>

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/scene/Node.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/core/kzMath.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzTween.h"

namespace {

// The key for a layout whose Name is empty. Lookups use the name as passed, so such a layout is
// found under this key.
const char* const EMPTY_NAME_KEY = "-";

// Landscape is also the answer while there is no kzGraphics.
bool IsLandscape() {
    const kzGraphics* graphics = kzGraphics::Get();
    return graphics == nullptr || graphics->orientation == kzGraphics::LANDSCAPE;
}

// The pointer is borrowed from the map, which keeps the reference; null for an unknown name.
kzUILayout* Find(const std::map<std::string, engine::RefPtr<kzUILayout>>& layouts, const std::string& name) {
    const auto it = layouts.find(name);
    return it != layouts.end() ? it->second.get() : nullptr;
}

// A zero divisor leaves the value it would scale unknown; callers keep what they had then.
bool CanDivide(float divisor) { return divisor != 0 && std::isfinite(divisor); }

}  // namespace

void kzUILayoutable::OnResolutionChange() {
    if (relayoutOnResolutionChange) {
        _ApplyLayout();
    }
}

// The first layout added for an orientation becomes the current one, and a later one takes over
// only if it bears the current one's name. Adding "shown" and then "hidden" leaves "shown" in
// force; adding another "shown" replaces it in the map and on the node.
void kzUILayoutable::AddLayout(kzUILayout* layout, kzOrientation orientation) {
    if (layout == nullptr) {
        kzLogError("kzUILayoutable: no layout to add");
        return;
    }
    const std::string key = layout->Name.empty() ? EMPTY_NAME_KEY : layout->Name;
    if (orientation == ORIENTATION_BOTH || orientation == ORIENTATION_LANDSCAPE) {
        if (!layoutH || layoutH->Name == key) {
            layoutH = layout;
        }
        layoutsH[key] = layout;
    }
    if (orientation == ORIENTATION_BOTH || orientation == ORIENTATION_PORTRAIT) {
        if (!layoutV || layoutV->Name == key) {
            layoutV = layout;
        }
        layoutsV[key] = layout;
    }
    _ApplyLayout();
}

void kzUILayoutable::AddLayouts(kzUILayout* landscape, kzUILayout* portrait) {
    // Reported but not refused: both orientations then share one object, and a change made for one
    // shows in the other.
    if (landscape == portrait) {
        kzLogError("both layouts are identical, did you forget a ->Clone?");
    }
    AddLayout(landscape, ORIENTATION_LANDSCAPE);
    AddLayout(portrait, ORIENTATION_PORTRAIT);
}

// The node stays as it was last placed; with no current layout, later calls of _ApplyLayout do
// nothing.
void kzUILayoutable::RemoveLayouts() {
    layoutH.reset();
    layoutV.reset();
    layoutsH.clear();
    layoutsV.clear();
}

// Puts the layout in force without storing it in the maps, so it cannot be selected by name later.
// Null leaves the orientation without a layout.
void kzUILayoutable::SetLayout(kzUILayout* layout, kzOrientation orientation) {
    if (orientation == ORIENTATION_BOTH || orientation == ORIENTATION_PORTRAIT) {
        layoutV = layout;
    }
    if (orientation == ORIENTATION_BOTH || orientation == ORIENTATION_LANDSCAPE) {
        layoutH = layout;
    }
    _ApplyLayout();
}

// Switches both orientations, so a later rotation finds the layout of the same name. A name
// missing from a map clears the current layout of that orientation. The result is the one for the
// present orientation and may be null.
kzUILayout* kzUILayoutable::SetLayout(const std::string& name, bool apply) {
    layoutH = Find(layoutsH, name);
    layoutV = Find(layoutsV, name);
    if (apply) {
        _ApplyLayout();
    }
    return _GetCurrentLayout();
}

kzUILayout* kzUILayoutable::_GetCurrentLayout() const { return IsLandscape() ? layoutH.get() : layoutV.get(); }

kzUILayout* kzUILayoutable::_FindLayoutByName(const std::string& name, kzOrientation orientation) const {
    return orientation == ORIENTATION_LANDSCAPE ? Find(layoutsH, name) : Find(layoutsV, name);
}

void kzUILayoutable::_InitNode() { _Measure(true, true, true); }

// Renews the chosen sides of the measurement without moving the node; ReLayout(false) then applies
// it. Useful when one side should keep the size first measured, whatever the content does.
void kzUILayoutable::UpdateBounds(bool width, bool height) { _Measure(width, height, false); }

// boxCenter is the middle of the box as seen from the node's origin, in box sizes: a box from 0 to
// 50 gives 25 / 50 = 0.5, one from -25 to 25 gives 0. As a fraction it stays valid at any scale.
void kzUILayoutable::_Measure(bool width, bool height, bool initial) {
    engine::Node* node = GetNode();
    if (initial && node->getParent() == nullptr) {
        kzLogError("node needs a parent, you must do addChild before");
    }
    const engine::Rect box = kzGraphics::ComputeIdentityBoundingBox(node, true);
    if (initial) {
        identitySize = box.size;
    } else {
        identitySize = engine::Size(width ? box.size.width : identitySize.width,
                                    height ? box.size.height : identitySize.height);
    }
    // An empty box resets the proportion, so the next layout or tween measures again, by which
    // time the node may have content.
    if (box.size.width == 0 && box.size.height == 0) {
        aspect = 0;
        boxCenter = engine::Vec2();
    } else {
        // A side of 0 cannot give a proportion: the node counts as not measured along it.
        aspect = CanDivide(identitySize.height) ? identitySize.width / identitySize.height : 0.0f;
        if (width) {
            boxCenter.x = CanDivide(box.size.width) ? box.getMidX() / box.size.width : 0.0f;
        }
        if (height) {
            boxCenter.y = CanDivide(box.size.height) ? box.getMidY() / box.size.height : 0.0f;
        }
    }
    if (initial && aspect == 0) {
        kzLogError("couldn't init node properly");
    }
}

void kzUILayoutable::ReLayout(bool remeasure) {
    if (remeasure) {
        _InitNode();
    }
    _ApplyLayout();
}

bool kzUILayoutable::_ApplyLayout() {
    const kzUILayout* layout = _GetCurrentLayout();
    engine::Node* node = GetNode();
    // A node outside the running scene is left alone, so setting layouts beforehand is fine, but
    // one of the layout calls must come once it runs. False tells that nothing was applied.
    if (layout == nullptr || !node->isRunning()) {
        return false;
    }
    if (aspect == 0) {
        _InitNode();
    }
    engine::Vec2 position;
    engine::Vec2 scale;
    std::uint8_t alpha = 255;
    _ComputeLayout(layout, &position, &scale, &alpha);
    _ApplyLayoutedPositionScaleAlpha(position, scale, alpha);
    return true;
}

// Works out where the layout would put the node and returns it through the pointers. They start
// with the node's own position and scale, so whatever a later step skips (an unknown size, a KEEP
// flag, no metrics) keeps its present value.
void kzUILayoutable::_ComputeLayout(const kzUILayout* layout, engine::Vec2* position, engine::Vec2* scale,
                                    std::uint8_t* alpha) {
    const engine::Node* node = GetNode();
    const kzGraphics* graphics = kzGraphics::Get();
    *position = node->getPosition();
    *scale = engine::Vec2(node->getScaleX(), node->getScaleY());
    *alpha = layout->Alpha;
    if (graphics == nullptr) {
        kzLogError("kzUILayoutable: no screen metrics to lay out with");
        return;
    }
    const float SW = graphics->resolution.width;
    const float SH = graphics->resolution.height;
    const float A = graphics->aspectRatio;
    const float idW = identitySize.width;
    const float idH = identitySize.height;

    // 1-2: the size in viewport fractions; a side derived from the node's proportions can be
    // bounded. Without a measured proportion the derived side stays unknown (the scale is kept).
    float w = layout->IdealSize.width;
    float h = layout->IdealSize.height;
    const engine::Size& maxSize = layout->MaxSize;
    // With both sides given, MaxSize is not consulted and the node may be stretched, since each
    // axis gets its own scale.
    const bool bothGiven = w > 0 && h > 0;
    if (!(w > 0) && !(h > 0) && (maxSize.width > 0 || maxSize.height > 0)) {
        kzLogError("can't have max without ideal, no sense");
    }
    if (!bothGiven && w > 0) {
        // Fractions of width and height differ in pixels, hence the factor A. With w 0.4, a square
        // node and A 2, h is 0.4 / 1 * 2 = 0.8; a bound of 0.6 then gives w = 0.4 * 0.6 / 0.8 =
        // 0.3 and h = 0.6, still square on screen. The bound has to shrink both sides to keep the
        // proportion.
        h = aspect != 0 ? w / aspect * A : -1.0f;
        if (maxSize.height > 0 && h > maxSize.height) {
            w = w * maxSize.height / h;
            h = maxSize.height;
        }
    } else if (!bothGiven && h > 0) {
        // The same the other way round: h 0.5, aspect 3 and A 1.5 give w = 1; a bound of 0.8
        // brings h to 0.4.
        w = aspect != 0 ? h * aspect / A : -1.0f;
        if (maxSize.width > 0 && w > maxSize.width) {
            h = h * maxSize.width / w;
            w = maxSize.width;
        }
    }

    // 3: the size in pixels and the scale that gives it; a negative size keeps the scale.
    float W = 0;
    float H = 0;
    if (w >= 0 && h >= 0) {
        const engine::Size pixels = graphics->ViewportToScreen(engine::Size(w, h));
        W = pixels.width;
        H = pixels.height;
        scale->x = CanDivide(idW) ? W / idW : node->getScaleX();
        scale->y = CanDivide(idH) ? H / idH : node->getScaleY();
    } else {
        // The kept scale still gives a pixel size, which the node-size units and the pivot below
        // depend on.
        W = scale->x * idW;
        H = scale->y * idH;
    }

    // 4: the position's units, each conversion on the value the previous ones left.
    const int flags = layout->PosType;
    float x = layout->Pos.x;
    float y = layout->Pos.y;
    // For a node 200 pixels wide on a 1000 pixel screen, x = 1.5 becomes 1.5 * 200 / 1000 = 0.3.
    // This needs W, so the size must be settled before the position.
    if (flags & kzUILayout::X_IN_NODE_WIDTHS) {
        x = CanDivide(SW) ? x * W / SW : 0.0f;
    }
    if (flags & kzUILayout::Y_IN_NODE_HEIGHTS_FROM_TOP) {
        // The + 1 moves the origin to the top edge, so negative values go down: with H 100 and SH
        // 1000, y = -0.5 becomes 0.95.
        y = (CanDivide(SH) ? y * H / SH : 0.0f) + 1;
    }
    if (flags & kzUILayout::Y_IN_NODE_HEIGHTS_FROM_BOTTOM) {
        y = CanDivide(SH) ? y * H / SH : 0.0f;
    }
    // A height is 1 / A of a width: with A 2, x = 0.5 heights is 0.25 of the width.
    if (flags & kzUILayout::X_IN_SAFE_HEIGHTS) {
        x = x / A;
    }
    if (flags & kzUILayout::Y_IN_SAFE_WIDTHS) {
        y = y * A;
    }

    // 5: nothing to place by its box.
    if (W == 0 && H == 0) {
        kzLogError("should not happen, we now support layouts without scale");
        *position = graphics->ViewportToScreen(engine::Vec2(x, y));
        return;
    }

    // 6: pixel units into viewport fractions.
    if (CanDivide(SW)) {
        if (flags & kzUILayout::X_IN_PIXELS_FROM_LEFT) {
            x = x / SW;
        } else if (flags & kzUILayout::X_IN_PIXELS_FROM_RIGHT) {
            // Counts from the last pixel column: on a 1000 pixel screen, 0 gives 999 / 1000. If
            // both horizontal pixel bits are set, the left one wins.
            x = (SW - 1 - x) / SW;
        }
    }
    if (CanDivide(SH)) {
        if (flags & kzUILayout::Y_IN_PIXELS_FROM_TOP) {
            y = (SH - 1 - y) / SH;
        } else if (flags & kzUILayout::Y_IN_PIXELS_FROM_BOTTOM) {
            y = y / SH;
        }
    }

    // 7: the pivot point of the node's box on the target point.
    const engine::Vec2 p = graphics->ViewportToScreen(engine::Vec2(x, y));
    // The boxCenter term moves the box's middle onto the target and the pivot term shifts it from
    // there. With W 200, boxCenter.x 0 and Piv.x 0 the node goes to p.x + 100, so its left edge
    // lies on p.x.
    if (!(flags & kzUILayout::KEEP_X)) {
        position->x = p.x - boxCenter.x * W - W * (layout->Piv.x - 0.5f);
    }
    if (!(flags & kzUILayout::KEEP_Y)) {
        position->y = p.y - boxCenter.y * H - H * (layout->Piv.y - 0.5f);
    }
}

void kzUILayoutable::_SetScale(engine::Vec2& scale) {
    engine::Node* node = GetNode();
    // Removes the small difference that rounding leaves between the axes, so a uniform scale is
    // exactly uniform. The caller's vector is changed too.
    if (std::fabs(scale.y - scale.x) < SAME_SCALE_TOLERANCE) {
        scale.y = scale.x;
    }
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
}

void kzUILayoutable::_ApplyLayoutedPositionScaleAlpha(engine::Vec2& position, engine::Vec2& scale,
                                                      std::uint8_t alpha) {
    engine::Node* node = GetNode();
    // Stops every action of the node, not just tweens; a movement still running would overwrite
    // the new position on its next step.
    node->stopAllActions();
    node->setPosition(position);
    _SetScale(scale);
    node->setOpacity(alpha);
}

// Makes the named layout current at once, though the node has yet to get there, so a layout
// applied meanwhile leads to the same goal. The target is computed now, not when the action
// starts. The action is returned without being run.
engine::ActionInterval* kzUILayoutable::TweenAction(const std::string& name, float duration, kzTweenType type,
                                                    float delay) {
    const kzUILayout* layout = SetLayout(name, false);
    if (layout == nullptr) {
        kzLogError("No layout for tween %s", name.c_str());
        // A tagged action of no length instead of null, so callers can run or chain the result
        // without a test.
        engine::ActionInterval* nothing = engine::DelayTime::create(0);
        nothing->setTag(TWEEN_TAG);
        return nothing;
    }
    // A parent is enough to measure here; unlike _ApplyLayout, the node need not be running.
    if (aspect == 0 && GetNode()->getParent() != nullptr) {
        _InitNode();
    }
    engine::Vec2 position;
    engine::Vec2 scale;
    std::uint8_t alpha = 255;
    _ComputeLayout(layout, &position, &scale, &alpha);
    engine::ActionInterval* move = engine::Spawn::create(engine::MoveTo::create(duration, position),
                                                         engine::ScaleTo::create(duration, scale.x, scale.y),
                                                         engine::FadeTo::create(duration, alpha));
    engine::ActionInterval* action = kzTween::Tween(move, type);
    if (action == nullptr) {
        // The kind was refused (and reported); the node still reaches its layout.
        action = move;
    }
    // The delay goes around the eased action, not inside it, so the curve covers the movement
    // alone.
    if (delay > 0) {
        action = engine::Sequence::create(engine::DelayTime::create(delay), action);
    }
    action->setTag(TWEEN_TAG);
    return action;
}

void kzUILayoutable::Tween(const std::string& name, float duration, kzTweenType type, float delay, TweenParam param) {
    engine::Node* node = GetNode();
    // Stops only an earlier tween, which would compete for position, scale and opacity; the node's
    // other actions go on.
    node->stopAllActionsByTag(TWEEN_TAG);
    engine::ActionInterval* action = TweenAction(name, duration, type, delay);
    switch (param) {
        case TWEEN_PARAM_SHOW_FIRST:
            // The delay is already part of action, so the node appears at once and then waits
            // before moving.
            action = engine::Sequence::create(engine::Show::create(), action);
            break;
        case TWEEN_PARAM_HIDE_AT_END:
            action = engine::Sequence::create(action, engine::Hide::create());
            break;
        case TWEEN_PARAM_REMOVE_AT_END:
            action = engine::Sequence::create(action, engine::RemoveSelf::create(true));
            break;
        default:
            break;
    }
    // Each wrapping makes a new outer action without the tag, and the outer one is what
    // stopAllActionsByTag has to find.
    action->setTag(TWEEN_TAG);
    node->runAction(action);
}

// Leaves layoutH and layoutV as they are, so the next _ApplyLayout returns the node to its current
// layout. Both ends are computed before the node is touched, because they may take over its
// present position or scale.
void kzUILayoutable::ApplyInterpolatedLayout(float t, const std::string& nameA, const std::string& nameB) {
    const kzOrientation orientation = IsLandscape() ? ORIENTATION_LANDSCAPE : ORIENTATION_PORTRAIT;
    const kzUILayout* a = _FindLayoutByName(nameA, orientation);
    const kzUILayout* b = _FindLayoutByName(nameB, orientation);
    if (a == nullptr || b == nullptr) {
        kzLogError("kzUILayoutable: no layout to interpolate between %s and %s", nameA.c_str(), nameB.c_str());
        return;
    }
    engine::Vec2 positionA;
    engine::Vec2 scaleA;
    std::uint8_t alphaA = 255;
    _ComputeLayout(a, &positionA, &scaleA, &alphaA);
    engine::Vec2 positionB;
    engine::Vec2 scaleB;
    std::uint8_t alphaB = 255;
    _ComputeLayout(b, &positionB, &scaleB, &alphaB);
    engine::Node* node = GetNode();
    node->stopAllActions();
    node->setPosition(kzMath::Interp(t, positionA, positionB));
    engine::Vec2 scale = kzMath::Interp(t, scaleA, scaleB);
    _SetScale(scale);
    node->setOpacity(kzMath::InterpC(t, alphaA, alphaB));
}

// Stacks the children from the top down, y being the top edge of the next one. Heights 20 and 40
// with spacing 10 total 70; a centred block starts at 35 and centred children land at 25 and -15.
// UIPOS_START hangs the block below the node's origin, UIPOS_END stands it above. Scales must be
// set beforehand, as they count in the heights.
void kzUILayoutable::AlignVertically(float spacing, kzUIPosition block, kzUIPosition child) {
    const std::vector<engine::Node*>& children = GetNode()->getChildren();
    const auto heightOf = [](const engine::Node* n) { return n->getContentSize().height * n->getScaleY(); };
    float total = 0;
    for (const engine::Node* c : children) {
        total += heightOf(c);
    }
    // Without this test size() - 1 would wrap around for a node with no children.
    if (!children.empty()) {
        total += static_cast<float>(children.size() - 1) * spacing;
    }
    float y = block == UIPOS_CENTER ? total / 2 : block == UIPOS_END ? total : 0.0f;
    for (engine::Node* c : children) {
        const float height = heightOf(c);
        switch (child) {
            case UIPOS_START: c->setPosition(0, y); break;
            case UIPOS_CENTER: c->setPosition(0, y - height / 2); break;
            case UIPOS_END: c->setPosition(0, y - height); break;
            default: c->setPosition(0, 0); break;
        }
        y -= height + spacing;
    }
}

// The row is centred on the node's origin and each child keeps its y. Widths 20 and 40 with
// spacing 10 start at -35 and give centres at -25 and 15.
void kzUILayoutable::AlignHorizontally(float spacing) {
    const std::vector<engine::Node*>& children = GetNode()->getChildren();
    const auto widthOf = [](const engine::Node* n) { return n->getContentSize().width * n->getScaleX(); };
    float total = 0;
    for (const engine::Node* c : children) {
        total += widthOf(c);
    }
    if (!children.empty()) {
        total += static_cast<float>(children.size() - 1) * spacing;
    }
    float x = -total / 2;
    for (engine::Node* c : children) {
        const float width = widthOf(c);
        c->setPositionX(x + width / 2);
        x += width + spacing;
    }
}

// Derives the box from the node's present position and scale and the last measurement, without
// measuring again. With boxCenter.x 0 and a scaled width of 200, the left edge is 100 to the left
// of the node's position.
engine::Rect kzUILayoutable::ComputeLayoutedBBox() {
    const engine::Node* node = GetNode();
    const engine::Size size(node->getScaleX() * identitySize.width, node->getScaleY() * identitySize.height);
    const engine::Vec2 origin = node->getPosition() + engine::Vec2((boxCenter.x - 0.5f) * size.width,
                                                                   (boxCenter.y - 0.5f) * size.height);
    return engine::Rect(origin, size);
}
