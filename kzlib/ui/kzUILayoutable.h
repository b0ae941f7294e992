#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "kzlib/ui/kzOrientation.h"
#include "kzlib/ui/kzResolutionChangeListener.h"
#include "kzlib/ui/kzTweenType.h"
#include "kzlib/ui/kzUILayout.h"
#include "kzlib/ui/kzUIPosition.h"

namespace engine {
class ActionInterval;
class Node;
}  // namespace engine

// The mix-in of every node the UI places by named layouts: one set for landscape and one for
// portrait, applied when the node enters the scene, when a layout is added, on request and on
// every resolution change. The node is measured once, at the first application (ReLayout(true)
// measures again), from its subtree's world-space box at position (0, 0) and scale 1, so the
// node lands exactly where its layout says when its parents sit at the origin with scale 1.
class kzUILayoutable : public kzResolutionChangeListener {
public:
    // Tag of the layout tweens: a new tween stops the running one.
    static constexpr int TWEEN_TAG = 104;
    static constexpr float SAME_SCALE_TOLERANCE = 1e-4f;

    enum TweenParam {
        TWEEN_PARAM_NOTHING = 0,
        TWEEN_PARAM_SHOW_FIRST = 1,
        TWEEN_PARAM_HIDE_AT_END = 2,
        TWEEN_PARAM_REMOVE_AT_END = 3,
    };

    kzUILayoutable() = default;
    ~kzUILayoutable() override = default;

    void OnResolutionChange() override;
    virtual engine::Node* GetNode() = 0;

    // Stored under the layout's name ("-" for an empty name); becomes current for its
    // orientations when none is current or the current one has that name. Then applied.
    void AddLayout(kzUILayout* layout, kzOrientation orientation);
    void AddLayouts(kzUILayout* landscape, kzUILayout* portrait);
    void RemoveLayouts();
    // Makes layout current without storing it, then applies it.
    void SetLayout(kzUILayout* layout, kzOrientation orientation);
    // The stored layouts of that name become current (null where there is none); returns the
    // one of the current orientation.
    kzUILayout* SetLayout(const std::string& name, bool apply);
    kzUILayout* _GetCurrentLayout() const;
    kzUILayout* _FindLayoutByName(const std::string& name, kzOrientation orientation) const;
    void _SetLayoutH(kzUILayout* layout) { layoutH = layout; }
    void _SetLayoutV(kzUILayout* layout) { layoutV = layout; }

    void _InitNode();
    void UpdateBounds(bool width, bool height);
    void ReLayout(bool remeasure);
    // False when there is no current layout or the node is not running.
    virtual bool _ApplyLayout();
    // Where layout puts the node, without touching it.
    void _ComputeLayout(const kzUILayout* layout, engine::Vec2* position, engine::Vec2* scale, std::uint8_t* alpha);
    void _ApplyLayoutedPositionScaleAlpha(engine::Vec2& position, engine::Vec2& scale, std::uint8_t alpha);

    // The move, scale and fade to the layouts of that name (which become current), tagged
    // TWEEN_TAG; the caller runs it. Without such a layout for the current orientation: an
    // action of no length that changes nothing.
    engine::ActionInterval* TweenAction(const std::string& name, float duration, kzTweenType type, float delay);
    // Stops the running layout tween and runs a new one, with the extra step param asks for.
    void Tween(const std::string& name, float duration, kzTweenType type, float delay = 0,
               TweenParam param = TWEEN_PARAM_NOTHING);
    // Between two stored layouts of the current orientation: t = 0 gives a, 1 gives b.
    void ApplyInterpolatedLayout(float t, const std::string& nameA, const std::string& nameB);

    // Stack the node's children vertically (top to bottom in child order) or side by side.
    void AlignVertically(float spacing, kzUIPosition block, kzUIPosition child);
    void AlignHorizontally(float spacing);
    // The node's box at its present position and scale, from the measurement.
    engine::Rect ComputeLayoutedBBox();

    // Centre of the identity box from the node's origin, in fractions of the identity size.
    engine::Vec2 boxCenter;
    engine::Size identitySize;
    // Identity width / height; 0 while not measured.
    float aspect = 0;
    bool relayoutOnResolutionChange = true;
    engine::RefPtr<kzUILayout> layoutH;
    engine::RefPtr<kzUILayout> layoutV;
    std::map<std::string, engine::RefPtr<kzUILayout>> layoutsH;
    std::map<std::string, engine::RefPtr<kzUILayout>> layoutsV;

private:
    void _Measure(bool width, bool height, bool initial);
    void _SetScale(engine::Vec2& scale);
};
