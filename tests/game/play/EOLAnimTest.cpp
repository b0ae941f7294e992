/*
 * Runs the end-of-level animation over a solved board, frame by frame, and checks its start times,
 * its states and the nodes it adds and removes. Start takes a loaded grid, puts the explosion on
 * the grid's parent and the lights' group on the grid itself. Update then moves it from RUNNING to
 * FINISHED, or to SKIPPED after a tap. The timeline tests need no scene, as they call only static
 * functions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/model/Cell.h"
#include "game/model/Level.h"
#include "game/play/EOLAnim.h"
#include "game/play/FullGrid.h"
#include "kzlib/ui/kzScenix.h"
#include "tests/game/play/PlayScreen.h"

namespace {

using playtest::PlayScreen;

const char* const PACKS =
    R"({"id":"A","tags":[],"levels":[{"diff":0,"cells":"*X.. .*X. ..*X X..*"}],"name":"pack_a","game":{"scale":1.0,"color":[120,170,255]}})"
    "\n";

// A solved board on a node of its own, as the in-game mode holds it.
class EOLAnimTest : public ::testing::Test {
protected:
    // The grid needs a parent before the animation starts, because the explosion is looked up
    // there. The level is kept in the fixture since the grid is given a plain pointer to it. A
    // failed ASSERT here leaves only this function, not the test that called it.
    void Load(const std::vector<std::string>& rows) {
        m_level = std::make_unique<Level>();
        ASSERT_TRUE(m_level->Init(rows, false));
        for (Cell* cell : m_level->GetCells()) {
            cell->current = cell->solution;
        }
        m_mode = kzScenix::Node("mode");
        screen.headless.scene()->addChild(m_mode);
        m_grid = FullGrid::create("main");
        m_mode->addChild(m_grid);
        ASSERT_TRUE(m_grid->Load(m_level.get()));
        m_grid->Layout(engine::Rect(0, 0, 800, 600));
        m_grid->LevelChanged(true);
        screen.Frames(2);
    }
    void Step(EOLAnim& anim, float seconds) {
        // Adding a half rounds to the nearest frame, so a quotient just under a whole number does
        // not lose one.
        const int frames = static_cast<int>(seconds / PlayScreen::DT + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The screen runs first, so a touch queued by the test can be handled before the
            // animation updates.
            screen.Frames(1);
            anim.Update(PlayScreen::DT);
        }
    }

    PlayScreen screen{PACKS};
    std::unique_ptr<Level> m_level;
    engine::Node* m_mode = nullptr;
    FullGrid* m_grid = nullptr;
};

// The three delays spread differently. With four planets the first waits a quarter of 0.27 s and
// the last all of it. Lights begin at 0.33 s, and index 4 of 5 already has the full extra 0.2 s.
// Blocks reach the end of their 0.47 s span only when the index equals the count: 5 of 10 gives
// 1.47 + 0.235.
TEST(EOLAnimTimeline, PlanetsLightsAndBlocksStartOnTime) {
    EXPECT_FLOAT_EQ(EOLAnim::PlanetDelay(0, 1), 0.27f);
    EXPECT_FLOAT_EQ(EOLAnim::PlanetDelay(0, 4), 0.27f / 4);
    EXPECT_FLOAT_EQ(EOLAnim::PlanetDelay(3, 4), 0.27f);
    EXPECT_FLOAT_EQ(EOLAnim::LightDelay(0, 5), 0.33f);
    EXPECT_FLOAT_EQ(EOLAnim::LightDelay(4, 5), 0.33f + 0.2f);
    EXPECT_FLOAT_EQ(EOLAnim::BlockDelay(0, 10), 1.47f);
    EXPECT_FLOAT_EQ(EOLAnim::BlockDelay(10, 10), 1.94f);
    EXPECT_FLOAT_EQ(EOLAnim::BlockDelay(5, 10), 1.47f + 0.235f);
}

// Sorting must give back 0 to count - 1, so no planet is missed or repeated, and a second call
// must agree with the first. Mixing is checked at 30 only, as a single planet has just one
// possible order.
TEST(EOLAnimTimeline, PlanetOrderIsAPermutationFixedByTheCount) {
    for (int count : {0, 1, 2, 7, 30}) {
        const std::vector<int> order = EOLAnim::PlanetOrder(count);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(static_cast<int>(sorted.size()), count);
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
        }
        EXPECT_EQ(EOLAnim::PlanetOrder(count), order);
    }
    std::vector<int> identity(30);
    for (int i = 0; i < 30; ++i) {
        identity[static_cast<size_t>(i)] = i;
    }
    EXPECT_NE(EOLAnim::PlanetOrder(30), identity);
}

TEST_F(EOLAnimTest, RunsItsLengthThenTakesItsExplosionAway) {
    Load({"*X.1", ".*X.", "0.*X", "X..*"});
    EOLAnim anim;
    EXPECT_EQ(anim.GetState(), EOLAnim::IDLE);
    // Without Start, even a whole second of Update leaves it idle.
    anim.Update(1.0f);
    EXPECT_EQ(anim.GetState(), EOLAnim::IDLE);
    anim.Start(m_grid);
    EXPECT_EQ(anim.GetState(), EOLAnim::RUNNING);
    engine::Node* explosion = m_mode->getChildByTag(EOLAnim::EXPLOSION_TAG);
    ASSERT_NE(explosion, nullptr);
    EXPECT_EQ(explosion->getName(), "explo");
    // Two novas, their sparks and one burst per block.
    EXPECT_EQ(explosion->getChildrenCount(), 3u + 4u);
    engine::Node* lights = m_grid->getChildByName("eol_lights");
    ASSERT_NE(lights, nullptr);
    EXPECT_EQ(lights->getChildrenCount(), 4u);

    // Together the two steps place the end between about 2.5 and 2.6 seconds.
    Step(anim, 2.5f);
    EXPECT_EQ(anim.GetState(), EOLAnim::RUNNING);
    Step(anim, 0.1f);
    EXPECT_EQ(anim.GetState(), EOLAnim::FINISHED);
    EXPECT_EQ(m_mode->getChildByTag(EOLAnim::EXPLOSION_TAG), nullptr);

    // The next board takes the lights' group away with the old items.
    m_grid->Unload();
    anim.Release();
    EXPECT_EQ(m_grid->getChildByName("eol_lights"), nullptr);
}

// With no 'X' on the board the explosion holds only its three fixed children, and the end still
// comes on time, so it does not hang on a last block.
TEST_F(EOLAnimTest, ABoardWithoutBlocksStillBurstsAndEnds) {
    Load({"*1", "0*"});
    EOLAnim anim;
    anim.Start(m_grid);
    ASSERT_NE(m_mode->getChildByTag(EOLAnim::EXPLOSION_TAG), nullptr);
    EXPECT_EQ(m_mode->getChildByTag(EOLAnim::EXPLOSION_TAG)->getChildrenCount(), 3u);
    Step(anim, 2.6f);
    EXPECT_EQ(anim.GetState(), EOLAnim::FINISHED);
}

// The press alone changes nothing; the release skips. That happens about 0.65 s in, far from the
// normal end, so the explosion can only have gone because of the tap.
TEST_F(EOLAnimTest, ATapSkipsItAndTakesTheExplosionAwayAtOnce) {
    Load({"*X.1", ".*X.", "0.*X", "X..*"});
    EOLAnim anim;
    anim.Start(m_grid);
    Step(anim, 0.5f);
    screen.headless.touchBegin(1, 400, 300);
    Step(anim, 0.1f);
    EXPECT_EQ(anim.GetState(), EOLAnim::RUNNING);
    screen.headless.touchEnd(1, 400, 300);
    Step(anim, 0.05f);
    EXPECT_EQ(anim.GetState(), EOLAnim::SKIPPED);
    EXPECT_EQ(m_mode->getChildByTag(EOLAnim::EXPLOSION_TAG), nullptr);
}

}  // namespace
