/*
 * Checks when the rating prompt comes up as levels are completed and how each answer changes that.
 * A RateUs works on a RateUsData owned by the test, so a test can read the countdown and flags
 * directly, or set them to reach a state without playing up to it. Complete drives the levels,
 * FirstShown turns its result into a level number, and NewRun imitates a restart while the same
 * RateUs keeps using the data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/menu/RateUs.h"
#include "game/progress/RateUsData.h"
#include "kzlib/ui/kzUIPopup.h"

namespace {

// Completes levels one by one; true for each level after which the prompt came.
std::vector<bool> Complete(RateUs& rate, int levels) {
    std::vector<bool> shown;
    for (int i = 0; i < levels; ++i) {
        // The popup comes back as an owning raw pointer; holding it here frees it before the next
        // level, and null means no prompt.
        std::unique_ptr<kzUIPopup> popup(rate.LevelCompleted());
        shown.push_back(popup != nullptr);
    }
    return shown;
}

// Counts from 1, which leaves 0 free to mean that no prompt came: {false, false, true} gives 3.
int FirstShown(const std::vector<bool>& shown) {
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i]) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// A new start of the game: the saved fields stay, the run's are fresh.
void NewRun(RateUsData& data) {
    data.laterThisRun = false;
    data.levelsThisRun = 0;
}

TEST(RateUsTest, FreshSaveAsksAtTheTwentyThirdLevelOfOneRun) {
    RateUsData data;
    RateUs rate(&data);
    EXPECT_EQ(FirstShown(Complete(rate, 23)), 23);
}

TEST(RateUsTest, ANewRunWaitsForTwoLevelsBeforeAsking) {
    RateUsData data;
    RateUs rate(&data);
    EXPECT_EQ(FirstShown(Complete(rate, 22)), 0);
    NewRun(data);
    // The 22 levels of the earlier run do not make the next one ask at once: the current run needs
    // levels of its own as well.
    const std::vector<bool> shown = Complete(rate, 3);
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(data.levelsToCompleteUntilDisplay, 0);
}

TEST(RateUsTest, TheAnswers) {
    struct Case {
        const char* answer;
        bool rated;
        bool refused;
        int firstShownNextRun;  // 0: never
    };
    const Case cases[] = {
        {"later", false, false, RateUs::LEVELS_AFTER_LATER},
        {"never", false, true, 0},
        {"yes", true, false, 0},
    };
    for (const Case& c : cases) {
        RateUsData data;
        RateUs rate(&data);
        Complete(rate, 23);
        EXPECT_TRUE(rate.UICallback(c.answer, nullptr)) << c.answer;
        EXPECT_EQ(data.rated, c.rated) << c.answer;
        EXPECT_EQ(data.refusedForever, c.refused) << c.answer;
        EXPECT_EQ(FirstShown(Complete(rate, 30)), 0) << c.answer << ": asked again in the same run";
        // A zero countdown for "yes" and "never" leaves the stored answer to hold the prompt back
        // over the next 40 levels.
        data.levelsToCompleteUntilDisplay = c.firstShownNextRun > 0 ? RateUs::LEVELS_AFTER_LATER : 0;
        NewRun(data);
        EXPECT_EQ(FirstShown(Complete(rate, 40)), c.firstShownNextRun) << c.answer;
    }
}

TEST(RateUsTest, OtherMessagesAreNotThePrompts) {
    RateUsData data;
    RateUs rate(&data);
    EXPECT_FALSE(rate.UICallback("ok", nullptr));
    EXPECT_FALSE(rate.UICallback("", nullptr));
    EXPECT_FALSE(data.rated || data.refusedForever || data.laterThisRun);
}

TEST(RateUsTest, TheCountdownStopsAtZeroAndClearKeepsTheRun) {
    RateUsData data;
    RateUs rate(&data);
    data.refusedForever = true;
    // The countdown keeps falling after a refusal, and 40 levels are more than it needs to reach
    // zero.
    Complete(rate, 40);
    EXPECT_EQ(data.levelsToCompleteUntilDisplay, 0);
    data.Clear();
    EXPECT_EQ(data.levelsToCompleteUntilDisplay, RateUsData::LEVELS_BEFORE_FIRST_DISPLAY);
    EXPECT_FALSE(data.refusedForever);
    EXPECT_EQ(data.levelsThisRun, 40);
}

TEST(RateUsTest, ThePromptSitsAtTheBottomWithItsThreeAnswers) {
    std::unique_ptr<kzUIPopup> popup(RateUs::Popup());
    EXPECT_EQ(popup->params.name, "rateus");
    ASSERT_EQ(popup->params.buttons.size(), 3u);
    EXPECT_EQ(popup->params.buttons[0].message, "yes");
    EXPECT_EQ(popup->params.buttons[0].bgType, kzUIPopupBtnType::RED);
    EXPECT_EQ(popup->params.buttons[1].message, "later");
    EXPECT_EQ(popup->params.buttons[2].message, "never");
    EXPECT_EQ(popup->params.position, 2);
    EXPECT_FALSE(popup->params.fullscreenBg);
    EXPECT_FLOAT_EQ(popup->params.maxButtonSpacing, 0.8f);
}

}  // namespace
