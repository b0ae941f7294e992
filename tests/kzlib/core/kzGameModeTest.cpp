/*
 * Checks how a game mode takes on managers, logs misuse and passes install and uninstall on to
 * them. Modes sit on the heap behind a holder that releases them, while managers live on the
 * stack. The results are read back from the mode's list, the manager's parent and the captured
 * log.
 */
#include "kzlib/core/kzGameMode.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

class MenuMode : public kzGameMode {};
class GameMode : public kzGameMode {};

class ModeOwned : public kzManager {};

// Game modes are reference counted; the test holds the creator's reference.
template <class T>
struct Held {
    T* mode = new T();
    ~Held() { mode->release(); }
};

TEST(kzGameMode, NullManagerIsRefused) {
    testsupport::LogCapture capture;
    Held<MenuMode> menu;
    menu.mode->AddManager(nullptr);
    EXPECT_TRUE(menu.mode->GetManagers().empty());
    EXPECT_TRUE(capture.contains("Error: invalid manager"));
}

TEST(kzGameMode, ManagerOfAnotherModeIsReportedAndTakenOver) {
    testsupport::LogCapture capture;
    Held<MenuMode> menu;
    Held<GameMode> game;
    ModeOwned manager;
    menu.mode->AddManager(&manager);
    EXPECT_FALSE(capture.contains("already a parent?"));
    game.mode->AddManager(&manager);
    EXPECT_TRUE(capture.contains("Error: already a parent?"));
    EXPECT_EQ(manager.GetParent(), game.mode);
    EXPECT_EQ(game.mode->GetManagers().size(), 1u);
}

TEST(kzGameMode, InstallNamesTheModeAndUninstallFreesItsManagers) {
    Held<MenuMode> menu;
    ModeOwned manager;
    menu.mode->AddManager(&manager);
    EXPECT_EQ(menu.mode->GetName(), "<unknown>");
    EXPECT_FALSE(menu.mode->IsInstalled());
    menu.mode->Install();
    // Names come from the class only once Install has run; before it the mode answers with a
    // placeholder.
    EXPECT_EQ(menu.mode->GetName(), "MenuMode");
    EXPECT_EQ(manager.GetName(), "ModeOwned");
    menu.mode->Uninstall();
    EXPECT_EQ(manager.GetParent(), nullptr);
    // Uninstall leaves the installed flag set, so IsInstalled does not tell whether the mode is
    // still active.
    EXPECT_TRUE(menu.mode->IsInstalled());
    EXPECT_FALSE(menu.mode->UICallback("anything"));
}

}  // namespace
