#pragma once

#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/widgets/Sprite.h"
#include "game/model/Coords.h"
#include "game/play/Hint.h"

namespace engine {
class Action;
class Animation;
}  // namespace engine
class FullGrid;
class RC;

// Animated glows over a row, a column or single cells of the board, pointing the player at
// them; Stop fades every glow it added. The sprites belong to the board, the list only
// remembers them.
class Highlighter {
public:
    static constexpr float FADE_DURATION = 0.15f;
    static constexpr int TAG = 52753;
    static constexpr int RC_Z_ORDER = 54;
    static constexpr int CELL_Z_ORDER = 55;

    void HighlightRC(FullGrid* grid, const RC& rc, HLMode mode);
    void HighlightCell(FullGrid* grid, const Coords& coords, HLMode mode);
    void Stop();
    // Scales to 0.9 and back, for ever (2.4 s a period).
    static engine::Action* GreenHelperPulseAction();

    bool IsActive() const { return !m_sprites.empty(); }
    const std::vector<engine::RefPtr<engine::Sprite>>& GetSprites() const { return m_sprites; }

private:
    void _FadeIn(engine::Sprite* sprite, engine::Animation* animation, bool loop);

    // Held, so a board cleared under the highlights leaves nothing dangling here.
    std::vector<engine::RefPtr<engine::Sprite>> m_sprites;
};
