// The generated tree loads the way the game loads it: sheets through sprite-sheet contents, the
// animations through animation contents with their frame search, fonts through the atlas cache,
// in the standard, high-definition and instant folder set-ups.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/platform/FileUtils.h"
#include "engine/resources/Animation.h"
#include "engine/resources/AnimationCache.h"
#include "engine/resources/FontAtlas.h"
#include "engine/resources/FontAtlasCache.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "kzlib/content/kzContentAnimation.h"
#include "kzlib/content/kzContentLoader.h"
#include "kzlib/content/kzContentSpriteFrame.h"
#include "kzlib/core/kzGame.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/LogCapture.h"

namespace {

struct AnimationSpec {
    const char* name;
    float speed;
    bool pingPong;
    bool instant;  // loaded by the instant app too
};
// The game's animations with their speeds and ping-pong flags.
const AnimationSpec ANIMATIONS[] = {
    {"sun", 1, false, true},           {"ray", 1, false, true},
    {"asteroid", 1, false, true},      {"asteroides_up", 1, false, true},
    {"asteroides_down", 1, false, true}, {"asteroides_left", 1, false, true},
    {"asteroides_right", 1, false, true}, {"planet", 1.0f / 3, false, true},
    {"rc_glow", 0.5f, true, true},     {"cell_red_error", 0.5f, true, true},
    {"cell_green_helper", 0.5f, false, true}, {"cell_blue_act", 0.5f, true, true},
    {"etoile_filante", 1, false, true}, {"satellite", 0.5f, false, false},
    {"rocket", 0.5f, false, false},    {"nova", 0.5f, false, true},
    {"nova_part", 0.5f, false, true},  {"aste_explo", 0.5f, false, true},
};

const char* const FONTS[] = {"eu", "ru", "ja", "zh", "ko", "tr", "nd", "th", "space"};

struct FolderCase {
    const char* name;
    std::vector<std::string> searchPaths;  // relative to the asset root, first searched first
    // Sheet name stems: base "1" stands for 1_0.plist, 1_1.plist and so on.
    std::vector<std::string> bases;
    bool instant;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name where it prints the
// parameter.
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

// Sets up one folder case around each test. The file search, the caches and the instant flag are
// shared by the whole process, so whatever a test changes there reaches the next one unless
// TearDown undoes it. The loader is declared after the director and is therefore destroyed before
// it.
class ContentLoadingTest : public ::testing::TestWithParam<FolderCase> {
protected:
    // The search paths have to be in place before the test body runs, since the body looks for the
    // numbered sheets through them.
    void SetUp() override {
        engine::FileUtils::getInstance().setResourceRoot(KZ_ASSET_ROOT);
        engine::FileUtils::getInstance().setSearchPaths(GetParam().searchPaths);
        kzGame::_googleplay_instant.Set(GetParam().instant);
    }
    // Empties the caches so that the next case can't pass on content the previous one loaded. They
    // are cleared from the users down to what they use: animations, then sprite frames and fonts,
    // then textures.
    void TearDown() override {
        kzGame::_googleplay_instant.Set(false);
        engine::AnimationCache::getInstance().removeAllAnimations();
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::FontAtlasCache::getInstance().removeAllFontAtlases();
        engine::TextureCache::getInstance().removeAllTextures();
        engine::FileUtils::getInstance().setResourceRoot(KZ_ASSET_ROOT);
    }

    // Runs the loader over the contents as a game-mode switch does, a step a frame.
    bool LoadAll(const std::list<kzContent*>& contents) {
        loader.AddToLoad(contents);
        loader.SetInited();
        // A cap on the steps makes a loader that never finishes fail the test instead of hanging
        // it. With the pause of 1 ms in each pass, giving up takes at least 20 seconds.
        for (int frame = 0; frame < 20000; ++frame) {
            loader.Update(testsupport::HeadlessDirector::kFrameDt);
            if (loader.GetState() == kzContentLoader::FINISHED) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            headless.runFrames(1);
        }
        return false;
    }

    testsupport::HeadlessDirector headless;
    kzContentLoader loader;
};

TEST_P(ContentLoadingTest, SheetsAnimationsAndFontsLoadWithoutAnError) {
    const FolderCase& c = GetParam();
    // Starts before the contents are created, so log lines from their construction count as well
    // as those from loading.
    testsupport::LogCapture capture;
    std::vector<std::unique_ptr<kzContent>> owned;
    std::list<kzContent*> contents;
    for (const std::string& base : c.bases) {
        // The game's sheet numbering: from 0 until the first missing number.
        for (int n = 0; engine::FileUtils::getInstance().isFileExist(base + "_" + std::to_string(n) + ".plist"); ++n) {
            const std::string plist = base + "_" + std::to_string(n) + ".plist";
            // The unique pointers own the contents, while the list hands the loader plain
            // pointers; owned must therefore stay alive for as long as loading runs.
            owned.push_back(std::make_unique<kzContentSpriteFrame>(plist.c_str(), true, 3.0f));
            contents.push_back(owned.back().get());
        }
    }
    // Without this check, search paths that lead to no sheet would leave only the animations to
    // load, and the cause of the failure would be harder to see.
    ASSERT_FALSE(contents.empty());
    for (const AnimationSpec& a : ANIMATIONS) {
        // The sheets are already in the list at this point, ahead of the animations whose frames
        // they hold. The instant case leaves out satellite and rocket.
        if (c.instant && !a.instant) continue;
        owned.push_back(std::make_unique<kzContentAnimation>(a.name, a.speed, a.pingPong, true));
        contents.push_back(owned.back().get());
    }
    ASSERT_TRUE(LoadAll(contents));
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();

    for (const AnimationSpec& a : ANIMATIONS) {
        engine::Animation* animation = engine::AnimationCache::getInstance().getAnimation(a.name);
        if (c.instant && !a.instant) {
            // This relies on the caches being cleared between cases, because the other two cases
            // do load these animations.
            EXPECT_EQ(animation, nullptr) << a.name;
            continue;
        }
        ASSERT_NE(animation, nullptr) << a.name;
        // A ping-pong needs at least three pictures, and playing them forth and back without
        // repeating the ends gives 0 1 2 1, hence four frames.
        EXPECT_GE(animation->getFrames().size(), a.pingPong ? 4u : 2u) << a.name;
        // A loop of a few seconds at most, however many frames it skips.
        const double seconds = animation->getDelayPerUnit() * animation->getFrames().size();
        // The length is the delay times the frame count: 30 frames at 0.1 s last 3 s and pass,
        // while 80 frames last 8 s and fail the upper bound.
        EXPECT_GT(seconds, 0.2) << a.name;
        EXPECT_LT(seconds, 6.0) << a.name;
        for (const auto& frame : animation->getFrames()) {
            ASSERT_NE(frame->getTexture(), nullptr) << a.name;
        }
    }

    // A block's glows show the block's own frame index, so they have as many frames.
    const size_t rock = engine::AnimationCache::getInstance().getAnimation("asteroid")->getFrames().size();
    for (const char* glow : {"asteroides_up", "asteroides_down", "asteroides_left", "asteroides_right"}) {
        // The pointers can be used unchecked: the block and its four glows are marked as instant,
        // so the loop above has asserted each of them in every case.
        EXPECT_EQ(engine::AnimationCache::getInstance().getAnimation(glow)->getFrames().size(), rock) << glow;
    }

    float reference = 0;
    for (const char* font : FONTS) {
        engine::FontAtlas* atlas = engine::FontAtlasCache::getInstance().getFontAtlas(std::string("fonts/") + font + ".fnt");
        ASSERT_NE(atlas, nullptr) << font;
        ASSERT_NE(atlas->getTexture(), nullptr) << font;
        const auto advance = atlas->getAdvance(0x80);
        ASSERT_TRUE(advance) << font;
        // The first font in the list sets the reference and the others must match it exactly; 0
        // means that none has been taken yet.
        if (reference == 0) reference = *advance;
        EXPECT_EQ(*advance, reference) << font;
        // Here only the presence of the character matters, not its width.
        EXPECT_TRUE(atlas->getAdvance(0x20C1)) << font;
    }
}

// Runs the test once for each folder set-up. HighDefinition takes a sheet from hd/ first and falls
// back to sd/ for one that is not there. Instant uses sheets with the stem "instant" and searches
// sd_instant/ last. The function at the end turns the case's name into the test's suffix, so names
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Folders, ContentLoadingTest,
                         ::testing::Values(FolderCase{"Standard", {"sd/", ""}, {"1", "2"}, false},
                                           FolderCase{"HighDefinition", {"hd/", "sd/", ""}, {"1", "2"}, false},
                                           FolderCase{"Instant", {"sd/", "", "sd_instant/"}, {"instant"}, true}),
                         [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

}  // namespace
