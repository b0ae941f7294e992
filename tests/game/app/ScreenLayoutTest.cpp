// Every screen and popup of the game, on the real art, texts and layouts, at the window sizes of
// common phones and tablets in both orientations: the game runs headless as the desktop runs it,
// goes from screen to screen, and each screen is looked at from its laid-out world boxes
// (ScreenLayoutCheck). Each case also writes its screenshots to the build's test output, so that
// a person can look at what the check saw.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/GLRenderer.h"
#include "engine/resources/AnimationCache.h"
#include "engine/resources/FontAtlasCache.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"
#include "engine/widgets/ProgressTimer.h"
#include "game/app/LoadingAnimation.h"
#include "game/app/ORV.h"
#include "game/menu/DYKLocId.h"
#include "game/menu/DidYouKnow.h"
#include "game/menu/GMMainMenu.h"
#include "game/menu/LanguageSelection.h"
#include "game/menu/LevelCounterNode.h"
#include "game/menu/PackListNode.h"
#include "game/menu/PackNode.h"
#include "game/menu/Settings.h"
#include "game/model/Cell.h"
#include "game/model/Level.h"
#include "game/play/EOLNode.h"
#include "game/play/GMGame.h"
#include "game/play/InGameMenu.h"
#include "game/play/TooEasy.h"
#include "game/progress/Pack.h"
#include "game/progress/Packs.h"
#include "game/progress/LevelStats.h"
#include "game/progress/SaveData.h"
#include "kzlib/loc/kzLoc.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzSwipeBase.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "kzlib/ui/kzSwipes.h"
#include "kzlib/ui/kzUIPopup.h"
#include "tests/game/app/GameRun.h"
#include "tests/game/app/ScreenLayoutCheck.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OffscreenGL.h"
#include "tests/support/ScopedVariable.h"

namespace {

void SolveThroughTheModel(GMGame& game) {
    for (Cell* cell : game.GetLevel()->GetCells()) {
        cell->current = cell->solution;
    }
    game.LevelChanged();
}

struct WindowSize {
    int width, height;
};

struct LayoutCase {
    WindowSize size;
    kzLanguage language;
};

std::string SizeName(const WindowSize& size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

std::string CaseName(const LayoutCase& c) { return SizeName(c.size) + "_" + kzLoc::GetLanguageAsString(c.language); }

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << CaseName(c); }

// Drawn past the safe area on purpose.
const ScreenLayoutCheck::AllowedOutside ALLOWED_OUTSIDE[] = {
    {"/bg_stars", "the star field covers the whole sky, past its edges"},
    {"/shootingstarcontainer", "shooting stars fly in from beyond the edges"},
    {"/popup fs bg", "the tint under a popup covers the whole window"},
    {"/navbar_input_stealer", "the navigation bar's background runs to the window's edge and past it"},
    {"/levels_node/pack:", "the pack's planet is drawn larger than the screen, faded, behind the level grid"},
    {"/EOLNode/pack:", "the pack's planet is drawn larger than the screen behind the end-of-level column"},
};

// Drawn over each other on purpose.
const ScreenLayoutCheck::AllowedOverlap ALLOWED_OVERLAPS[] = {
    {"/navbar_input_stealer", "/nb_menu/",
     "the navigation bar's background is a button that takes the taps between the bar's buttons, which lie on it"},
};

class ScreenLayoutTest : public GameRun, public ::testing::WithParamInterface<LayoutCase> {
protected:
    // The smallest readable capital letter (a drawn "H", its outline included) on the reference
    // screen of 1280 by 720, or 720 by 1280. Other screens scale it as the layouts scale what
    // was made for the reference: by the ratio of the side that binds, the smaller of the two.
    static constexpr float MIN_CAP_HEIGHT = 10.0f;
    static constexpr float REFERENCE_LONG_SIDE = 1280.0f;
    static constexpr float REFERENCE_SHORT_SIDE = 720.0f;

    void SetUp() override {
        GameRun::SetUp();
        const LayoutCase& c = GetParam();
        m_locale = std::make_unique<testsupport::ScopedVariable>("LC_ALL", kzLoc::GetLanguageAsString(c.language));
        m_out = std::string(KZ_TEST_OUTPUT) + "/screen_layout/" + CaseName(c) + "/";
        std::filesystem::create_directories(m_out);
        m_gl = testsupport::OffscreenGL::open("screen layout", c.size.width, c.size.height);
        ForgetArt();
        Launch(static_cast<float>(c.size.width), static_cast<float>(c.size.height));
    }
    void TearDown() override {
        GameRun::TearDown();
        ForgetArt();
        m_gl.reset();
        m_locale.reset();
    }

    // The art and fonts of one window size are not another's (large windows load the
    // high-definition folder): every case loads its own, while its GL context lives.
    static void ForgetArt() {
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::AnimationCache::getInstance().removeAllAnimations();
        engine::FontAtlasCache::getInstance().removeAllFontAtlases();
        engine::TextureCache::getInstance().removeAllTextures();
    }

    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60) + 1); }

    // Starts that level and plays past the board's entrance.
    bool Play(const std::string& pack, int level) {
        GMGame::LoadGameWithLevel(pack, level);
        const bool started = RunUntil(
            [&] { return Playing() && GMGame::_s_level_id == level && GMGame::Get()->GetPack()->GetId() == pack; });
        Seconds(3.5f);
        return started;
    }

    // A finger's tap at the middle of what node shows.
    void Tap(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        const engine::Vec2 p = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        m_headless->touchBegin(++m_touch, p.x, p.y);
        Frames(1);
        m_headless->touchEnd(m_touch, p.x, p.y);
        Frames(2);
    }

    bool SolveToTheEndOfLevel() {
        SolveThroughTheModel(*GMGame::Get());
        const bool shown = RunUntil([] { return GMGame::Get()->GetState() == GMGame::GS_EOL_SCREEN; });
        Seconds(2.5f);
        return shown;
    }

    void TapContinue() {
        auto* screen = dynamic_cast<EOLNode*>(GMGame::Get()->getChildByTag(GMGame::EOL_SCREEN_TAG));
        ASSERT_NE(screen, nullptr);
        Tap(screen->GetContinueNode());
    }

    // Looks at the screen shown and writes its screenshot; with watch, looks again every few
    // frames for that long, for what moves (the satellites around the planets).
    void Visit(const std::string& screen, float watch = 0) {
        _Screenshot(screen);
        std::set<std::string> seen;
        for (int frame = 0;; frame += WATCH_STEP) {
            for (const ScreenLayoutCheck::Fault& fault : _Look()) {
                if (seen.insert(fault.what).second) {
                    ADD_FAILURE() << screen << " at " << SizeName(GetParam().size) << ": " << fault.message;
                }
            }
            if (static_cast<float>(frame) >= watch * 60) {
                break;
            }
            Frames(WATCH_STEP);
        }
    }

    // Every picture a screen asks for is in the art: a missing one leaves a hole or an empty box.
    void ExpectNoMissingArt() {
        for (const std::string& line : m_log.lines()) {
            EXPECT_EQ(line.find("no sprite frame named"), std::string::npos) << line;
        }
    }

    std::unique_ptr<testsupport::ScopedVariable> m_locale;
    std::unique_ptr<testsupport::OffscreenGL> m_gl;
    testsupport::LogCapture m_log;
    std::string m_out;
    int m_touch = 0;

private:
    static constexpr int WATCH_STEP = 6;

    std::vector<ScreenLayoutCheck::Fault> _Look() {
        const engine::GLView& view = *engine::Director::getInstance()->getOpenGLView();
        const engine::Rect safe = view.getSafeAreaRect();
        const float shortSide = std::min(safe.size.width, safe.size.height);
        const float longSide = std::max(safe.size.width, safe.size.height);
        const float scale = std::min(shortSide / REFERENCE_SHORT_SIDE, longSide / REFERENCE_LONG_SIDE);
        ScreenLayoutCheck check(engine::Rect(engine::Vec2(), view.getFrameSize()), safe, MIN_CAP_HEIGHT * scale);
        for (const ScreenLayoutCheck::AllowedOutside& allowed : ALLOWED_OUTSIDE) {
            check.Allow(allowed);
        }
        for (const ScreenLayoutCheck::AllowedOverlap& allowed : ALLOWED_OVERLAPS) {
            check.Allow(allowed);
        }
        kzGraphics* graphics = kzGraphics::Get();
        if (kzSwipes* swipes = kzSwipes::Get(); swipes != nullptr && graphics != nullptr) {
            for (kzSwipeBase* swipe : swipes->GetSwipes()) {
                if (swipe->state != disabled && swipe->node != nullptr) {
                    check.AddList(swipe->node.get(), graphics->ViewportToScreen(swipe->area));
                }
            }
        }
        // Under a popup on a layer of its own the screen is already looked at, and the popup's
        // content must fit its box. A popup on the screen's layer leaves the screen's buttons
        // answering beside it: the two are looked at as one screen.
        kzUIPopup* popup = kzUIPopup::FindTopMostPopup();
        return popup != nullptr && popup->params.buttonLayer != 0
                   ? check.Check(popup->GetMainNode(), popup->GetBoundingBox())
                   : check.Check(m_game->GetScene());
    }

    void _Screenshot(const std::string& screen) {
        if (!m_gl || m_gl->renderer() == nullptr) {
            return;
        }
        engine::Director* director = engine::Director::getInstance();
        director->setRenderer(m_gl->renderer());
        Frames(1);
        director->setRenderer(nullptr);
        std::string file = screen;
        std::replace(file.begin(), file.end(), ' ', '_');
        m_gl->renderer()->readFramebuffer()->saveToFile(m_out + file + ".png");
    }
};

engine::Node* FindNamed(engine::Node* node, const std::string& name) {
    return kzScenix::Enumerate(node, [&name](engine::Node* n) { return n->getName() == name; });
}

// The list row whose icon is "button_" + icon, in the top-most popup.
engine::Node* PopupRow(const std::string& icon) {
    kzUIPopup* popup = kzUIPopup::FindTopMostPopup();
    engine::Node* iconNode = popup != nullptr ? FindNamed(popup->GetMainNode(), "button_node button_" + icon) : nullptr;
    return iconNode != nullptr ? iconNode->getParent() : nullptr;
}

size_t LongestText(const DYKLocId& tip) {
    size_t longest = 0;
    for (unsigned i = 0; i < tip.GetNbPossibilities(); ++i) {
        longest = std::max(longest, tip._GetText(i).size());
    }
    return longest;
}

// The end-of-level screen shows a tip drawn at random; the check looks at the language's longest,
// the one that needs most room, so that no draw can fail where another passed.
void KeepOnlyTheLongestTip() {
    std::vector<DYKLocId>& tips = ORV::Get()->GetDidYouKnow().GetTips();
    const auto longest = std::max_element(tips.begin(), tips.end(),
                                          [](const DYKLocId& a, const DYKLocId& b) { return LongestText(a) < LongestText(b); });
    if (longest != tips.end()) {
        tips = {*longest};
    }
}

// A pack of fifty levels in four sections.
constexpr const char* PARTLY_DONE_PACK = "D";
// The first pack of boards of 12 by 12.
constexpr const char* TWELVE_BY_TWELVE_PACK = "I";

// Long enough for a satellite or rocket to go once round its planet.
constexpr float ORBIT_WATCH = 1.5f;

// The loading screen, the tutorial, a large level, the in-game menu and its popups, the prompts
// and the end of a level, as a first run meets them.
TEST_P(ScreenLayoutTest, PlayScreensFit) {
    ASSERT_TRUE(RunUntil([&] {
        LoadingAnimation* loading = m_game->GetLoadingAnimation();
        return loading != nullptr && loading->GetBar() != nullptr && loading->GetBar()->getPercentage() > 0;
    }));
    Visit("loading");
    ASSERT_TRUE(RunUntil(Playing));
    Seconds(3.5f);
    Visit("tutorial level 1");
    for (int level = 1; level < 5; ++level) {
        ASSERT_TRUE(Play("A", level));
        Visit("tutorial level " + std::to_string(level + 1));
    }
    ASSERT_TRUE(Play(TWELVE_BY_TWELVE_PACK, 0));
    Visit("12x12 level");
    Tap(GMGame::Get()->GetInGameMenu().GetMenuButton());
    Seconds(1);
    Visit("submenu");
    Tap(PopupRow("restart"));
    Seconds(1);
    Visit("retry popup");
    kzUIPopup::ForceCloseAllPopups();
    Seconds(0.5f);
    for (const char* row : {"settings", "howtoplay"}) {
        Tap(GMGame::Get()->GetInGameMenu().GetMenuButton());
        Seconds(1);
        Tap(PopupRow(row));
        Seconds(1);
        Visit(std::string("submenu ") + row + " popup");
        kzUIPopup::ForceCloseAllPopups();
        Seconds(0.5f);
    }
    TooEasy::Popup()->Open();
    Seconds(1);
    Visit("too easy prompt");
    kzUIPopup::ForceCloseAllPopups();
    Seconds(0.5f);
    KeepOnlyTheLongestTip();
    ASSERT_TRUE(SolveToTheEndOfLevel());
    Visit("end of level");
    // Three more quick levels make the next one the fourth: the too-easy prompt comes with its
    // end of level, the continue button beside it; the continue button closes it on the way.
    for (int i = 0; i < TooEasy::QUICK_LEVELS - 1; ++i) {
        GMGame::Get()->GetTooEasy().LevelCompleted(false, LevelStats());
    }
    ASSERT_NO_FATAL_FAILURE(TapContinue());
    ASSERT_TRUE(RunUntil(Playing));
    ASSERT_TRUE(SolveToTheEndOfLevel());
    ASSERT_NE(GMGame::Get()->GetEndOfLevelPrompt(), nullptr);
    Visit("too easy prompt at the end of level");
    ASSERT_NO_FATAL_FAILURE(TapContinue());
    ASSERT_TRUE(RunUntil(Playing));
    // The rate prompt is due at the next completed level.
    SaveData::Main->rateUs.levelsToCompleteUntilDisplay = 1;
    ASSERT_TRUE(SolveToTheEndOfLevel());
    ASSERT_NE(GMGame::Get()->GetEndOfLevelPrompt(), nullptr);
    Visit("rate prompt at the end of level");
    ExpectNoMissingArt();
}

// Every screen of the main menu and every popup of its settings, for a player well into the game.
TEST_P(ScreenLayoutTest, MenuScreensFit) {
    ASSERT_TRUE(RunUntil(Playing));
    // The tutorial pack and the next two done, the third begun: a counter of three digits, and
    // a grid of done and open levels.
    LevelStats stats;
    for (const char* id : {"A", "B", "C", PARTLY_DONE_PACK}) {
        Pack* pack = Packs::Get()->GetPack(id);
        const int done = id == std::string(PARTLY_DONE_PACK) ? pack->GetNbLevels() / 2 : pack->GetNbLevels();
        for (int i = 0; i < done; ++i) {
            SaveData::Main->AddCompletedLevel(pack, i, stats);
        }
    }
    m_game->SetGameModeId(GMMainMenu::MODE_ID);
    ASSERT_TRUE(RunUntil([] { return GMMainMenu::Get() != nullptr; }));
    Seconds(3);
    Visit("home", ORBIT_WATCH);
    m_headless->pressKey(engine::KeyCode::Back);
    m_headless->releaseKey(engine::KeyCode::Back);
    Seconds(1);
    Visit("quit popup");
    kzUIPopup::ForceCloseAllPopups();
    Seconds(0.5f);
    GMMainMenu& menu = *GMMainMenu::Get();
    menu.SetPackSelectionScreen(false);
    Seconds(1.5f);
    std::string next;
    int nextLevel = -1;
    ASSERT_TRUE(GMMainMenu::_GetNextPlayableLevel(*SaveData::Main, *Packs::Get(), next, nextLevel));
    // The centred planet shows its satellite or its rocket, as chance has it: each in turn.
    for (const bool satellite : {true, false}) {
        PackNode* planet = menu.GetPackList()->GetPackNode(next);
        ASSERT_NE(planet, nullptr);
        planet->ShowSatellite(satellite);
        planet->ShowRocket(!satellite);
        Visit(satellite ? "classic packs with a satellite" : "classic packs with a rocket", ORBIT_WATCH);
    }
    menu.SetPackSelectionScreen(true);
    Seconds(1.5f);
    Visit("daily packs");
    menu.SetLevelSelectionScreen(Packs::Get()->GetPack(PARTLY_DONE_PACK));
    Seconds(1.5f);
    Visit("levels");
    if (menu.GetSwipe().node != nullptr) {
        menu.GetSwipe().SetSwipablePosition(engine::Vec2(menu.GetSwipe().GetSwipablePosition().x, 1e6f));
        menu.GetSwipe().EnsureSwipableIsInBounds();
        Frames(2);
        Visit("levels at the end");
    }
    menu._SetScreen(GMMainMenu::SCREEN_SETTINGS, false);
    Seconds(1.5f);
    Visit("settings");
    if (menu.GetSwipe().node != nullptr) {
        menu.GetSwipe().SetSwipablePosition(engine::Vec2(menu.GetSwipe().GetSwipablePosition().x, 1e6f));
        menu.GetSwipe().EnsureSwipableIsInBounds();
        Frames(2);
        Visit("settings at the end");
    }
    const std::vector<std::pair<std::string, std::function<kzUIPopup*()>>> popups = {
        {"language popup", [] { return LanguageSelection::Popup(); }},
        {"how to play popup", [] { return Settings::HowToPlayPopup(); }},
        {"statistics popup", [] { return LevelCounterNode::Popup(); }},
    };
    for (const auto& [name, popup] : popups) {
        popup()->Open();
        Seconds(1);
        Visit(name);
        kzUIPopup::ForceCloseAllPopups();
        Seconds(0.5f);
    }
    ORV::Get()->GetCloudAchUI().Open();
    Seconds(1);
    Visit("cloud popup");
    ExpectNoMissingArt();
}

// Both orientations of a common phone in every language, the other sizes in English.
std::vector<LayoutCase> Cases() {
    std::vector<LayoutCase> cases;
    for (kzLanguage language : kzLoc::GetLanguages()) {
        for (const WindowSize size : {WindowSize{1280, 720}, WindowSize{720, 1280}}) {
            cases.push_back({size, language});
        }
    }
    for (const WindowSize size :
         {WindowSize{2340, 1080}, WindowSize{1080, 2340}, WindowSize{1024, 768}, WindowSize{768, 1024}}) {
        cases.push_back({size, LANG_ENGLISH});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayoutTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) { return CaseName(info.param); });

}  // namespace
