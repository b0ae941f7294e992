#pragma once

#include <string>

#include "engine/core/RefPtr.h"
#include "engine/core/Vec2.h"
#include "game/play/GMGame.h"
#include "game/progress/SaveData.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzButtonLayerSelector.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzInput.h"
#include "kzlib/ui/kzSwipes.h"
#include "kzlib/ui/kzUI.h"
#include "tests/game/progress/ProgressFiles.h"
#include "tests/support/HeadlessDirector.h"

namespace playtest {

// The play screen on a headless engine: the game's art, English texts and fonts, the UI
// managers, a pack registry of the test's own packs and a save, stepped as the application
// steps them (the engine's actions, then the managers, then the mode).
class PlayScreen {
public:
    static constexpr float DT = testsupport::HeadlessDirector::kFrameDt;

    // classicPacks: the lines of a classic pack file.
    explicit PlayScreen(const std::string& classicPacks, float width = 800, float height = 600);
    ~PlayScreen();
    PlayScreen(const PlayScreen&) = delete;
    PlayScreen& operator=(const PlayScreen&) = delete;

    // Puts a new in-game mode on the scene for that level and plays until the board takes input.
    GMGame& Start(const std::string& packId, int level);
    // The same, up to the first frame of play: the level's start animation has just begun.
    GMGame& Begin(const std::string& packId, int level);
    void Frames(int count = 1);
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / DT) + 1); }

    // Touches on the board, by cell; the finger lifts after a frame.
    engine::Vec2 CellPoint(int x, int y) const;
    void Tap(int x, int y, int source = 0);
    // A stroke along the cells in order, one frame at each.
    void Drag(const std::vector<Coords>& cells, int source = 0);
    void Press(int x, int y, int source = 0);
    void MoveTo(int x, int y);
    void Release();
    // A UI message as the application routes it: the UI manager first (popups closed by
    // their buttons or by the back key), then the mode; true when someone handled it.
    bool Send(const std::string& message);
    // The current types, rows separated by spaces.
    std::string Board() const;
    void SetBoard(const std::string& rows);

    GMGame& Game() const { return *m_game; }

    // The lines of the game's own classic pack file.
    static std::string GameClassicPacks();

    testsupport::HeadlessDirector headless;
    progresstest::ProgressFolder folder;
    kzLoc loc;
    kzUI ui;
    kzButtonLayerSelector selector;
    kzGraphics graphics;
    kzInput input;
    kzSwipes swipes;
    progresstest::TestPacks packs;
    SaveData save;

private:
    void _RemoveGame();

    GMGame* m_game = nullptr;
    int m_touchId = 0;
    engine::Vec2 m_touchPoint;
};

}  // namespace playtest
