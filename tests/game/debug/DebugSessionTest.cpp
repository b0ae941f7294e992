// The desktop program with --debug over a level, in landscape and in portrait, in a scripted
// session planned on the same game here, so that every tap comes from what the screen shows:
// every registered debug window ticked in the debug menu and dragged apart from the others, a
// tap on a window over the board that leaves the board alone (and one beside it that plays),
// the navigator's outlines of the game's nodes, and the input panel's gestures. The screenshots go to
// the build's tests/debug_session/.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Image.h"
#include "game/model/Level.h"
#include "game/play/FullGrid.h"
#include "kzlib/debug/kzDebug.h"
#include "kzlib/ui/kzScenix.h"
#include "tests/game/debug/DebugSessionPlanner.h"
#include "tests/support/DesktopRun.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempFolder.h"

namespace {

using debugtest::DebugSessionPlanner;
using debugtest::OverlayGame;

struct ScreenSize {
    int width, height;
    bool landscape() const { return width > height; }
};

void PrintTo(const ScreenSize& size, std::ostream* os) { *os << size.width << "x" << size.height; }

constexpr float GAP = 8;
const char* const NAVIGATOR = "kzNodesNavigator";
const char* const INPUT = "kzInput";
// The window the demo entry opens: the library's own.
const char* const DEMO = "ImGuiDemo";
const char* const DEMO_WINDOW = "Dear ImGui Demo";

// A window of the session as the screenshot should show it.
struct Placed {
    std::string shot;
    ImRect rect;
};

struct Pixel {
    int r, g, b;
};

Pixel At(const engine::Image& image, int x, int y) {
    x = std::clamp(x, 0, image.width() - 1);
    y = std::clamp(y, 0, image.height() - 1);
    const std::uint8_t* p = image.pixels().data() + (static_cast<size_t>(y) * image.width() + x) * 4;
    return {p[0], p[1], p[2]};
}

// The GUI's dark windows are grey; the game below them is blue.
float GreyShare(const engine::Image& image, const ImRect& rect) {
    int grey = 0;
    int total = 0;
    for (int y = static_cast<int>(rect.Min.y) + 4; y < static_cast<int>(rect.Max.y) - 4; y += 3) {
        for (int x = static_cast<int>(rect.Min.x) + 4; x < static_cast<int>(rect.Max.x) - 4; x += 3) {
            const Pixel p = At(image, x, y);
            grey += std::abs(p.r - p.b) < 14 && std::abs(p.g - p.b) < 14 ? 1 : 0;
            ++total;
        }
    }
    return total > 0 ? static_cast<float>(grey) / static_cast<float>(total) : 0;
}

// The share of pixels of a square around p that differ by more than 40 on some channel.
float ChangedShare(const engine::Image& a, const engine::Image& b, const ImVec2& p, int half) {
    int changed = 0;
    int total = 0;
    for (int y = static_cast<int>(p.y) - half; y <= static_cast<int>(p.y) + half; ++y) {
        for (int x = static_cast<int>(p.x) - half; x <= static_cast<int>(p.x) + half; ++x) {
            const Pixel pa = At(a, x, y);
            const Pixel pb = At(b, x, y);
            changed += std::abs(pa.r - pb.r) > 40 || std::abs(pa.g - pb.g) > 40 || std::abs(pa.b - pb.b) > 40;
            ++total;
        }
    }
    return static_cast<float>(changed) / static_cast<float>(total);
}

// Whether some pixel within reach of (x, y) passes.
template <class Test>
bool Near(const engine::Image& image, int x, int y, int reach, Test test) {
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            if (test(At(image, x + dx, y + dy))) {
                return true;
            }
        }
    }
    return false;
}

bool Covered(const std::vector<ImRect>& windows, const ImVec2& p) {
    return std::any_of(windows.begin(), windows.end(), [&p](const ImRect& r) { return r.Contains(p); });
}

// Every GUI window on screen now, the collapsed ones by their title bars.
std::vector<ImRect> WindowRects() {
    std::vector<ImRect> rects;
    for (const ImGuiWindow* window : ImGui::GetCurrentContext()->Windows) {
        if (window->Active && !window->Hidden && window->ParentWindow == nullptr &&
            !(window->Flags & ImGuiWindowFlags_Tooltip)) {
            rects.push_back(window->Rect());
        }
    }
    return rects;
}

// The box of a node and all it holds, on the screen.
ImRect WorldBoxOnScreen(const engine::Node* node, float height) {
    const engine::Rect box = kzScenix::GetCascadeWorldBoundingBox(node);
    return ImRect(ImVec2(box.getMinX(), height - box.getMaxY()), ImVec2(box.getMaxX(), height - box.getMinY()));
}

// Where the debug windows of a group go: stacked in the free part of the screen right of the
// menu, or below it, centred across that part.
std::vector<ImVec2> Slots(const ImRect& menu, const ImVec2& window, const ImVec2& display) {
    std::vector<ImVec2> slots;
    const bool right = menu.Max.x + GAP + window.x <= display.x;
    const float left = right ? menu.Max.x + GAP : 0;
    const float x = left + (display.x - left - window.x) / 2;
    for (float y = right ? GAP : menu.Max.y + GAP; y + window.y <= display.y; y += window.y + GAP) {
        slots.emplace_back(x, y);
    }
    return slots;
}

class DebugSession : public ::testing::TestWithParam<ScreenSize> {};

TEST_P(DebugSession, EveryWindowOpensApartAndTheGameBelowKeepsItsOwnTouches) {
    const ScreenSize size = GetParam();
    const ImVec2 display(static_cast<float>(size.width), static_cast<float>(size.height));
    const std::string folder = std::string(KZ_TEST_OUTPUT) + "/debug_session/";
    std::filesystem::create_directories(folder);
    const std::string prefix = folder + (size.landscape() ? "landscape_" : "portrait_");
    std::vector<std::string> shots;
    std::vector<Placed> placed;

    DebugSessionPlanner plan(size.width, size.height);
    OverlayGame& game = plan.Game();
    const auto shot = [&](const std::string& name) {
        shots.push_back(prefix + name + ".png");
        plan.Screenshot(shots.back());
    };
    plan.Wait(1.5f);
    shot("start");
    const ImRect menu = DebugSessionPlanner::Window(OverlayGame::MENU_WINDOW)->Rect();

    // Every registered window, two at a time beside the menu; the demo's window on its own.
    std::vector<std::string> names;
    for (const kzDebug::CustomDebug& window : kzDebug::Get()->GetRegistry()) {
        names.push_back(window.name);
    }
    std::vector<std::vector<std::string>> groups;
    for (const std::string& name : names) {
        if (name == DEMO || groups.empty() || groups.back().size() == 2 || groups.back().front() == DEMO) {
            groups.emplace_back();
        }
        groups.back().push_back(name);
    }
    int groupNumber = 0;
    for (const std::vector<std::string>& group : groups) {
        std::vector<ImRect> opened;
        for (size_t i = 0; i < group.size(); ++i) {
            plan.Toggle(group[i]);
            const std::string window = group[i] == DEMO ? DEMO_WINDOW : group[i];
            ImGuiWindow* gui = DebugSessionPlanner::Window(window);
            ASSERT_NE(gui, nullptr) << window;
            const std::vector<ImVec2> slots = Slots(menu, gui->Size, display);
            ASSERT_GT(slots.size(), i) << window << " has no room beside the menu";
            plan.MoveWindow(window, slots[i]);
            const ImRect rect = DebugSessionPlanner::Window(window)->Rect();
            EXPECT_TRUE(ImRect(ImVec2(0, 0), display).Contains(rect))
                << window << " " << rect.Min.x << "," << rect.Min.y << "-" << rect.Max.x << "," << rect.Max.y
                << " leaves the screen, slot " << slots[i].x << "," << slots[i].y;
            EXPECT_FALSE(rect.Overlaps(menu)) << window << " covers the menu";
            for (const ImRect& other : opened) {
                EXPECT_FALSE(rect.Overlaps(other)) << window << " covers another window";
            }
            opened.push_back(rect);
        }
        const std::string name = "windows_" + std::to_string(++groupNumber);
        shot(name);
        for (const ImRect& rect : opened) {
            placed.push_back({shots.back(), rect});
        }
        for (const std::string& window : group) {
            plan.Toggle(window);
        }
    }

    // A tap on a window over an undecided cell of the board leaves the cell as it was.
    const Level& level = *game.Game().GetLevel();
    ImVec2 cell;
    for (int y = level.GetHeight() - 1; y >= 0 && cell.x == 0; --y) {
        for (int x = level.GetWidth() - 1; x >= 0 && cell.x == 0; --x) {
            const ImVec2 centre = game.ToGui(
                game.Game().GetGrid()->GetCellCenter(engine::Vec2(static_cast<float>(x), static_cast<float>(y))));
            if (level.GetCell(x, y)->current == CT_UNKNOWN && !menu.Contains(centre)) {
                cell = ImVec2(std::floor(centre.x), std::floor(centre.y));
            }
        }
    }
    ASSERT_NE(cell.x, 0);
    const std::string before = game.Board();
    plan.Toggle("Performance");
    const ImVec2 performanceSize = DebugSessionPlanner::Window("Performance")->Size;
    const ImVec2 over(std::clamp(cell.x - performanceSize.x / 2, 0.0f, display.x - performanceSize.x),
                      std::clamp(cell.y - performanceSize.y * 0.6f, 0.0f, display.y - performanceSize.y));
    plan.MoveWindow("Performance", over);
    const ImRect performance = DebugSessionPlanner::Window("Performance")->Rect();
    ASSERT_TRUE(performance.Contains(cell) && cell.y > performance.Min.y + 50)
        << "no room for the window over the cell";
    plan.Tap(cell);
    plan.Wait(DebugSessionPlanner::PAUSE);
    shot("tap_on_window");
    plan.Toggle("Performance");
    shot("board_after_window_tap");
    EXPECT_EQ(game.Board(), before);
    plan.Tap(cell);
    plan.Wait(1.0f);
    shot("board_after_tap");
    EXPECT_NE(game.Board(), before);

    // The navigator, with the debug menu folded, on the free side: the game mode's node,
    // selected in the tree, and its nodes outlined on the game.
    plan.Toggle(NAVIGATOR);
    const auto foldMenu = [&plan] {
        const ImRect title = DebugSessionPlanner::Window(OverlayGame::MENU_WINDOW)->TitleBarRect();
        plan.Tap(DebugSessionPlanner::Inside(title, 0.05f));
        plan.Wait(DebugSessionPlanner::PAUSE);
    };
    foldMenu();
    const ImRect folded = DebugSessionPlanner::Window(OverlayGame::MENU_WINDOW)->Rect();
    const ImRect board = WorldBoxOnScreen(game.Game().GetGrid(), display.y);
    // Over a part of the board: the tree needs its room, the outlines show on the rest.
    const ImVec2 navigatorPos = size.landscape() ? ImVec2(0, folded.Max.y + GAP)
                                                 : ImVec2(0, std::floor(board.Min.y + board.GetHeight() * 0.55f));
    const float navigatorWidth = size.landscape() ? std::floor(board.Min.x + board.GetWidth() / 3) : display.x;
    const ImVec2 navigatorSize(navigatorWidth, display.y - navigatorPos.y);
    // Sized at the screen's corner, where the size fits, then moved.
    plan.MoveWindow(NAVIGATOR, ImVec2(0, 0));
    plan.ResizeWindow(NAVIGATOR, navigatorSize);
    plan.MoveWindow(NAVIGATOR, navigatorPos);
    ImGuiWindow* navigator = DebugSessionPlanner::Window(NAVIGATOR);
    ImGuiWindow* tree = DebugSessionPlanner::ChildWindow(*navigator, "Tree");
    ASSERT_NE(tree, nullptr);
    // The game mode's node, whose row comes before anything that comes and goes while the game
    // runs (the instructions under it): the rows stay where the plan saw them.
    const std::vector<const engine::Node*> path = {kzGame::Get()->GetScene(), &game.Game()};
    for (size_t i = 0; i < path.size(); ++i) {
        const ImRect row = plan.VisibleItem(tree, DebugSessionPlanner::TreeRowId(*tree, path[i]));
        ASSERT_FALSE(row.IsInverted()) << "no row for " << path[i]->getName();
        const bool last = i + 1 == path.size();
        // Parents open by their arrows; the game mode's row is clicked on its name.
        const float arrow = ImGui::GetFontSize() / 2 + 1;
        const ImVec2 arrowPoint(std::floor(row.Min.x + arrow), std::floor(row.GetCenter().y));
        plan.Tap(last ? DebugSessionPlanner::Inside(row, 0.5f) : arrowPoint);
        plan.Wait(DebugSessionPlanner::PAUSE);
    }
    EXPECT_EQ(kzDebug::Get()->GetNavigator().GetSelectedNode(), &game.Game());
    // The pointer off the tree, on the window's first line, so the selection is what shows.
    const ImVec2 start = navigator->DC.CursorStartPos;
    plan.Tap(ImVec2(std::floor(start.x + GAP), std::floor(start.y + ImGui::GetFontSize() / 2)));
    plan.Wait(DebugSessionPlanner::PAUSE);
    shot("navigator_outlines");
    const std::vector<ImRect> outlineWindows = WindowRects();

    // The input panel's gestures, the navigator closed: a drag on an empty part of the game.
    foldMenu();
    plan.Toggle(NAVIGATOR);
    plan.Toggle(INPUT);
    const std::vector<ImVec2> inputSlots = Slots(folded, DebugSessionPlanner::Window(INPUT)->Size, display);
    ASSERT_FALSE(inputSlots.empty());
    plan.MoveWindow(INPUT, inputSlots.front());
    ImGuiWindow* input = DebugSessionPlanner::Window(INPUT);
    const ImRect showGestures = plan.VisibleItem(input, DebugSessionPlanner::IdOf(*input, "Show Gestures"));
    ASSERT_FALSE(showGestures.IsInverted());
    plan.Tap(DebugSessionPlanner::Inside(showGestures, 0.1f));
    plan.Wait(DebugSessionPlanner::PAUSE);
    const std::vector<ImRect> windows = WindowRects();
    std::vector<ImRect> busy = windows;
    for (const char* name : {"ln main", "igm", "InputBarNode"}) {
        if (const engine::Node* node = game.Game().getChildByName(name)) {
            busy.push_back(WorldBoxOnScreen(node, display.y));
        }
    }
    busy.push_back(board);
    ImVec2 from;
    const ImVec2 stroke(60, 30);
    for (float y = display.y - 20; y > 20 && from.x == 0; y -= 20) {
        for (float x = 20; x + stroke.x < display.x - 20 && from.x == 0; x += 20) {
            if (!Covered(busy, ImVec2(x, y)) && !Covered(busy, ImVec2(x + stroke.x, y - stroke.y))) {
                from = ImVec2(x, y);
            }
        }
    }
    ASSERT_NE(from.x, 0) << "no empty place for a gesture";
    const ImVec2 to(from.x + stroke.x, from.y - stroke.y);
    const std::string played = game.Board();
    plan.Drag(from, to, 0.5f);
    shot("gestures");
    EXPECT_EQ(game.Board(), played);
    plan.Toggle(INPUT);

    // The desktop program plays the planned session from a fresh writable folder.
    testsupport::TempFolder home;
    const std::string scriptFile = home.path() + "debug_session.txt";
    std::ofstream(scriptFile) << plan.Script();
    for (const std::string& file : shots) {
        std::filesystem::remove(file);
    }
    const std::string command = "HOME=" + home.path() + " XDG_DATA_HOME= SDL_AUDIODRIVER=dummy " + KZ_DESKTOP +
                                " --headless --debug -level=B:0 --script " + scriptFile + " -r" +
                                std::to_string(size.width) + "x" + std::to_string(size.height);
    const testsupport::ToolRun run = testsupport::runDesktop(command, home.path() + "desktop.log");
    ASSERT_EQ(run.status, 0) << command << "\n" << run.output;
    std::map<std::string, engine::Image> image;
    for (const std::string& file : shots) {
        std::optional<engine::Image> loaded = testsupport::readPng(file);
        ASSERT_TRUE(loaded) << file;
        ASSERT_EQ(loaded->width(), size.width) << file;
        image.emplace(file, std::move(*loaded));
    }
    const auto named = [&](const std::string& name) -> const engine::Image& {
        return image.at(prefix + name + ".png");
    };

    // The windows stand where the session dragged them: grey where the game was blue.
    for (const Placed& window : placed) {
        EXPECT_GT(GreyShare(image.at(window.shot), window.rect), GreyShare(named("start"), window.rect) + 0.2f)
            << window.shot;
    }
    // The cell under the window kept its look; the tap beside the window changed it.
    EXPECT_LT(ChangedShare(named("start"), named("board_after_window_tap"), cell, 12), 0.1f);
    EXPECT_GT(ChangedShare(named("start"), named("board_after_tap"), cell, 12), 0.2f);
    // The outlines of the board's cells, two below the selected node, in the tree walk's third
    // colour, where no window covers them.
    const engine::Image& outlines = named("navigator_outlines");
    const auto blue = [](const Pixel& p) { return p.b > 150 && p.r < 90 && p.g < 90; };
    int outlined = 0;
    int looked = 0;
    for (float y = board.Min.y + 10; y < board.Max.y - 10; y += 20) {
        for (const float x : {board.Min.x, board.Max.x}) {
            if (!Covered(outlineWindows, ImVec2(x, y))) {
                ++looked;
                outlined += Near(outlines, static_cast<int>(x), static_cast<int>(y), 1, blue) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(looked, 5);
    EXPECT_GT(outlined, looked * 3 / 4) << outlined << " of " << looked;
    // The lines across the screen through the finger's last place.
    const engine::Image& gestures = named("gestures");
    const auto white = [](const Pixel& p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    int crossed = 0;
    int crossLooked = 0;
    for (float y = 10; y < display.y - 10; y += 25) {
        if (!Covered(windows, ImVec2(to.x, y))) {
            ++crossLooked;
            // The shapes a frame behind the finger: its last step short of the end.
            crossed += Near(gestures, static_cast<int>(to.x), static_cast<int>(y), 4, white) ? 1 : 0;
        }
    }
    EXPECT_GT(crossLooked, 5);
    EXPECT_GT(crossed, crossLooked * 3 / 4) << crossed << " of " << crossLooked;
}

INSTANTIATE_TEST_SUITE_P(Orientations, DebugSession, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{720, 1280}),
                         [](const auto& info) { return info.param.landscape() ? "Landscape" : "Portrait"; });

}  // namespace
