#include "kzlib/ui/kzGesture.h"

#include <cmath>

#include "kzlib/ui/kzScreenMetrics.h"

kzGesture::kzGesture(int id_, int source_) : id(id_), buttonLayer(kzScreenMetrics::CurrentButtonLayer()), source(source_) {}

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
    const float reach = kzScreenMetrics::CentimetersToPixels(1.0f);
    const engine::Vec2 newest = positions.back().position;
    float total = positions.back().duration;
    engine::Vec2 d;
    for (size_t i = positions.size() - 1; i-- > 0;) {
        total += positions[i].duration;
        d = newest - positions[i].position;
        if (d.lengthSquared() >= reach * reach || total > 0.1f || i == 0) {
            break;
        }
    }
    return d / total;
}
