/*
 * Checks drawing into a texture and saving it to disk. The first test compares the recorded
 * renderer calls with the expected push, draw and pop order, without running a frame. The second
 * starts a save, runs one frame and then looks at both what the callback was told and what is on
 * disk.
 */
#include "engine/widgets/RenderTexture.h"

#include "engine/resources/Image.h"
#include "engine/widgets/Sprite.h"
#include "tests/engine/widgets/WidgetTest.h"
#include "tests/support/JpegReader.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::RenderTexture;

class RenderTextureTest : public enginetest::WidgetTest {};

TEST_F(RenderTextureTest, DrawsNodesIntoItsTexture) {
    RenderTexture* target = RenderTexture::create(32, 16);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getTexture()->getPixelsWide(), 32);
    engine::Sprite* sprite = engine::Sprite::create("sheet.png");
    target->beginWithClear(engine::Color4F(0, 0, 0, 1));
    target->visitNode(sprite);
    // Clearing while the target is open closes it and opens it again with a clear colour, which is
    // why the list below holds two push and pop pairs for a single begin and end.
    target->clear(engine::Color4F(1, 1, 1, 1));
    target->end();
    EXPECT_EQ(m_renderer.calls, (std::vector<std::string>{"pushRenderTarget clear", "quads", "popRenderTarget",
                                                            "pushRenderTarget clear", "popRenderTarget"}));

    testsupport::LogCapture log;
    target->end();
    target->visitNode(sprite);
    EXPECT_TRUE(log.contains("end without begin"));
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
}

TEST_F(RenderTextureTest, SavedFilesExistWhenTheCallbackRunsInALaterFrame) {
    testsupport::TempFolder folder;
    struct Case {
        std::string name;
        bool saved;
    };
    const Case cases[] = {{"shot.png", true}, {"shot.jpg", true}, {"missing/shot.png", false}, {"shot.gif", false}};
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        RenderTexture* target = RenderTexture::create(8, 4);
        const std::string path = folder.path() + c.name;
        // A marker that is neither a path nor empty, so a callback that never ran differs from one
        // that reports failure.
        std::string reported = "not called";
        bool existed = false;
        // The true result only means the request was accepted: the unwritable folder and the
        // unknown extension get it too, and fail later through the callback. The lambda captures
        // this iteration's locals by reference, so the frame that calls it must run before the
        // iteration ends.
        ASSERT_TRUE(target->saveToFile(path, [&](RenderTexture* texture, const std::string& savedPath) {
            EXPECT_EQ(texture->getTexture()->getPixelsHigh(), 4);
            reported = savedPath;
            existed = engine::FileUtils::getInstance().isFileExist(path);
        }));
        // The callback must not run inside saveToFile itself.
        EXPECT_EQ(reported, "not called") << c.name;
        m_headless.runFrames(1);
        EXPECT_EQ(reported, c.saved ? path : std::string()) << c.name;
        EXPECT_EQ(existed, c.saved) << c.name;
        if (c.saved) {
            const auto bytes = *engine::FileUtils::getInstance().getDataFromFile(path);
            const auto image = c.name == std::string("shot.jpg") ? testsupport::decodeOwnJpeg(bytes)
                                                                 : engine::Image::decode(bytes, c.name);
            ASSERT_TRUE(image) << c.name;
            EXPECT_EQ(image->width(), 8);
        } else {
            EXPECT_TRUE(log.contains("cannot save")) << c.name;
        }
    }
    EXPECT_FALSE(RenderTexture::create(8, 4)->saveToFile("", {}));
}

}  // namespace
