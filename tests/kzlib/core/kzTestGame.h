#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kzlib/core/kzGame.h"
#include "kzlib/core/kzGameMode.h"
#include "kzlib/core/kzManager.h"
#include "tests/support/HeadlessDirector.h"

namespace kztest {

// The order in which the test managers, modes and contents were called, as "name.Hook" lines.
using CallLog = std::vector<std::string>;

class RecordingManager : public kzManager {
public:
    RecordingManager(CallLog& log, std::string tag) : m_log(log), m_tag(std::move(tag)) {}

    void Install() override;
    void Uninstall() override;
    void Update(float dt) override;
    void PostUpdate(float dt) override;

private:
    CallLog& m_log;
    std::string m_tag;
};

class FirstModeManager : public RecordingManager {
public:
    using RecordingManager::RecordingManager;
};

class SecondModeManager : public RecordingManager {
public:
    using RecordingManager::RecordingManager;
};

// A game mode with two recording managers of its own.
class RecordingMode : public kzGameMode {
public:
    RecordingMode(CallLog& log, std::string tag);

    void Install() override;
    void Uninstall() override;
    void Update(float dt) override;
    bool UICallback(const std::string& message) override;

    std::vector<std::string> messages;

private:
    CallLog& m_log;
    std::string m_tag;
    FirstModeManager m_first;
    SecondModeManager m_second;
};

// An application with five game managers registered before Init, as the game's own does.
class TestGame : public kzGame {
public:
    explicit TestGame(CallLog& log, const char* commandLine = nullptr);

    kzGameMode* CreateGameMode(int id) override;
    std::string GetAndroidPackage() override { return "com.example.test"; }
    const char* GetGameShortName() override { return "tst"; }
    const char* GetGameNameLocId() override { return "store_gamename"; }

    using kzGame::_CheckGameModeAndLoading;

    // Game-mode ids 1 and 2 make recording modes "mode1" and "mode2"; others make none.
    std::vector<std::unique_ptr<RecordingManager>> gameManagers;
    int modesCreated = 0;

private:
    CallLog& m_log;
};

// A fresh engine without a scene, a resource root (with a "version" file), Java host and statics per test.
class GameFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sets the frame size and device limits before launch.
    void SetFrame(float width, float height, int maxTextureSize = 4096);
    TestGame& Launch(const char* commandLine = nullptr);
    void Frames(int count, float dt = 1.0f / 60);

    CallLog log;
    std::unique_ptr<testsupport::HeadlessDirector> headless;
    std::unique_ptr<TestGame> game;
    std::filesystem::path root;
};

}  // namespace kztest
