// The desktop program run as a player first starts it, headless on an empty writable folder:
// its screenshots show the loading screen, then the first tutorial level's board, at the
// places the layout puts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/resources/Image.h"
#include "tests/support/TempFolder.h"
#include "tests/support/DesktopRun.h"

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
    Screen screen;
    float cell = 0, left = 0, top = 0;
};

class DesktopScreenshotTest : public ::testing::TestWithParam<Screen> {
protected:
    std::optional<engine::Image> Load(const std::string& name) {
        std::ifstream file(m_folder.path() + "/" + name, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return engine::Image::decode(bytes, name);
    }
    static Pixel At(const engine::Image& image, int x, int y) {
        const std::uint8_t* p = image.pixels().data() + (static_cast<size_t>(y) * image.width() + x) * 4;
        return {p[0], p[1], p[2]};
    }
    // The mean colour of a square around a point: a planet turns, so what lies under its centre
    // changes from run to run (ocean, land or cloud), its mean colour stays blue.
    static Pixel MeanAround(const engine::Image& image, int cx, int cy, int radius) {
        Pixel sum{0, 0, 0};
        int count = 0;
        for (int y = cy - radius; y <= cy + radius; ++y) {
            for (int x = cx - radius; x <= cx + radius; ++x) {
                const Pixel p = At(image, x, y);
                sum = {sum.r + p.r, sum.g + p.g, sum.b + p.b};
                ++count;
            }
        }
        return {sum.r / count, sum.g / count, sum.b / count};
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

    testsupport::TempFolder m_folder;
};

TEST_P(DesktopScreenshotTest, TheLoadingScreenThenTheFirstTutorialBoard) {
    const Screen screen = GetParam();
    // The ninth frame: the sheets are loading, the bar is a third of the way.
    std::ofstream(m_folder.path() + "/session.txt")
        << "wait 0.15\nscreenshot loading.png\nwait 3\nscreenshot board.png\n";
    const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
    const testsupport::ToolRun run = testsupport::runDesktop(
        "cd " + m_folder.path() + " && mkdir -p home && HOME=" + m_folder.path() + "/home XDG_DATA_HOME= SDL_AUDIODRIVER=dummy " + KZ_DESKTOP +
        " --headless -r" + size + " --script session.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    const std::optional<engine::Image> loading = Load("loading.png");
    const std::optional<engine::Image> board = Load("board.png");
    ASSERT_TRUE(loading && board) << run.output;
    ASSERT_EQ(board->width(), screen.width);
    ASSERT_EQ(board->height(), screen.height);

    // The logo, centred: 8 % of the height tall in landscape, 30 % of the width wide in
    // portrait (512 x 160). The bar has uncovered its left end at full opacity over the dim rest.
    const float logoWidth = screen.landscape() ? 0.08f * screen.height * 512 / 160 : 0.3f * screen.width;
    const int cx = screen.width / 2;
    const int cy = screen.height / 2;
    const int halfHeight = static_cast<int>(logoWidth * 160 / 512 / 2);
    const int leftEnd = StripBrightness(*loading, cx - static_cast<int>(0.48f * logoWidth), cx - static_cast<int>(0.40f * logoWidth),
                                        cy - halfHeight, cy + halfHeight);
    const int rightEnd = StripBrightness(*loading, cx + static_cast<int>(0.30f * logoWidth), cx + static_cast<int>(0.45f * logoWidth),
                                         cy - halfHeight, cy + halfHeight);
    const int sky = At(*loading, screen.width / 10, screen.height / 10).Brightest();
    EXPECT_GT(leftEnd, 150);
    EXPECT_LT(rightEnd, 130);
    EXPECT_GT(rightEnd, sky + 20);

    Board layout(screen);
    ASSERT_TRUE(layout.FindInImage(*board));
    const auto pixel = [&](int x, int y) {
        const auto [px, py] = layout.Centre(x, y);
        return At(*board, px, py);
    };
    const Pixel light = pixel(0, 1);
    EXPECT_GT(light.r, 200);
    EXPECT_GT(light.g, 180);
    const auto [planetX, planetY] = layout.Centre(2, 0);
    const Pixel planet = MeanAround(*board, planetX, planetY, static_cast<int>(layout.cell / 5));
    // Bright and blue: an empty cell's mean is about (20, 30, 65).
    EXPECT_GT(planet.b, 120);
    EXPECT_GT(planet.b, planet.r + 50);
    const Pixel rowRay = pixel(1, 1);     // the light's ray across row 1 towards the block
    const Pixel columnRay = pixel(2, 1);  // the light below, shining up to the planet
    for (const Pixel& ray : {rowRay, columnRay}) {
        EXPECT_GT(ray.r, 130);
        EXPECT_GT(ray.r, ray.b + 30);
    }
    const Pixel empty = pixel(1, 0);  // the cell the player is to set
    EXPECT_LT(empty.Brightest(), 100);
    const auto [rimX, cellY] = layout.Centre(1, 0);
    const Pixel rim = At(*board, rimX, static_cast<int>(layout.top) + 3);  // the board's frame
    EXPECT_GT(rim.b, 150);
    EXPECT_GT(rim.b, rim.r + 50);
    const Pixel outside = At(*board, static_cast<int>(layout.left) - 40, cellY);
    EXPECT_LT(outside.Brightest(), 90);
}

INSTANTIATE_TEST_SUITE_P(Orientations, DesktopScreenshotTest, ::testing::Values(Screen{1280, 720}, Screen{720, 1280}),
                         [](const auto& info) { return info.param.landscape() ? "Landscape" : "Portrait"; });

}  // namespace
