#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color4B.h"
#include "engine/host/AnalyticsHost.h"
#include "engine/host/GameAnalyticsHost.h"
#include "engine/platform/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "game/app/ORV.h"
#include "game/menu/GMMainMenu.h"
#include "game/play/GMGame.h"
#include "kzlib/core/kzTest.h"
#include "kzlib/services/kzAnalytics.h"
#include "kzlib/ui/kzUIPopup.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/WritableFolder.h"

// The game run as the desktop runs it, headless on the null renderer over the built asset tree,
// in a writable folder of its own. What a run changes of the process (search paths, the test
// flag, analytics properties, the popups' backdrop) is put back afterwards.
class GameRun : public ::testing::Test {
protected:
    static constexpr int MAX_LOAD_FRAMES = 2000;

    void SetUp() override {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        m_previousRoot = files.getResourceRoot();
        m_previousPaths = files.getSearchPaths();
        m_previousBackdrop = kzUIPopup::DEFAULT_FULLSCREEN_BG_COLOR;
        engine::AnalyticsHost::instance().clear();
        engine::GameAnalyticsHost::instance().clear();
        kzAnalytics::PROPERTIES.clear();
        kzGame::_googleplay_instant.Set(false);
        kzTest::TestMode = true;
    }
    void TearDown() override {
        Stop();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setResourceRoot(m_previousRoot);
        files.setSearchPaths(m_previousPaths);
        kzAnalytics::PROPERTIES.clear();
        kzTest::TestMode = false;
        kzUIPopup::DEFAULT_FULLSCREEN_BG_COLOR = m_previousBackdrop;
    }

    void Launch(float width = 1280, float height = 720) {
        m_headless = std::make_unique<testsupport::HeadlessDirector>(width, height, false);
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setResourceRoot(KZ_ASSET_ROOT);
        files.setSearchPaths({});
        GMMainMenu::_entry_screen = GMMainMenu::SCREEN_NONE;
        m_game = MakeGame();
        ASSERT_TRUE(m_game->onLaunchFinished());
    }
    void Stop() {
        m_game.reset();
        m_headless.reset();
        kzAnalytics::PROPERTIES.clear();
    }
    // Frames whose image decodes have all landed, so every run loads alike.
    void Frames(int count, float dt = testsupport::HeadlessDirector::kFrameDt) {
        for (int i = 0; i < count; ++i) {
            engine::TextureCache::getInstance().waitForAsyncLoads();
            m_headless->runFrames(1, dt);
        }
    }
    // Frames until the condition holds; false when it never did.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = MAX_LOAD_FRAMES) {
        for (int i = 0; i < maxFrames && !condition(); ++i) {
            Frames(1);
        }
        return condition();
    }
    // The application a run launches.
    virtual std::unique_ptr<ORV> MakeGame() { return std::make_unique<ORV>(nullptr); }
    static bool Playing() { return GMGame::Get() != nullptr && GMGame::Get()->GetState() == GMGame::GS_PLAYING; }

    testsupport::WritableFolder m_folder;
    std::unique_ptr<testsupport::HeadlessDirector> m_headless;
    std::unique_ptr<ORV> m_game;

private:
    std::string m_previousRoot;
    std::vector<std::string> m_previousPaths;
    engine::Color4B m_previousBackdrop;
};
