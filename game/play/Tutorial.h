#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "game/model/CType.h"
#include "game/model/Coords.h"
#include "game/play/Hint.h"
#include "game/play/InstructionsItem.h"
#include "game/play/TopSectionElement.h"
#include "kzlib/core/kzManager.h"

class GMGame;
class Input;
class Instructions;
class Level;
class kzUIPopup;

// The tutorial of the first five levels of pack "A": it pre-fills the board so that only a few
// cells are left to decide, lets only those change where it must, shows each level's texts and
// pictures in the strip above the board, explains taps on given pieces and takes back every
// wrong light or block with a hint popup. Outside those levels everything is open.
class Tutorial : public kzManager, public TopSectionElement {
public:
    static constexpr const char* PACK_ID = "A";
    static constexpr int LEVELS = 5;
    // In-game menu states: the menu button alone, or every button.
    static constexpr int MENU_BUTTON_ONLY = 1;
    static constexpr int MENU_ALL_BUTTONS = 2;
    static constexpr float SHOW_DELAY = 1.0f;
    static constexpr const char* INVALID_POPUP_NAME = "tutorial:invalid_block";

    // What one tutorial level teaches and allows.
    struct LevelRules {
        std::vector<Coords> cellsToSet;
        HintType hintType = HINT_TUTORIAL_1;
        bool onlyListedCells = false;
        bool blueHighlight = false;
        bool inputBarHighlight = false;
        bool blockPopup = false;
        bool lightPopup = false;
        int menuState = MENU_ALL_BUTTONS;
        int priority = 3;
    };

    Tutorial();
    ~Tutorial() override;

    static bool IsTutorialLevel(const std::string& packId, int level);
    // The number of bar buttons offered, or -1 for all of them.
    static int GetInputActiveItems(const std::string& packId, int level);
    static int GetInGameMenuState(const std::string& packId, int level);
    static const LevelRules& Rules(int level);
    // The cells the player decides on a tutorial level, in the order they are taught.
    static const std::vector<Coords>& CellsToSet(int level);
    static kzUIPopup* TapInvalidPopup(const std::string& text);
    static void CreateHowToPlayItems(std::vector<InstructionsItem>& items);

    void Install() override;
    void Update(float dt) override;

    void Init(const std::string& packId, int level);
    // Pre-fills the board with the solution except the cells to set.
    void Start(Level* level, Input& input);
    void Stop();
    bool IsCellModifiable(const Coords& cell) const;
    void PressedInvalidCell(const Coords& cell, CType type);

    void Show(const std::string& previousName) override;
    void Hide(const std::string& nextName) override;
    float ComputeMaxViewportHeight(float width, float maxHeight) override;
    void Layout(const engine::Rect& rect) override;
    bool WantsToBeDisplayed() override;
    int GetPriority() override { return m_rules.priority; }

    bool IsRunning() const { return m_running; }
    const LevelRules& GetRules() const { return m_rules; }
    Instructions& GetInstructions() { return *m_instructions; }

private:
    static std::vector<InstructionsItem> _Items(int level);
    static engine::Node* _AnimatedTutoLightNode();
    void _HighlightCellsToSetAndInputBar(CType type);
    void _OpenInvalidPopup(const std::string& text);
    void _TakeBack(const Coords& cell);

    GMGame* m_game = nullptr;
    std::unique_ptr<Instructions> m_instructions;
    LevelRules m_rules;
    bool m_planetPopup = true;
    bool m_hiddenOnce = false;
    bool m_running = false;
    engine::Rect m_layoutRect{0, 0, 1, 1};
};
