/*
 * Checks the list of contents the application prepares for loading, its order and its choice of
 * sheets, and then the title picture, click sounds, text tags and loading bar. The fixture points
 * the file lookup at a temporary folder where Touch makes empty files, so in most tests it is a
 * file's presence that counts and not what it holds. Prepare fills the application's list and
 * Names reads it back as plain names to compare. The resource root, search paths and instant flag
 * belong to the whole process, so they are set before a test and put back after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Sprite.h"
#include "game/app/GameContents.h"
#include "game/app/LoadingAnimation.h"
#include "game/app/ORV.h"
#include "kzlib/content/kzContent.h"
#include "kzlib/loc/kzLoc.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

// An application that is made but not launched, over a resource folder of empty files.
class GameContentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        m_previousRoot = files.getResourceRoot();
        m_previousPaths = files.getSearchPaths();
        files.setResourceRoot(m_folder.path() + "/");
        files.setSearchPaths({});
        kzGame::_googleplay_instant.Set(false);
    }
    void TearDown() override {
        // The instant app's test turns this flag on, and left on it would change what later tests
        // in the process see.
        kzGame::_googleplay_instant.Set(false);
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setResourceRoot(m_previousRoot);
        files.setSearchPaths(m_previousPaths);
    }
    // Opening the stream is what creates the file. It does not create folders, so a name with a
    // folder in it needs that folder made first.
    void Touch(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            std::ofstream(m_folder.path() + "/" + name) << "";
        }
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (kzContent* content : m_app.GetContents().GetList()) {
            names.push_back(content->GetName());
        }
        return names;
    }
    // Gives -1 for a name that is not in the list, so a test can check absence as well as
    // position.
    static int IndexOf(const std::vector<std::string>& names, const std::string& name) {
        const auto found = std::find(names.begin(), names.end(), name);
        return found == names.end() ? -1 : static_cast<int>(found - names.begin());
    }

    // Members are built from here down and destroyed in reverse, so the director is there before
    // the application is made and outlives it.
    testsupport::HeadlessDirector m_headless{640, 480, false};
    testsupport::TempFolder m_folder;
    ORV m_app{nullptr};
    std::string m_previousRoot;
    std::vector<std::string> m_previousPaths;
};

TEST_F(GameContentsTest, TheListRunsInLoadingOrderWithTheSheetsThatExist) {
    // The numbers have gaps on purpose: 1_2 and 2_1 are missing.
    Touch({"1_0.plist", "1_1.plist", "2_0.plist", "2_2.plist", "1_3.plist"});
    m_app.GetGameContents().Prepare(&m_app, m_app.GetContents());
    const std::vector<std::string> names = Names();
    const std::vector<std::string> head(names.begin(), names.begin() + 4);
    EXPECT_EQ(head, (std::vector<std::string>{"tundrel.png", "bg.png", m_app.GetPacks().GetName(), "SaveGame"}));
    const std::vector<std::string> sounds(names.begin() + 4, names.begin() + 10);
    EXPECT_EQ(sounds, (std::vector<std::string>{"btn_advance", "btn_back", "place_item", "eol", "open_popup", "music"}));
    EXPECT_EQ(names[10], m_app.GetLoc().GetName());
    EXPECT_EQ(names[11], "achievements.json.kzz");
    // Counting stops at the first gap in a series, so 1_3 and 2_2 are left out although their
    // files exist.
    const std::vector<std::string> sheets(names.begin() + 12, names.begin() + 15);
    EXPECT_EQ(sheets, (std::vector<std::string>{"1_0.plist", "1_1.plist", "2_0.plist"}));
    EXPECT_EQ(names[15], "SetupCursor");
    EXPECT_EQ(IndexOf(names, "sun"), 16);
    // The animations follow the cursor's setup at 15 as one block, so the last of them is at 16
    // plus their number less one: with 10 of them, at 25.
    EXPECT_EQ(IndexOf(names, "aste_explo"), 16 + static_cast<int>(GameContents::Animations().size()) - 1);
    EXPECT_NE(IndexOf(names, "satellite"), -1);
    // The wait for an instant app's cloud copy, before the starting screen is chosen.
    EXPECT_EQ(names[names.size() - 3], "CloudSave");
    EXPECT_EQ(names[names.size() - 2], "PlayMusic");
    EXPECT_EQ(names.back(), "ChooseStartingGameMode");
    for (kzContent* content : m_app.GetContents().GetList()) {
        EXPECT_TRUE(content->IsKept()) << content->GetName();
    }
}

TEST_F(GameContentsTest, AnInstantAppTakesItsOwnSheetsAndNoOrbiters) {
    kzGame::_googleplay_instant.Set(true);
    Touch({"instant_0.plist", "1_0.plist"});
    m_app.GetGameContents().Prepare(&m_app, m_app.GetContents());
    const std::vector<std::string> names = Names();
    EXPECT_NE(IndexOf(names, "instant_0.plist"), -1);
    // The file is there, so its absence from the list comes from the flag and not from the folder.
    EXPECT_EQ(IndexOf(names, "1_0.plist"), -1);
    EXPECT_EQ(IndexOf(names, "satellite"), -1);
    EXPECT_EQ(IndexOf(names, "rocket"), -1);
}

TEST_F(GameContentsTest, NoSheetAtAllIsAnError) {
    testsupport::LogCapture capture;
    // Called directly on an empty folder, without Prepare, so anything in the list afterwards
    // would have come from this call.
    m_app.GetGameContents()._LoadSpriteFrame("1", m_app.GetContents());
    EXPECT_TRUE(capture.contains("Error: There must be at least one file"));
    EXPECT_TRUE(m_app.GetContents().GetList().empty());
}

TEST_F(GameContentsTest, TheTitleFallsBackToEnglish) {
    const std::string font = kzLoc::_GetFontFileFromLanguage(LANG_KOREAN);
    // The Korean font is put in place before the language is set, and the ASSERT after that ends
    // the test if the language did not take.
    std::filesystem::create_directories(std::filesystem::path(m_folder.path() + "/" + font).parent_path());
    Touch({font, "title_en.png"});
    kzLoc::SetLanguage(LANG_KOREAN);
    ASSERT_EQ(kzLoc::GetLanguage(), LANG_KOREAN);
    testsupport::LogCapture capture;
    EXPECT_EQ(m_app.GetGameContents().GetLocalizedTitleImage(), "title_en.png");
    EXPECT_TRUE(capture.contains("Language title not found, using default"));
    // A second object is asked, so the answer cannot come from anything the first one may have
    // kept. Both titles exist by now, and the language's own wins over the English one.
    GameContents other;
    Touch({"title_ko.png"});
    EXPECT_EQ(other.GetLocalizedTitleImage(), "title_ko.png");
}

TEST_F(GameContentsTest, ClickSoundsFollowTheUITypeAndOthersAreSilent) {
    struct Case {
        int type;
        SoundType sound;
    };
    // The types are plain ints so that the table can also hold raw values such as -1 and 5, which
    // must give no sound.
    const Case cases[] = {{ADVANCE, SOUND_BTN_ADVANCE}, {BACK, SOUND_BTN_BACK},   {BUTTON, SOUND_BTN_ADVANCE},
                          {OPEN_POPUP, SOUND_OPEN_POPUP}, {SILENT, SOUND_NONE}, {-1, SOUND_NONE},
                          {5, SOUND_NONE}};
    for (const Case& c : cases) {
        EXPECT_EQ(ORV::ClickSound(static_cast<kzUIType>(c.type)), c.sound) << c.type;
    }
    // No game mode: nothing handles a message, whatever it is.
    EXPECT_FALSE(m_app.UICallback("", OPEN_POPUP));
    EXPECT_FALSE(m_app.UICallback("cauiopen", BUTTON));
}

TEST_F(GameContentsTest, TextTagsBecomeColoursAndWhiteIcons) {
    // Registers the game's tags with the text parser, so it has to come before the parsing below.
    m_app._AddLocReplacements();
    EXPECT_EQ(kzLoc::ParseLoc("a<iconcell>b"), "ab");
    EXPECT_EQ(kzLoc::ParseLoc("<iconlight>"), "<color=#ffffff>" + kzLoc::HexCodePointToUTF8(0x20C1) + "</color>");
    EXPECT_EQ(kzLoc::ParseLoc("<hint>word</hint>"), "<color=#ffae42>word</color>");
    EXPECT_EQ(kzLoc::ParseLoc("<helper>x</helper><act>y</act><error>z</error>"),
              "<color=#64ff64>x</color><color=#6496ff>y</color><color=#ff9696>z</color>");
}

TEST_F(GameContentsTest, TheLoadingBarUncoversTheLogoFromTheLeft) {
    // This test needs the real logo, as an empty file would not decode. TearDown puts the root
    // back.
    engine::FileUtils::getInstance().setResourceRoot(std::string(KZ_ASSET_ROOT) + "/sd/");
    LoadingAnimation loading;
    loading.Update(0.5f);
    EXPECT_EQ(loading.GetBar(), nullptr);  // no logo texture yet: nothing shown, tried again
    // Having the logo in the texture cache is what lets the next Update make the bar.
    ASSERT_NE(engine::TextureCache::getInstance().addImage(LoadingAnimation::LOGO), nullptr);
    loading.Update(0.5f);
    ASSERT_NE(loading.GetBar(), nullptr);
    // Update takes progress as a fraction and the bar counts in percent, so 0.5 shows as 50.
    EXPECT_FLOAT_EQ(loading.GetBar()->getPercentage(), 50);
    EXPECT_EQ(loading.GetBar()->getOpacity(), 255);
    EXPECT_EQ(loading.GetLogo()->getOpacity(), LoadingAnimation::DIM_OPACITY);
    // A midpoint at the left edge with change along x alone makes the bar grow rightwards at full
    // height; at 50 percent the left half of the logo is bright over the dim one.
    EXPECT_EQ(loading.GetBar()->getMidpoint(), engine::Vec2(0, 0.5f));
    EXPECT_EQ(loading.GetBar()->getBarChangeRate(), engine::Vec2(1, 0));
    // The texture cache is shared by the process, so the logo is taken out again for the tests
    // that follow.
    engine::TextureCache::getInstance().removeTextureForKey(LoadingAnimation::LOGO);
}

}  // namespace
