/*
 * Checks what a share sends to the Java side: the text alone, or the text with the path of a
 * picture of the scene. The commands are read back from the JavaHost, while the ShareHost answers
 * them and notes whether the picture existed at that moment. A picture is not ready when Share
 * returns, so the tests step frames before looking for the command. The last test draws with a
 * real renderer and compares the written JPEG with the framebuffer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/host/JavaHost.h"
#include "engine/host/ShareHost.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLRenderer.h"
#include "engine/resources/Image.h"
#include "engine/scheduler/Director.h"
#include "engine/window/Window.h"
#include "game/model/Cell.h"
#include "game/model/Level.h"
#include "game/play/FullGrid.h"
#include "kzlib/core/kzGame.h"
#include "kzlib/services/kzShare.h"
#include "tests/game/play/PlayScreen.h"
#include "tests/support/JpegReader.h"
#include "tests/support/TempFolder.h"

namespace {

using playtest::PlayScreen;

const char* const PACKS =
    R"({"id":"A","tags":[],"levels":[{"diff":0,"cells":"*X.. .*X. ..*X X..*"}],"name":"pack_a","game":{"scale":1.0,"color":[120,170,255]}})"
    "\n";
constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;

// The play screen's engine with the desktop's share sheet answering into a cache folder of the
// test's own.
class ShareTest : public ::testing::Test {
protected:
    // Both hosts are singletons, so what earlier tests left is cleared before the share sheet is
    // installed. The cache folder is global as well; its old value is kept for TearDown.
    void SetUp() override {
        engine::JavaHost::instance().reset();
        engine::ShareHost::instance().clear();
        engine::ShareHost::instance().install(engine::JavaHost::instance(), folder.path());
        m_previousCacheDir = kzGame::_cache_dir.Get();
        kzGame::_cache_dir.Set(folder.path());
        screen.Frames(1);
    }
    // Runs before the members are destroyed, so the globals stop referring to the temporary folder
    // while it still exists.
    void TearDown() override {
        kzGame::_cache_dir.Set(m_previousCacheDir);
        engine::JavaHost::instance().reset();
        engine::ShareHost::instance().clear();
    }
    std::vector<engine::JavaHost::Command> Shares() const { return engine::JavaHost::instance().received("share"); }

    // A solved board on the running scene.
    void AddBoard() {
        // Copying each cell's solution into its current type solves the board without any taps.
        // The grid gets the level first, then its rectangle, and is told of the change last. A
        // failed assertion in here leaves only this helper, not the calling test.
        m_level = std::make_unique<Level>();
        ASSERT_TRUE(m_level->Init({"*X.1", ".*X.", "0.*X", "X..*"}, false));
        for (Cell* cell : m_level->GetCells()) {
            cell->current = cell->solution;
        }
        FullGrid* grid = FullGrid::create("main");
        screen.headless.scene()->addChild(grid);
        ASSERT_TRUE(grid->Load(m_level.get()));
        grid->Layout(engine::Rect(0, 0, WIDTH, HEIGHT));
        grid->LevelChanged(true);
    }

    // Declared first and so destroyed last, after the screen and the share.
    testsupport::TempFolder folder;
    PlayScreen screen{PACKS, WIDTH, HEIGHT};
    kzShare share;
    std::unique_ptr<Level> m_level;
    std::string m_previousCacheDir;
};

TEST_F(ShareTest, WithoutAPictureTheTextGoesAtOnce) {
    share.Share("Lumarch. ", nullptr);
    const std::vector<engine::JavaHost::Command> sent = Shares();
    // No frame has been stepped: without a scene to draw, nothing has to be waited for.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].args, std::vector<std::string>{"Lumarch. "});
}

TEST_F(ShareTest, ThePathGoesOnlyOnceThePictureIsWritten) {
    const std::string path = folder.path() + "image.jpg";
    // In the second round image.jpg already exists from the first. The command must still wait for
    // the new picture and not go out because a file of that name is there.
    for (int round = 0; round < 2; ++round) {
        engine::JavaHost::instance().clearReceived();
        engine::ShareHost::instance().clear();
        share.Share("text", screen.headless.scene());
        EXPECT_TRUE(Shares().empty()) << "sent before the picture was written";
        screen.Frames(2);
        const std::vector<engine::JavaHost::Command> sent = Shares();
        ASSERT_EQ(sent.size(), 1u) << round;
        EXPECT_EQ(sent[0].args, (std::vector<std::string>{"text", path}));
        const std::vector<engine::ShareHost::Shared> shared = engine::ShareHost::instance().shared();
        ASSERT_EQ(shared.size(), 1u);
        // Noted when the command arrived, so it proves the order of writing and sending, which a
        // check made now could not.
        EXPECT_TRUE(shared[0].pictureExisted);
    }
}

TEST_F(ShareTest, TheCacheFolderIsJoinedWithOneSeparatorOrLeftOut) {
    struct Case {
        std::string dir;
        std::string path;
    };
    // An empty folder gives an empty path, not "/image.jpg" at the root; the other two cases end
    // in the same path with or without the slash.
    const Case cases[] = {{"", ""}, {"/data/cache/", "/data/cache/image.jpg"}, {"/data/cache", "/data/cache/image.jpg"}};
    for (const Case& c : cases) {
        EXPECT_EQ(kzShare::PicturePath(c.dir), c.path) << c.dir;
    }
    kzGame::_cache_dir.Set("");
    share.Share("text", screen.headless.scene());
    // With no cache folder there is no place for a picture, so the text goes at once, again
    // without a frame.
    ASSERT_EQ(Shares().size(), 1u);
    EXPECT_EQ(Shares()[0].args, std::vector<std::string>{"text"});

    engine::JavaHost::instance().clearReceived();
    std::string unslashed = folder.path();
    // Relies on the temporary folder's path ending in a separator, as the expected path below does
    // too.
    unslashed.pop_back();
    kzGame::_cache_dir.Set(unslashed);
    share.Share("text", screen.headless.scene());
    screen.Frames(2);
    ASSERT_EQ(Shares().size(), 1u);
    EXPECT_EQ(Shares()[0].args, (std::vector<std::string>{"text", folder.path() + "image.jpg"}));
}

TEST_F(ShareTest, APictureThatCannotBeWrittenLeavesTheTextAlone) {
    // This subfolder is never created, so the picture has a path but cannot be written. The share
    // must still go out, with the text as its only argument.
    kzGame::_cache_dir.Set(folder.path() + "missing/");
    share.Share("text", screen.headless.scene());
    screen.Frames(2);
    ASSERT_EQ(Shares().size(), 1u);
    EXPECT_EQ(Shares()[0].args, std::vector<std::string>{"text"});
}

TEST_F(ShareTest, TheJpegShowsTheBoardAsTheScreenDoes) {
    engine::Window::Options options;
    options.title = "share test";
    options.width = WIDTH;
    options.height = HEIGHT;
    options.headless = true;
    std::unique_ptr<engine::Window> window = engine::Window::open(options);
    if (!window) {
        // A machine without such a context skips the test, since there would be no pixels to
        // compare.
        GTEST_SKIP() << "no OpenGL ES 2 context on SDL's offscreen driver";
    }
    std::unique_ptr<engine::GLRenderer> renderer = engine::GLRenderer::create(window->getDrawableSize());
    ASSERT_NE(renderer, nullptr);
    engine::Director::getInstance()->setRenderer(renderer.get());
    AddBoard();
    screen.Frames(30);
    // Read before sharing, as the reference for what the screen shows. Two more frames pass until
    // the picture is written, so the board has to look the same in both.
    const engine::Image shown = *renderer->readFramebuffer();

    share.Share("text", screen.headless.scene());
    screen.Frames(2);
    ASSERT_EQ(Shares().size(), 1u);
    ASSERT_EQ(Shares()[0].args.size(), 2u);
    const auto bytes = engine::FileUtils::getInstance().getDataFromFile(Shares()[0].args[1]);
    ASSERT_TRUE(bytes);
    const auto picture = testsupport::decodeOwnJpeg(*bytes);
    // The director holds a plain pointer to a renderer local to this test, and TearDown does not
    // reset it, so it is taken back here while the renderer is alive.
    engine::Director::getInstance()->setRenderer(nullptr);
    ASSERT_TRUE(picture);
    const std::string out = std::string(KZ_TEST_OUTPUT) + "/share/";
    engine::FileUtils::getInstance().createDirectory(out);
    // Saved before the sizes and colours are compared, so both pictures are there to look at when
    // a comparison fails.
    shown.saveToFile(out + "screen.png");
    picture->saveToFile(out + "shared.png");
    ASSERT_EQ(picture->width(), shown.width());
    ASSERT_EQ(picture->height(), shown.height());

    // Compared on a coarse grid, with JPEG's loss: the same board in the same places, and more
    // than one colour, so it is no blank picture.
    int differing = 0;
    // Every eighth pixel starting at 4 gives 40 columns and 30 rows, 1200 points in all.
    int compared = 0;
    bool varied = false;
    const auto at = [](const engine::Image& image, int x, int y, int channel) {
        return static_cast<int>(image.pixels()[(static_cast<size_t>(y) * image.width() + x) * 4 + channel]);
    };
    for (int y = 4; y < HEIGHT; y += 8) {
        for (int x = 4; x < WIDTH; x += 8) {
            // A point is judged by its worst colour channel; alpha is left out. A difference of up
            // to 40 passes as compression loss.
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                worst = std::max(worst, std::abs(at(*picture, x, y, c) - at(shown, x, y, c)));
                // Compares each point with the picture's own first one at (4, 4), so a picture of
                // a single colour never sets this.
                varied = varied || std::abs(at(*picture, x, y, c) - at(*picture, 4, 4, c)) > 40;
            }
            differing += worst > 40 ? 1 : 0;
            ++compared;
        }
    }
    EXPECT_TRUE(varied);
    // Fewer than one point in twenty may differ: of 1200, 59 pass (1180 < 1200) and 60 fail.
    EXPECT_LT(differing * 20, compared) << differing << " of " << compared << " points differ";
}

}  // namespace
