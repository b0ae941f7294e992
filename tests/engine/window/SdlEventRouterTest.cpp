/*
 * Feeds hand-made SDL events to the router and checks what comes out on its two sides: input
 * events through the director's dispatcher, and window changes through the application. Listeners
 * in the fixture turn each touch, button and key event into a line of text in events, while
 * RecordingApplication does the same for window changes in calls. A test sends events with the
 * small helpers and compares the lists, so the order of delivery is checked along with the
 * content.
 */
#include "engine/window/SdlEventRouter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/host/Application.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerMouse.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventMouse.h"
#include "engine/input/Touch.h"
#include "engine/scheduler/Director.h"
#include "tests/support/HeadlessDirector.h"

namespace {

using engine::Vec2;

// Keeps the background, foreground and size notices in the order they arrive.
class RecordingApplication : public engine::Application {
public:
    bool onLaunchFinished() override { return true; }
    void onEnterBackground() override { calls.push_back("background"); }
    void onEnterForeground() override { calls.push_back("foreground"); }
    void onScreenSizeChanged(int width, int height) override {
        calls.push_back("size " + std::to_string(width) + "x" + std::to_string(height));
    }

    std::vector<std::string> calls;
};

// Writes one dispatcher call as a single line: the phase, then id/source@x,y for each touch. Two
// touches moved together therefore share a line, as in "moved 0/0@61,59 1/1@61,59". Coordinates
// are cut to whole pixels.
std::string describe(const char* phase, const std::vector<engine::Touch*>& touches) {
    std::string text = phase;
    for (const engine::Touch* touch : touches) {
        text += ' ';
        text += std::to_string(touch->getId()) + "/" + std::to_string(touch->getSource()) + "@" +
                std::to_string(static_cast<int>(touch->getLocation().x)) + "," +
                std::to_string(static_cast<int>(touch->getLocation().y));
    }
    return text;
}

// A 100x50-point window drawn at 200x100 pixels, every touch, mouse and key event recorded.
class SdlEventRouterTest : public ::testing::Test {
protected:
    SdlEventRouterTest() : m_headless(200, 100), m_router(m_application) {
        // Points and pixels differ by a factor of two, so a mix-up of the two units shows in the
        // expected coordinates.
        m_router.setWindowSize(engine::Size(100, 50), engine::Size(200, 100));
        engine::EventDispatcher* dispatcher = m_headless.director().getEventDispatcher();
        auto* touches = engine::EventListenerTouchAllAtOnce::create();
        touches->onTouchesBegan = [this](const auto& t, engine::Event*) { events.push_back(describe("began", t)); };
        touches->onTouchesMoved = [this](const auto& t, engine::Event*) { events.push_back(describe("moved", t)); };
        touches->onTouchesEnded = [this](const auto& t, engine::Event*) { events.push_back(describe("ended", t)); };
        // The expected lists have the mouse event before its touch although touches have the lower
        // priority number here, so that order comes from the router and not from these numbers.
        dispatcher->addEventListenerWithFixedPriority(touches, 1);
        auto* mouse = engine::EventListenerMouse::create();
        mouse->onMouseDown = [this](engine::EventMouse* e) {
            events.push_back("mouse down " + std::to_string(static_cast<int>(e->getMouseButton())));
        };
        mouse->onMouseUp = [this](engine::EventMouse* e) {
            events.push_back("mouse up " + std::to_string(static_cast<int>(e->getMouseButton())));
        };
        dispatcher->addEventListenerWithFixedPriority(mouse, 2);
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](engine::KeyCode k, engine::Event*) {
            events.push_back("key down " + std::to_string(static_cast<int>(k)));
        };
        keys->onKeyReleased = [this](engine::KeyCode k, engine::Event*) {
            events.push_back("key up " + std::to_string(static_cast<int>(k)));
        };
        dispatcher->addEventListenerWithFixedPriority(keys, 3);
    }

    // Sends one press or release in window points. Zero initialisation leaves the remaining event
    // fields at 0, and mouseId lets a test pass SDL_TOUCH_MOUSEID, the id SDL gives to mouse
    // events it makes from touches. Like the other helpers it expects handle to return true, which
    // it does for everything here but SDL_QUIT.
    void button(Uint8 which, bool pressed, int x, int y, Uint32 mouseId = 0) {
        SDL_Event event{};
        event.type = pressed ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = which;
        event.button.which = mouseId;
        event.button.x = x;
        event.button.y = y;
        EXPECT_TRUE(m_router.handle(event));
    }
    // The event's button state stays 0, so the router must remember by itself which buttons are
    // down in order to move their touches.
    void motion(int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
        EXPECT_TRUE(m_router.handle(event));
    }
    // Only the key code and the repeat count are filled in; the scancode stays 0.
    void key(SDL_Keycode sym, bool pressed, Uint8 repeat = 0) {
        SDL_Event event{};
        event.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = sym;
        event.key.repeat = repeat;
        EXPECT_TRUE(m_router.handle(event));
    }
    // For a size change data1 and data2 are the new width and height in points; the other window
    // events sent here leave them 0.
    void window(Uint8 what, int data1 = 0, int data2 = 0) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        event.window.data1 = data1;
        event.window.data2 = data2;
        EXPECT_TRUE(m_router.handle(event));
    }

    testsupport::HeadlessDirector m_headless;
    RecordingApplication m_application;
    engine::SdlEventRouter m_router;
    std::vector<std::string> events;
};

TEST_F(SdlEventRouterTest, MouseButtonsAreTouchesOfTheirSourceInFramePixelsFromTheBottom) {
    // Window point (10, 5) from the top-left is pixel (21, 89) from the bottom-left.
    button(SDL_BUTTON_LEFT, true, 10, 5);
    motion(20, 10);
    button(SDL_BUTTON_RIGHT, true, 20, 10);
    // With both buttons held, one motion moves both touches in a single call. Releasing the left
    // button then ends only its own touch.
    motion(30, 20);
    button(SDL_BUTTON_LEFT, false, 30, 20);
    button(SDL_BUTTON_RIGHT, false, 30, 20);
    // Button numbers are the engine's, not SDL's: the right button is 1 here and 3 in SDL. The
    // left button's touch has id and source 0, the right one's 1.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "mouse down 0", "began 0/0@21,89", "moved 0/0@41,79", "mouse down 1", "began 1/1@41,79",
                          "moved 0/0@61,59 1/1@61,59", "mouse up 0", "ended 0/0@61,59", "mouse up 1",
                          "ended 1/1@61,59"}));
}

TEST_F(SdlEventRouterTest, PressesSeenTwiceAndTouchScreenClicksStartNoTouch) {
    button(SDL_BUTTON_LEFT, true, 10, 5);
    button(SDL_BUTTON_LEFT, true, 10, 5);
    button(SDL_BUTTON_LEFT, false, 10, 5);
    button(SDL_BUTTON_LEFT, false, 10, 5);
    button(SDL_BUTTON_LEFT, true, 10, 5, SDL_TOUCH_MOUSEID);
    button(SDL_BUTTON_MIDDLE, true, 10, 5);
    // The second press and the second release still give mouse events but no touch. The click made
    // from a touch gives nothing at all, and the middle button gives a mouse event without a
    // touch.
    EXPECT_EQ(events, (std::vector<std::string>{"mouse down 0", "began 0/0@21,89", "mouse down 0", "mouse up 0",
                                                "ended 0/0@21,89", "mouse up 0", "mouse down 2"}));
}

TEST_F(SdlEventRouterTest, EscapeBackspaceAndTheAndroidBackKeyAreTheBackKey) {
    struct Case {
        SDL_Keycode sym;
        Uint8 repeat;
        bool back;
    };
    const Case cases[] = {{SDLK_ESCAPE, 0, true}, {SDLK_BACKSPACE, 0, true}, {SDLK_AC_BACK, 0, true},
                          {SDLK_ESCAPE, 1, false}, {SDLK_a, 0, false}, {SDLK_RETURN, 0, false}};
    // All three back keys arrive as the same engine key code. Keys that are not mapped, and
    // repeats, must leave the list empty.
    const std::vector<std::string> back = {"key down 6", "key up 6"};
    for (const Case& c : cases) {
        // The cases share one fixture, so what the previous one recorded has to go first.
        events.clear();
        key(c.sym, true, c.repeat);
        key(c.sym, false, c.repeat);
        EXPECT_EQ(events, c.back ? back : std::vector<std::string>()) << SDL_GetKeyName(c.sym) << " repeat "
                                                                       << int(c.repeat);
    }
}

TEST_F(SdlEventRouterTest, WindowChangesReachTheApplication) {
    // Restoring a window that was not minimized tells the application nothing, and neither does a
    // second minimize or restore in a row; the six events give only three calls.
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(m_router.isMinimized());
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_SIZE_CHANGED, 150, 60);
    // The size is reported in pixels: 150 * 2 = 300 and 60 * 2 = 120.
    EXPECT_EQ(m_application.calls, (std::vector<std::string>{"background", "foreground", "size 300x120"}));
    EXPECT_FALSE(m_router.isMinimized());

    // Points still map at two pixels each.
    button(SDL_BUTTON_LEFT, true, 0, 0);
    // The new height is used at once: 120 - 1 = 119. The touch is the last entry because the mouse
    // event comes before it.
    EXPECT_EQ(events.back(), "began 0/0@1,119");

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // A false result is how the router says that the application should quit.
    EXPECT_FALSE(m_router.handle(quit));
}

}  // namespace
