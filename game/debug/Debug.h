#pragma once

#include "game/model/SolveAlgo.h"
#include "kzlib/core/kzManager.h"

class Level;
class Pack;

// Marks levels 0 to count - 1 of the pack completed (all of them with count -1), each not yet
// completed one with a made-up time of 5 to 720 s and, unless noHints, 0 to 8 hints; levels
// already completed keep their statistics.
void DEBUG_CompletePack(Pack* pack, int count, bool noHints);

// The game's developer windows in the debug overlay: "MiscUI" (progression presets, the popup
// test mode) and "Level" (complete the level being played, solve one step).
class Debug : public kzManager {
public:
    // Hint kinds below it are error hints; from it on, kind - 9 is a solver rule.
    static constexpr int NON_SOLVE_ALGO_HINT = 9;

    // Puts the overlay over the game with the game's windows registered: the desktop's
    // developer switch. The manager lives for the rest of the run.
    static void OpenOverlay();

    void Install() override;
    void Update(float dt) override;

    // In the main menu's level list: every level of the open pack completed but the first one
    // left to play. In the level being played: every cell set to its solution (complete mode 1),
    // or all but the first light (0), then the board redrawn.
    void _PrepareEOLOrCompletePack();
    // One solver step of any rule applied to the level being played.
    void _SolveOneStep();
    // Puts a test level on the board that provokes a hint: an error hint for kinds below
    // NON_SOLVE_ALGO_HINT, otherwise the solver rule kind - NON_SOLVE_ALGO_HINT.
    void _PrepareHint(int kind);
    // Solves the level step by step until the hint search would use the rule.
    static void _SolveUntilStep(Level& level, SolveAlgo rule);

    int _completeMode = 0;

private:
    // The pack shown in the main menu's level list, else null.
    static Pack* _OpenPack();
    static void _CompleteOpenPackButOne(Pack* pack);
    void _MiscUI();
    void _LevelUI();
};
