/*
 * Provides a small game whose managers and modes write their calls to one shared log, and the
 * fixture that runs it on a headless director. SetUp puts the resource root, hosts and static
 * settings into a known state, Launch builds the game on top of that, and Frames drives it.
 * Managers and modes hold the log by reference, so it must outlive them.
 */
#include "tests/kzlib/core/kzTestGame.h"

#include <unistd.h>

#include <fstream>

#include "engine/host/AnalyticsHost.h"
#include "engine/host/GameAnalyticsHost.h"
#include "engine/host/JavaHost.h"
#include "engine/platform/FileUtils.h"
#include "engine/view/GLView.h"

namespace kztest {

void RecordingManager::Install() {
    kzManager::Install();
    m_log.push_back(m_tag + ".Install");
}

void RecordingManager::Uninstall() {
    kzManager::Uninstall();
    m_log.push_back(m_tag + ".Uninstall");
}

void RecordingManager::Update(float) { m_log.push_back(m_tag + ".Update"); }

void RecordingManager::PostUpdate(float) { m_log.push_back(m_tag + ".PostUpdate"); }

// The members are initialised in declaration order, so m_tag is filled before the two managers
// read it; the parameter has been moved from by then. The tag "mode1" gives managers "mode1a" and
// "mode1b".
RecordingMode::RecordingMode(CallLog& log, std::string tag)
    : m_log(log), m_tag(std::move(tag)), m_first(log, m_tag + "a"), m_second(log, m_tag + "b") {
    AddManager(&m_first);
    AddManager(&m_second);
}

void RecordingMode::Install() {
    // Logged before the base call, so the mode's line stands ahead of whatever that call causes to
    // be logged.
    m_log.push_back(m_tag + ".Install");
    kzGameMode::Install();
}

void RecordingMode::Uninstall() {
    m_log.push_back(m_tag + ".Uninstall");
    kzGameMode::Uninstall();
}

void RecordingMode::Update(float dt) {
    m_log.push_back(m_tag + ".Update");
    kzGameMode::Update(dt);
}

bool RecordingMode::UICallback(const std::string& message) {
    messages.push_back(message);
    return true;
}

TestGame::TestGame(CallLog& log, const char* commandLine) : kzGame(commandLine), m_log(log) {
    for (int i = 1; i <= 5; ++i) {
        gameManagers.push_back(std::make_unique<RecordingManager>(log, "game" + std::to_string(i)));
        // AddManager gets a plain pointer while gameManagers owns the object; the pointer stays
        // valid when the vector grows, because only the unique_ptr moves.
        AddManager(gameManagers.back().get());
    }
}

kzGameMode* TestGame::CreateGameMode(int id) {
    if (id != 1 && id != 2) {
        return nullptr;
    }
    // Counted after the id check, so a refused id leaves the count as it was.
    ++modesCreated;
    return new RecordingMode(m_log, "mode" + std::to_string(id));
}

void GameFixture::SetUp() {
    headless = std::make_unique<testsupport::HeadlessDirector>(1280.0f, 720.0f, false);
    // The process id and test name keep tests that run at the same time in separate folders.
    root = std::filesystem::temp_directory_path() /
           ("kzgame_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    std::ofstream(root / "version") << "1.2.3";
    engine::FileUtils::getInstance().setResourceRoot(root.string());
    engine::JavaHost::instance().reset();
    engine::AnalyticsHost::instance().clear();
    engine::GameAnalyticsHost::instance().clear();
    // These are statics that outlive a game, so values set by one test would otherwise show in the
    // next.
    kzGame::DefaultResolutionSize = engine::Size(640, 480);
    kzGame::_googleplay_instant.Set(false);
    kzGame::_version_name.Set("");
    kzGame::_cache_dir.Set("");
    kzGame::_notification_origin.clear();
    kzGame::_notification_origin_delay = 0;
}

void GameFixture::TearDown() {
    // The game goes before the director it runs on, and the folder goes last.
    game.reset();
    headless.reset();
    std::filesystem::remove_all(root);
}

void GameFixture::SetFrame(float width, float height, int maxTextureSize) {
    headless->view().setFrameSize(width, height);
    headless->view().setMaxTextureSize(maxTextureSize);
}

TestGame& GameFixture::Launch(const char* commandLine) {
    game = std::make_unique<TestGame>(log, commandLine);
    EXPECT_TRUE(game->onLaunchFinished());
    return *game;
}

void GameFixture::Frames(int count, float dt) {
    headless->runFrames(count, dt);
}

}  // namespace kztest
