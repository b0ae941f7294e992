#pragma once

#include <memory>

#include "engine/core/Rect.h"
#include "game/play/TopSectionElement.h"

class Hint;
class Instructions;
class LevelStats;
class kzMenuItemSprite;

// The show-errors mode: once on, the strip above the board says whether the board holds a
// wrong cell. The player's button toggles it; the in-game mode switches it on when a full
// board stays wrong and off on every board change.
class ShowErrors : public TopSectionElement {
public:
    static constexpr int PRIORITY = 4;

    ShowErrors(Hint& hint, LevelStats& stats);
    ~ShowErrors() override;

    // countUse adds the use to the level's statistics.
    void SetOn(bool on, bool countUse);
    void SetButton(kzMenuItemSprite* button) { m_button = button; }

    void Show(const std::string& previousName) override;
    // Whatever takes the strip from it also ends the mode.
    void Hide(const std::string& nextName) override;
    float ComputeMaxViewportHeight(float, float) override { return 0; }
    void Layout(const engine::Rect& rect) override;
    bool WantsToBeDisplayed() override { return m_on; }
    int GetPriority() override { return PRIORITY; }

    bool IsOn() const { return m_on; }
    Instructions& GetInstructions() { return *m_instructions; }

private:
    bool m_on = false;
    engine::Rect m_layoutRect{0, 0, 1, 1};
    kzMenuItemSprite* m_button = nullptr;
    std::unique_ptr<Instructions> m_instructions;
    Hint* m_hint;
    LevelStats* m_stats;
};
