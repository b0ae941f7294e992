/*
 * Runs the scripted levels by comparing the live board with its solution. Init picks the level's
 * rules and fills the instructions, Start then writes the known cells into the level, and Update
 * looks for a wrong light or block each frame. IsCellModifiable and PressedInvalidCell judge
 * single cells by the same rules. All of them read m_rules, a copy of one row of a static table,
 * in which an empty cell list means that there is nothing to teach. The strip methods only drive
 * the instructions, apart from m_hiddenOnce, which can keep the texts from coming back.
 */
#include "game/play/Tutorial.h"

#include <algorithm>

#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/widgets/Sprite.h"
#include "game/model/Cell.h"
#include "game/model/Level.h"
#include "game/play/FullGrid.h"
#include "game/play/GMGame.h"
#include "game/play/Highlighter.h"
#include "game/play/Input.h"
#include "game/play/Instructions.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzUIPopup.h"

namespace {

constexpr float PICTURE_SWAP_TIME = 1.0f;
constexpr int LEVEL_4 = 4;

InstructionsItem Text(const char* id) { return {Hint::LocReplace(kzLoc::GetText(id), CT_LIGHT, false), nullptr}; }

InstructionsItem Picture(const char* frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    return {"", sprite != nullptr ? static_cast<engine::Node*>(sprite) : kzScenix::Node(frame)};
}

bool Contains(const std::vector<Coords>& cells, const Coords& cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

// Until Init copies a row, priority 0 ranks this below the 1 and 3 used by the levels.
Tutorial::Tutorial() : m_instructions(std::make_unique<Instructions>()) { m_rules.priority = 0; }

// Defined here because the header only declares Instructions, and the unique_ptr needs the
// complete type to delete it.
Tutorial::~Tutorial() = default;

bool Tutorial::IsTutorialLevel(const std::string& packId, int level) { return packId == PACK_ID && level >= 0 && level < LEVELS; }

const Tutorial::LevelRules& Tutorial::Rules(int level) {
    // Rows are filled by position, so their order must match the fields of LevelRules: cells, hint
    // type, listed cells only, blue highlight, bar highlight, block popup, light popup, menu
    // state, priority. Five neighbouring values are bools, so a swap would still compile.
    static const LevelRules RULES[LEVELS] = {
        {{{1, 0}}, HINT_TUTORIAL_1, true, true, true, true, true, MENU_BUTTON_ONLY, 3},
        {{{1, 1}, {3, 0}}, HINT_TUTORIAL_1, false, false, true, true, true, MENU_BUTTON_ONLY, 3},
        {{{0, 1}, {1, 0}, {2, 3}, {3, 2}}, HINT_TUTORIAL_2, false, false, true, false, true, MENU_BUTTON_ONLY, 3},
        {{{1, 0}, {3, 1}, {2, 2}, {0, 3}}, HINT_TUTORIAL_3, false, false, true, false, false, MENU_BUTTON_ONLY, 3},
        {{{3, 0}, {0, 1}, {2, 1}, {1, 2}, {3, 2}, {0, 3}}, HINT_TUTORIAL_1, false, false, false, false, false,
         MENU_ALL_BUTTONS, 1},
    };
    // The field defaults stand for every level out of range: no cells, no restrictions, all menu
    // buttons.
    static const LevelRules OUTSIDE;
    return level >= 0 && level < LEVELS ? RULES[level] : OUTSIDE;
}

int Tutorial::GetInputActiveItems(const std::string& packId, int level) {
    if (!IsTutorialLevel(packId, level)) {
        return -1;
    }
    return level < 2 ? 1 : 2;
}

int Tutorial::GetInGameMenuState(const std::string& packId, int level) {
    return IsTutorialLevel(packId, level) ? Rules(level).menuState : MENU_ALL_BUTTONS;
}

const std::vector<Coords>& Tutorial::CellsToSet(int level) { return Rules(level).cellsToSet; }

engine::Node* Tutorial::_AnimatedTutoLightNode() {
    engine::Node* node = kzScenix::Node("node");
    // The box fades its items by their own opacity: the two pictures must follow it.
    node->setCascadeOpacityEnabled(true);
    engine::Sprite* light = engine::Sprite::createWithSpriteFrameName("tuto_lightnok.png");
    engine::Sprite* block = engine::Sprite::createWithSpriteFrameName("tuto_block.png");
    // With either picture missing the item becomes an empty node, so callers still get something
    // to put in the list.
    if (light == nullptr || block == nullptr) {
        return node;
    }
    node->setContentSize(light->getContentSize());
    kzScenix::PlaceAtCenter(node, light);
    kzScenix::PlaceAtCenter(node, block);
    // The block first, then the light, each for a second.
    block->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Show::create(), engine::DelayTime::create(PICTURE_SWAP_TIME), engine::Hide::create(),
        engine::DelayTime::create(PICTURE_SWAP_TIME))));
    light->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::Hide::create(), engine::DelayTime::create(PICTURE_SWAP_TIME), engine::Show::create(),
        engine::DelayTime::create(PICTURE_SWAP_TIME))));
    return node;
}

std::vector<InstructionsItem> Tutorial::_Items(int level) {
    switch (level) {
        case 0:
            return {Text("welcome"), Text("tuto1.1"), Picture("tuto_lightok.png"), Text("tuto1.2"), Text("tuto1.3"),
                    Text("tuto1.4")};
        case 1:
            return {Text("tuto2.1"), Text("tuto2.2"), Text("tuto3.1.1"), Picture("tuto_lightok.png"),
                    Picture("tuto_lightnok.png"), Text("tuto2.3")};
        case 2:
            return {Text("tuto3.1"), {"", _AnimatedTutoLightNode()}, Text("tuto3.2"), Text("tuto3.3")};
        case 3:
            return {Text("tuto4.1"), Text("tuto4.2")};
        case LEVEL_4:
            return {Text("tutogood"), Text("tutoallrules")};
        default:
            return {};
    }
}

void Tutorial::CreateHowToPlayItems(std::vector<InstructionsItem>& items) {
    // Items are appended to whatever the caller's list already holds, and the texts are used as
    // localised, without the replacement that Text() applies.
    for (const char* id : {"tuto1.1"}) {
        items.push_back({kzLoc::GetText(id), nullptr});
    }
    items.push_back(Picture("tuto_lightok.png"));
    for (const char* id : {"tuto1.2", "tuto2.1", "tuto3.1.1", "tuto3.1"}) {
        items.push_back({kzLoc::GetText(id), nullptr});
    }
    items.push_back({"", _AnimatedTutoLightNode()});
    items.push_back({kzLoc::GetText("tuto4.1"), nullptr});
}

kzUIPopup* Tutorial::TapInvalidPopup(const std::string& text) {
    // _OpenInvalidPopup searches for an open popup by this same name, so the two must stay in step
    // or the popups would pile up.
    kzUIPopup* popup = kzUIPopup::Create(INVALID_POPUP_NAME);
    popup->params.text = text;
    popup->params.buttons = kzUIPopupButtons::OkNoUIMessage;
    popup->params.position = 0;
    popup->params.fullscreenBg = false;
    popup->params.tapOutsideCloses = true;
    popup->params.backCloses = true;
    return popup;
}

void Tutorial::Install() {
    kzManager::Install();
    // The game is reached only through the parent. When the cast fails m_game stays null, and the
    // methods that need the game return early or treat the cell as free.
    m_game = dynamic_cast<GMGame*>(GetParent());
    if (m_game == nullptr) {
        kzLogError("must have a gmgame");
    }
}

void Tutorial::Init(const std::string& packId, int level) {
    m_instructions->Clear();
    // The previous level's rules are dropped before the early return below, otherwise an ordinary
    // level would inherit its locked cells and popups.
    m_rules = Rules(-1);
    // This does not depend on the level, so a refused planet cell is explained outside the
    // tutorial too.
    m_planetPopup = true;
    m_hiddenOnce = false;
    m_running = false;
    if (!IsTutorialLevel(packId, level)) {
        return;
    }
    m_rules = Rules(level);
    std::vector<InstructionsItem> items = _Items(level);
    m_instructions->SetItems(items);
}

void Tutorial::Start(Level* level, Input& input) {
    // Every attempt shows the level's texts again, a restart too: hidden before it, they count
    // as never hidden.
    m_hiddenOnce = false;
    m_running = !m_rules.cellsToSet.empty();
    if (level == nullptr || m_rules.cellsToSet.empty()) {
        return;
    }
    for (Cell* cell : level->GetCells()) {
        const bool toSet = Contains(m_rules.cellsToSet, cell->GetCoords());
        // Cells whose solution is empty are left unknown as well, so the board gives away only its
        // other contents. On level 0 the cell (1, 0) becomes unknown, while a light elsewhere is
        // filled in.
        cell->current = toSet || cell->solution == CT_EMPTY ? CT_UNKNOWN : cell->solution;
    }
    input.LevelChanged(level);
}

void Tutorial::Stop() {
    // The rules stay in force until the next Init. Start does not reload the items cleared here,
    // so showing the texts again takes an Init first.
    m_running = false;
    m_instructions->Clear();
}

bool Tutorial::IsCellModifiable(const Coords& coords) const {
    if (m_rules.onlyListedCells && !Contains(m_rules.cellsToSet, coords)) {
        return false;
    }
    const Cell* cell = m_game != nullptr && m_game->GetLevel() != nullptr ? m_game->GetLevel()->GetCell(coords) : nullptr;
    // A cell that does not hold its solution can be changed, whether it is still unknown or wrong.
    if (cell == nullptr || cell->current != cell->solution) {
        return true;
    }
    // From here the cell is right, and only a pre-filled light or block is locked. On level 1 a
    // given light at (0, 0) is refused, while (1, 1) stays open even once it is correct.
    const bool given = !m_rules.cellsToSet.empty() && !Contains(m_rules.cellsToSet, coords);
    return !(given && (cell->solution == CT_BLOCK || cell->solution == CT_LIGHT));
}

void Tutorial::_OpenInvalidPopup(const std::string& text) {
    // A finger that stays on the cell asks again each frame: one explanation at a time.
    if (kzUIPopup::FindOpenedPopupByName(INVALID_POPUP_NAME) != nullptr) {
        return;
    }
    TapInvalidPopup(text)->Open();
}

void Tutorial::PressedInvalidCell(const Coords& coords, CType type) {
    const Cell* cell = m_game != nullptr && m_game->GetLevel() != nullptr ? m_game->GetLevel()->GetCell(coords) : nullptr;
    if (cell == nullptr) {
        return;
    }
    // The explanations thin out as the levels advance: blocks and lights on levels 0 and 1, lights
    // alone on level 2, neither on 3 and 4.
    if (cell->solution == CT_BLOCK && m_rules.blockPopup) {
        _OpenInvalidPopup(kzLoc::GetText("tutoinvalidblock"));
    } else if (cell->solution == CT_LIGHT && m_rules.lightPopup) {
        _OpenInvalidPopup(kzLoc::GetText("tutoinvalidlight"));
    }
    if (m_planetPopup && Cell::IsPlanet(cell->solution)) {
        _OpenInvalidPopup(std::string(kzLoc::GetText("tutoinvalidplanet")) + "\n" + kzLoc::GetText("tuto1.1"));
    }
    _HighlightCellsToSetAndInputBar(type);
}

void Tutorial::_HighlightCellsToSetAndInputBar(CType type) {
    if (m_game == nullptr || m_game->GetLevel() == nullptr) {
        return;
    }
    // The mode's own glows: the hint's (a wrong piece's red line) stay while it is explained.
    Highlighter& highlighter = m_game->GetHighlighter();
    highlighter.Stop();
    CType remembered = CT_NONE;
    // Each cell still to be solved overwrites remembered, so the last one in teaching order
    // decides what the input bar highlights. On level 2, if a light was being placed and the last
    // unsolved cell needs a block, the bar points at the block.
    for (const Coords& coords : m_rules.cellsToSet) {
        const Cell* cell = m_game->GetLevel()->GetCell(coords);
        if (cell == nullptr || cell->current == cell->solution) {
            continue;
        }
        if (cell->solution == type && m_rules.blueHighlight) {
            highlighter.HighlightCell(m_game->GetGrid(), coords, HL_ACTION);
            remembered = type;
        } else {
            remembered = cell->solution;
        }
    }
    if (remembered != type && m_rules.inputBarHighlight) {
        m_game->GetInput().Highlight(remembered);
    }
}

void Tutorial::Update(float) {
    // While a hint is displayed nothing is checked, so the wrong piece it explains is not reported
    // again on the next frame.
    if (m_rules.cellsToSet.empty() || m_game == nullptr || m_game->GetLevel() == nullptr ||
        m_game->GetHint().IsDisplayed()) {
        return;
    }
    for (Cell* cell : m_game->GetLevel()->GetCells()) {
        // Only lights and blocks count as mistakes; a wrong empty mark is left alone.
        if ((cell->current == CT_LIGHT || cell->current == CT_BLOCK) && cell->current != cell->solution) {
            const Coords coords = cell->GetCoords();
            // Both values are copied first because _TakeBack may reset the cell before the
            // highlight below needs the wrong type.
            const CType wrong = cell->current;
            // The callback keeps coordinates rather than the cell pointer, since it can run later,
            // when the level may have changed; _TakeBack looks the cell up again.
            const bool shown = m_game->GetHint().Show(true, m_rules.hintType, [this, coords] { _TakeBack(coords); });
            if (!shown) {
                // No hint to show means no popup whose closing would take the piece back: it
                // goes now, or it would be handled again every frame.
                _TakeBack(coords);
            }
            // The hint explains the piece; the notices about given pieces would speak of one
            // that is not there.
            _HighlightCellsToSetAndInputBar(wrong);
            // One mistake is handled per frame; another one waits until the hint is gone.
            return;
        }
    }
}

void Tutorial::_TakeBack(const Coords& coords) {
    if (m_game == nullptr || m_game->GetLevel() == nullptr) {
        return;
    }
    // The model changes first, then the grid and the input are told, so both read the cell as
    // unknown.
    if (Cell* cell = m_game->GetLevel()->GetCell(coords)) {
        cell->current = CT_UNKNOWN;
    }
    if (m_game->GetGrid() != nullptr) {
        m_game->GetGrid()->LevelChanged(false);
    }
    m_game->GetInput().LevelChanged(m_game->GetLevel());
}

void Tutorial::Show(const std::string& previousName) {
    // An empty name means the strip was blank, and the texts then wait SHOW_DELAY; when taking
    // over from another element they start at once.
    if (previousName.empty()) {
        m_instructions->Activate(SHOW_DELAY, false);
    } else {
        m_instructions->Activate(0, true);
    }
}

void Tutorial::Hide(const std::string&) {
    m_hiddenOnce = true;
    m_instructions->DeActivate(0, true);
}

float Tutorial::ComputeMaxViewportHeight(float width, float maxHeight) {
    // This really lays the items out in a trial rectangle at the origin, so a Layout with the true
    // rectangle has to follow.
    return m_instructions->Layout(engine::Rect(0, 0, width, maxHeight));
}

void Tutorial::Layout(const engine::Rect& rect) {
    m_layoutRect = rect;
    m_instructions->Layout(rect);
}

bool Tutorial::WantsToBeDisplayed() {
    // Only level 4 has priority 1. Once a suggestion of priority 2 has pushed its texts aside they
    // stay away until Start clears the flag, while the texts of the other levels return.
    if (m_rules.priority == 1 && m_hiddenOnce) {
        return false;
    }
    return m_instructions->HasItems();
}
