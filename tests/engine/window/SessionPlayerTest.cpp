/*
 * Plays a parsed session script against a fixed frame time and compares what falls due in each
 * frame. Each call to advance returns the SDL events, screenshots and resize for one frame, and
 * describe flattens them into one line, so the expected list reads as a timeline.
 */
#include "engine/window/SessionPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::SessionPlayer;
using engine::SessionScript;

// The order is fixed as events, screenshots, resize; it shows what shares a frame, but not whether
// a screenshot came before or after an event.
std::string describe(const SessionPlayer::Due& due) {
    std::string text;
    for (const SDL_Event& e : due.events) {
        if (!text.empty()) {
            text += "; ";
        }
        if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
            text += std::string(e.type == SDL_MOUSEBUTTONDOWN ? "down " : "up ") +
                    (e.button.button == SDL_BUTTON_RIGHT ? "R " : "L ") + std::to_string(e.button.x) + "," +
                    std::to_string(e.button.y);
        } else if (e.type == SDL_MOUSEMOTION) {
            text += "move " + std::to_string(e.motion.x) + "," + std::to_string(e.motion.y);
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) {
            text += "close window " + std::to_string(e.window.windowID);
        } else if (e.type == SDL_QUIT) {
            text += "quit";
        } else if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
            text += std::string(e.type == SDL_KEYDOWN ? "key down " : "key up ") + SDL_GetKeyName(e.key.keysym.sym);
        }
    }
    for (const std::string& file : due.screenshots) {
        text += (text.empty() ? "shot " : "; shot ") + file;
    }
    if (due.resize) {
        text += (text.empty() ? "resize " : "; resize ") + std::to_string(static_cast<int>(due.resize->width)) + "x" +
                std::to_string(static_cast<int>(due.resize->height));
    }
    return text;
}

TEST(SessionPlayerTest, StepsFollowOneAnotherInFramesTime) {
    auto script = SessionScript::parse(
        "wait 0.25\n"
        "tap 10 20\n"
        "key back\n"
        "screenshot a.png\n"
        "drag 0 0 10 0 0.2 right\n"
        "screenshot b.png\n"
        "resize 720 1280\n"
        "tap 1 2\n"
        "close\n",
        "session.txt");
    ASSERT_TRUE(script);
    // The player takes over the script's contents. The 7 is the window id that comes back in the
    // close event.
    SessionPlayer player(std::move(*script), 7);
    std::vector<std::string> frames;
    // The limit of 20 ends the loop if the player never finishes; the script needs 11 frames.
    for (int i = 0; i < 20 && !player.isFinished(); ++i) {
        frames.push_back(describe(player.advance(0.1f)));
    }
    EXPECT_TRUE(player.isFinished());
    // The wait of 0.25 is over in the third frame, at 0.3. Press and release fall in separate
    // frames, but a release can share its frame with the next step. A screenshot ends its frame,
    // and the resize has one to itself. The 0.2 drag is halfway, at 5,0, after one frame of 0.1.
    EXPECT_EQ(frames, (std::vector<std::string>{"", "", "down L 10,20", "up L 10,20; key down AC Back",
                                                "key up AC Back; shot a.png", "down R 0,0", "move 5,0",
                                                "move 10,0; up R 10,0; shot b.png", "resize 720x1280",
                                                "down L 1,2", "up L 1,2; close window 7; quit"}));
}

}  // namespace
