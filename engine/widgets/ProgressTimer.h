#pragma once

#include <cstdint>
#include <vector>

#include "engine/actions/ProgressDisplay.h"
#include "engine/core/RefPtr.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Sprite.h"

namespace engine {

// Shows part of a sprite's picture by a percentage. Its content size is the sprite's; the
// sprite's own position, scale and colour do not matter, the timer's do. Midpoint and change
// rate are fractions of the picture (x from the left, y from the bottom).
// - Bar: along each axis the shown span is the whole picture where the change rate is 0 and
//   the percentage of it where the rate is 1, growing out from the midpoint: midpoint (0, y)
//   with rate (1, 0) fills from the left edge.
// - Radial: a sweep clockwise from twelve o'clock around the midpoint.
// ProgressTo and ProgressFromTo drive the percentage.
class ProgressTimer : public Node, public ProgressDisplay {
public:
    enum class Type { Radial, Bar };

    // Autoreleased; null without a sprite.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite.get(); }
    void setType(Type type);
    Type getType() const { return m_type; }
    // Each coordinate clamped to 0..1.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return m_midpoint; }
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return m_barChangeRate; }
    // Clamped to 0..100.
    void setPercentage(float percentage) override;
    float getPercentage() const override { return m_percentage; }

    // The shown part as a triangle list in node space.
    const std::vector<Vertex>& getVertices() const { return m_vertices; }
    const std::vector<std::uint32_t>& getIndices() const { return m_indices; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

protected:
    ProgressTimer() = default;
    void updateColor() override;

private:
    void updateGeometry();
    void addPoint(const Vec2& fraction);
    void buildBar();
    void buildRadial();

    RefPtr<Sprite> m_sprite;
    Type m_type = Type::Radial;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1.0f, 1.0f};
    float m_percentage = 0;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
};

}  // namespace engine
