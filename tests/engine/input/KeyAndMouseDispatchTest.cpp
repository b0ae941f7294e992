/*
 * Sends simulated key and mouse input through a headless director's event dispatcher and checks
 * which listeners hear it, in what order and with what values. Listeners are registered with a
 * fixed priority, lower numbers first, and their callbacks write into locals of the test. The
 * window is 800 by 600, which the mouse coordinates depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerMouse.h"
#include "engine/input/EventMouse.h"
#include "engine/scheduler/Director.h"
#include "tests/support/HeadlessDirector.h"

namespace {

using namespace engine;

class KeyAndMouse : public ::testing::Test {
protected:
    EventDispatcher& dispatcher() { return *engine.director().getEventDispatcher(); }
    testsupport::HeadlessDirector engine{800, 600};
};

TEST_F(KeyAndMouse, BackKeyIsCodeSixAndStopPropagationEndsTheRound) {
    std::vector<std::string> calls;
    auto* first = EventListenerKeyboard::create();
    first->onKeyPressed = [&](KeyCode key, Event* event) {
        calls.push_back("first " + std::to_string(static_cast<int>(key)));
        if (key == KeyCode::Back) {
            // Stops only the current event; the next key press goes to both listeners again.
            event->stopPropagation();
        }
    };
    first->onKeyReleased = [&](KeyCode, Event*) { calls.push_back("first released"); };
    auto* second = EventListenerKeyboard::create();
    second->onKeyPressed = [&](KeyCode key, Event*) { calls.push_back("second " + std::to_string(static_cast<int>(key))); };
    // Added first but with the higher number, so it runs after the listener at -1.
    dispatcher().addEventListenerWithFixedPriority(second, 2);
    dispatcher().addEventListenerWithFixedPriority(first, -1);
    engine.pressKey(KeyCode::Back);
    engine.pressKey(static_cast<KeyCode>(65));
    engine.releaseKey(KeyCode::Back);
    // Back stops at the first listener, key 65 reaches both, and the release is logged once
    // because the second listener has no release callback.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 6", "first 65", "second 65", "first released"}));
}

TEST_F(KeyAndMouse, MouseEventsCarryBothCoordinateForms) {
    std::vector<std::string> calls;
    Vec2 location, inView;
    float scrollY = 0;
    MouseButton button = MouseButton::None;
    auto* mouse = EventListenerMouse::create();
    mouse->onMouseMove = [&](EventMouse* event) {
        location = event->getLocation();
        inView = event->getLocationInView();
    };
    mouse->onMouseScroll = [&](EventMouse* event) { scrollY += event->getScrollY(); };
    mouse->onMouseDown = [&](EventMouse* event) { button = event->getMouseButton(); };
    dispatcher().addEventListenerWithFixedPriority(mouse, -1);
    engine.moveMouse(100, 450);
    EXPECT_EQ(location, Vec2(100, 450));
    // View coordinates count y from the top: 600 - 450 = 150.
    EXPECT_EQ(inView, Vec2(100, 150));
    engine.scrollMouse(0, -2);
    engine.scrollMouse(0, -1);
    // Each scroll event carries its own amount, not a running total: -2 and -1 add up to -3.
    EXPECT_EQ(scrollY, -3);
    engine.pressMouse(MouseButton::Right, 1, 1);
    EXPECT_EQ(button, MouseButton::Right);
}

TEST_F(KeyAndMouse, DisabledListenersAndDispatcherStayQuiet) {
    int presses = 0;
    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [&](KeyCode, Event*) { ++presses; };
    dispatcher().addEventListenerWithFixedPriority(keys, -1);
    keys->setEnabled(false);
    engine.pressKey(KeyCode::Back);
    keys->setEnabled(true);
    dispatcher().setEnabled(false);
    engine.pressKey(KeyCode::Back);
    dispatcher().setEnabled(true);
    engine.pressKey(KeyCode::Back);
    // The first press meets a disabled listener and the second a disabled dispatcher. Neither is
    // kept for later, so only the third counts.
    EXPECT_EQ(presses, 1);
}

}  // namespace
