#pragma once

#include <string>

#include "engine/core/Color3B.h"
#include "game/model/CType.h"

namespace engine {
class Sprite;
class Animation;
}  // namespace engine
class Cell;
class RayNode;

// What the board draws for one cell: its background tile, the item sprite that shows what
// the cell holds, and for a cell that can hold a light its four ray nodes. A plain value:
// the sprites belong to the board node.
class GridItem {
public:
    // Marks are faint so the lights, blocks and planets stand out; brighter in high contrast.
    static constexpr std::uint8_t INDICATORS_OPACITY = 80;
    static constexpr std::uint8_t INDICATORS_OPACITY_HIGH = 200;

    static constexpr int TAG_LOOP_ANIM = 331199381;
    static constexpr int TAG_ZOOM = 331199382;
    static constexpr int TAG_FADE = 331199383;
    static constexpr int TAG_TRIANGLES = 143149135;
    static constexpr int TAG_HALO = 14341135;       // + side
    static constexpr int TAG_ASTEROID_GLOW = 14341035;  // + side

    static constexpr int Z_GHOST = 51;
    static constexpr int Z_MARK = 52;
    static constexpr int Z_BACKGROUND = 53;
    static constexpr int Z_RAYS = 56;
    static constexpr int Z_ITEM = 57;

    static constexpr float ZOOM_TIME = 0.1f;
    static constexpr float APPEAR_TIME = 0.17f;
    static constexpr float MARK_FADE_TIME = 0.09f;
    static constexpr float GLOW_FADE_TIME = 0.03f;

    enum AnimMode { ANIM_ONCE = 0, ANIM_LOOP = 1, ANIM_LOOP_RANDOM = 2 };

    // Shows another type; CT_NONE hides the item at once.
    void TransitionTo(CType type, bool force);
    void SetTrianglesAndGlow(const Cell& cell);
    void SetAsteroidGlow(const Cell& cell, bool force);
    // The picture of a type, without ".png"; the input bar asks for its own names.
    static std::string SpriteNameFromType(CType type, bool bar);

    engine::Sprite* _bg = nullptr;
    engine::Sprite* _item = nullptr;
    RayNode* _rays[4] = {nullptr, nullptr, nullptr, nullptr};
    CType _shownType = CT_NONE;
    int _frameIndex = 0;

private:
    static void _SetSprite(engine::Sprite* sprite, const std::string& name, const engine::Color3B& color, bool reset);
    static int _SetSpriteOrPlayAnim(engine::Sprite* sprite, const std::string& name);
    static void _PlayAnim(engine::Sprite* sprite, engine::Animation* animation, AnimMode mode);
    static void _Zoom(engine::Sprite* sprite, float duration, bool hide);
    static void _Fade(engine::Sprite* sprite, float duration, std::uint8_t opacity, bool removeAfter);
};

// The opacity of every mark, after the high-contrast option.
std::uint8_t IndicatorsOpacity();
