// A picture read from a file is held once: the renderer uploads it and its pixels leave memory,
// to be read from the file again when a new GL context (after a lost one) uploads it anew.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/resources/Image.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scheduler/Director.h"
#include "engine/scheduler/MainThreadQueue.h"
#include "engine/widgets/Sprite.h"
#include "tests/engine/render/GLSceneTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Texture2D;
using enginetest::pixelAt;

// The fixture picture, in a folder of the test's own so that it can be taken away.
class GLTextureMemoryTest : public enginetest::GLSceneTest {
protected:
    void SetUp() override {
        GLSceneTest::SetUp();
        // GTEST_SKIP in the base only returns from the base's SetUp, so the skip has to be asked
        // about here before going on.
        if (IsSkipped()) {
            return;
        }
        m_path = m_folder.path() + "sheet.png";
        std::filesystem::copy_file(KZ_TEST_FIXTURES "/engine/sheet.png", m_path);
        m_reference = engine::Image::decode(*engine::FileUtils::getInstance().getDataFromFile(m_path), "sheet.png");
        ASSERT_TRUE(m_reference);
    }

    // Reads the pixels first, then hands them over together with their path, which is what lets
    // the texture read them again later. Gives null when the file cannot be read.
    Texture2D* fileTexture() {
        auto pixels = Texture2D::readFile("sheet.png", m_path, engine::Image::kDefaultMaxBytes);
        return pixels ? Texture2D::createFromFile(std::move(*pixels), m_path) : nullptr;
    }

    // The picture drawn unscaled with its bottom-left corner at the origin.
    void show(Texture2D* texture) {
        engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setAnchorPoint(engine::Vec2(0, 0));
        scene()->addChild(sprite);
    }

    // Pixels of the picture where the frame shows them, over the black it was cleared to.
    ::testing::AssertionResult showsThePicture(const engine::Image& frame) const {
        const int width = m_reference->width();
        const int height = m_reference->height();
        // Samples every third row and fifth column, and returns the first mismatch itself so that
        // its message reaches the test.
        for (int y = 0; y < height; y += 3) {
            for (int x = 0; x < width; x += 5) {
                const std::uint8_t* p = &m_reference->pixels()[(static_cast<size_t>(y) * width + x) * 4];
                // Weighs the colour by its alpha, as blending over black does. Adding 127 rounds
                // to the nearest value: 100 at alpha 130 is 13127 / 255 = 51, where plain division
                // would give 50.
                const auto over = [p](int c) { return static_cast<std::uint8_t>((p[c] * p[3] + 127) / 255); };
                // Picture rows count from the top and frame rows from the bottom, so row 0 is
                // looked up at y height - 1.
                const ::testing::AssertionResult same =
                    enginetest::pixelIs(frame, x, height - 1 - y, Color3B(over(0), over(1), over(2)));
                if (!same) {
                    return same;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    // The GL context goes, as a lost one does, and a new one with its renderer takes over.
    void loseTheContext() {
        // The order matters: m_gl owns the renderer, so the director must let go of it before the
        // reset. The old context is gone before the new one opens, so nothing uploaded can carry
        // over.
        m_headless.director().setRenderer(nullptr);
        m_gl.reset();
        m_gl = testsupport::OffscreenGL::open("render test", kWidth, kHeight);
        ASSERT_TRUE(m_gl && m_gl->renderer());
        m_headless.director().setRenderer(m_gl->renderer());
    }

    testsupport::TempFolder m_folder;
    std::string m_path;
    // What the file holds, decoded apart from any texture, for frames to be compared with. Empty
    // until SetUp has read it.
    std::optional<engine::Image> m_reference;
};

TEST_F(GLTextureMemoryTest, AFilesPixelsLeaveMemoryOnceUploadedAndComeBackForANewContext) {
    engine::RefPtr<Texture2D> texture = fileTexture();
    ASSERT_TRUE(texture);
    ASSERT_TRUE(texture->holdsPixels());
    show(texture.get());
    EXPECT_TRUE(showsThePicture(drawFrame()));
    EXPECT_FALSE(texture->holdsPixels());
    EXPECT_TRUE(showsThePicture(drawFrame())) << "a later frame draws what was uploaded";

    loseTheContext();
    // The new renderer has nothing uploaded and the texture held no pixels, so the picture can
    // only have come from the file.
    EXPECT_TRUE(showsThePicture(drawFrame()));
    EXPECT_FALSE(texture->holdsPixels());
    // Asked for, the pixels are the file's again.
    EXPECT_EQ(texture->toImage().pixels().size(), m_reference->pixels().size());
}

TEST_F(GLTextureMemoryTest, PixelsNoFileCanGiveAgainStay) {
    // The first texture has no path to go back to. The second has one, but once overwritten with
    // white its pixels are no longer the file's, so dropping either would lose the picture.
    engine::RefPtr<Texture2D> made = Texture2D::create(*m_reference);
    engine::RefPtr<Texture2D> changed = fileTexture();
    ASSERT_TRUE(changed->updatePixels(std::vector<std::uint8_t>(changed->getPixels().size(), 255)));
    show(made.get());
    show(changed.get());
    drawFrame();
    EXPECT_TRUE(made->holdsPixels());
    EXPECT_TRUE(changed->holdsPixels());
    // Refused even when asked for outright, not only passed over by the renderer.
    EXPECT_FALSE(changed->releasePixels());
}

TEST_F(GLTextureMemoryTest, AFileGoneBeforeANewContextLeavesThePictureOutAndSaysSo) {
    engine::RefPtr<Texture2D> texture = fileTexture();
    show(texture.get());
    // Drawn once while the file is still there, so that the pixels have left memory and the file
    // is the only source when it is removed.
    drawFrame();
    ASSERT_FALSE(texture->holdsPixels());
    std::filesystem::remove(m_path);
    loseTheContext();
    testsupport::LogCapture log;
    const engine::Image frame = drawFrame();
    EXPECT_TRUE(log.contains("cannot read the pixels of " + m_path + " again"));
    // Opaque black is the clear colour: the frame still completes, only without the picture.
    EXPECT_EQ(pixelAt(frame, 10, 10), Color4B(0, 0, 0, 255));
    log.clear();
    drawFrame();
    EXPECT_FALSE(log.contains("cannot read")) << "told once, not every frame";
}

TEST_F(GLTextureMemoryTest, AnAsynchronousLoadIsUploadedBeforeItCallsBack) {
    // Declared before the cache that is built on it, so it is destroyed after it.
    engine::MainThreadQueue completions;
    engine::TextureCache cache(completions);
    bool called = false;
    // Starts as true, so the check below cannot pass unless the callback ran and found the pixels
    // gone.
    bool heldThen = true;
    cache.addImageAsync(m_path, [&](Texture2D* texture) {
        called = texture != nullptr;
        heldThen = texture != nullptr && texture->holdsPixels();
    });
    // The callback runs on this thread, inside runAll. One round need not reach it, so the two
    // steps repeat, with a limit so that a load that never completes fails the test instead of
    // hanging it.
    for (int frame = 0; frame < 2000 && !called; ++frame) {
        cache.waitForAsyncLoads();
        completions.runAll();
    }
    ASSERT_TRUE(called);
    EXPECT_FALSE(heldThen);
    show(cache.getTextureForKey(m_path));
    EXPECT_TRUE(showsThePicture(drawFrame()));
}

TEST_F(GLTextureMemoryTest, APreparedPictureUploadsBesideTheFramesAndShowsWhenDrawn) {
    // The second context comes from the same window, so that textures uploaded through it can be
    // used by the frames.
    ASSERT_TRUE(renderer().uploadInBackground(m_gl->window().createUploadContext()));
    engine::RefPtr<Texture2D> texture = fileTexture();
    engine::RefPtr<Texture2D> made = Texture2D::create(*m_reference);
    renderer().prepareTexture(*texture);
    renderer().prepareTexture(*made);
    EXPECT_FALSE(texture->holdsPixels()) << "handed to the uploading thread";
    EXPECT_TRUE(made->holdsPixels()) << "no file to read it from again";
    show(texture.get());
    EXPECT_TRUE(showsThePicture(drawFrame()));
    scene()->removeAllChildren();
    show(made.get());
    EXPECT_TRUE(showsThePicture(drawFrame()));

    // The new renderer is given no upload context, so here the picture has to come back from its
    // file by way of the frame itself.
    loseTheContext();
    scene()->removeAllChildren();
    show(texture.get());
    EXPECT_TRUE(showsThePicture(drawFrame()));
}

TEST_F(GLTextureMemoryTest, ARendererGoesWhileItsUploadsAreUnderWay) {
    ASSERT_TRUE(renderer().uploadInBackground(m_gl->window().createUploadContext()));
    std::vector<engine::RefPtr<Texture2D>> textures;
    for (int i = 0; i < 4; ++i) {
        textures.emplace_back(fileTexture());
        renderer().prepareTexture(*textures.back());
    }
    // No frame runs between handing over the four textures and this, so uploads may still be under
    // way when the renderer is destroyed. The textures outlive it and must still be drawable by
    // the next one.
    loseTheContext();
    show(textures.front().get());
    EXPECT_TRUE(showsThePicture(drawFrame()));
}

TEST_F(GLTextureMemoryTest, WithoutAContextToShareUploadsStayOnTheFramesThread) {
    testsupport::LogCapture log;
    EXPECT_FALSE(renderer().uploadInBackground(nullptr));
    EXPECT_TRUE(log.contains("textures upload when first drawn"));
    engine::RefPtr<Texture2D> texture = fileTexture();
    renderer().prepareTexture(*texture);
    // With no thread to hand the work to, the pixels are already gone when prepareTexture returns,
    // before any frame has run.
    EXPECT_FALSE(texture->holdsPixels());
    show(texture.get());
    EXPECT_TRUE(showsThePicture(drawFrame()));
}

}  // namespace
