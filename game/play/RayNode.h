#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/model/RayInfo.h"

class RaySprite;

// One of the four rays of a light, drawn from the centre of the light's cell towards its
// direction (the node is rotated). It grows, shrinks and fades towards the target the level
// computes, scrolls the "ray" animation along itself and fades out where it leaves the board.
class RayNode : public engine::Node {
public:
    // Cells per second at board scale 1.
    static constexpr float INC_SPEED = 30.0f;
    static constexpr float DEC_SPEED = 80.0f;
    // Opacity per second: 0.03 s to appear, 0.15 s to vanish.
    static constexpr float INC_OPACITY = 100.0f / 3;
    static constexpr float DEC_OPACITY = 20.0f / 3;
    // A ray frame is four cells long: one texture unit.
    static constexpr float UNITS_PER_CELL = 0.25f;
    // The stretch before the board's edge over which a ray that leaves the board fades out.
    static constexpr float EDGE_FADE_CELLS = 0.3f;
    static constexpr const char* ANIMATION = "ray";
    static constexpr const char* FIRST_FRAME = "ray/ray_0000.png";

    // scaleSource is the board node, whose scale slows the growth so that it looks the same at
    // every zoom; null counts as scale 1.
    static RayNode* create(engine::Node* scaleSource);

    void SetTarget(const RayInfo& target);
    void SetForceHidden(bool hidden) { m_forceHidden = hidden; }
    void update(float dt) override;

    float GetLength() const { return m_length; }
    float GetTargetLength() const { return m_targetLength; }
    float GetRayOpacity() const { return m_opacity; }
    bool IsForceHidden() const { return m_forceHidden; }
    const std::vector<float>& GetSegments() const { return m_segments; }
    const std::vector<bool>& GetFadeFlags() const { return m_fadeFlags; }
    const std::vector<RaySprite*>& GetSprites() const { return m_sprites; }

    // The texture units of a ray of that length, with the fading flag of each piece.
    static void ComputeSegments(float length, float fullLength, bool reachesEdge, std::vector<float>& segments,
                                std::vector<bool>& fadeFlags);

private:
    RayNode() = default;
    bool _Init(engine::Node* scaleSource);
    void _SetUpSprites();
    void _UpdateSprites();

    engine::Node* m_grid = nullptr;
    float m_length = 0;
    float m_targetLength = 0;
    float m_fullLength = 0;
    bool m_reachesEdge = false;
    float m_opacity = 0;
    std::vector<RaySprite*> m_sprites;
    std::vector<float> m_segments;
    std::vector<bool> m_fadeFlags;
    float m_animTime = 0;
    bool m_forceHidden = false;
};
