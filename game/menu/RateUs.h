#pragma once

#include <string>

class GMGame;
class RateUsData;
class kzUIPopup;

// Asks the player, once enough levels are completed, to rate the game in the store.
class RateUs {
public:
    static constexpr const char* POPUP_NAME = "rateus";
    static constexpr int LEVELS_AFTER_LATER = 19;
    // Levels completed earlier in the same run before the prompt may show.
    static constexpr int LEVELS_BEFORE_IN_RUN = 2;
    static constexpr float BUTTON_SPACING = 0.8f;

    explicit RateUs(RateUsData* data) : m_data(data) {}

    // Counts one completed level; the prompt (not yet opened) when it may show now, else null.
    kzUIPopup* LevelCompleted();
    static kzUIPopup* Popup();
    // message without the popup's "rateus:"; false for a message that is not the prompt's.
    bool UICallback(const std::string& message, GMGame* game);

    // Whether the rule lets the prompt show after the level just counted.
    bool _MayShow(int levelsBeforeThisOne) const;

private:
    RateUsData* m_data;
};
