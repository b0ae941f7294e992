/*
 * Builds a touch track from positions added frame by frame and derives distance and velocity from
 * it. Adding a position either lengthens the newest sample or appends one and updates the furthest
 * excursions from the first sample; the two getters then only read the samples. The button layer
 * is taken once, at construction, so a later change of the current layer does not reach the
 * gesture.
 */
#include "kzlib/ui/kzGesture.h"

#include <cmath>

#include "kzlib/core/kzLog.h"
#include "kzlib/ui/kzButtonLayerSelector.h"
#include "kzlib/ui/kzGraphics.h"

namespace {

int _CurrentLayer() {
    const kzButtonLayerSelector* selector = kzButtonLayerSelector::Get();
    return selector != nullptr ? selector->currentLayer : 0;
}

}  // namespace

kzGesture::kzGesture(int id_, int source_) : id(id_), buttonLayer(_CurrentLayer()), source(source_) {}

void kzGesture::AddPosition(const engine::Vec2& position, float dt) {
    time += dt;
    if (!positions.empty() && positions.back().position == position) {
        positions.back().duration += dt;
        return;
    }
    positions.push_back({position, dt});
    if (justDown) {
        maxDelta = engine::Vec2();
        maxDeltaX = 0;
        maxDeltaY = 0;
        return;
    }
    const engine::Vec2 d = position - positions.front().position;
    if (d.lengthSquared() > maxDelta.lengthSquared()) {
        maxDelta = d;
    }
    // The sign is kept and the magnitude decides: after 3 and then -5 the value is -5, and a later
    // 4 leaves it.
    if (std::fabs(d.x) > std::fabs(maxDeltaX)) {
        maxDeltaX = d.x;
    }
    if (std::fabs(d.y) > std::fabs(maxDeltaY)) {
        maxDeltaY = d.y;
    }
}

engine::Vec2 kzGesture::GetDistance() const {
    if (positions.size() < 2) {
        return engine::Vec2();
    }
    return positions.back().position - positions.front().position;
}

engine::Vec2 kzGesture::GetVelocity() const {
    if (positions.size() < 2) {
        return engine::Vec2();
    }
    const kzGraphics* graphics = kzGraphics::Get();
    if (graphics == nullptr) {
        kzLogError("kzGesture: no screen metrics, velocity over the last move only");
    }
    const float reach = graphics != nullptr ? graphics->CentimetersToPixels(1.0f) : 0.0f;
    const engine::Vec2 newest = positions.back().position;
    float total = positions.back().duration;
    engine::Vec2 d;
    // With reach 0 the first step back already ends the loop. Otherwise samples at x = 0, 10 and
    // 30 of 0.02 s each, all within reach, give 30 / 0.06 = 500 pixels per second.
    for (size_t i = positions.size() - 1; i-- > 0;) {
        total += positions[i].duration;
        d = newest - positions[i].position;
        if (d.lengthSquared() >= reach * reach || total > 0.1f || i == 0) {
            break;
        }
    }
    // Samples from frames of no length give no time to measure over: the finger counts as still.
    if (total <= 0) {
        return engine::Vec2();
    }
    return d / total;
}
