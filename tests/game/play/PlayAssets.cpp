/*
 * Prepares the shared engine state for tests that need real board art, and builds small levels
 * from rows of text. SetUp starts a headless director, points the global file lookup at the test
 * assets, then loads sheets and animations. TearDown puts the earlier root and search paths back,
 * so later tests in the same process find them as they were.
 */
#include "tests/game/play/PlayAssets.h"

#include "engine/platform/FileUtils.h"
#include "engine/resources/AnimationCache.h"
#include "engine/resources/SpriteFrameCache.h"
#include "game/model/Level.h"
#include "kzlib/content/kzContentAnimation.h"

namespace playtest {

namespace {

const char* const SHEETS[] = {"1_0.plist", "1_1.plist", "2_0.plist"};
struct Anim {
    const char* name;
    float speed;
};
const Anim ANIMATIONS[] = {{"sun", 1},           {"ray", 1},
                           {"asteroid", 1},      {"asteroides_up", 1},
                           {"asteroides_down", 1}, {"asteroides_left", 1},
                           {"asteroides_right", 1}, {"planet", 1.0f / 3}};

}  // namespace

void PlayAssetsTest::SetUp() {
    m_headless = std::make_unique<testsupport::HeadlessDirector>(1280.0f, 720.0f);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    // Saved before the lines below overwrite them; TearDown has no other source for the old
    // values.
    m_previousRoot = files.getResourceRoot();
    m_previousPaths = files.getSearchPaths();
    files.setResourceRoot(KZ_ASSET_ROOT);
    files.setSearchPaths({std::string(KZ_ASSET_ROOT) + "/sd/", std::string(KZ_ASSET_ROOT) + "/"});
    for (const char* sheet : SHEETS) {
        // A failure here leaves SetUp; googletest then skips the test body but still runs
        // TearDown, which already has the saved paths to restore.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet)) << sheet;
    }
    for (const Anim& anim : ANIMATIONS) {
        kzContentAnimation content(anim.name, anim.speed, false, true);
        content.FullLoad();
        ASSERT_NE(engine::AnimationCache::getInstance().getAnimation(anim.name), nullptr) << anim.name;
    }
}

void PlayAssetsTest::TearDown() {
    m_headless.reset();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setResourceRoot(m_previousRoot);
    files.setSearchPaths(m_previousPaths);
}

std::unique_ptr<Level> PlayAssetsTest::MakeLevel(const std::vector<std::string>& rows) {
    auto level = std::make_unique<Level>();
    // ASSERT needs a function returning void, so this records the failure and the level is
    // returned all the same.
    EXPECT_TRUE(level->Init(rows, false));
    return level;
}

std::unique_ptr<Level> PlayAssetsTest::MakeSquareLevel(int size) {
    std::vector<std::string> rows(static_cast<size_t>(size), std::string(static_cast<size_t>(size), '.'));
    // Needs a size of at least 1, as there is no first row to write to otherwise.
    rows[0][0] = '0';
    return MakeLevel(rows);
}

}  // namespace playtest
