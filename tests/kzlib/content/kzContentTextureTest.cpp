/*
 * Loads real textures and sprite sheets from fixture files through the content loader, with a
 * headless director standing in for the running game. LoadAll queues the contents, starts the pass
 * and alternates loader updates with director frames, because pictures are decoded on another
 * thread and arrive some frames later. The results are then looked up in the engine's texture and
 * sprite frame caches. Those caches are singletons, so the fixture empties them after each test.
 */
#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/TextureCache.h"
#include "kzlib/content/kzContentLoader.h"
#include "kzlib/content/kzContentSpriteFrame.h"
#include "kzlib/content/kzContentTexture2D.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/LogCapture.h"

namespace {

// Drives the loader as a game-mode switch does, one step per frame.
class kzContentTextureTest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::getInstance().setResourceRoot(KZ_TEST_FIXTURES "/engine"); }
    // Without this, a picture cached by one test would already be there for the next and hide a
    // load that did not happen.
    void TearDown() override {
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
    }

    // The frames it took to finish, or -1 when it did not within the limit. Frames leave the
    // texture cache's decoding thread a moment.
    int LoadAll(const std::list<kzContent*>& contents, int limit = 5000) {
        // SetInited must follow the queuing, as it prefetches what is in the load list at that
        // moment.
        loader.AddToLoad(contents);
        loader.SetInited();
        // Frames are counted from 1, so a load that finishes in the first Update returns 1, and
        // checks for more than 0 fail only on the -1 of a timeout.
        for (int frame = 1; frame <= limit; ++frame) {
            loader.Update(testsupport::HeadlessDirector::kFrameDt);
            if (loader.GetState() == kzContentLoader::FINISHED) {
                return frame;
            }
            Frame();
        }
        return -1;
    }

    void Frame() {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        headless.runFrames(1);
    }

    // Declared before the loader, so the director is built first and destroyed last; it is also
    // still alive while TearDown empties the caches.
    testsupport::HeadlessDirector headless;
    kzContentLoader loader;
};

TEST_F(kzContentTextureTest, TextureAndSheetArriveOnALaterFrame) {
    kzContentTexture2D texture("font_0.png", true, 0);
    kzContentSpriteFrame sheet("sheet.plist", true, 3);
    // More than 2 means that neither content was ready at once; a timeout fails this too, as it
    // returns -1.
    EXPECT_GT(LoadAll({&texture, &sheet}), 2);
    EXPECT_NE(engine::TextureCache::getInstance().getTextureForKey("font_0.png"), nullptr);
    EXPECT_NE(engine::SpriteFrameCache::getInstance().getSpriteFrameByName("dir/b_0001.png"), nullptr);
}

TEST_F(kzContentTextureTest, AlreadyCachedTextureDoesNotHoldTheLoader) {
    // Puts in the cache the picture that both contents below need, since sheet.plist uses
    // sheet.png. The loader must still see them finish although nothing is left to decode.
    ASSERT_NE(engine::TextureCache::getInstance().addImage("sheet.png"), nullptr);
    kzContentTexture2D texture("sheet.png", true, 0);
    kzContentSpriteFrame sheet("sheet.plist", true, 0);
    EXPECT_GT(LoadAll({&texture, &sheet}), 0);
}

TEST_F(kzContentTextureTest, FileNameFunctionChoosesTheFileAtLoadTime) {
    std::string chosen = "font_0.png";
    // The content is named "title", but the texture is cached under the file name the function
    // returns.
    kzContentTexture2D texture("title", [&chosen] { return chosen; }, true, 0);
    EXPECT_GT(LoadAll({&texture}), 0);
    EXPECT_NE(engine::TextureCache::getInstance().getTextureForKey("font_0.png"), nullptr);
}

TEST_F(kzContentTextureTest, UnreadableFilesAreReportedAndTheLoaderGoesOn) {
    testsupport::LogCapture capture;
    kzContentTexture2D missing("missing.png", true, 0);
    kzContentTexture2D broken("truncated.png", true, 0);
    // The texture's name is taken from the sheet's, so the report for nosheet.plist speaks of
    // nosheet.png.
    kzContentSpriteFrame sheet("nosheet.plist", true, 3);
    EXPECT_GT(LoadAll({&missing, &broken, &sheet}), 0);
    EXPECT_TRUE(capture.contains("Error: could not load texture missing.png"));
    EXPECT_TRUE(capture.contains("Error: could not load texture truncated.png"));
    EXPECT_TRUE(capture.contains("Error: could not load sprite sheet texture nosheet.png"));
}

TEST_F(kzContentTextureTest, StartingTheLoadDecodesEveryPictureAheadButAChosenFile) {
    kzContentTexture2D texture("font_0.png", true, 0);
    kzContentSpriteFrame sheet("sheet.plist", true, 3);
    // Its function names a file that does not exist. Queued first, it would be the first to load,
    // but the loader is never updated here, so the cached pictures can come only from SetInited.
    kzContentTexture2D chosen("title", [] { return std::string("missing.png"); }, true, 0);
    loader.AddToLoad({&chosen, &texture, &sheet});
    loader.SetInited();
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    // Waits for the decoding to end; the frame that follows gives the cache its turn to take in
    // the results.
    cache.waitForAsyncLoads();
    Frame();
    // Cached while the first content has not even started loading.
    EXPECT_EQ(chosen.GetState(), kzContent::UNLOADED);
    EXPECT_NE(cache.getTextureForKey("font_0.png"), nullptr);
    EXPECT_NE(cache.getTextureForKey("sheet.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("title"), nullptr);
}

TEST_F(kzContentTextureTest, CompletionAfterTheContentIsGoneIsIgnored) {
    {
        kzContentTexture2D texture("font_0.png", true, 0);
        // The content is destroyed right after asking for its texture, so the completion can come
        // when its owner no longer exists.
        texture.Load();
    }
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    // Waiting for the texture to appear makes sure the completion has really run; the limit stops
    // the test from waiting forever.
    for (int frame = 0; frame < 5000 && cache.getTextureForKey("font_0.png") == nullptr; ++frame) {
        Frame();
    }
    EXPECT_NE(cache.getTextureForKey("font_0.png"), nullptr);
}

}  // namespace
