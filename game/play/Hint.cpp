/*
 * Picks one thing to tell the player, a mistake if there is one and otherwise the solver's next
 * step, and shows it as glows with a text in the strip or a popup. _ShowHint and _HintAlgo choose
 * and report only through callbacks; Show supplies the ones that drive the highlighter, the input
 * bar and the text. _Clear undoes the glows, the input bar highlight and the button state
 * together, on a second click, on Show with false or when the popup closes. SetGame has to come
 * before Show can find a level.
 */
#include "game/play/Hint.h"

#include "game/model/Cell.h"
#include "game/model/Level.h"
#include "game/model/RC.h"
#include "game/model/Solver.h"
#include "game/play/FullGrid.h"
#include "game/play/GMGame.h"
#include "game/play/Highlighter.h"
#include "game/play/Instructions.h"
#include "kzlib/core/kzGenerics.h"
#include "kzlib/core/kzLog.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzMenuItemSprite.h"
#include "kzlib/ui/kzUIPopup.h"

namespace {

// The step's rule number is the index into the table, so its rows must keep the order of the
// rules. The type picks the words and icons in LocReplace, where CT_NONE gets the light ones.
struct SolverHintText {
    const char* key;
    bool withLine;  // the text speaks of the step's last row or column helper
    CType type;
};

// By rule number.
constexpr SolverHintText SOLVER_HINT_TEXTS[SOLVE_ALGO_COUNT] = {
    {"hint_oneremainingspot", true, CT_LIGHT},
    {"hint_oneremainingspot", true, CT_BLOCK},
    {"hint_alreadyinrc", true, CT_LIGHT},
    {"hint_alreadyinrc", true, CT_BLOCK},
    {"hint_nolightdarkside", false, CT_NONE},
    {"hint_noblocklitside", false, CT_NONE},
    {"hint_blockbetweenlightanddark", false, CT_NONE},
    {"hint_lightbetweenwallandlit", false, CT_NONE},
    {"hint_lightbetweenwallandlit", false, CT_NONE},
    {"hint_nolightallpossibleblockpos", false, CT_NONE},
    {"hint_noblockallpossiblelightpos", false, CT_NONE},
    {"hint_nolightcantlightlitside", false, CT_NONE},
    {"hint_noblockifcantprotect", false, CT_NONE},
    {"hint_nolightbetweentwodarksides", true, CT_NONE},
    {"hint_noblockbetweentwolitsides", true, CT_NONE},
    {"hint_nolightbecausespotstaken", true, CT_NONE},
    {"hint_noblockbecausespotstaken", true, CT_NONE},
};

// Lights are counted first, so a line with two of both is reported for its lights. The piece is
// left untouched when no line is found.
RC* DoubledLine(Level& level, CType& piece) {
    for (RC& rc : level.GetRCs()) {
        if (rc.Count(CT_LIGHT) >= 2) {
            piece = CT_LIGHT;
            return &rc;
        }
        if (rc.Count(CT_BLOCK) >= 2) {
            piece = CT_BLOCK;
            return &rc;
        }
    }
    return nullptr;
}

// The first complete line (one light, one block) with a planet whose side along the line is
// wrong; error is that side's GetError code.
RC* BadlyLitLine(Level& level, Cell*& planet, int& error) {
    for (RC& rc : level.GetRCs()) {
        // An incomplete line is passed over, since the piece still to come can change what its
        // planets receive.
        if (rc.Count(CT_LIGHT) != 1 || rc.Count(CT_BLOCK) != 1) {
            continue;
        }
        // Only the two sides along the line are judged; a planet's other two sides belong to the
        // crossing line.
        const Direction first = rc.IsRow() ? DIR_LEFT : DIR_DOWN;
        const Direction second = rc.IsRow() ? DIR_RIGHT : DIR_UP;
        for (Cell* cell : rc.cells) {
            if (!cell->IsPlanet()) {
                continue;
            }
            for (Direction d : {first, second}) {
                const int code = cell->GetError(d);
                if (code != 0) {
                    planet = cell;
                    error = code;
                    return &rc;
                }
            }
        }
    }
    return nullptr;
}

// Finds a mark that rules out the very piece the solution has there. A wrong CT_EMPTY is not
// looked for, because GetErrorCells already reports it.
Cell* WrongMark(Level& level) {
    for (Cell* cell : level.GetCells()) {
        if ((cell->current == CT_NOT_BLOCK && cell->solution == CT_BLOCK) ||
            (cell->current == CT_NOT_LIGHT && cell->solution == CT_LIGHT)) {
            return cell;
        }
    }
    return nullptr;
}

// The placed pieces exclude their kind from their rows and columns, as the solver's first
// exclusion rules would conclude one line at a time.
void MarkAroundPlacedPieces(Level& level) {
    // Writes into the level itself, so the caller has to save and restore the cells.
    for (Cell* placed : level.GetCells()) {
        for (CType piece : {CT_LIGHT, CT_BLOCK}) {
            if (placed->current != piece) {
                continue;
            }
            if (level.GetWidth() != level.GetHeight()) {
                kzLogError("invalid state");
            }
            // One direction for the row and one for the column: a light at (1, 2) marks row 2 and
            // column 1.
            for (Direction along : {DIR_LEFT, DIR_UP}) {
                for (Cell* cell : level.GetRC(*placed, along).cells) {
                    // CT_EMPTY already rules out both pieces and has nothing to gain from another
                    // mark.
                    if (cell != placed && !cell->IsPlanet() && cell->current != CT_EMPTY) {
                        cell->Combine(Solver::MarkOf(piece));
                    }
                }
            }
        }
    }
}

}  // namespace

// Wrong lights come first, then wrong blocks, then wrong empties, so a limit of 1 prefers a
// misplaced piece. A negative n means no limit and 0 gives an empty list. Single marks such as
// CT_NOT_LIGHT are not examined.
std::vector<Cell*> Hint::GetErrorCells(Level* level, int n) {
    std::vector<Cell*> errors;
    if (level == nullptr) {
        kzLogError("no level for errors");
        return errors;
    }
    for (CType type : {CT_LIGHT, CT_BLOCK, CT_EMPTY}) {
        for (Cell* cell : level->GetCells()) {
            if (n >= 0 && static_cast<int>(errors.size()) >= n) {
                return errors;
            }
            if (cell->current == type && cell->solution != type) {
                errors.push_back(cell);
            }
        }
    }
    return errors;
}

// The order of the checks matters. Broken lines come first, as the player can see them without the
// solution, then cells that differ from the solution. The solver is last because it reasons from
// the board as it stands, and a wrong piece or mark would mislead it. The first check that finds
// something ends the search.
bool Hint::_ShowHint(Level* level, const CellCallback& onCell, const RCCallback& onRC, const TextCallback& onText,
                     HintType type) {
    if (level == nullptr) {
        kzLogError("no level for hint");
        return false;
    }
    // In this tutorial a doubled line is not reported as such and can reach the wrong-cell check
    // below, which has its own text for it.
    if (type != HINT_TUTORIAL_2) {
        CType piece = CT_NONE;
        if (RC* line = DoubledLine(*level, piece)) {
            onRC(*line, HL_ERROR);
            onText("hint_rcerror", line, piece);
            return true;
        }
    }
    Cell* planet = nullptr;
    int error = 0;
    if (RC* line = BadlyLitLine(*level, planet, error)) {
        onRC(*line, HL_ERROR);
        // Code 2 selects the text for a side that should be lit; the other codes get the opposite
        // one.
        onText(error == 2 ? "hint_badlylitplanet_should" : "hint_badlylitplanet_shouldnot", line, CT_NONE);
        onCell(planet->GetCoords(), HL_ERROR, CT_NONE);
        return true;
    }
    const std::vector<Cell*> wrong = GetErrorCells(level, 1);
    if (!wrong.empty()) {
        onCell(wrong[0]->GetCoords(), HL_ERROR, CT_NONE);
        const char* key = type == HINT_TUTORIAL_3 ? "tuto4error" : type == HINT_TUTORIAL_2 ? "tuto3.2" : "hint_cellerror";
        onText(key, nullptr, CT_NONE);
        return true;
    }
    if (Cell* mark = WrongMark(*level)) {
        onCell(mark->GetCoords(), HL_ERROR, CT_NONE);
        onText("hint_cellerror", nullptr, CT_NONE);
        return true;
    }
    return _HintAlgo(level, onCell, onRC, onText) >= 0;
}

// Returns the number of the rule behind the hint, or -1 when the solver finds no step. Since 0 is
// a valid rule, callers must test for >= 0.
int Hint::_HintAlgo(Level* level, const CellCallback& onCell, const RCCallback& onRC, const TextCallback& onText) {
    if (level == nullptr) {
        kzLogError("no level for hint");
        return -1;
    }
    const std::vector<Cell*>& cells = level->GetCells();
    // Only the current types are saved, matched to the cells by position in the list.
    std::vector<CType> snapshot;
    snapshot.reserve(cells.size());
    for (const Cell* cell : cells) {
        snapshot.push_back(cell->current);
    }
    // Fills in the marks that follow directly from placed pieces, so the step found goes beyond
    // them even if the player has not entered them.
    MarkAroundPlacedPieces(*level);
    const std::vector<SolveStep> steps = Solver(level).SolveOne(ANY_ALGO);
    // The restore comes before the empty check and before the callbacks, so every way out leaves
    // the player's cells as they were.
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->current = snapshot[i];
    }
    if (steps.empty()) {
        return -1;
    }

    const SolveStep& step = steps.front();
    std::vector<RC>& rcs = level->GetRCs();
    // Keeps the last line among the helpers, the one the text names as row or column; it stays
    // null when the step has none.
    RC* lastLine = nullptr;
    for (const HelperItem& helper : step.helpers) {
        if (helper.kind == HelperItem::LINE) {
            // The list holds all rows first and then the columns: on a board 6 cells high, column
            // 2 is at index 8.
            const int index = helper.rcKind == 'R' ? helper.rcIndex : level->GetHeight() + helper.rcIndex;
            lastLine = &rcs[static_cast<size_t>(index)];
            onRC(*lastLine, HL_HELPER);
        } else if (helper.kind == HelperItem::CELL) {
            onCell(helper.coords, HL_HELPER, CT_NONE);
        }
    }
    // Passing the step's type makes Show light up that piece in the input bar and reveal its marks
    // if they were hidden.
    onCell(step.coords, HL_ACTION, step.type);
    if (step.algo >= 0 && step.algo < SOLVE_ALGO_COUNT) {
        const SolverHintText& text = SOLVER_HINT_TEXTS[step.algo];
        onText(text.key, text.withLine ? lastLine : nullptr, text.type);
    } else {
        kzLogError("unsupported algo %d for hint", static_cast<int>(step.algo));
    }
    return step.algo;
}

Hint::Hint() : m_highlighter(std::make_unique<Highlighter>()), m_instructions(std::make_unique<Instructions>()) {}

Hint::~Hint() = default;

// Keeps plain pointers without taking ownership. Either may be null; the uses of the button are
// guarded for that.
void Hint::SetGame(GMGame* game, kzMenuItemSprite* button) {
    m_game = game;
    m_button = button;
}

// Leaves the text in the strip alone; popup hints empty it on their own. It is harmless when
// nothing is displayed.
void Hint::_Clear() {
    m_highlighter->Stop();
    if (m_game != nullptr) {
        m_game->GetInput().Highlight(CT_NONE);
    }
    m_displayed = false;
    if (m_button != nullptr) {
        m_button->SetForceSelected(false);
    }
}

// Returns whether a hint is now displayed. The onClosed callback serves popup hints only and runs
// when the popup closes, so it is not called for HINT_BUTTON or when no hint was found; callers
// waiting for it should check the result.
bool Hint::Show(bool show, HintType type, std::function<void()> onClosed) {
    if (!show) {
        if (m_displayed) {
            _Clear();
        }
        return false;
    }
    // Earlier glows go first, because the highlighter adds new ones to those it has.
    _Clear();
    if (m_game == nullptr) {
        return false;
    }
    if (type != HINT_BUTTON) {
        // A popup hint also takes the strip: no earlier button hint's text may show there.
        m_instructions->Clear();
    }
    const TextCallback onText = [this, type, onClosed](const char* textId, RC* rc, CType piece) {
        if (type == HINT_BUTTON) {
            _ShowText(textId, rc, piece, nullptr);
        } else {
            _OpenPopup(textId, rc, piece, onClosed);
        }
    };
    // CT_NONE means that only the glow is wanted, as for errors and helper cells.
    const CellCallback onCell = [this](Coords coords, HLMode mode, CType piece) {
        m_highlighter->HighlightCell(m_game->GetGrid(), coords, mode);
        if (piece != CT_NONE) {
            m_game->GetInput().Highlight(piece);
            if ((piece == CT_NOT_LIGHT || piece == CT_NOT_BLOCK) && m_game->GetGrid() != nullptr) {
                // The marks the hint speaks of must be visible.
                m_game->GetGrid()->SetRemoveIndicators(piece, false);
            }
        }
    };
    const RCCallback onRC = [this](RC& rc, HLMode mode) { m_highlighter->HighlightRC(m_game->GetGrid(), rc, mode); };
    m_displayed = _ShowHint(m_game->GetLevel(), onCell, onRC, onText, type);
    if (m_button != nullptr) {
        m_button->SetForceSelected(m_displayed);
    }
    return m_displayed;
}

void Hint::_OpenPopup(const char* textId, RC* rc, CType type, std::function<void()> onClosed) {
    // The strip shows this hint while the popup is open: not the text of an earlier one.
    m_instructions->Clear();
    std::string text = kzLoc::GetText(textId);
    // Compared as strings, since comparing the pointers would not compare the text. This one hint
    // joins two texts into a single popup.
    if (std::string(textId) == "tuto3.2") {
        text += "\n";
        text += kzLoc::GetText("tuto3.3");
    }
    kzUIPopup* popup = kzUIPopup::Create(POPUP_NAME);
    popup->params.text = LocReplace(text, type, rc != nullptr && rc->IsRow());
    popup->params.buttons = kzUIPopupButtons::OkNoUIMessage;
    popup->params.position = 0;
    popup->params.fullscreenBg = false;
    popup->params.buttonLayer = 1;
    popup->params.hideLowerPopups = true;
    popup->params.tapOutsideCloses = true;
    popup->params.backCloses = true;
    // Clearing comes before onClosed: a callback that shows the next hint would otherwise see its
    // glows wiped at once. The popup calls back into this object, which must still exist when it
    // closes.
    popup->params.onClose = [this, onClosed = std::move(onClosed)] {
        _Clear();
        if (onClosed) {
            onClosed();
        }
    };
    popup->Open();
}

// Works as a toggle and returns whether a hint is displayed afterwards.
bool Hint::Clicked() {
    if (m_displayed) {
        _Clear();
        return false;
    }
    return Show(true, HINT_BUTTON, nullptr);
}

// Without a line the text gets the column wording, which matters only if it contains the row or
// column tag.
void Hint::_ShowText(const char* textId, RC* rc, CType type, Instructions* box) {
    _ShowTextLoc(LocReplace(kzLoc::GetText(textId), type, rc != nullptr && rc->IsRow()), box);
}

// A null box means the hint's own strip. The text is laid out in the rectangle last given to
// Layout, and it becomes item 0, the one that Show and Hide switch on and off.
void Hint::_ShowTextLoc(const std::string& text, Instructions* box) {
    Instructions* target = box != nullptr ? box : m_instructions.get();
    target->Clear();
    std::vector<InstructionsItem> items{{text, nullptr}};
    target->SetItems(items);
    target->Layout(m_layoutRect);
}

// Fills the tags of a translated text. For CT_BLOCK in a row, <thelightblock> becomes the word for
// a block, <rowcol> the word for a row and <iconnolightblock> the tag <iconnoblock>. ParseLoc runs
// last, so that it also sees icon tags put in here.
std::string Hint::LocReplace(std::string text, CType type, bool isRow) {
    const auto replace = [&text](const std::string& tag, const std::string& with) { text = kzGenerics::Replace(text, tag, with); };
    // Any type but CT_LIGHT gets the block wording here, while the words below fall back to light.
    replace("<twolightblock>", kzLoc::GetText(type == CT_LIGHT ? "two_lights" : "two_blocks"));
    const char* word = "light";
    const char* icon = "<iconlight>";
    const char* noIcon = "<iconnolight>";
    switch (type) {
        // A mark has no opposite icon, so for the three mark types both icon tags get the same
        // picture.
        case CT_EMPTY: word = "indicator", icon = "<iconnone>", noIcon = "<iconnone>"; break;
        case CT_BLOCK: word = "block", icon = "<iconblock>", noIcon = "<iconnoblock>"; break;
        case CT_NOT_BLOCK: word = "indicator", icon = "<iconnoblock>", noIcon = "<iconnoblock>"; break;
        case CT_NOT_LIGHT: word = "indicator", icon = "<iconnolight>", noIcon = "<iconnolight>"; break;
        default: break;
    }
    const kzGraphics* graphics = kzGraphics::Get();
    // Landscape is assumed while there is no graphics object.
    const bool landscape = graphics == nullptr || graphics->orientation == kzGraphics::LANDSCAPE;
    text = kzGenerics::RemoveTags(text, "horiz", landscape);
    text = kzGenerics::RemoveTags(text, "vert", !landscape);
    text = kzGenerics::RemoveTags(text, "mobile", true);
    text = kzGenerics::RemoveTags(text, "pc", false);
    replace("<thelightblock>", kzLoc::GetText(word));
    replace("<rowcol>", kzLoc::GetText(isRow ? "hint_row" : "hint_column"));
    replace("<iconlightblock>", icon);
    replace("<iconnolightblock>", noIcon);
    replace("<iconindicator>", kzLoc::HexCodePointToUTF8(type == CT_LIGHT ? LIGHT_ICON_CODE_POINT : MARK_ICON_CODE_POINT));
    return kzLoc::ParseLoc(text);
}

// Without a text there is no item 0 to activate, hence the test here and in Hide.
void Hint::Show(const std::string&) {
    if (m_instructions->HasItems()) {
        m_instructions->Activate(0, true);
    }
}

void Hint::Hide(const std::string&) {
    if (m_instructions->HasItems()) {
        m_instructions->DeActivate(0, true);
    }
}

// The rectangle is kept because texts set later are laid out in it too.
void Hint::Layout(const engine::Rect& rect) {
    m_layoutRect = rect;
    m_instructions->Layout(rect);
}
