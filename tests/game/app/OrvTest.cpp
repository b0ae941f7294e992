// The game run as the desktop runs it, headless on the null renderer over the built asset tree:
// the first load, the start on the tutorial, a level solved through the model and recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/host/AnalyticsHost.h"
#include "engine/host/GameAnalyticsHost.h"
#include "engine/platform/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "engine/scheduler/Director.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Sprite.h"
#include "game/app/LoadingAnimation.h"
#include "game/app/ORV.h"
#include "game/menu/GMMainMenu.h"
#include "game/model/Level.h"
#include "game/play/FullGrid.h"
#include "game/play/GMGame.h"
#include "game/progress/Pack.h"
#include "game/progress/Packs.h"
#include "game/progress/PackSave.h"
#include "game/progress/SaveData.h"
#include "game/services/Ads.h"
#include "kzlib/core/kzTest.h"
#include "kzlib/save/kzSaveRWWrapperFilename.h"
#include "kzlib/services/kzAds.h"
#include "kzlib/services/kzAdsGoogleAds.h"
#include "kzlib/services/kzAnalytics.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzUIPopup.h"
#include "tests/game/app/GameRun.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/WritableFolder.h"

namespace {

class OrvTest : public GameRun {
protected:
    // Writes the solution straight into the cells, which tells the game nothing by itself;
    // LevelChanged is what makes it look at the board. The tests then run at least one frame
    // before they read the end-of-level state.
    static void SolveThroughTheModel(GMGame& game) {
        for (Cell* cell : game.GetLevel()->GetCells()) {
            cell->current = cell->solution;
        }
        game.LevelChanged();
    }
};

TEST_F(OrvTest, AFirstRunLoadsBehindTheLogoAndOpensTheFirstTutorialLevel) {
    Launch();
    LoadingAnimation* loading = m_game->GetLoadingAnimation();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getClearColor(), engine::Color4F(0, 0, 30.0f / 255, 1));
    EXPECT_EQ(kzUIPopup::DEFAULT_FULLSCREEN_BG_COLOR, engine::Color4B(0, 0, 0, 180));
    // The bar may not exist in the first frames, so it is tested for null before its percentage is
    // read. Waiting for progress above zero catches the loading screen while it is still up.
    ASSERT_TRUE(RunUntil([&] { return loading->GetBar() != nullptr && loading->GetBar()->getPercentage() > 0; }));
    EXPECT_EQ(loading->GetNode()->getParent(), m_game->GetScene());
    EXPECT_EQ(loading->GetLogo()->getOpacity(), LoadingAnimation::DIM_OPACITY);
    EXPECT_EQ(loading->GetBar()->getOpacity(), 255);
    ASSERT_TRUE(RunUntil([] { return GMGame::Get() != nullptr; }));
    // The loading screen has left the scene by the time the game mode exists, but its object stays
    // alive, so the pointer taken at launch can still be asked.
    EXPECT_EQ(loading->GetNode()->getParent(), nullptr);
    EXPECT_FALSE(loading->GetBar()->isVisible());
    EXPECT_EQ(GMGame::_s_pack_id, "A");
    EXPECT_EQ(GMGame::_s_level_id, 0);
    // The mode made its level and started in the frame it came in; the next one plays.
    EXPECT_EQ(GMGame::Get()->GetState(), GMGame::GS_PLAYING);
    EXPECT_TRUE(m_game->GetScene()->getChildByName("bg") != nullptr);
    const engine::Node* stars = m_game->GetBackgroundStars().GetStars();
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getChildrenCount(), static_cast<size_t>(BackgroundStars::STAR_COUNT));
    const std::vector<engine::AnalyticsHost::Event> starts = engine::AnalyticsHost::instance().events("level_start");
    ASSERT_EQ(starts.size(), 1u);  // a tutorial level sends no pack event
    EXPECT_EQ(starts[0].params[1], (engine::AnalyticsHost::Param{"level_type", "level"}));

    // The stars drift during play, unless animations are reduced; no shooting stars in play.
    const engine::Vec2 before = stars->getChildren().front()->getPosition();
    Frames(10);
    EXPECT_GT(stars->getChildren().front()->getPositionX(), before.x);
    // The option is changed in the middle of play and must take effect without a reload: ten more
    // frames leave the star exactly where it was.
    SaveData::Main->gamePlayData.graphicsOption = 1;
    const engine::Vec2 held = stars->getChildren().front()->getPosition();
    Frames(10);
    EXPECT_EQ(stars->getChildren().front()->getPosition(), held);
    EXPECT_EQ(m_game->GetBackgroundStars().GetShootingStars()->getChildrenCount(), 0u);
}

TEST_F(OrvTest, ATurnedScreenLaysTheBoardAndTheBackgroundOutAgain) {
    Launch();
    ASSERT_TRUE(RunUntil(Playing));
    const engine::Rect landscape = GMGame::Get()->GetBoardRect();
    // The strip's rectangle is in fractions of the screen, so its height is multiplied by the
    // screen's height to be added to the board's pixels further down.
    const float landscapeStrip = GMGame::Get()->GetTopSection().GetRect().size.height * 720;
    m_game->onScreenSizeChanged(720, 1280);
    Frames(3);
    const engine::Rect portrait = GMGame::Get()->GetBoardRect();
    const float portraitStrip = GMGame::Get()->GetTopSection().GetRect().size.height * 1280;
    // The margin is 10.8 on each side, so the board of a 720 wide portrait screen is 698.4 wide.
    EXPECT_NEAR(portrait.size.width, 720 - 21.6f, 0.1f);
    // The tutorial's texts above the board take more of a narrow screen: the board and its strip
    // together are what grows.
    EXPECT_GT(portrait.size.height + portraitStrip, landscape.size.height + landscapeStrip);
    EXPECT_EQ(m_game->GetBackground().GetGeneratedValue(), 0);  // asked for by the mode
    auto* picture = dynamic_cast<engine::Sprite*>(m_game->GetScene()->getChildByName(Background::NODE_NAME));
    ASSERT_NE(picture, nullptr);
    // The picture's drawn height, scale times texture height, must fill the new screen height and
    // not the old 720.
    EXPECT_FLOAT_EQ(picture->getScale() * picture->getTextureRect().size.height, 1280);
}

TEST_F(OrvTest, TheDebugPanelsLevelReplacesTheBoard) {
    Launch();
    ASSERT_TRUE(RunUntil(Playing));
    auto level = std::make_unique<Level>();
    ASSERT_TRUE(level->Init(std::vector<std::string>{"0....", ".....", ".....", ".....", "....."}, true));
    // The game takes ownership of the level here, so from now on it is reached through GetLevel
    // and the local pointer is empty.
    GMGame::Get()->_DEBUG_LoadLevel(std::move(level));
    EXPECT_EQ(GMGame::Get()->GetLevel()->GetWidth(), 5);
    // The grid holds a level pointer of its own, which has to follow the replacement.
    EXPECT_EQ(GMGame::Get()->GetGrid()->GetLevel(), GMGame::Get()->GetLevel());
    // The far corner of the 5 by 5 board goes to pixels and back to a cell, which works out only
    // if the grid's measures were redone for the new size.
    EXPECT_EQ(GMGame::Get()->GetGrid()->PixelToCell(GMGame::Get()->GetGrid()->GetCellCenter(engine::Vec2(4, 4))),
              (Coords{4, 4}));
    // Some frames of play follow, so that updating and drawing also run over the replaced level.
    Frames(10);
}

TEST_F(OrvTest, ASolvedLevelRunsTheEndOfLevelTimersAndIsRecorded) {
    Launch();
    ASSERT_TRUE(RunUntil(Playing));
    GMGame& game = *GMGame::Get();
    Pack* pack = game.GetPack();
    SolveThroughTheModel(game);
    Frames(1);
    EXPECT_EQ(game.GetEOLState(), GMGame::EOL_CORRECT);
    // With the frame before, 28 frames have run, 28 / 60 = 0.467 s. The three after the next check
    // make 31, or 0.517 s, so the level must complete between the two, around half a second.
    Frames(27);  // 0.47 s: not yet
    EXPECT_EQ(game.GetState(), GMGame::GS_PLAYING);
    Frames(3);
    ASSERT_EQ(game.GetState(), GMGame::GS_LEVEL_COMPLETE);
    EXPECT_EQ(game.GetEOLAnim().GetState(), EOLAnim::RUNNING);
    EXPECT_TRUE(SaveData::Main->GetPackSave(pack)->IsLevelCompleted(0));
    // The counts of completed levels are taken around the recording: none before this first level,
    // one after it.
    EXPECT_EQ(game.GetCompletedBefore(), 0);
    EXPECT_EQ(game.GetCompletedAfter(), 1);
    EXPECT_EQ(SaveData::Main->adsSave.levelsSinceLastAd, 1);
    // The animation's length is in seconds, turned into frames at 60 a second; the two extra
    // frames make up for the fraction the cast drops and for the change of state.
    Frames(static_cast<int>(EOLAnim::TOTAL_LENGTH * 60) + 2);
    EXPECT_EQ(game.GetState(), GMGame::GS_EOL_SCREEN);

    const std::vector<engine::AnalyticsHost::Event> ends = engine::AnalyticsHost::instance().events("level_end");
    ASSERT_EQ(ends.size(), 1u);
    // Levels are numbered from 0 in the game and from 1 in the events, so level 0 is reported as
    // ":1".
    EXPECT_EQ(ends[0].params[0], (engine::AnalyticsHost::Param{"level_name", pack->GetAnalyticsName() + ":1"}));
    EXPECT_EQ(ends[0].params[1], (engine::AnalyticsHost::Param{"success", std::int64_t{1}}));
    const auto progression = engine::GameAnalyticsHost::instance().state().progressionEvents;
    // The first progression event is the level's start, the second its completion, which is the
    // one compared.
    ASSERT_EQ(progression.size(), 2u);
    EXPECT_EQ(progression[1], (engine::GameAnalyticsHost::ProgressionEvent{2, "level", pack->GetAnalyticsName(), "1", 0}));
    // One solved tutorial level is not the whole tutorial, so its completion event must not have
    // been sent yet.
    EXPECT_TRUE(engine::AnalyticsHost::instance().events(kzAnalytics::EventTutorialComplete).empty());

    // The save file holds it: a save data read from it has the level completed.
    SaveData reread(false);
    kzSaveRWWrapperFilename file(SaveData::SaveFileName().c_str(), KZ_FILE_SCRAMBLED);
    ASSERT_TRUE(reread.LoadGame(file));
    EXPECT_EQ(SaveData::SaveFileName(), "debug_qmt");
    EXPECT_TRUE(reread.GetPackSave(pack)->IsLevelCompleted(0));
    EXPECT_TRUE(reread.CompletedAtLeastOneLevel());
}

TEST_F(OrvTest, TheAdPacingRunsWithTheSettingsUnitsAndListensToTheAdsManager) {
    Launch();
    ASSERT_TRUE(RunUntil(Playing));
    EXPECT_EQ(kzAdsGoogleAds::RewardedId, m_game->GetSettings().rewardedId);
    EXPECT_EQ(kzAdsGoogleAds::InterstitialId, m_game->GetSettings().interstitialId);
    ASSERT_EQ(Ads::Get(), &m_game->GetAds());
    ASSERT_NE(kzAds::Get(), nullptr);
    // Checked before the call below, which goes through the listener directly and so plays the
    // part of the ads manager reporting an event.
    ASSERT_TRUE(kzAds::Get()->_listener);
    // The count is compared with its value before the event, so the test does not depend on where
    // it starts.
    const int rewards = SaveData::Main->adsSave.rewardedAdsViewedToday;
    kzAds::Get()->_listener(kzAdType::REWARDED, kzAdsEvent::reward);
    EXPECT_EQ(SaveData::Main->adsSave.rewardedAdsViewedToday, rewards + 1);
}

TEST_F(OrvTest, AFullButWrongBoardShowsItsErrorsAfterASecondAndAHalf) {
    Launch();
    ASSERT_TRUE(RunUntil(Playing));
    GMGame& game = *GMGame::Get();
    // Every light and block of the solution, with the first light and block swapped.
    SolveThroughTheModel(game);
    // Swapping one light with one block keeps the board full and the number of each the same, so
    // it is wrong only by position. No frame runs between the solving and the swap, so the
    // end-of-level timers get no time on the correct board.
    Cell* light = nullptr;
    Cell* block = nullptr;
    for (Cell* cell : game.GetLevel()->GetCells()) {
        light = light == nullptr && cell->solution == CT_LIGHT ? cell : light;
        block = block == nullptr && cell->solution == CT_BLOCK ? cell : block;
    }
    ASSERT_TRUE(light != nullptr && block != nullptr);
    std::swap(light->current, block->current);
    game.LevelChanged();
    Frames(1);
    EXPECT_EQ(game.GetEOLState(), GMGame::EOL_FULL_WRONG);
    // 1 + 87 frames are 1.467 s, still short of the second and a half; three more make 1.517 s.
    Frames(87);
    EXPECT_FALSE(game.GetShowErrors().IsOn());
    Frames(3);
    EXPECT_TRUE(game.GetShowErrors().IsOn());
    EXPECT_EQ(game.GetEOLState(), GMGame::EOL_ERRORS_SHOWN);
    // Errors that the game shows by itself do not count in the statistics of the level.
    EXPECT_EQ(game.GetStats().showErrors, 0);
    game.LevelChanged();  // a board change hides them; the machine holds for its 30 s
    // Two seconds are longer than the 1.5 s wait, so errors would be back by now if the board
    // change had started the timer again.
    Frames(120);
    EXPECT_FALSE(game.GetShowErrors().IsOn());
    EXPECT_EQ(game.GetEOLState(), GMGame::EOL_ERRORS_SHOWN);
    std::swap(light->current, block->current);  // now correct: the hold ends at once
    game.LevelChanged();
    Frames(1);
    EXPECT_EQ(game.GetEOLState(), GMGame::EOL_CORRECT);
}

// Two runs share one save folder: the first leaves a solved level behind, the second starts from
// it. Stop ends the first run before the file is read, and the text read then is what the second
// run is compared with.
TEST_F(OrvTest, WithProgressTheNextRunStaysOnTheMainMenuAndAnEarlyBackgroundKeepsTheSave) {
    Launch();
    ASSERT_TRUE(RunUntil(Playing));
    SolveThroughTheModel(*GMGame::Get());
    ASSERT_TRUE(RunUntil([] { return GMGame::Get()->GetState() == GMGame::GS_LEVEL_COMPLETE; }, 120));
    Stop();
    const std::string saved = m_folder.read("debug_qmt.sav");
    ASSERT_FALSE(saved.empty());

    Launch();
    Frames(1);
    // At this point the game holds no loaded progress, and a save written now would replace the
    // file with an empty one. The file must therefore come through byte for byte.
    m_game->onEnterBackground();  // before the first load has read the file
    m_game->onEnterForeground();
    EXPECT_EQ(m_folder.read("debug_qmt.sav"), saved);
    ASSERT_TRUE(RunUntil([&] { return m_game->GetGameMode() != nullptr; }));
    Frames(5);
    // A first run goes on to the tutorial by itself; with a completed level in the save that step
    // must not happen, so no GMGame exists even after some more frames.
    EXPECT_EQ(m_game->GetGameModeId(), GMMainMenu::MODE_ID);
    EXPECT_EQ(GMGame::Get(), nullptr);
    EXPECT_NE(dynamic_cast<GMMainMenu*>(m_game->GetGameMode()), nullptr);
    // The main menu's sky has shooting stars, one every 1 to 2 s, each gone after its flight.
    size_t seen = 0;
    // 150 frames are 2.5 s, longer than the longest wait of 2 s, so at least one star must turn
    // up. The highest count seen is kept because a star may come and go between two checks of the
    // sky; a highest count of 1 also shows that no two overlap.
    for (int i = 0; i < 150; ++i) {
        Frames(1);
        seen = std::max(seen, m_game->GetBackgroundStars().GetShootingStars()->getChildrenCount());
    }
    EXPECT_EQ(seen, 1u);
}

TEST_F(OrvTest, AnUnknownPackGoesBackToTheMainMenu) {
    Launch();
    ASSERT_TRUE(RunUntil(Playing));
    GMGame::LoadGameWithLevel("no such pack", 3);
    // The mode's id alone does not show that the mode was made, so the object is waited for as
    // well.
    ASSERT_TRUE(RunUntil([&] { return m_game->GetGameModeId() == GMMainMenu::MODE_ID && m_game->GetGameMode() != nullptr; }, 10));
}

TEST_F(OrvTest, TheBoardIsFittedInThePartOfTheScreenLeftToItInBothOrientations) {
    struct Case {
        float width, height;
        engine::Rect board;  // what the split of the screen leaves, less the margin
    };
    // Landscape: right of the 0.3 menu column, under the level number's 0.12; portrait: above
    // the bar (0.15 of the height, the tutorial's bar has no help) and under the menu row (as
    // high as its laid-out buttons, subtracted below) and the level number (0.12).
    const Case cases[] = {
        {1280, 720, {0.3f * 1280 + 10.8f, 10.8f, 0.7f * 1280 - 21.6f, 0.88f * 720 - 21.6f}},
        {720, 1280, {10.8f, 0.15f * 1280 + 10.8f, 720 - 21.6f, 0.73f * 1280 - 21.6f}},
    };
    // Each case is copied, since its expected height is corrected below with sizes known only once
    // the screen is laid out.
    for (Case c : cases) {
        Launch(c.width, c.height);
        ASSERT_TRUE(RunUntil(Playing));
        if (c.height > c.width) {
            c.board.size.height -= GMGame::Get()->GetInGameMenu().GetMenuRect().size.height * c.height;
        }
        // The first run is the tutorial, whose texts make the strip taller than the level number.
        c.board.size.height -= (GMGame::Get()->GetTopSection().GetRect().size.height - 0.12f) * c.height;
        const engine::Rect& rect = GMGame::Get()->GetBoardRect();
        EXPECT_NEAR(rect.origin.x, c.board.origin.x, 0.1f) << c.width;
        EXPECT_NEAR(rect.origin.y, c.board.origin.y, 0.1f) << c.width;
        EXPECT_NEAR(rect.size.width, c.board.size.width, 0.1f) << c.width;
        EXPECT_NEAR(rect.size.height, c.board.size.height, 0.1f) << c.width;
        Stop();
        // Without the save the next launch is a first run again and opens the tutorial, which the
        // expected sizes assume. It goes after Stop, so that a save written while stopping is
        // removed too.
        std::filesystem::remove(m_folder.path() + "/debug_qmt.sav");
    }
}

TEST_F(OrvTest, APackStartsWithItsLevelEventThenItsPackEventAndTheCheckpointStaysWithItsLevel) {
    Launch();
    ASSERT_TRUE(RunUntil(Playing));
    Pack* pack = Packs::Get()->GetClassicPack(1);
    ASSERT_NE(pack, nullptr);
    // Drops the events of the tutorial's start, so that exactly the two of the new pack are left
    // to count.
    engine::AnalyticsHost::instance().clear();
    GMGame::LoadGameWithLevel(pack->GetId(), 0);
    // Playing can still hold for the tutorial that is being left, so the pack is compared as well.
    ASSERT_TRUE(RunUntil([&] { return Playing() && GMGame::Get()->GetPack() == pack; }));
    const std::vector<engine::AnalyticsHost::Event> events = engine::AnalyticsHost::instance().events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].params[1], (engine::AnalyticsHost::Param{"level_type", "level"}));
    EXPECT_EQ(events[1].params[0], (engine::AnalyticsHost::Param{"level_name", pack->GetAnalyticsName()}));
    EXPECT_EQ(events[1].params[1], (engine::AnalyticsHost::Param{"level_type", "pack"}));

    GMGame& game = *GMGame::Get();
    Cell* free = nullptr;
    for (Cell* cell : game.GetLevel()->GetCells()) {
        // Keeps the first cell that is not a planet, a cell whose mark can be changed.
        free = free == nullptr && !cell->IsPlanet() ? cell : free;
    }
    free->current = CT_NOT_LIGHT;
    game.LevelChanged();
    game.SaveCheckpoint();
    // The mark is changed after the checkpoint, so the restore has something to undo; without this
    // the check that follows would pass whatever it did.
    free->current = CT_UNKNOWN;
    game.LevelChanged();
    EXPECT_TRUE(game.RestoreCheckpoint());
    EXPECT_EQ(free->current, CT_NOT_LIGHT);

    // The cell picked above belongs to the level being left, so it is not used from here on.
    game.GoToNextLevel();  // another level, loaded fresh: the checkpoint is not offered there
    EXPECT_EQ(GMGame::_s_level_id, 1);
    // A refused restore must also leave the board alone, which the text of the cells before and
    // after shows.
    const std::string before = game.GetLevel()->GetCellsString();
    EXPECT_FALSE(game.RestoreCheckpoint());
    EXPECT_EQ(game.GetLevel()->GetCellsString(), before);
    engine::AnalyticsHost::instance().clear();
}

TEST_F(OrvTest, CompletingTheLastLevelOfAPackSendsThePackEventFirstAndTheTutorialItsOwn) {
    struct Case {
        const char* what;
        bool tutorial;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"the tutorial's last missing level", true, {"level_end", kzAnalytics::EventTutorialComplete}},
        {"a pack's last missing level", false, {"level_end", "level_end"}},
    };
    for (const Case& c : cases) {
        Launch();
        ASSERT_TRUE(RunUntil(Playing));
        Pack* pack = c.tutorial ? GMGame::Get()->GetPack() : Packs::Get()->GetClassicPack(1);
        LevelStats stats;
        // Starts at 1, which leaves level 0 as the one missing level; that is the level the game
        // opens, so solving it completes the pack.
        for (int i = 1; i < (c.tutorial ? 5 : pack->GetNbLevels()); ++i) {
            SaveData::Main->AddCompletedLevel(pack, i, stats);
        }
        // The tutorial is already open after a first launch; the other pack has to be loaded.
        if (!c.tutorial) {
            GMGame::LoadGameWithLevel(pack->GetId(), 0);
            ASSERT_TRUE(RunUntil([&] { return Playing() && GMGame::Get()->GetPack() == pack; }));
        }
        // Cleared after the level's start and just before the solving, so the names gathered below
        // are those of the completion.
        engine::AnalyticsHost::instance().clear();
        SolveThroughTheModel(*GMGame::Get());
        ASSERT_TRUE(RunUntil([] { return GMGame::Get()->GetState() == GMGame::GS_LEVEL_COMPLETE; }, 60)) << c.what;
        std::vector<std::string> names;
        for (const engine::AnalyticsHost::Event& event : engine::AnalyticsHost::instance().events()) {
            names.push_back(event.name);
        }
        EXPECT_EQ(names, c.events) << c.what;
        if (!c.tutorial) {
            // Both events have the same name, so their order shows only in the level type: the
            // pack's comes first, then the level's.
            const auto events = engine::AnalyticsHost::instance().events("level_end");
            EXPECT_EQ(events[0].params[2], (engine::AnalyticsHost::Param{"level_type", "pack"}));
            EXPECT_EQ(events[1].params[2], (engine::AnalyticsHost::Param{"level_type", "level"}));
        }
        Stop();
        // The next case needs a first run again, with none of the levels marked here.
        std::filesystem::remove(m_folder.path() + "/debug_qmt.sav");
    }
}

TEST_F(OrvTest, ABoardEmptiedAndLeftForTheBackgroundDropsItsSavedGame) {
    Launch();
    ASSERT_TRUE(RunUntil(Playing));
    Pack* pack = Packs::Get()->GetClassicPack(1);
    GMGame::LoadGameWithLevel(pack->GetId(), 2);
    ASSERT_TRUE(RunUntil([&] { return Playing() && GMGame::Get()->GetPack() == pack; }));
    GMGame& game = *GMGame::Get();
    Cell* free = nullptr;
    for (Cell* cell : game.GetLevel()->GetCells()) {
        free = free == nullptr && !cell->IsPlanet() ? cell : free;
    }
    free->current = CT_LIGHT;
    game.LevelChanged();
    // Going to the background is what writes the level's saved game; one mark on the board is
    // enough for it to be kept.
    m_game->onEnterBackground();
    m_game->onEnterForeground();
    EXPECT_TRUE(SaveData::Main->HasLevelSave(pack, 2));
    free->current = CT_UNKNOWN;
    game.LevelChanged();
    // The board is empty now but a saved game from the first pass exists. It has to be removed and
    // not just left unwritten, or the old mark would come back with the level.
    m_game->onEnterBackground();
    m_game->onEnterForeground();
    EXPECT_FALSE(SaveData::Main->HasLevelSave(pack, 2));
}

// The level screen's header is titled with the pack's name in the font that comes with the name
// (the second font of Latin languages), as the pack list and the end-of-level screen show it.
TEST_F(OrvTest, TheLevelHeaderNamesThePackInItsOwnFont) {
    Launch();
    ASSERT_TRUE(RunUntil(Playing));
    m_game->SetGameModeId(GMMainMenu::MODE_ID);
    ASSERT_TRUE(RunUntil([] { return GMMainMenu::Get() != nullptr; }));
    Pack* pack = Packs::Get()->GetClassicPack(1);
    GMMainMenu::Get()->SetLevelSelectionScreen(pack);
    // One second for the level screen to come in and build its header.
    Frames(60);
    int fontIndex = 0;
    const std::string name = pack->GetNameAndFont(&fontIndex);
    // Index 0 would be the first font, and the comparison at the end could not tell the pack's own
    // font from the default.
    ASSERT_GT(fontIndex, 0);
    ASSERT_GT(kzLoc::Get()->GetFonts().size(), static_cast<size_t>(fontIndex));
    // The title is found by its text among the header's nodes, so the test does not depend on
    // where in the header it sits. The index was checked against the font list above because it is
    // used on that list below.
    auto* title = dynamic_cast<kzLabel*>(kzScenix::Enumerate(GMMainMenu::Get()->GetLevelHeader(), [&](engine::Node* node) {
        const auto* label = dynamic_cast<const kzLabel*>(node);
        return label != nullptr && label->getString() == name;
    }));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getBMFontFilePath(), kzLoc::Get()->GetFonts()[static_cast<size_t>(fontIndex)]);
}

}  // namespace
