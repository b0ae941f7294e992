#pragma once

#include "engine/core/Size.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Node.h"
#include "kzlib/core/kzManager.h"

// The field of 70 twinkling stars that drift across every screen, and the shooting stars of
// the main menu. The field is drawn from a fixed seed, so it looks the same at every install.
class BackgroundStars : public kzManager {
public:
    static constexpr int STAR_COUNT = 70;
    static constexpr int Z_ORDER = -9;
    static constexpr unsigned SEED = 1;
    static constexpr float FADE_DELAY_MAX = 0.2f;
    static constexpr float FADETO_DELAY_MIN = 0.2f;
    static constexpr float FADETO_DELAY_MAX = 1.0f;
    // Safe-area widths per second, to the right and up.
    static constexpr engine::Vec2 DRIFT_SPEED{0.005f, 0.003f};
    // A star that leaves by more than this re-enters at the opposite edge.
    static constexpr float WRAP_MARGIN = 10;
    static constexpr int MAIN_MENU_MODE = 1;
    static constexpr int IN_GAME_MODE = 2;

    BackgroundStars() = default;
    ~BackgroundStars() override;

    void Update(float dt) override;

    engine::Node* GetStars() const { return m_stars; }
    engine::Node* GetShootingStars() const { return m_shootingStars; }

    // Moves every star right and up; a star past an edge re-enters at the opposite one.
    void _Drift(float dt, const engine::Size& area);

private:
    bool _Install();
    void _ShootStar();
    void _Forget();

    engine::Node* m_stars = nullptr;
    engine::Node* m_shootingStars = nullptr;
    float m_shootingTimer = 0;
    static inline engine::Size s_lastSize;
};
