#include "game/play/Hint.h"

#include "game/model/Cell.h"
#include "game/model/Level.h"
#include "game/model/RC.h"
#include "game/model/Solver.h"
#include "kzlib/core/kzLog.h"

namespace {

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
        if (rc.Count(CT_LIGHT) != 1 || rc.Count(CT_BLOCK) != 1) {
            continue;
        }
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
    for (Cell* placed : level.GetCells()) {
        for (CType piece : {CT_LIGHT, CT_BLOCK}) {
            if (placed->current != piece) {
                continue;
            }
            if (level.GetWidth() != level.GetHeight()) {
                kzLogError("invalid state");
            }
            for (Direction along : {DIR_LEFT, DIR_UP}) {
                for (Cell* cell : level.GetRC(*placed, along).cells) {
                    if (cell != placed && !cell->IsPlanet() && cell->current != CT_EMPTY) {
                        cell->Combine(Solver::MarkOf(piece));
                    }
                }
            }
        }
    }
}

}  // namespace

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

bool Hint::_ShowHint(Level* level, const CellCallback& onCell, const RCCallback& onRC, const TextCallback& onText,
                     HintType type) {
    if (level == nullptr) {
        kzLogError("no level for hint");
        return false;
    }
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

int Hint::_HintAlgo(Level* level, const CellCallback& onCell, const RCCallback& onRC, const TextCallback& onText) {
    if (level == nullptr) {
        kzLogError("no level for hint");
        return -1;
    }
    const std::vector<Cell*>& cells = level->GetCells();
    std::vector<CType> snapshot;
    snapshot.reserve(cells.size());
    for (const Cell* cell : cells) {
        snapshot.push_back(cell->current);
    }
    MarkAroundPlacedPieces(*level);
    const std::vector<SolveStep> steps = Solver(level).SolveOne(ANY_ALGO);
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->current = snapshot[i];
    }
    if (steps.empty()) {
        return -1;
    }

    const SolveStep& step = steps.front();
    std::vector<RC>& rcs = level->GetRCs();
    RC* lastLine = nullptr;
    for (const HelperItem& helper : step.helpers) {
        if (helper.kind == HelperItem::LINE) {
            const int index = helper.rcKind == 'R' ? helper.rcIndex : level->GetHeight() + helper.rcIndex;
            lastLine = &rcs[static_cast<size_t>(index)];
            onRC(*lastLine, HL_HELPER);
        } else if (helper.kind == HelperItem::CELL) {
            onCell(helper.coords, HL_HELPER, CT_NONE);
        }
    }
    onCell(step.coords, HL_ACTION, step.type);
    if (step.algo >= 0 && step.algo < SOLVE_ALGO_COUNT) {
        const SolverHintText& text = SOLVER_HINT_TEXTS[step.algo];
        onText(text.key, text.withLine ? lastLine : nullptr, text.type);
    } else {
        kzLogError("unsupported algo %d for hint", static_cast<int>(step.algo));
    }
    return step.algo;
}
