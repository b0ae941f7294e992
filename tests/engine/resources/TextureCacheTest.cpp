/*
 * Tests the blocking, asynchronous and prefetching ways into a TextureCache. addImage loads at
 * once; addImageAsync and prefetchImage start a load whose result is handed over when the
 * MainThreadQueue runs, which most tests do by hand as a frame. The queue is thus the point where
 * callbacks fire and asynchronously loaded textures appear under their key. Loads of a picture
 * already in flight share its decode. The last two tests cover the shared cache driven by a
 * director and a cache destroyed with a load pending.
 */
#include "engine/resources/TextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/scheduler/MainThreadQueue.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Texture2D;

class TextureCacheTest : public ::testing::Test {
protected:
    TextureCacheTest() { engine::FileUtils::getInstance().setResourceRoot(KZ_TEST_FIXTURES "/engine"); }

    struct Completion {
        bool called = false;
        Texture2D* texture = nullptr;
        // -1 means no callback came; 0 would mean it ran inside addImageAsync.
        int frame = -1;
        std::thread::id thread;
    };

    // Starts an asynchronous load and runs frames until it has called back.
    Completion loadAsync(const std::string& name) {
        Completion completion;
        // Captured by reference, so the callback records the loop's current value. It stays 0
        // during the call, and the loop starts at 1 so that 1 is the first frame after it.
        int frame = 0;
        m_cache.addImageAsync(name, [&](Texture2D* texture) {
            completion = {true, texture, frame, std::this_thread::get_id()};
        });
        EXPECT_FALSE(completion.called) << name << " called back inside the call";
        for (frame = 1; frame < 2000 && !completion.called; ++frame) {
            m_queue.runAll();
            // The pause leaves time for the decode; the loop gives up after 1999 frames, about two
            // seconds or more.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_TRUE(completion.called) << name;
        // Wherever the decode runs, the callback belongs to the thread that runs the queue.
        EXPECT_EQ(completion.thread, std::this_thread::get_id());
        return completion;
    }

    // Declared first so that it outlives the cache built on it.
    engine::MainThreadQueue m_queue;
    engine::TextureCache m_cache{m_queue};
};

TEST_F(TextureCacheTest, AddImageCachesUnderTheRequestedName) {
    EXPECT_EQ(m_cache.getTextureForKey("sheet.png"), nullptr);
    Texture2D* texture = m_cache.addImage("sheet.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 64);
    EXPECT_EQ(m_cache.addImage("sheet.png"), texture);
    EXPECT_EQ(m_cache.getTextureForKey("sheet.png"), texture);
    EXPECT_EQ(m_cache.getKeyForTexture(texture), "sheet.png");
    // The key is the name as requested; the full path of the same file finds nothing.
    EXPECT_EQ(m_cache.getTextureForKey(KZ_TEST_FIXTURES "/engine/sheet.png"), nullptr);

    m_cache.removeTexture(texture);
    EXPECT_EQ(m_cache.getTextureForKey("sheet.png"), nullptr);
    m_cache.addImage("sheet.png");
    m_cache.removeTextureForKey("sheet.png");
    EXPECT_EQ(m_cache.getTextureForKey("sheet.png"), nullptr);
}

TEST_F(TextureCacheTest, BadFilesGiveNoTextureAndALog) {
    for (const char* name : {"missing.png", "truncated.png", "empty.png", "font.fnt"}) {
        testsupport::LogCapture log;
        EXPECT_EQ(m_cache.addImage(name), nullptr) << name;
        EXPECT_TRUE(log.contains(std::string("cannot load ") + name)) << name;
        // A failure leaves no entry behind.
        EXPECT_EQ(m_cache.getTextureForKey(name), nullptr) << name;
    }
}

TEST_F(TextureCacheTest, AsyncLoadsCompleteOnALaterFrame) {
    const Completion first = loadAsync("sheet.png");
    ASSERT_NE(first.texture, nullptr);
    EXPECT_GE(first.frame, 1);
    EXPECT_EQ(m_cache.getTextureForKey("sheet.png"), first.texture);

    // Already cached: still not inside the call, and the first frame after it.
    const Completion cached = loadAsync("sheet.png");
    EXPECT_EQ(cached.texture, first.texture);
    EXPECT_EQ(cached.frame, 1);
}

TEST_F(TextureCacheTest, FailedAsyncLoadsCallBackWithoutATexture) {
    for (const char* name : {"missing.png", "truncated.png"}) {
        testsupport::LogCapture log;
        const Completion completion = loadAsync(name);
        EXPECT_EQ(completion.texture, nullptr) << name;
        EXPECT_TRUE(log.contains(std::string("cannot load ") + name)) << name;
    }
}

// Frames, each seeing the decodes asked for before it, until the condition holds.
template <class Condition>
bool framesUntil(engine::TextureCache& cache, engine::MainThreadQueue& queue, Condition condition) {
    for (int frame = 0; frame < 100 && !condition(); ++frame) {
        // Waiting first lets finished decodes reach the queue before it runs, so the number of
        // frames does not hang on the speed of the machine. The loop still ends after 100 frames
        // if the condition never holds.
        cache.waitForAsyncLoads();
        queue.runAll();
    }
    return condition();
}

size_t linesWith(const testsupport::LogCapture& log, const std::string& fragment) {
    size_t count = 0;
    for (const std::string& line : log.lines()) {
        count += line.find(fragment) != std::string::npos ? 1 : 0;
    }
    return count;
}

TEST_F(TextureCacheTest, APrefetchedPictureLandsInALaterFrameAndServesTheLoad) {
    m_cache.prefetchImage("sheet.png");
    EXPECT_EQ(m_cache.getTextureForKey("sheet.png"), nullptr);
    // A prefetch has no callback, so the cache itself is polled.
    ASSERT_TRUE(framesUntil(m_cache, m_queue, [this] { return m_cache.getTextureForKey("sheet.png") != nullptr; }));
    Texture2D* prefetched = m_cache.getTextureForKey("sheet.png");
    const Completion load = loadAsync("sheet.png");
    EXPECT_EQ(load.texture, prefetched);
    EXPECT_EQ(load.frame, 1);
}

TEST_F(TextureCacheTest, LoadsOfAPictureInFlightWaitForItsOneDecode) {
    testsupport::LogCapture log;
    std::vector<Texture2D*> given;
    m_cache.prefetchImage("sheet.png");
    m_cache.prefetchImage("missing.png");
    for (int i = 0; i < 2; ++i) {
        m_cache.addImageAsync("sheet.png", [&given](Texture2D* texture) { given.push_back(texture); });
        m_cache.addImageAsync("missing.png", [&given](Texture2D* texture) { given.push_back(texture); });
    }
    EXPECT_TRUE(given.empty()) << "called back inside the call";
    // Two loads of each of the two pictures make four callbacks.
    ASSERT_TRUE(framesUntil(m_cache, m_queue, [&given] { return given.size() == 4; }));
    Texture2D* sheet = m_cache.getTextureForKey("sheet.png");
    ASSERT_NE(sheet, nullptr);
    // Each picture completes as its decode lands, whichever is first.
    EXPECT_EQ(std::count(given.begin(), given.end(), sheet), 2);
    EXPECT_EQ(std::count(given.begin(), given.end(), nullptr), 2);
    EXPECT_EQ(linesWith(log, "file not found: missing.png"), 1u) << "one decode for the prefetch and both loads";
    // Two callers were told, yet the failure is logged once.
    EXPECT_EQ(linesWith(log, "cannot load missing.png"), 1u);
}

TEST_F(TextureCacheTest, AFailedPrefetchIsToldToTheFirstLoadThatAsksAndALaterOneTriesAgain) {
    testsupport::LogCapture log;
    m_cache.prefetchImage("truncated.png");
    m_cache.waitForAsyncLoads();
    m_queue.runAll();
    // The failure is kept quietly until a load asks for the picture.
    EXPECT_FALSE(log.contains("cannot load truncated.png")) << "nobody asked yet";
    const Completion first = loadAsync("truncated.png");
    EXPECT_EQ(first.texture, nullptr);
    // Frame 1 means the remembered failure was handed over without waiting for another decode.
    EXPECT_EQ(first.frame, 1);
    EXPECT_EQ(linesWith(log, "cannot load truncated.png"), 1u);
    // Telling a caller uses the remembered failure up. The second load has to add at least two
    // lines, hence the + 1 below: its cannot load line alone would not prove that the file was
    // decoded again.
    const size_t decodes = linesWith(log, "truncated.png");
    const Completion second = loadAsync("truncated.png");
    EXPECT_EQ(second.texture, nullptr);
    EXPECT_GT(linesWith(log, "truncated.png"), decodes + 1) << "the file is read again";
}

TEST(SharedTextureCacheTest, CompletesThroughTheDirectorsFrames) {
    testsupport::HeadlessDirector headless;
    engine::FileUtils::getInstance().setResourceRoot(KZ_TEST_FIXTURES "/engine");
    auto& cache = engine::TextureCache::getInstance();
    // The shared instance lives across tests, so an entry left by another one would turn this into
    // a cached load.
    cache.removeTextureForKey("font_0.png");
    Texture2D* loaded = nullptr;
    bool called = false;
    cache.addImageAsync("font_0.png", [&](Texture2D* texture) {
        called = true;
        loaded = texture;
    });
    for (int frame = 0; frame < 2000 && !called; ++frame) {
        headless.runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(called);
    EXPECT_EQ(loaded, cache.getTextureForKey("font_0.png"));
    EXPECT_NE(loaded, nullptr);
}

TEST(TextureCacheLifetimeTest, LoadsPendingAtDestructionNeverCallBack) {
    engine::FileUtils::getInstance().setResourceRoot(KZ_TEST_FIXTURES "/engine");
    engine::MainThreadQueue queue;
    bool called = false;
    {
        engine::TextureCache cache(queue);
        cache.addImageAsync("sheet.png", [&](Texture2D*) { called = true; });
        // Gives the decode a chance to finish and leave its result in the queue; destroying the
        // cache has to cancel that too.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The queue outlives the cache, so anything still in it runs now and must not reach the
    // callback.
    queue.runAll();
    EXPECT_FALSE(called);
}

}  // namespace
