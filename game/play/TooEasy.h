#pragma once

class LevelStats;
class kzUIPopup;

// Counts levels completed quickly and, at the fourth, offers the player harder ones.
class TooEasy {
public:
    static constexpr float QUICK_TIME = 120.0f;
    static constexpr int QUICK_LEVELS = 4;
    static constexpr const char* POPUP_NAME = "too_easy";

    void LevelCompleted(bool tutorial, const LevelStats& stats);
    // The prompt to open with the end-of-level screen (not yet opened), or null.
    kzUIPopup* WantPopup();
    static kzUIPopup* Popup();
    int GetQuickCompletions() const { return m_quickCompletions; }

private:
    int m_quickCompletions = 0;
};
