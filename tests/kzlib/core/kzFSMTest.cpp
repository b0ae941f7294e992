/*
 * Checks the state machine template through a subclass that records its hooks as text. The tests
 * advance time with Update, switch with ChangeState, and compare the order of the hooks, the time
 * in state and the previous state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kzlib/core/kzFSM.h"

namespace {

// The recorded calls contain these values as numbers, 0 to 2, and a new machine starts at 0, so
// the order matters.
enum class Phase { Idle, Running, Done };

class RecordingFSM : public kzFSM<Phase> {
public:
    std::vector<std::string> calls;
    void BeginState(Phase s) override { calls.push_back("begin " + std::to_string(int(s))); }
    void UpdateState(Phase s, float) override { calls.push_back("update " + std::to_string(int(s))); }
    void EndState(Phase s) override { calls.push_back("end " + std::to_string(int(s))); }
};

TEST(kzFSM, StartsAtZeroAndCountsTimeInState) {
    RecordingFSM fsm;
    EXPECT_EQ(fsm.GetState(), Phase::Idle);
    EXPECT_EQ(fsm.GetTimeInState(), 0.0f);
    fsm.Update(0.25f);
    fsm.Update(0.5f);
    EXPECT_FLOAT_EQ(fsm.GetTimeInState(), 0.75f);
    fsm.ChangeState(Phase::Running);
    EXPECT_EQ(fsm.GetState(), Phase::Running);
    EXPECT_EQ(fsm.GetPreviousState(), Phase::Idle);
    EXPECT_EQ(fsm.GetTimeInState(), 0.0f);
    // No "begin 0" appears: the starting state is entered without its hook. A change ends the old
    // state before it begins the new one.
    EXPECT_EQ(fsm.calls, (std::vector<std::string>{"update 0", "update 0", "end 0", "begin 1"}));
}

TEST(kzFSM, ChangingToTheSameStateRunsTheHooksAndRestartsTime) {
    RecordingFSM fsm;
    fsm.ChangeState(Phase::Done);
    fsm.Update(1.0f);
    // Drops the calls of the first change and the update, leaving just those of the repeated
    // change.
    fsm.calls.clear();
    fsm.ChangeState(Phase::Done);
    EXPECT_EQ(fsm.calls, (std::vector<std::string>{"end 2", "begin 2"}));
    EXPECT_EQ(fsm.GetTimeInState(), 0.0f);
    EXPECT_EQ(fsm.GetPreviousState(), Phase::Done);
}

}  // namespace
