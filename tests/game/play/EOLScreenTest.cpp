#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "game/menu/LevelCounterNode.h"
#include "game/menu/PackNode.h"
#include "game/play/EOLAnim.h"
#include "game/play/EOLNode.h"
#include "game/play/GMGame.h"
#include "game/play/LevelStatsNode.h"
#include "game/play/TooEasy.h"
#include "game/menu/RateUs.h"
#include "kzlib/ui/kzUIPopup.h"
#include "game/play/InputBarNode.h"
#include "game/progress/LevelStats.h"
#include "kzlib/ui/kzLabel.h"
#include "kzlib/ui/kzScenix.h"
#include "kzlib/ui/kzUILayoutable.h"
#include "tests/game/play/PlayScreen.h"

namespace {

using playtest::PlayScreen;

// A classic pack named after a planet, so it has a picture, and a daily one, which has none.
const char* const PACKS =
    R"({"id":"B","tags":[],"levels":[{"diff":0,"cells":"*X.. .*X. ..*X X..*"},{"diff":0,"cells":"*X.. .*X. ..*X X..*"}],"name":"planet4","game":{"scale":1.0,"color":[120,170,255]}})"
    "\n";
const char* const SOLVED = "*X.. .*X. ..*X X..*";

engine::Node* Find(engine::Node* node, const std::string& name) {
    return kzScenix::Enumerate(node, [&name](engine::Node* n) { return n->getName() == name; });
}

struct Orientation {
    const char* name;
    float width;
    float height;
    // The names of the nodes the layout places, in the column's order.
    std::vector<std::string> intel;
};

class EOLScreenTest : public ::testing::TestWithParam<Orientation> {
protected:
    GMGame& Solve() {
        GMGame& game = screen.Start("B", 0);
        screen.SetBoard(SOLVED);
        screen.Seconds(0.6f);
        EXPECT_EQ(game.GetState(), GMGame::GS_LEVEL_COMPLETE);
        screen.Seconds(EOLAnim::TOTAL_LENGTH + 0.2f);
        EXPECT_EQ(game.GetState(), GMGame::GS_EOL_SCREEN);
        return game;
    }
    EOLNode* Screen() { return dynamic_cast<EOLNode*>(screen.Game().getChildByTag(GMGame::EOL_SCREEN_TAG)); }

    PlayScreen screen{PACKS, GetParam().width, GetParam().height};
};

TEST_P(EOLScreenTest, ShowsEveryItemInItsOrientation) {
    Solve();
    screen.Seconds(2.0f);
    EOLNode* eol = Screen();
    ASSERT_NE(eol, nullptr);
    for (const char* name : {"pack_name", "pn_pb", "sizediffnode", "LevelStatsNode", "continue", "LevelCounterNode",
                             "arrowL", "arrowR", "PPN"}) {
        engine::Node* node = Find(eol, name);
        ASSERT_NE(node, nullptr) << name;
        EXPECT_TRUE(node->isVisible()) << name;
    }
    for (const std::string& name : GetParam().intel) {
        EXPECT_NE(Find(eol, name), nullptr) << name;
    }
    EXPECT_EQ(eol->GetCounter()->GetLabel()->getString(), "1");

    // The column runs down from the counter to the continue button, inside the screen.
    const float counterY = eol->GetCounter()->ComputeLayoutedBBox().getMidY();
    float previous = counterY;
    for (const char* name : {"pack_name", "pn_pb", "LevelStatsNode", "continue"}) {
        auto* node = dynamic_cast<kzUILayoutable*>(Find(eol, name));
        ASSERT_NE(node, nullptr) << name;
        const engine::Rect box = node->ComputeLayoutedBBox();
        EXPECT_LT(box.getMidY(), previous) << name;
        EXPECT_GT(box.getMinY(), 0) << name;
        previous = box.getMidY();
    }
}

TEST_P(EOLScreenTest, ContinueLeadsToTheNextLevelAndTheScreenGoes) {
    GMGame& game = Solve();
    screen.Seconds(1.0f);
    game.ContinueAfterEndOfLevel();
    EXPECT_EQ(Screen(), nullptr) << "no longer found once closing";
    screen.Seconds(1.0f);
    EXPECT_EQ(GMGame::_s_level_id, 1);
    EXPECT_EQ(game.GetState(), GMGame::GS_PLAYING);
    EXPECT_EQ(Find(&game, "EOLNode"), nullptr);
}

TEST_P(EOLScreenTest, ASkippedAnimationOpensTheScreenInPlace) {
    GMGame& game = screen.Start("B", 0);
    screen.SetBoard(SOLVED);
    screen.Seconds(0.6f);
    ASSERT_EQ(game.GetState(), GMGame::GS_LEVEL_COMPLETE);
    screen.headless.tap(10, 10);
    screen.Frames(3);
    ASSERT_EQ(game.GetState(), GMGame::GS_EOL_SCREEN);
    EOLNode* eol = Screen();
    ASSERT_NE(eol, nullptr);
    for (kzUILayoutable* node : eol->GetNodes()) {
        EXPECT_TRUE(node->GetNode()->isVisible()) << node->GetNode()->getName();
    }
    // The statistics fade in without waiting.
    screen.Seconds(0.2f);
    EXPECT_GT(eol->GetStatsNode()->getChildByTag(0)->getOpacity(), 0);
    EXPECT_EQ(eol->GetStatsNode()->getChildByTag(1)->getOpacity(), 0);
}

// A screen change on the opened screen lays it out again and nothing more: no counter pop, no
// statistics fading in anew, and the input bar, away since the level ended, stays away.
TEST_P(EOLScreenTest, AScreenChangeOnlyLaysItOutAgain) {
    GMGame& game = Solve();
    screen.Seconds(2.0f);
    ASSERT_NE(Screen(), nullptr);
    ASSERT_FALSE(game.GetInput().GetBar()->isVisible());
    screen.graphics.DEBUG_ForceResolution(engine::Size(GetParam().height, GetParam().width));
    screen.Frames(2);
    EOLNode* eol = Screen();
    ASSERT_NE(eol, nullptr);
    EXPECT_EQ(eol->GetCounter()->GetLabel()->getString(), "1");
    EXPECT_EQ(eol->GetCounter()->getNumberOfRunningActions(), 0u) << "the counter does not pop again";
    for (int tag = 0; tag < LevelStatsNode::NB_CONTAINERS; ++tag) {
        EXPECT_EQ(eol->GetStatsNode()->getChildByTag(tag)->getOpacity(), 255) << "statistic " << tag;
    }
    for (kzUILayoutable* node : eol->GetNodes()) {
        EXPECT_TRUE(node->GetNode()->isVisible()) << node->GetNode()->getName();
    }
    EXPECT_FALSE(game.GetInput().GetBar()->isVisible()) << "the bar stays away";
    screen.graphics.DEBUG_ForceResolution(engine::Size());
    screen.Frames(2);
}

INSTANTIATE_TEST_SUITE_P(Orientations, EOLScreenTest,
                         ::testing::Values(Orientation{"landscape", 1280, 720, {"intel1", "intel2"}},
                                           Orientation{"portrait", 720, 1280, {"intel"}}),
                         [](const ::testing::TestParamInfo<Orientation>& info) { return info.param.name; });

TEST(LevelStatsTime, MinutesCountTheHours) {
    EXPECT_EQ(LevelStatsNode::TimeText(3725.9f), "62:05");
    EXPECT_EQ(LevelStatsNode::TimeText(59), "0:59");
    EXPECT_EQ(LevelStatsNode::TimeText(0), "0:00");
}

// Stored times no attempt can reach, or no time at all, show within what the screen can say.
TEST(LevelStatsTime, AnImpossibleTimeIsShownWithinItsBounds) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {1e30f, "5999:59"}, {3e9f, "5999:59"}, {-5.0f, "0:00"}, {-1e30f, "0:00"}, {std::nanf(""), "0:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelStatsNode::TimeText(c.seconds), c.text) << c.seconds;
    }
}

// The prompts that come with the end-of-level screen, over a pack of nine quick levels.
class EOLPromptTest : public ::testing::Test {
protected:
    static std::string Packs() {
        std::string levels;
        for (int i = 0; i < 9; ++i) {
            levels += std::string(i > 0 ? "," : "") + R"({"diff":0,"cells":"*X.. .*X. ..*X X..*"})";
        }
        return R"({"id":"B","tags":[],"levels":[)" + levels +
               R"(],"name":"planet4","game":{"scale":1.0,"color":[120,170,255]}})" + "\n";
    }
    // Solves the level in play and waits for its end-of-level screen.
    void Solve() {
        screen.SetBoard(SOLVED);
        screen.Seconds(0.6f + EOLAnim::TOTAL_LENGTH + 1.0f);
        ASSERT_EQ(screen.Game().GetState(), GMGame::GS_EOL_SCREEN);
    }
    void TapAt(const engine::Vec2& p) {
        screen.headless.touchBegin(70, p.x, p.y);
        screen.Frames(1);
        screen.headless.touchEnd(70, p.x, p.y);
        screen.Frames(2);
    }
    static engine::Vec2 Centre(engine::Node* node) {
        return node->convertToWorldSpace(engine::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }
    // A real tap on the screen's continue button, then the next level's start.
    void TapContinue() {
        auto* eol = dynamic_cast<EOLNode*>(screen.Game().getChildByTag(GMGame::EOL_SCREEN_TAG));
        ASSERT_NE(eol, nullptr);
        auto* menu = dynamic_cast<engine::Menu*>(eol->GetContinueNode()->getChildByTag(EOLNode::CONTINUE_MENU_TAG));
        ASSERT_TRUE(menu != nullptr && !menu->getChildren().empty());
        TapAt(Centre(menu->getChildren().front()));
        screen.Seconds(3.5f);
    }
    // Where the prompt is, its look and its way out.
    void ExpectAtTheBottomWithAButton(kzUIPopup* prompt) {
        ASSERT_NE(prompt, nullptr);
        EXPECT_EQ(prompt->params.position, 2);
        EXPECT_EQ(prompt->GetFullscreenBgSprite(), nullptr) << "no dark backdrop";
        EXPECT_LT(prompt->GetBoundingBox().getMidY(), HEIGHT / 2);
        EXPECT_NE(prompt->GetButtonSprite(0), nullptr);
    }

    static constexpr float WIDTH = 1280;
    static constexpr float HEIGHT = 720;
    PlayScreen screen{Packs(), WIDTH, HEIGHT};
};

// The fourth quick level's screen offers harder levels at the bottom, undarkened; its button
// closes it, and the continue button beside it answers and takes it away on the way on.
TEST_F(EOLPromptTest, TheTooEasyPromptLetsThePlayerOn) {
    screen.Start("B", 0);
    for (int round = 0; round < 2; ++round) {
        for (int level = 4 * round; level < 4 * round + 3; ++level) {
            Solve();
            EXPECT_EQ(kzUIPopup::FindOpenedPopupByName(TooEasy::POPUP_NAME), nullptr) << level;
            TapContinue();
            ASSERT_EQ(GMGame::_s_level_id, level + 1);
        }
        Solve();
        kzUIPopup* prompt = kzUIPopup::FindOpenedPopupByName(TooEasy::POPUP_NAME);
        ExpectAtTheBottomWithAButton(prompt);
        if (round == 0) {
            screen.Seconds(kzUIPopup::OPEN_TIME);
            TapAt(Centre(prompt->GetButtonSprite(0)));
            EXPECT_EQ(kzUIPopup::FindOpenedPopupByName(TooEasy::POPUP_NAME), nullptr) << "its button closes it";
            EXPECT_EQ(screen.Game().GetState(), GMGame::GS_EOL_SCREEN);
        }
        TapContinue();
        EXPECT_EQ(GMGame::_s_level_id, 4 * round + 4);
        EXPECT_EQ(screen.Game().GetState(), GMGame::GS_PLAYING);
        EXPECT_EQ(kzUIPopup::FindOpenedPopupByName(TooEasy::POPUP_NAME), nullptr);
    }
}

// When the rate prompt is due on that screen it comes first, and the too-easy prompt waits for
// the next screen.
TEST_F(EOLPromptTest, TheRatePromptComesFirstAndTooEasyWaits) {
    screen.save.rateUs.levelsToCompleteUntilDisplay = 4;
    screen.Start("B", 0);
    for (int level = 0; level < 3; ++level) {
        Solve();
        TapContinue();
    }
    Solve();
    ExpectAtTheBottomWithAButton(kzUIPopup::FindOpenedPopupByName(RateUs::POPUP_NAME));
    EXPECT_EQ(kzUIPopup::FindOpenedPopupByName(TooEasy::POPUP_NAME), nullptr);
    ASSERT_TRUE(screen.Send("rateus:later"));
    TapContinue();
    Solve();
    ExpectAtTheBottomWithAButton(kzUIPopup::FindOpenedPopupByName(TooEasy::POPUP_NAME));
    EXPECT_EQ(kzUIPopup::FindOpenedPopupByName(RateUs::POPUP_NAME), nullptr);
}

}  // namespace
