/*
 * Runs the game frame by frame to check how it changes from one mode to another, with contents to
 * load in between. SetGameModeId only records a request; later frames uninstall the old mode, fade
 * the loading animation in, run the content loader, then fade out and install the new mode.
 * Contents, modes, animation and popups write to one shared log, so the tests can compare the
 * exact order of calls in each frame. Other tests send requests while a load is running, where the
 * order of serving them matters.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "kzlib/content/kzContentFunc.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzLoadingAnimation.h"
#include "kzlib/ui/kzUIPopup.h"
#include "tests/kzlib/content/kzTestContent.h"
#include "tests/kzlib/core/kzTestGame.h"
#include "tests/support/LogCapture.h"

namespace {

using kztest::GameFixture;
using kztest::TestContent;

// Fades go to the shared log, where their order against loads and installs counts. Progress values
// are kept apart, to be compared as numbers.
class RecordingAnimation : public kzLoadingAnimation {
public:
    explicit RecordingAnimation(kztest::CallLog& log) : m_log(log) {}
    void FadeIn() override { m_log.push_back("anim.FadeIn"); }
    void Update(float value) override { progress.push_back(value); }
    void FadeOut() override { m_log.push_back("anim.FadeOut"); }

    std::vector<float> progress;

private:
    kztest::CallLog& m_log;
};

class kzGameModeSwitch : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        // Comes after Launch, since the game is used from here on; the log is cleared last to drop
        // the calls made while launching.
        game->SetLoadingAnimation(&animation);
        // Frames as long as a busy machine makes them must not change what each one loads.
        game->GetLoader().SetFrameBudget(kzContentLoader::NO_BUDGET);
        log.clear();
    }

    // The calls of each of the next frames.
    std::vector<kztest::CallLog> FrameCalls(int frames) {
        std::vector<kztest::CallLog> calls;
        for (int i = 0; i < frames; ++i) {
            // Cleared before each frame, so calls made between two frames are not reported, and
            // afterwards the log holds only the last frame's calls.
            log.clear();
            Frames(1);
            kztest::CallLog interesting;
            for (const std::string& line : log) {
                // Drops mode updates and a waiting content's LoadUpdate alike, so a frame spent
                // waiting shows as an empty list.
                if (line.find("Update") == std::string::npos) {
                    interesting.push_back(line);
                }
            }
            calls.push_back(interesting);
        }
        return calls;
    }

    // Counts the mode nodes in the scene, which reveals an old mode left behind or one added too
    // early.
    int ModeNodes() const {
        int count = 0;
        for (engine::Node* child : game->GetScene()->getChildren()) {
            count += child->getTag() == kzGame::GAME_MODE_TAG ? 1 : 0;
        }
        return count;
    }

    RecordingAnimation animation{log};
};

TEST_F(kzGameModeSwitch, FirstSwitchLoadsWhatIsReadyEachFrameBehindTheAnimation) {
    TestContent a(log, "a", true);
    TestContent picture(log, "picture", true, 0, true);
    TestContent c(log, "c", true);
    const std::list<kzContent*> contents = {&a, &picture, &c};
    game->SetGameModeId(1, &contents);

    std::vector<kztest::CallLog> calls = FrameCalls(3);
    // Finished between the third and fourth frames, so the fourth goes on to load c and, with
    // nothing left to wait for, installs the mode as well.
    picture.Finish();
    const std::vector<kztest::CallLog> rest = FrameCalls(2);
    calls.insert(calls.end(), rest.begin(), rest.end());
    const std::vector<kztest::CallLog> expected = {
        {"anim.FadeIn"},
        {"a.Load", "picture.Load"},
        {},
        {"c.Load", "anim.FadeOut", "mode1.Install", "mode1a.Install", "mode1b.Install"},
        {}};
    EXPECT_EQ(calls, expected);
    // There is one value for each frame of loading, the second to the fourth. With three jobs,
    // only a is done in the first two of them, giving 1/3 twice.
    const std::vector<float> progress = {1.0f / 3, 1.0f / 3, 1.0f};
    ASSERT_EQ(animation.progress.size(), progress.size());
    for (size_t i = 0; i < progress.size(); ++i) {
        EXPECT_FLOAT_EQ(animation.progress[i], progress[i]) << "frame " << i;
    }
    EXPECT_EQ(game->GetGameMode()->getName(), "game mode");
    EXPECT_EQ(game->GetGameMode()->GetName(), "RecordingMode");
    EXPECT_EQ(game->GetLoader().GetState(), kzContentLoader::IDLE);
}

TEST_F(kzGameModeSwitch, ASpentFrameBudgetLeavesTheRestOfTheLoadToTheNextFrames) {
    TestContent a(log, "a", true);
    TestContent b(log, "b", true);
    a.loadTime = b.loadTime = std::chrono::milliseconds(4);
    // Replaces the unlimited budget from SetUp. Each load takes at least 4 ms and so uses up its
    // frame, which puts the install one frame after the last load.
    game->GetLoader().SetFrameBudget(0.001f);
    const std::list<kzContent*> contents = {&a, &b};
    game->SetGameModeId(1, &contents);
    const std::vector<kztest::CallLog> expected = {
        {"anim.FadeIn"}, {"a.Load"}, {"b.Load"}, {"anim.FadeOut", "mode1.Install", "mode1a.Install", "mode1b.Install"}};
    EXPECT_EQ(FrameCalls(4), expected);
    // After the first loading frame one of two jobs is done.
    EXPECT_FLOAT_EQ(animation.progress.front(), 0.5f);
}

TEST_F(kzGameModeSwitch, SwitchWithoutContentsHappensWithinOneFrame) {
    game->SetGameModeId(1);
    // Without contents a single frame is enough to create mode 1, so the next request finds a mode
    // to uninstall.
    Frames(1);
    game->SetGameModeId(2);
    // Nothing fades in; the creation's fade-out finds the animation already out.
    const std::vector<kztest::CallLog> expected = {{"mode1.Uninstall", "mode1a.Uninstall", "mode1b.Uninstall",
                                                    "anim.FadeOut", "mode2.Install", "mode2a.Install",
                                                    "mode2b.Install"}};
    EXPECT_EQ(FrameCalls(1), expected);
    EXPECT_EQ(game->GetGameModeId(), 2);
    EXPECT_EQ(ModeNodes(), 1);
}

TEST_F(kzGameModeSwitch, NextSwitchUnloadsWhatTheNewModeLacksBeforeLoadingAndKeepsTheRest) {
    TestContent dropped(log, "dropped");
    // Made with keep set, so it stays loaded although the second list does not name it; dropped
    // has no such flag and is unloaded.
    TestContent kept(log, "kept", true);
    TestContent shared(log, "shared");
    TestContent added(log, "added");
    const std::list<kzContent*> first = {&dropped, &kept, &shared};
    game->SetGameModeId(1, &first);
    // Enough frames for the fade, the load and the install of mode 1.
    Frames(5);
    ASSERT_NE(game->GetGameMode(), nullptr);

    // Shared is in both lists, so it is neither unloaded nor loaded again; only added needs a
    // Load.
    const std::list<kzContent*> second = {&shared, &added};
    game->SetGameModeId(2, &second);
    const std::vector<kztest::CallLog> expected = {
        {"mode1.Uninstall", "mode1a.Uninstall", "mode1b.Uninstall", "anim.FadeIn"},
        {"dropped.Unload", "added.Load", "anim.FadeOut", "mode2.Install", "mode2a.Install", "mode2b.Install"}};
    EXPECT_EQ(FrameCalls(2), expected);
    EXPECT_TRUE(kept.IsLoaded());
    EXPECT_TRUE(shared.IsLoaded());
}

TEST_F(kzGameModeSwitch, AsyncContentHoldsTheSwitchUntilItArrives) {
    TestContent texture(log, "texture", true, 0, true);
    const std::list<kzContent*> contents = {&texture};
    game->SetGameModeId(1, &contents);
    // Ten frames are far more than a ready content needs, so the missing mode is due to the
    // waiting texture.
    Frames(10);
    EXPECT_EQ(game->GetGameMode(), nullptr);
    texture.Finish();
    Frames(1);
    EXPECT_NE(game->GetGameMode(), nullptr);
}

TEST_F(kzGameModeSwitch, SameIdRecreatesTheMode) {
    game->SetGameModeId(1);
    Frames(1);
    // Held here so that the game's release cannot free it: the new mode then cannot reuse its
    // address, and the count shows whether the game still holds it.
    kzGameMode* old = game->GetGameMode();
    // The game's hold and this one make two references; the count of 1 checked below is then this
    // one alone, given back at the end.
    old->retain();
    game->SetGameModeId(1);
    const std::vector<kztest::CallLog> expected = {{"mode1.Uninstall", "mode1a.Uninstall", "mode1b.Uninstall",
                                                    "anim.FadeOut", "mode1.Install", "mode1a.Install",
                                                    "mode1b.Install"}};
    EXPECT_EQ(FrameCalls(1), expected);
    // The second creation shows that asking for the current id is not ignored.
    EXPECT_EQ(game->modesCreated, 2);
    EXPECT_NE(game->GetGameMode(), old);
    EXPECT_TRUE(game->GetGameMode()->IsInstalled());
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(old->getReferenceCount(), 1u) << "the game still holds the old mode";
    EXPECT_EQ(ModeNodes(), 1);
    old->release();
}

TEST_F(kzGameModeSwitch, RequestFromAContentDuringTheLoadIsServedAfterIt) {
    TestContent a(log, "a", true);
    // The function runs inside the loader's update, so the request for mode 2 comes while the
    // switch to mode 1 is still under way.
    kzContentFunc choose("ChooseStartingGameMode", [this] { game->SetGameModeId(2); }, true, 0);
    const std::list<kzContent*> contents = {&a, &choose};
    game->SetGameModeId(1, &contents);
    // The first frame fades in and the second loads both contents and creates mode 1. The request
    // waits for the third frame, so two modes are created in all.
    Frames(2);
    EXPECT_EQ(game->GetGameModeId(), 1);
    EXPECT_NE(game->GetGameMode(), nullptr);
    Frames(1);
    EXPECT_EQ(game->GetGameModeId(), 2);
    EXPECT_EQ(game->modesCreated, 2);
}

TEST_F(kzGameModeSwitch, OnlyTheLastRequestOfAFrameCountsButAnEarlierListStays) {
    TestContent a(log, "a", true);
    const std::list<kzContent*> contents = {&a};
    game->SetGameModeId(1, &contents);
    // This request replaces the id but brings no list, so the contents given with the first are
    // still loaded. Mode 1 is never created.
    game->SetGameModeId(2);
    Frames(4);
    EXPECT_TRUE(a.IsLoaded());
    EXPECT_EQ(game->GetGameModeId(), 2);
    EXPECT_EQ(game->modesCreated, 1);
}

TEST_F(kzGameModeSwitch, ContentsRequestedDuringALoadAreReportedAndLoadedAfterIt) {
    testsupport::LogCapture capture;
    TestContent slow(log, "slow", true, 0, true);
    TestContent later(log, "later", true);
    const std::list<kzContent*> first = {&slow};
    const std::list<kzContent*> second = {&later};
    game->SetGameModeId(1, &first);
    // After the fade frame and the first loading frame, slow is still loading when the next
    // request comes.
    Frames(2);
    game->SetGameModeId(2, &second);
    EXPECT_TRUE(capture.contains("Error: can't change game mode right now with contents"));
    slow.Finish();
    // Leaves room for the first switch to end and for the second to fade in, load and install. The
    // request is reported as an error, yet its contents are not lost.
    Frames(5);
    EXPECT_TRUE(later.IsLoaded());
    EXPECT_EQ(game->GetGameModeId(), 2);
}

TEST_F(kzGameModeSwitch, RecreationRequestDuringALoadAddsNoEmptyModeAndIsServedNextFrame) {
    testsupport::LogCapture capture;
    TestContent slow(log, "slow", true, 0, true);
    const std::list<kzContent*> contents = {&slow};
    game->SetGameModeId(1, &contents);
    Frames(2);
    // Asks again for the id being loaded, without contents, which is why nothing is reported.
    game->SetGameModeId(1);
    slow.Finish();
    // The load ends in this frame, but with the new request pending no mode is added; the next
    // frame creates it.
    Frames(1);
    EXPECT_EQ(ModeNodes(), 0);
    EXPECT_EQ(game->GetGameMode(), nullptr);
    Frames(1);
    EXPECT_EQ(ModeNodes(), 1);
    EXPECT_EQ(game->GetGameModeId(), 1);
    EXPECT_FALSE(capture.contains("Error:"));
}

class RecordingPopup : public kzUIPopup {
public:
    RecordingPopup(kztest::CallLog& log, std::string name) : m_log(log), m_name(std::move(name)) {
        // Popups register themselves here, and the game finds them through that list: the test
        // keeps no pointer to them.
        _AddToPopupList(this);
    }
    void Close(bool immediately) override {
        // Logged before the base class closes the popup, so the entry is written while its members
        // are certainly alive.
        m_log.push_back(m_name + (immediately ? ".CloseNow" : ".Close"));
        kzUIPopup::Close(immediately);
    }

private:
    kztest::CallLog& m_log;
    std::string m_name;
};

TEST_F(kzGameModeSwitch, LeavingModeClosesEveryPopupBeforeUninstalling) {
    game->SetGameModeId(1);
    Frames(1);
    new RecordingPopup(log, "first");
    new RecordingPopup(log, "second");
    game->SetGameModeId(2);
    log.clear();
    // Popups close in the order they were added, and at once rather than with a normal close. Only
    // the first three calls are compared, as the rest of the switch follows in the same frame.
    Frames(1);
    const kztest::CallLog expected = {"first.CloseNow", "second.CloseNow", "mode1.Uninstall"};
    EXPECT_EQ(kztest::CallLog(log.begin(), log.begin() + 3), expected);
    EXPECT_FALSE(kzUIPopup::IsAnyPopupOpened());
}

}  // namespace
