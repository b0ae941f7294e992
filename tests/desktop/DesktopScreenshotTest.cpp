// The desktop program run as a player first starts it, headless on an empty writable folder:
// its screenshots show the loading screen, then the first tutorial level's board, at the
// places the layout puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/resources/Image.h"
#include "tests/support/TempFolder.h"
#include "tests/support/DesktopRun.h"
#include "tests/support/Screenshot.h"

namespace {

struct Pixel {
    int r, g, b;
    int Brightest() const { return std::max({r, g, b}); }
};

struct Screen {
    int width, height;
    bool landscape() const { return width > height; }
};

void PrintTo(const Screen& screen, std::ostream* os) { *os << screen.width << "x" << screen.height; }

// The board of a 4 x 4 level as the play screen lays it out: the safe area less the in-game
// menu column (landscape) or row and input bar (portrait) and the level number above the
// board, less a margin of 1.5 % of the smaller side; then 4 cells of 64 units fitted in it.
struct Board {
    explicit Board(const Screen& screen) : screen(screen) {
        const float w = static_cast<float>(screen.width);
        const float h = static_cast<float>(screen.height);
        const float margin = 0.015f * std::min(w, h);
        float x = 0, y = 0, bw = w, bh = h;
        // Under the level number's strip (0.12 of the height); in portrait also under the menu
        // row, which spans the width and is MENU_ROW_SHAPE of it high.
        constexpr float MENU_ROW_SHAPE = 0.1796f;
        if (screen.landscape()) {
            x = 0.3f * w;
            bw = 0.7f * w;
            bh = 0.88f * h;
        } else {
            y = 0.15f * h;
            bh = (1 - 0.15f - 0.12f) * h - MENU_ROW_SHAPE * w;
        }
        x += margin;
        y += margin;
        bw -= 2 * margin;
        bh -= 2 * margin;
        const float zoom = std::min({bw / 256, bh / 256, bw / (6 * 64)});
        cell = 64 * zoom;
        left = x + bw / 2 - 2 * cell;
        top = h - (y + bh / 2 + 2 * cell);  // in image rows, from the top
    }
    // The tutorial's texts above the board take a height the layout gives them from their
    // wording, so the board's height is found in the picture: from the lowest row of the
    // board's blue frame under the third column, the frame's ends along that row give the
    // board's width, and the board is square.
    bool FindInImage(const engine::Image& image) {
        const auto rim = [&image](int x, int y) {
            const std::uint8_t* p = image.pixels().data() + (static_cast<size_t>(y) * image.width() + x) * 4;
            return p[2] > 150 && p[2] > p[0] + 50;
        };
        // A third of the largest cell right of the centre: within the third column's rim, clear
        // of the gap between the middle columns.
        const int centreX = static_cast<int>(left + 2 * cell + cell / 3);
        int bottom = image.height() - 1;
        while (bottom > 0 && !rim(centreX, bottom)) {
            --bottom;
        }
        // Above the rounded corners, where the frame spans the board's whole width: a first
        // measure near the bottom, then again a third of a cell up.
        const auto measure = [&](int row) {
            int l = centreX;
            int r = centreX;
            for (int x = 0; x < image.width(); ++x) {
                if (rim(x, row)) {
                    l = std::min(l, x);
                    r = std::max(r, x);
                }
            }
            cell = static_cast<float>(r - l + 1) / 4;
            left = static_cast<float>(l);
        };
        if (bottom < 10) {
            return false;
        }
        measure(bottom - 10);
        measure(std::max(0, bottom - static_cast<int>(cell / 3)));
        top = static_cast<float>(bottom + 1) - 4 * cell;
        return cell > 0;
    }
    // The centre of cell (cx, cy), row 0 at the top, in image coordinates.
    std::pair<int, int> Centre(int cx, int cy) const {
        return {static_cast<int>(left + (cx + 0.5f) * cell), static_cast<int>(top + (cy + 0.5f) * cell)};
    }
    // The share of the pixels in the middle half of cell (cx, cy) that pass `test`.
    template <typename Test>
    float ShareInCellMiddle(const engine::Image& image, int cx, int cy, Test test) const {
        const auto [x, y] = Centre(cx, cy);
        const int half = static_cast<int>(cell / 4);
        int passed = 0;
        int all = 0;
        for (int py = y - half; py <= y + half; ++py) {
            for (int px = x - half; px <= x + half; ++px) {
                const std::uint8_t* p = image.pixels().data() + (static_cast<size_t>(py) * image.width() + px) * 4;
                passed += test(Pixel{p[0], p[1], p[2]}) ? 1 : 0;
                ++all;
            }
        }
        return all > 0 ? static_cast<float>(passed) / static_cast<float>(all) : 0.0f;
    }
    Screen screen;
    float cell = 0, left = 0, top = 0;
};

class DesktopScreenshotTest : public ::testing::TestWithParam<Screen> {
protected:
    std::optional<engine::Image> Load(const std::string& name) {
        return testsupport::readPng(m_folder.path() + "/" + name);
    }
    static Pixel At(const engine::Image& image, int x, int y) {
        const std::uint8_t* p = image.pixels().data() + (static_cast<size_t>(y) * image.width() + x) * 4;
        return {p[0], p[1], p[2]};
    }
    // The brightest channel anywhere in a strip of columns of the logo.
    static int StripBrightness(const engine::Image& image, int x0, int x1, int y0, int y1) {
        int best = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                best = std::max(best, At(image, x, y).Brightest());
            }
        }
        return best;
    }

    // The logo, centred: 8 % of the height tall in landscape, 30 % of the width wide in
    // portrait (512 x 160). The bar has uncovered its left end at full opacity over the dim rest.
    static void ExpectTheLoadingLogo(const engine::Image& loading, const Screen& screen) {
        const float logoWidth = screen.landscape() ? 0.08f * screen.height * 512 / 160 : 0.3f * screen.width;
        const int cx = screen.width / 2;
        const int cy = screen.height / 2;
        const int halfHeight = static_cast<int>(logoWidth * 160 / 512 / 2);
        const int leftEnd = StripBrightness(loading, cx - static_cast<int>(0.48f * logoWidth), cx - static_cast<int>(0.40f * logoWidth),
                                            cy - halfHeight, cy + halfHeight);
        const int rightEnd = StripBrightness(loading, cx + static_cast<int>(0.30f * logoWidth), cx + static_cast<int>(0.45f * logoWidth),
                                             cy - halfHeight, cy + halfHeight);
        const int sky = At(loading, screen.width / 10, screen.height / 10).Brightest();
        EXPECT_GT(leftEnd, 150);
        EXPECT_LT(rightEnd, 130);
        EXPECT_GT(rightEnd, sky + 20);
    }

    // The first tutorial level as it shows once its board has come in: the board's frame, the
    // pre-filled light, the planet, the light's rays, the empty cell to set.
    static void ExpectTheFirstTutorialBoard(const engine::Image& board, const Screen& screen) {
        Board layout(screen);
        ASSERT_TRUE(layout.FindInImage(board));
        const auto pixel = [&](int x, int y) {
            const auto [px, py] = layout.Centre(x, y);
            return At(board, px, py);
        };
        const Pixel light = pixel(0, 1);
        EXPECT_GT(light.r, 200);
        EXPECT_GT(light.g, 180);
        // The planet turns, its clouds drifting over it from a random start: much of its middle
        // is ocean blue, whichever pixel a cloud covers.
        EXPECT_GT(layout.ShareInCellMiddle(board, 2, 0, [](const Pixel& p) { return p.b > p.r + 60; }), 0.4f);
        const Pixel rowRay = pixel(1, 1);     // the light's ray across row 1 towards the block
        const Pixel columnRay = pixel(2, 1);  // the light below, shining up to the planet
        for (const Pixel& ray : {rowRay, columnRay}) {
            EXPECT_GT(ray.r, 130);
            EXPECT_GT(ray.r, ray.b + 30);
        }
        const Pixel empty = pixel(1, 0);  // the cell the player is to set
        EXPECT_LT(empty.Brightest(), 100);
        const auto [rimX, cellY] = layout.Centre(1, 0);
        const Pixel rim = At(board, rimX, static_cast<int>(layout.top) + 3);  // the board's frame
        EXPECT_GT(rim.b, 150);
        EXPECT_GT(rim.b, rim.r + 50);
        const Pixel outside = At(board, static_cast<int>(layout.left) - 40, cellY);
        EXPECT_LT(outside.Brightest(), 90);
    }

    testsupport::ToolRun RunSession(const std::string& script, const Screen& screen) {
        std::ofstream(m_folder.path() + "/session.txt") << script;
        const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
        return testsupport::runDesktop("cd " + m_folder.path() + " && mkdir -p home && HOME=" + m_folder.path() +
                                       "/home XDG_DATA_HOME= SDL_AUDIODRIVER=dummy " + KZ_DESKTOP + " --headless -r" + size +
                                       " --script session.txt");
    }

    testsupport::TempFolder m_folder;
};

TEST_P(DesktopScreenshotTest, TheLoadingScreenThenTheFirstTutorialBoard) {
    const Screen screen = GetParam();
    // The ninth frame: the sheets are loading, the bar is a third of the way.
    const testsupport::ToolRun run = RunSession("wait 0.15\nscreenshot loading.png\nwait 3\nscreenshot board.png\n", screen);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::optional<engine::Image> loading = Load("loading.png");
    const std::optional<engine::Image> board = Load("board.png");
    ASSERT_TRUE(loading && board) << run.output;
    ASSERT_EQ(board->width(), screen.width);
    ASSERT_EQ(board->height(), screen.height);

    ExpectTheLoadingLogo(*loading, screen);
    ExpectTheFirstTutorialBoard(*board, screen);
}

// A phone turned back and forth while the first level comes in, at every moment of its board's
// entrance: the board still comes in whole, its planet, light and rays drawn. A tap where the
// cell to set will be, as the loading screen gives way to the still empty play screen, places
// nothing.
TEST_P(DesktopScreenshotTest, ScreenChangesWhileTheBoardComesInLetItComeInWhole) {
    const Screen screen = GetParam();
    const Screen turned{screen.height, screen.width};
    const auto size = [](const Screen& s) { return std::to_string(s.width) + " " + std::to_string(s.height); };
    // Where the cell to set is, found in a first run's picture of the board.
    const testsupport::ToolRun first = RunSession("wait 3.25\nscreenshot reference.png\n", screen);
    ASSERT_EQ(first.status, 0) << first.output;
    const std::optional<engine::Image> reference = Load("reference.png");
    ASSERT_TRUE(reference) << first.output;
    Board found(screen);
    ASSERT_TRUE(found.FindInImage(*reference));
    const auto [cellX, cellY] = found.Centre(1, 0);
    std::filesystem::remove_all(m_folder.path() + "/home");

    std::string script = "wait 0.8\ntap " + std::to_string(cellX) + " " + std::to_string(cellY) + "\n";
    for (int i = 0; i < 12; ++i) {
        script += "resize " + size(turned) + "\nwait 0.1\nresize " + size(screen) + "\nwait 0.15\n";
    }
    script += "wait 3\nscreenshot board.png\n";
    const testsupport::ToolRun run = RunSession(script, screen);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::optional<engine::Image> board = Load("board.png");
    ASSERT_TRUE(board) << run.output;
    ASSERT_EQ(board->width(), screen.width);
    ASSERT_EQ(board->height(), screen.height);
    ExpectTheFirstTutorialBoard(*board, screen);
}

// A phone turned while the game loads: the loading screen is drawn anew over the whole of the
// turned screen, its logo at the new centre.
TEST_F(DesktopScreenshotTest, AScreenChangeWhileLoadingRedrawsTheWholeTurnedScreen) {
    const testsupport::ToolRun run =
        RunSession("wait 0.1\nresize 720 1280\nwait 0.1\nscreenshot loading.png\n", Screen{1280, 720});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::optional<engine::Image> loading = Load("loading.png");
    ASSERT_TRUE(loading) << run.output;
    ASSERT_EQ(loading->width(), 720);
    ASSERT_EQ(loading->height(), 1280);
    ExpectTheLoadingLogo(*loading, Screen{720, 1280});
}

INSTANTIATE_TEST_SUITE_P(Orientations, DesktopScreenshotTest, ::testing::Values(Screen{1280, 720}, Screen{720, 1280}),
                         [](const auto& info) { return info.param.landscape() ? "Landscape" : "Portrait"; });

}  // namespace
