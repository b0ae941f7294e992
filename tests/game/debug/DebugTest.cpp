// The game's debug panels and the popup test mode on the running game, headless on the null
// renderer over the built asset tree.
#include "game/debug/Debug.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "engine/host/AnalyticsHost.h"
#include "engine/host/GameAnalyticsHost.h"
#include "engine/platform/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "game/app/ORV.h"
#include "game/debug/SaveDataWindow.h"
#include "game/debug/TestkzUIPopup.h"
#include "game/menu/GMMainMenu.h"
#include "game/menu/RateUs.h"
#include "game/model/Level.h"
#include "game/model/Solver.h"
#include "game/play/GMGame.h"
#include "game/play/ZoomPopup.h"
#include "game/progress/LevelStats.h"
#include "game/progress/Pack.h"
#include "game/progress/PackSave.h"
#include "game/progress/Packs.h"
#include "game/progress/SaveData.h"
#include "kzlib/core/kzTest.h"
#include "kzlib/debug/kzDebug.h"
#include "kzlib/services/kzAnalytics.h"
#include "kzlib/ui/kzUIPopup.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/WritableFolder.h"

namespace {

// Upper bound on one wait, so a condition that never comes true fails its test instead of hanging
// the run.
constexpr int MAX_FRAMES = 2000;

// Boots the whole game anew for each test and leaves it playing a level. The engine and game
// singletons outlive a test, so SetUp resets those it depends on and TearDown puts the file search
// state back.
class DebugTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        // Read before anything below changes them, because TearDown restores exactly these values.
        m_previousRoot = files.getResourceRoot();
        m_previousPaths = files.getSearchPaths();
        engine::AnalyticsHost::instance().clear();
        engine::GameAnalyticsHost::instance().clear();
        kzAnalytics::PROPERTIES.clear();
        kzGame::_googleplay_instant.Set(false);
        kzTest::TestMode = true;
        m_headless = std::make_unique<testsupport::HeadlessDirector>(1280, 720, false);
        files.setResourceRoot(KZ_ASSET_ROOT);
        files.setSearchPaths({});
        // This static keeps its value between tests, so a screen chosen by an earlier one would
        // otherwise decide where this boot lands.
        GMMainMenu::_entry_screen = GMMainMenu::SCREEN_NONE;
        m_game = std::make_unique<ORV>(nullptr);
        ASSERT_TRUE(m_game->onLaunchFinished());
        // Test bodies dereference GMGame::Get() without a check and rely on this wait. A fatal
        // failure here makes GoogleTest skip the body, while TearDown still runs.
        ASSERT_TRUE(RunUntil([] { return GMGame::Get() != nullptr && GMGame::Get()->GetState() == GMGame::GS_PLAYING; }));
    }
    void TearDown() override {
        // The game goes first, while the director it was started under still exists.
        m_game.reset();
        m_headless.reset();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setResourceRoot(m_previousRoot);
        files.setSearchPaths(m_previousPaths);
        kzAnalytics::PROPERTIES.clear();
        kzTest::TestMode = false;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Pending texture loads finish before the frame runs, so what a frame shows doesn't
            // depend on how fast the disk or the loader thread is.
            engine::TextureCache::getInstance().waitForAsyncLoads();
            m_headless->runFrames(1);
        }
    }
    // The condition is tested before each frame, so one that already holds costs no frames. It is
    // evaluated again for the return value, so it must give the same answer when asked twice in a
    // row.
    bool RunUntil(const std::function<bool()>& condition) {
        for (int i = 0; i < MAX_FRAMES && !condition(); ++i) {
            Frames(1);
        }
        return condition();
    }
    static int Completed(Pack* pack) {
        int count = 0;
        for (int i = 0; i < pack->GetNbLevels(); ++i) {
            count += SaveData::Main->GetPackSave(pack)->IsLevelCompleted(i) ? 1 : 0;
        }
        return count;
    }

    testsupport::WritableFolder m_folder;
    std::unique_ptr<testsupport::HeadlessDirector> m_headless;
    std::unique_ptr<ORV> m_game;
    std::string m_previousRoot;
    std::vector<std::string> m_previousPaths;
};

TEST_F(DebugTest, APresetCompletesTheFirstLevelsOnceAndKeepsTheCompletedOnes) {
    Pack* pack = Packs::Get()->GetClassicPack(0);
    ASSERT_NE(pack, nullptr);
    ASSERT_GT(pack->GetNbLevels(), 5);
    LevelStats played;
    played.time = 42;
    // Level 1 is completed beforehand and is already part of the total. A preset of 4 covers
    // levels 0 to 3, so it can add only levels 0, 2 and 3, which is the +3 expected below.
    SaveData::Main->AddCompletedLevel(pack, 1, played);
    const int total = SaveData::Main->GetNbCompletedLevelsTotal();
    DEBUG_CompletePack(pack, 4, false);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(SaveData::Main->GetPackSave(pack)->IsLevelCompleted(i)) << i;
    }
    EXPECT_FALSE(SaveData::Main->GetPackSave(pack)->IsLevelCompleted(4));
    EXPECT_EQ(SaveData::Main->GetNbCompletedLevelsTotal(), total + 3);
    // Repeating the preset must not count a level twice, so the total stays at +3.
    DEBUG_CompletePack(pack, 4, false);
    EXPECT_EQ(SaveData::Main->GetNbCompletedLevelsTotal(), total + 3);
    // A count of -1 stands for the whole pack.
    DEBUG_CompletePack(pack, -1, true);
    EXPECT_EQ(Completed(pack), pack->GetNbLevels());
    // Nothing is checked afterwards: the call only has to return when given no pack.
    DEBUG_CompletePack(nullptr, -1, true);
}

TEST_F(DebugTest, TheLevelPanelCompletesTheLevelOrLeavesItsFirstLight) {
    Debug debug;
    Level& level = *GMGame::Get()->GetLevel();
    // Mode 0 fills in the solution but leaves one light undecided: the first in the order of
    // GetCells(). Later lights take the else branch and must match their solution like the other
    // cells.
    debug._completeMode = 0;
    debug._PrepareEOLOrCompletePack();
    const Cell* firstLight = nullptr;
    for (const Cell* cell : level.GetCells()) {
        if (cell->solution == CT_LIGHT && firstLight == nullptr) {
            firstLight = cell;
            EXPECT_EQ(cell->current, CT_UNKNOWN);
        } else {
            EXPECT_EQ(cell->current, cell->solution) << cell->x << "," << cell->y;
        }
    }
    ASSERT_NE(firstLight, nullptr);

    // Runs on the board mode 0 left behind, so it has to fill in the one missing light as well.
    debug._completeMode = 1;
    debug._PrepareEOLOrCompletePack();
    int lights = 0;
    int blocks = 0;
    EXPECT_TRUE(level.IsCorrect(lights, blocks));
    GMGame::Get()->LevelChanged();
    // Either outcome counts as finishing the level: the game leaves GS_PLAYING, or its mode is
    // already gone. The null test must come first because the state is read through the same
    // pointer.
    EXPECT_TRUE(RunUntil([] { return GMGame::Get() == nullptr || GMGame::Get()->GetState() != GMGame::GS_PLAYING; }));
}

TEST_F(DebugTest, SolvingOneStepDecidesCellsOfTheLevel) {
    Level& level = *GMGame::Get()->GetLevel();
    // Starts from a reset board, so the string compared below can differ only through the solving
    // step.
    level.Reset();
    const std::string before = level.GetCellsString();
    Debug debug;
    debug._SolveOneStep();
    EXPECT_NE(level.GetCellsString(), before);
}

TEST_F(DebugTest, TheSavePanelShowsTheMainSaveIndented) {
    const std::string text = SaveDataWindow::_IndentedSave();
    EXPECT_EQ(text.front(), '{');
    // Matches a line break, exactly three spaces and a quote, so changing the indent width breaks
    // this check.
    EXPECT_NE(text.find("\n   \""), std::string::npos);
}

TEST_F(DebugTest, TheOverlayOpensWithTheGamePanels) {
    Debug::OpenOverlay();
    // The second call must not register the panels again, which is why MiscUI is counted below
    // instead of merely looked for.
    Debug::OpenOverlay();
    EXPECT_TRUE(kzDebug::Get()->IsImGuiEnabled());
    int miscWindows = 0;
    bool saveData = false;
    for (const kzDebug::CustomDebug& window : kzDebug::Get()->GetRegistry()) {
        miscWindows += window.name == "MiscUI" ? 1 : 0;
        saveData = saveData || window.name == "SaveData";
    }
    EXPECT_EQ(miscWindows, 1);
    EXPECT_TRUE(saveData);
    EXPECT_EQ(kzDebug::Get()->GetRegistry().front().category, "Game");
    // Ticked windows are drawn in the frames that follow, so both panels' drawing code runs once
    // or more without a crash.
    kzDebug::Get()->_Ticked("Level") = true;
    kzDebug::Get()->_Ticked("MiscUI") = true;
    Frames(2);
    kzDebug::Get()->SetImGuiEnabled(false);
}

TEST_F(DebugTest, ThePopupTestModeOpensEveryVariantAndClosesIt) {
    m_game->SetGameModeId(TestkzUIPopup::MODE_ID);
    // The mode change takes effect while frames run, so the test waits for the new mode's name
    // before looking up its menu.
    ASSERT_TRUE(RunUntil([this] { return m_game->GetGameMode() != nullptr && m_game->GetGameMode()->GetName() == "TestkzUIPopup"; }));
    const engine::Node* menu = m_game->GetGameMode()->getChildByName(TestkzUIPopup::MENU_NAME);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getChildrenCount(), TestkzUIPopup::Entries().size() + 1);
    EXPECT_TRUE(m_game->GetGameMode()->UICallback("anything"));
    // The game's own popups are found by their names; the others are the topmost popup.
    const std::map<std::string, std::string> gamePopups = {
        {"ZoomPopup(true)", ZoomPopup::NAME}, {"ZoomPopup(false)", ZoomPopup::NAME}, {"RateUs", RateUs::POPUP_NAME}};
    int opened = 0;
    for (const TestkzUIPopup::Entry& entry : TestkzUIPopup::Entries()) {
        const std::string text = entry.text;
        entry.open();
        Frames(30);
        // A prefix test: entries whose text starts with "EOL" must leave no popup open, so there
        // is nothing to close or count.
        if (text.rfind("EOL", 0) == 0) {
            EXPECT_FALSE(kzUIPopup::IsAnyPopupOpened()) << text;
            continue;
        }
        if (const auto game = gamePopups.find(text); game != gamePopups.end()) {
            EXPECT_NE(kzUIPopup::FindOpenedPopupByName(game->second), nullptr) << text;
        }
        ++opened;
        kzUIPopup* popup = kzUIPopup::FindTopMostPopup();
        ASSERT_NE(popup, nullptr) << text;
        popup->Close(false);
        // Waits until the popup is really gone. Otherwise the next entry's topmost popup could be
        // this one, and the second ZoomPopup entry, which shares its name with the first, could be
        // matched by the old one.
        EXPECT_TRUE(RunUntil([] { return !kzUIPopup::IsAnyPopupOpened(); })) << text;
    }
    // Counts the entries that open a popup; adding or removing one means changing this number.
    EXPECT_EQ(opened, 12);
}

TEST_F(DebugTest, CompletingTheOpenPackLeavesItsFirstLevelToPlay) {
    Pack* pack = Packs::Get()->GetClassicPack(0);
    ASSERT_NE(pack, nullptr);
    ASSERT_GE(pack->GetNbLevels(), 5);
    // With 0, 1 and 3 done, the first unfinished level is 2. Completing the pack must skip that
    // one and fill in the rest, so the count ends one short of the pack's size.
    for (int i : {0, 1, 3}) {
        LevelStats stats;
        SaveData::Main->AddCompletedLevel(pack, i, stats);
    }
    // Set before the mode change, so the menu finds its pack and screen when it starts.
    GMMainMenu::SetEntryPoint(GMMainMenu::SCREEN_LEVELS, pack, 0);
    m_game->SetGameModeId(GMMainMenu::MODE_ID);
    ASSERT_TRUE(RunUntil([this] { return m_game->GetGameMode() != nullptr && m_game->GetGameMode()->GetName() == "GMMainMenu"; }));
    Debug debug;
    // The same call that fills the board in the level panel test; here the menu is the running
    // mode, so it works on the open pack.
    debug._PrepareEOLOrCompletePack();
    PackSave* save = SaveData::Main->GetPackSave(pack);
    EXPECT_FALSE(save->IsLevelCompleted(2));
    EXPECT_EQ(Completed(pack), pack->GetNbLevels() - 1);
    GMMainMenu::_entry_screen = GMMainMenu::SCREEN_NONE;
}

TEST_F(DebugTest, AnErrorHintLevelIsPutOnTheBoardWithItsCellsSet) {
    Debug debug;
    debug._PrepareHint(0);
    // Fetched after _PrepareHint, which puts its own level on the board.
    Level& level = *GMGame::Get()->GetLevel();
    EXPECT_EQ(level.GetWidth(), 4);
    EXPECT_EQ(level.GetCell(0, 0)->current, CT_LIGHT);
    EXPECT_EQ(level.GetCell(1, 0)->current, CT_LIGHT);
    debug._PrepareHint(8);
    EXPECT_EQ(GMGame::Get()->GetLevel()->GetCell(3, 0)->current, CT_NOT_BLOCK);
}

TEST_F(DebugTest, ASolverRuleLevelIsSolvedUntilTheHintWouldUseThatRule) {
    // Five rows of five cells, separated by spaces. It has to stay the same as the level the debug
    // panel uses for rule 7, or the last comparison fails.
    Level level("7*..X *X... X..*. ..*X4 .0X.*", true);
    Debug::_SolveUntilStep(level, static_cast<SolveAlgo>(7));
    Solver solver(&level);
    // A non-empty result shows that solving stopped while rule 7 still had a step to offer.
    const std::vector<SolveStep> next = solver.SolveOne(static_cast<SolveAlgo>(7));
    EXPECT_FALSE(next.empty());
    Debug debug;
    // Hints for solver rules are numbered from NON_SOLVE_ALGO_HINT upwards, so adding 7 selects
    // rule 7. The board must then stop at the same cells as the level solved by hand above.
    debug._PrepareHint(Debug::NON_SOLVE_ALGO_HINT + 7);
    EXPECT_EQ(GMGame::Get()->GetLevel()->GetCellsString(), level.GetCellsString());
}

}  // namespace
