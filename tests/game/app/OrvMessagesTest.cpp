// The game's UI message route, the game run as the desktop runs it: every message is offered to
// the game mode, and the popups' own families are then answered by their controllers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/app/ORV.h"
#include "kzlib/core/kzGameMode.h"
#include "tests/game/app/GameRun.h"

namespace {

// A game mode that takes every message and remembers it.
class RecordingMode : public kzGameMode {
public:
    bool UICallback(const std::string& message) override {
        seen.push_back(message);
        return true;
    }

    static inline std::vector<std::string> seen;
};

class RecordingGame : public ORV {
public:
    static constexpr int MODE_ID = 77;

    RecordingGame() : ORV(nullptr) {}
    kzGameMode* CreateGameMode(int id) override { return id == MODE_ID ? new RecordingMode() : ORV::CreateGameMode(id); }
};

class OrvMessagesTest : public GameRun {
protected:
    std::unique_ptr<ORV> MakeGame() override { return std::make_unique<RecordingGame>(); }
};

TEST_F(OrvMessagesTest, TheGameModeSeesEveryMessageAndThePopupsControllersAnswerTheirOwn) {
    Launch();
    ASSERT_TRUE(RunUntil([&] { return m_game->GetGameMode() != nullptr; }));
    m_game->SetGameModeId(RecordingGame::MODE_ID);
    ASSERT_TRUE(RunUntil([&] { return dynamic_cast<RecordingMode*>(m_game->GetGameMode()) != nullptr; }));
    RecordingMode::seen.clear();

    struct Case {
        const char* message;
        bool answer;
    };
    const Case cases[] = {
        {"caui:lead", true},        // the cloud popup's own: it opens the leaderboards
        {"caui:other", false},      // none of the cloud popup's, whatever the mode answered
        {"language_other", false},  // none of the language choice's
        {"languagefr", true},       // no underscore after the word: the mode's answer
        {"play", true},
    };
    std::vector<std::string> sent;
    for (const Case& c : cases) {
        EXPECT_EQ(m_game->UICallback(c.message, BUTTON), c.answer) << c.message;
        sent.push_back(c.message);
    }
    EXPECT_EQ(RecordingMode::seen, sent);
}

}  // namespace
