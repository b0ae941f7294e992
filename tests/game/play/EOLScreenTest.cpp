#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/widgets/Menu.h"
#include "game/menu/LevelCounterNode.h"
#include "game/menu/PackNode.h"
#include "game/play/EOLAnim.h"
#include "game/play/EOLNode.h"
#include "game/play/GMGame.h"
#include "game/play/LevelStatsNode.h"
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
    if (node->getName() == name) {
        return node;
    }
    for (engine::Node* child : node->getChildren()) {
        if (engine::Node* found = Find(child, name)) {
            return found;
        }
    }
    return nullptr;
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

}  // namespace
