#pragma once

// Shows the wrong cells of the board, on the player's request or when the end-of-level
// machine finds the board full but wrong.
class ShowErrors {
public:
    // byPlayer counts the use in the level's statistics.
    void SetOn(bool on, bool byPlayer);
    bool IsOn() const { return m_on; }
    int GetPlayerUses() const { return m_playerUses; }

private:
    bool m_on = false;
    int m_playerUses = 0;
};
