/*
 * Plays short frame sequences on a node that records what it is told to show, and compares the
 * record and the current index with the frame times. Frames supplies the timing, Animate turns
 * elapsed time into an index, and Screen collects the indices through the FrameDisplay interface.
 * Most checks sample in the middle of a frame, so rounding at a boundary cannot change the result.
 */
#include "engine/actions/Animate.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/FrameDisplay.h"
#include "engine/actions/FrameSequence.h"
#include "engine/actions/RepeatForever.h"
#include "engine/scene/Node.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace engine;

class Frames : public FrameSequence {
public:
    // A frame lasts its units times delayPerUnit, and the whole is played loops times: {1, 1} at
    // 0.1 s with two loops lasts 0.4 s.
    static Frames* create(std::vector<float> units, float delayPerUnit, unsigned loops = 1) {
        auto* frames = new Frames();
        frames->m_units = std::move(units);
        frames->m_delay = delayPerUnit;
        frames->m_loops = loops;
        frames->autorelease();
        return frames;
    }
    std::size_t getFrameCount() const override { return m_units.size(); }
    // The index is not checked, so it must be below getFrameCount().
    float getFrameDelayUnits(std::size_t index) const override { return m_units[index]; }
    float getDelayPerUnit() const override { return m_delay; }
    unsigned getLoops() const override { return m_loops; }

private:
    std::vector<float> m_units;
    float m_delay = 0.1f;
    unsigned m_loops = 1;
};

// Remembers every frame it was told to show.
class Screen : public Node, public FrameDisplay {
public:
    static Screen* create() {
        auto* screen = new Screen();
        screen->autorelease();
        return screen;
    }
    // Appends on every call without dropping repeats, so a frame reported twice would show up in
    // the list.
    void displayFrame(const FrameSequence&, std::size_t index) override { shown.push_back(static_cast<int>(index)); }
    std::vector<int> shown;
};

class AnimateFrames : public ::testing::Test {
protected:
    AnimateFrames() {
        screen = Screen::create();
        engine.scene()->addChild(screen);
    }
    testsupport::HeadlessDirector engine;
    Screen* screen = nullptr;
};

TEST_F(AnimateFrames, ShowsEachFrameForItsDelayAndReportsIt) {
    // Frames of 0.1, 0.2 and 0.1 s.
    auto* animate = Animate::create(Frames::create({1, 2, 1}, 0.1f));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);
    // Before the action starts there is no current frame, which reads as -1.
    EXPECT_EQ(animate->getCurrentFrameIndex(), -1);
    screen->runAction(animate);
    // Starts half a frame in; the later steps of 0.1 s then stay 0.05 s away from the changes at
    // 0.1 and 0.3 s.
    engine.runFrames(1, 0.05f);
    const int expected[] = {0, 1, 1, 2};  // at 0.05, 0.15, 0.25, 0.35 s
    for (int frame : expected) {
        EXPECT_EQ(animate->getCurrentFrameIndex(), frame);
        engine.runFrames(1, 0.1f);
    }
    // Frame 1 was current at two samples but is listed once, as display is asked for only when the
    // index changes.
    EXPECT_EQ(screen->shown, (std::vector<int>{0, 1, 2}));
}

TEST_F(AnimateFrames, StepZeroThenAFractionPicksThePhase) {
    auto* animate = Animate::create(Frames::create({1, 1, 1, 1}, 0.25f));
    auto* forever = RepeatForever::create(animate);
    screen->runAction(forever);
    forever->step(0.0f);
    EXPECT_EQ(animate->getCurrentFrameIndex(), 0);
    // 0.6 s at 0.25 s a frame is 2.4 frames, so index 2 is showing. Another 0.5 s makes 1.1 s,
    // which is 0.1 s into the second run.
    forever->step(0.6f);
    EXPECT_EQ(animate->getCurrentFrameIndex(), 2);
    forever->step(0.5f);  // past the end: the next run, frame 0 again
    EXPECT_EQ(animate->getCurrentFrameIndex(), 0);
    EXPECT_EQ(forever->getInnerAction(), animate);
}

TEST_F(AnimateFrames, ReversedAndLoopedPlay) {
    screen->runAction(Animate::create(Frames::create({1, 1, 1}, 0.1f))->reverse());
    engine.runFrames(1, 0.05f);
    // Goes to 0.35 s, past the end at 0.3 s, so the first animation is over before the looped one
    // starts on the same screen.
    engine.runFrames(3, 0.1f);
    EXPECT_EQ(screen->shown, (std::vector<int>{2, 1, 0}));
    screen->shown.clear();
    auto* looped = Animate::create(Frames::create({1, 1}, 0.1f, 2));
    EXPECT_FLOAT_EQ(looped->getDuration(), 0.4f);
    screen->runAction(looped);
    engine.runFrames(1, 0.05f);
    engine.runFrames(4, 0.1f);
    EXPECT_EQ(screen->shown, (std::vector<int>{0, 1, 0, 1}));
}

TEST_F(AnimateFrames, NodeThatCannotShowFramesIsReported) {
    testsupport::LogCapture capture;
    // A plain Node does not implement FrameDisplay, so the action has nowhere to send its frames
    // and must say so in the log.
    Node* plain = Node::create();
    engine.scene()->addChild(plain);
    plain->runAction(Animate::create(Frames::create({1}, 0.1f)));
    engine.runFrames(1);
    EXPECT_TRUE(capture.contains("Error: Animate on a node that cannot show frames"));
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

}  // namespace
