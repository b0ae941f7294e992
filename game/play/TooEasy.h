#pragma once

class LevelStats;
class kzUIPopup;

// Notices players who finish levels quickly and offers them harder ones.
class TooEasy {
public:
    void LevelCompleted(bool tutorial, const LevelStats& stats);
    // The prompt to open with the end-of-level screen, or null.
    kzUIPopup* WantPopup() { return nullptr; }
    int GetQuickCompletions() const { return m_quickCompletions; }

private:
    int m_quickCompletions = 0;
};
