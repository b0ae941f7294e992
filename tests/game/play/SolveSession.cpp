/*
 * Turns a level's solution text into positions on a play screen and a desktop script that taps
 * them. SolutionRows feeds both Places and SolveScript: Places measures every point on a live
 * PlayScreen, while SolveScript measures just the buttons there and gets its cells by arithmetic
 * from CellOnScreen. Layout coordinates grow upwards and script points downwards, so y is flipped
 * on the way out. DesktopCommand and LevelCompletedInSave must agree on the folder under `home`,
 * since one sets where the save goes and the other reads it.
 */
#include "tests/game/play/SolveSession.h"

#include <json/json.h>

#include <algorithm>
#include <sstream>

#include "engine/platform/FileUtils.h"
#include "engine/widgets/Menu.h"
#include "game/play/EOLAnim.h"
#include "game/play/EOLNode.h"
#include "game/play/LevelStatsNode.h"
#include "kzlib/ui/kzScenix.h"
#include "game/play/GMGame.h"
#include "game/play/InGameMenu.h"
#include "game/play/InputBarNode.h"
#include "game/progress/PackSave.h"
#include "game/progress/Packs.h"
#include "game/progress/SaveData.h"
#include "kzlib/save/kzSaveRWWrapperFilename.h"
#include "kzlib/ui/kzUILayoutableMenuItemSprite.h"
#include "tests/game/play/PlayScreen.h"

namespace playtest {

namespace {

// A button's centre in window points from the top left.
engine::Vec2 ButtonOnScreen(engine::Node* button) {
    const engine::Size size = button->getContentSize();
    // The point passed in is local to the button, so half its size is its centre; a world y of 100
    // becomes 620 on the 720 high screen.
    const engine::Vec2 centre = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    return engine::Vec2(centre.x, SESSION_HEIGHT - centre.y);
}

// A node's centre in window points from the top left of a screen of that height.
engine::Vec2 OnScreen(engine::Node* node, float screenHeight) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    return engine::Vec2(centre.x, screenHeight - centre.y);
}

// A node's whole box in window points from the top left of a screen of that height.
engine::Rect BoxOnScreen(const engine::Node* node, float screenHeight) {
    engine::Rect box;
    kzScenix::ComputeBoundingBoxRecursively(node, box, true);
    // After the flip the box's top edge becomes its origin, hence getMaxY: a box at y 100 and 50
    // high on a 720 screen starts at 570.
    return engine::Rect(box.origin.x, screenHeight - box.getMaxY(), box.size.width, box.size.height);
}

}  // namespace

// The casts drop the fraction instead of rounding, so (640.7, 99.9) gives "640 99".
std::string Point(const engine::Vec2& p) { return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)); }

// Measures in two phases on one screen: the cells and the bar while the level is in play, then the
// end-of-level nodes after the board has been solved. The bar has to come first, as its marks are
// wanted in their playing state.
LevelPlaces Places(const std::string& packs, const std::string& packId, int level, float width, float height,
                   float settle) {
    LevelPlaces places;
    places.rows = SolutionRows(packs, packId, level);
    // An unknown level returns with `cells` empty too, so callers must check `rows` before using
    // Cell, which reads rows[0].
    if (places.rows.empty()) {
        return places;
    }
    PlayScreen screen(packs, width, height);
    GMGame& game = screen.Start(packId, level);
    screen.Seconds(settle);
    // Cell relies on this row-by-row order and on rows of equal width: on a board 4 wide, Cell(2,
    // 1) reads index 1 * 4 + 2 = 6.
    for (size_t y = 0; y < places.rows.size(); ++y) {
        for (size_t x = 0; x < places.rows[y].size(); ++x) {
            const engine::Vec2 p = screen.CellPoint(static_cast<int>(x), static_cast<int>(y));
            places.cells.emplace_back(p.x, height - p.y);
        }
    }
    InputBarNode* bar = game.GetInput().GetBar();
    places.light = OnScreen(bar->GetItem(CT_LIGHT)->button, height);
    // The block button may be absent or hidden on a level; `block` then keeps its default value,
    // so test `hasBlock` before tapping it.
    if (const InputBarItem* block = bar->GetItem(CT_BLOCK); block != nullptr && block->button != nullptr &&
                                                            block->button->isVisible()) {
        places.block = OnScreen(block->button, height);
        places.hasBlock = true;
    }
    // Inactive marks are skipped, so an index in `markButtons` does not tell which mark the box
    // belongs to.
    for (CType mark : {CT_NOT_LIGHT, CT_NOT_BLOCK, CT_EMPTY}) {
        if (const InputBarItem* item = bar->GetItem(mark); item != nullptr && item->active) {
            places.markButtons.push_back(BoxOnScreen(item->button, height));
        }
    }
    std::string solved;
    for (const std::string& row : places.rows) {
        // Rows are joined by single spaces without a leading one: "*." and ".X" become "*. .X".
        solved += (solved.empty() ? "" : " ") + row;
    }
    screen.SetBoard(solved);
    // Waits 2.6 seconds longer than the animation's own length, so that the end-of-level nodes are
    // not measured halfway through it.
    screen.Seconds(0.6f + EOLAnim::TOTAL_LENGTH + 2.0f);
    auto* eol = dynamic_cast<EOLNode*>(game.getChildByTag(GMGame::EOL_SCREEN_TAG));
    // Without an end-of-level node, the continue point keeps its default and `statistics` stays
    // empty; the places already measured are still returned.
    if (eol != nullptr) {
        auto* menu = dynamic_cast<engine::Menu*>(eol->GetContinueNode()->getChildByTag(EOLNode::CONTINUE_MENU_TAG));
        if (menu != nullptr && !menu->getChildren().empty()) {
            places.continueButton = OnScreen(menu->getChildren().front(), height);
        }
        if (const LevelStatsNode* stats = eol->GetStatsNode()) {
            for (const engine::Node* container : stats->getChildren()) {
                places.statistics.push_back(BoxOnScreen(container, height));
            }
        }
    }
    return places;
}

// Reads the pack text as one JSON object per line, skips lines that don't parse and stops at the
// first pack with the id. A level past the pack's end has no cells text and so gives no rows, just
// like an unknown pack.
std::vector<std::string> SolutionRows(const std::string& packs, const std::string& packId, int level) {
    std::istringstream lines(packs);
    for (std::string line; std::getline(lines, line);) {
        Json::Value pack;
        if (Json::Reader().parse(line, pack) && pack["id"].asString() == packId) {
            std::istringstream cells(pack["levels"][level]["cells"].asString());
            std::vector<std::string> rows;
            // Extraction splits on whitespace, so "*. .X" gives the two rows "*." and ".X".
            for (std::string row; cells >> row;) {
                rows.push_back(row);
            }
            return rows;
        }
    }
    return {};
}

// The board takes the safe area right of the menu column (30 %) below the level number's strip
// (12 %), less a margin of 1.5 % of the smaller side, and its cells are as big as the tighter of
// the two sides allows (never above a sixth of the width).
engine::Vec2 CellOnScreen(int x, int y, int width, int height) {
    // At 1280x720 the margin is 10.8, the left edge 394.8 and the board area 874.4 by 612. On a
    // 6x6 board the height decides, with cells of 612 / 6 = 102, and cell (0, 0) is centred at
    // about (577, 148.2).
    const float margin = 0.015f * SESSION_HEIGHT;
    const float left = 0.3f * SESSION_WIDTH + margin;
    const float boardWidth = 0.7f * SESSION_WIDTH - 2 * margin;
    const float boardHeight = 0.88f * SESSION_HEIGHT - 2 * margin;
    // The last bound matters on small boards: 4x4 would allow 612 / 4 = 153, but cells stop at
    // 874.4 / 6, about 145.7.
    const float cell = std::min({boardWidth / static_cast<float>(width), boardHeight / static_cast<float>(height),
                                 boardWidth / 6});
    const float centreX = left + boardWidth / 2;
    // The strip is at the top, so the area's centre is taken from the bottom and flipped: 720 -
    // 316.8 = 403.2, below the middle of the screen.
    const float centreYFromTop = SESSION_HEIGHT - (margin + boardHeight / 2);
    // Offsets count in cells from the board's centre: of 6 columns, the first lies at -2.5 and the
    // last at +2.5.
    return engine::Vec2(centreX + cell * (static_cast<float>(x) + 0.5f - static_cast<float>(width) / 2),
                        centreYFromTop + cell * (static_cast<float>(y) + 0.5f - static_cast<float>(height) / 2));
}

std::string SolveScript(const std::string& packs, const std::string& packId, int level, const std::string& shotFolder) {
    const std::vector<std::string> rows = SolutionRows(packs, packId, level);
    if (rows.empty()) {
        return "";
    }
    // The first row's length stands for the whole board, and tapAll indexes each row up to it, so
    // the rows must be equally long.
    const int width = static_cast<int>(rows[0].size());
    const int height = static_cast<int>(rows.size());

    // The bar and the hint button are placed by the play screen's layout of that screen size.
    engine::Vec2 lightButton;
    engine::Vec2 blockButton;
    engine::Vec2 hintButton;
    {
        // Only the three points leave this scope; the screen and its nodes are gone before the
        // script is written.
        PlayScreen screen(packs, SESSION_WIDTH, SESSION_HEIGHT);
        GMGame& game = screen.Start(packId, level);
        lightButton = ButtonOnScreen(game.GetInput().GetBar()->GetItem(CT_LIGHT)->button);
        blockButton = ButtonOnScreen(game.GetInput().GetBar()->GetItem(CT_BLOCK)->button);
        hintButton = ButtonOnScreen(game.GetInGameMenu().GetHintButton());
    }

    std::ostringstream script;
    script << "wait 10\nscreenshot " << shotFolder << "before.png\n";
    // Not-a-light marks along the first row's empty stretch, with the secondary button.
    int emptyEnd = 0;
    // A first row of "..*X.." stops at 2 and drags from column 0 to column 1; one that starts with
    // a piece gives 0 and no drag.
    while (emptyEnd < width && rows[0][static_cast<size_t>(emptyEnd)] == '.') {
        ++emptyEnd;
    }
    if (emptyEnd > 1) {
        script << "drag " << Point(CellOnScreen(0, 0, width, height)) << " "
               << Point(CellOnScreen(emptyEnd - 1, 0, width, height)) << " 0.5 right\nwait 0.3\n";
    }
    // A tap carries no piece of its own, so the matching bar button has to be tapped before each
    // call.
    const auto tapAll = [&](char piece) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == piece) {
                    script << "tap " << Point(CellOnScreen(x, y, width, height)) << "\nwait 0.2\n";
                }
            }
        }
    };
    script << "tap " << Point(lightButton) << "\nwait 0.2\n";
    tapAll('*');
    // The hint is opened between the lights and the blocks, so on a level with blocks its
    // screenshot shows an unfinished board.
    script << "tap " << Point(hintButton) << "\nwait 1\nscreenshot " << shotFolder << "hint.png\n";
    script << "tap " << Point(hintButton) << "\nwait 0.3\n";
    script << "tap " << Point(blockButton) << "\nwait 0.2\n";
    tapAll('X');
    script << "wait 5\nscreenshot " << shotFolder << "after.png\nwait 0.5\n";
    return script.str();
}

// `home` is joined directly to ".local/share", so it must end with a slash. SDL's dummy audio
// driver lets the program run without a sound device.
std::string DesktopCommand(const std::string& home, const std::string& arguments) {
    return "HOME=" + home + " XDG_DATA_HOME=" + home + ".local/share SDL_AUDIODRIVER=dummy " + KZ_DESKTOP + " " +
           arguments;
}

bool LevelCompletedInSave(const std::string& home, const std::string& packs, const std::string& packId, int level) {
    PlayScreen screen(packs, SESSION_WIDTH, SESSION_HEIGHT);
    // This is the XDG_DATA_HOME folder of DesktopCommand plus the game's own subfolder; it has to
    // be set before LoadGame looks for the file.
    engine::FileUtils::getInstance().setWritablePath(home + ".local/share/kzgame/");
    kzSaveRWWrapperFilename file("qmt", KZ_FILE_SCRAMBLED);
    SaveData saved(false);
    const bool loaded = saved.LoadGame(file);
    Pack* pack = screen.packs.packs.GetPack(packId);
    // A failed load or an unknown pack counts as not completed, and the order of the tests keeps
    // GetPackSave from being called with a null pack.
    const bool completed = loaded && pack != nullptr && saved.GetPackSave(pack)->IsLevelCompleted(level);
    // The global pointer is cleared before the locals go, so it does not keep the address of a
    // save that dies with this call.
    SaveData::Main = nullptr;
    return completed;
}

}  // namespace playtest
