#pragma once

#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Node.h"
#include "kzlib/core/kzManager.h"

class FullGrid;
class GridItem;

// The end-of-level animation over the solved board: the planets pop away, the rays, marks and
// tiles fade, the lights spiral into the centre, two novas burst there with a shake, and the
// blocks explode from the centre outwards. A tap skips it; the in-game mode waits for it to
// stop running before it opens the end-of-level screen.
class EOLAnim : public kzManager {
public:
    enum State { IDLE = 0, RUNNING = 1, SKIPPED = 2, FINISHED = 3 };

    static constexpr float PLANETS_ANIM_START_INTERVAL = 0.27f;
    static constexpr float PLANET_SCALE_DURATION = 0.5f;
    static constexpr float PLANET_ALPHA_DURATION = 0.165f;
    static constexpr float LIGHTS_ANIM_START_DELAY = 0.33f;
    static constexpr float LIGHTS_ANIM_START_INTERVAL = 0.25f;
    static constexpr float LIGHT_MOVE_DURATION = 0.3f;
    static constexpr float LIGHT_SCALE_DURATION = 0.4f;
    static constexpr float NOVA_START_DELAY = 1.47f;
    static constexpr float NOVA2_START_DELAY = 1.6f;
    static constexpr float NOVA_SCALE = 3.0f;
    static constexpr float SHAKE_DURATION = 0.4f;
    // A fraction of the screen's width.
    static constexpr float SHAKE_STRENGTH = 0.07f;
    static constexpr float BLOCK_START_DELAY = 1.47f;
    static constexpr float NOVA_ANIM_DURATION = 0.47f;
    static constexpr float NO_QQCH_START_DELAY = 0.1f;
    static constexpr float NO_QQCH_ALPHA_DURATION = 0.4f;
    static constexpr float GRID_START_DELAY = NO_QQCH_START_DELAY;
    static constexpr float GRID_ALPHA_DURATION = NO_QQCH_ALPHA_DURATION;
    static constexpr float TOTAL_LENGTH = 2.57f;
    static constexpr int EXPLOSION_TAG = 124;
    static constexpr int LIGHTS_Z = 58;
    static constexpr int NOVA_Z = 59;
    static constexpr int BLOCK_EXPLOSION_Z = 57;


    void Start(FullGrid* grid);
    void Update(float dt) override;
    // Ends the animation at once, as a tap does.
    void Skip();
    // Lets go of what the animation left on the board, once the board has unloaded its items.
    void Release();
    State GetState() const { return m_state; }
    float GetTime() const { return m_time; }

    // The order the planets pop in: a permutation of 0..count-1 that depends on the count only.
    static std::vector<int> PlanetOrder(int count);
    // When the planet at that place of the order starts to shrink.
    static float PlanetDelay(int place, int count);
    static float LightDelay(int index, int count);
    // When a block at that distance from the centre explodes; cornerDistance is the board's
    // outer corner's.
    static float BlockDelay(float distance, float cornerDistance);

private:
    void _AnimatePlanets(const std::vector<GridItem*>& planets);
    void _AnimateRaysAndGrid(const std::vector<GridItem*>& items);
    void _HideAsteroidGlows(const std::vector<GridItem*>& blocks);
    void _AnimateLights(const std::vector<GridItem*>& lights, const engine::Vec2& centre);
    void _AnimateNovas(const engine::Vec2& centre);
    void _AnimateBlocks(const std::vector<GridItem*>& blocks, const engine::Vec2& centre);
    void _RemoveExplosion();

    State m_state = IDLE;
    float m_time = 0;
    FullGrid* m_grid = nullptr;
    // The in-game mode's node, which owns this animation and so outlives it.
    engine::Node* m_mode = nullptr;
    engine::RefPtr<engine::Node> m_lights;
    engine::RefPtr<engine::Node> m_explosion;
};
