#pragma once

#include <string>
#include <vector>

#include "game/model/Coords.h"

class Input;
class Level;

// The tutorial of the first five levels of pack "A": which bar buttons and cells each level
// offers, and the in-game menu it shows. Outside the tutorial everything is open.
class Tutorial {
public:
    static constexpr const char* PACK_ID = "A";
    static constexpr int LEVELS = 5;
    // In-game menu states: the menu button alone, or every button.
    static constexpr int MENU_BUTTON_ONLY = 1;
    static constexpr int MENU_ALL_BUTTONS = 2;

    static bool IsTutorialLevel(const std::string& packId, int level);
    // The number of bar buttons offered, or -1 for all of them.
    static int GetInputActiveItems(const std::string& packId, int level);
    static int GetInGameMenuState(const std::string& packId, int level);

    // The cells the player decides on a tutorial level, in the order they are taught.
    static const std::vector<Coords>& CellsToSet(int level);

    void Init(const std::string& packId, int level);
    // Pre-fills the board with the solution except the cells to set.
    void Start(Level* level, Input& input);
    void Stop();
    bool IsCellModifiable(const Coords& cell) const;
    void PressedInvalidCell(const Coords& cell, int selectedType);

    bool IsRunning() const { return m_running; }

private:
    std::string m_packId;
    int m_level = -1;
    bool m_running = false;
    std::vector<Coords> m_cellsToSet;
    bool m_onlyListedCells = false;
};
