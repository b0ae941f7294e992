#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "game/model/CType.h"
#include "game/model/Coords.h"
#include "game/play/TopSectionElement.h"
#include "kzlib/core/kzManager.h"

class Cell;
class GMGame;
class Highlighter;
class Instructions;
class Level;
class RC;
class kzMenuItemSprite;

// How a hint highlights a cell or a line.
enum HLMode : std::int32_t {
    HL_ERROR = 0,   // red
    HL_HELPER = 1,  // green
    HL_ACTION = 2,  // blue: the cell to change
};

// Who asks for the hint: the hint button or the tutorial. The tutorial's kinds 2 and 3 have
// their own wrong-cell texts, and kind 2 does not point at doubled pieces.
enum HintType : std::int32_t {
    HINT_BUTTON = 0,
    HINT_TUTORIAL_1 = 1,
    HINT_TUTORIAL_2 = 2,
    HINT_TUTORIAL_3 = 3,
};

// The hint: what to tell the player next. The choice reads only the level and reports through
// three callbacks; the display turns them into glows on the board, a pulsing bar button and a
// text in the strip above the board (or, for the tutorial, in a popup). It is the strip's
// element of highest priority while a hint is shown.
class Hint : public kzManager, public TopSectionElement {
public:
    static constexpr int PRIORITY = 5;
    static constexpr const char* POPUP_NAME = "hint";
    // U+20C6 and U+20C5: the light and mark icons of the game's fonts.
    static constexpr unsigned LIGHT_ICON_CODE_POINT = 0x20C6;
    static constexpr unsigned MARK_ICON_CODE_POINT = 0x20C5;

    // (cell, mode, the type the player should set there or CT_NONE)
    using CellCallback = std::function<void(Coords, HLMode, CType)>;
    using RCCallback = std::function<void(RC&, HLMode)>;
    // (text key, valid only during the call; the line the text speaks of or null; a type or CT_NONE)
    using TextCallback = std::function<void(const char*, RC*, CType)>;

    // The cells holding a light, a block or '.' that the solution contradicts: wrong lights,
    // then wrong blocks, then wrong '.' cells, each in row order; at most n of them (n < 0: all).
    static std::vector<Cell*> GetErrorCells(Level* level, int n);

    Hint();
    ~Hint() override;

    // The game gives the level, the board and the input; the button may be null.
    void SetGame(GMGame* game, kzMenuItemSprite* button);
    // Shows a new hint (show true) or takes the current one away; whether a hint is displayed
    // afterwards. onClosed is called for popup hints once the player closes the popup.
    bool Show(bool show, HintType type, std::function<void()> onClosed);
    // The element's Show is another operation of the same name: both stay callable.
    using TopSectionElement::Show;
    // The hint button: toggles the hint; true when a hint was shown.
    bool Clicked();
    // Fills the hint tags of a localised text for that type and line kind, then its markup.
    static std::string LocReplace(std::string text, CType type, bool isRow);

    void Show(const std::string& previousName) override;
    void Hide(const std::string& nextName) override;
    float ComputeMaxViewportHeight(float, float) override { return 0; }
    void Layout(const engine::Rect& rect) override;
    bool WantsToBeDisplayed() override { return m_displayed; }
    int GetPriority() override { return PRIORITY; }

    bool IsDisplayed() const { return m_displayed; }
    GMGame* GetGame() const { return m_game; }
    Highlighter& GetHighlighter() { return *m_highlighter; }
    Instructions& GetInstructions() { return *m_instructions; }

protected:
    // The level's rays must be up to date: the badly-lit check reads the planets' arrival flags.
    // True when a hint was given.
    static bool _ShowHint(Level* level, const CellCallback& onCell, const RCCallback& onRC,
                          const TextCallback& onText, HintType type);
    // The next solver deduction, found with the placed pieces' rows and columns marked and shown
    // on the board as the player left it; its rule, or -1 when there is none.
    static int _HintAlgo(Level* level, const CellCallback& onCell, const RCCallback& onRC, const TextCallback& onText);

    void _ShowText(const char* textId, RC* rc, CType type, Instructions* box);
    void _ShowTextLoc(const std::string& text, Instructions* box);

private:
    void _Clear();
    void _OpenPopup(const char* textId, RC* rc, CType type, std::function<void()> onClosed);

    bool m_displayed = false;
    GMGame* m_game = nullptr;
    std::unique_ptr<Highlighter> m_highlighter;
    std::unique_ptr<Instructions> m_instructions;
    engine::Rect m_layoutRect{0, 0, 1, 1};
    kzMenuItemSprite* m_button = nullptr;
};
