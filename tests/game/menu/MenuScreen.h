/*
 * Holds a PlayScreen and a main menu placed in its scene, and moves both on together: Open, Tap
 * and Seconds all advance time through Frames. The menu's static scroll positions and remembered
 * level are reset on destruction, so they do not carry over into the next MenuScreen.
 */
#pragma once

#include <string>

#include "engine/core/Vec2.h"
#include "engine/scene/Node.h"
#include "game/menu/GMMainMenu.h"
#include "tests/game/play/PlayScreen.h"

namespace menutest {

using playtest::PlayScreen;

// The main menu on a headless engine, stepped as the application steps it.
class MenuScreen {
public:
    explicit MenuScreen(const std::string& packs, float width = 800, float height = 600) : screen(packs, width, height) {}
    // Runs before the members are destroyed, so the menu leaves the scene while the engine still
    // exists.
    ~MenuScreen() {
        if (menu != nullptr) {
            menu->removeFromParent();
            menu->release();
        }
        GMMainMenu::_pack_swipable_classic = engine::Vec2();
        GMMainMenu::_pack_swipable_daily = engine::Vec2();
        GMMainMenu::_relevent_pack = nullptr;
        GMMainMenu::_relevent_level_id = -1;
    }

    GMMainMenu& Open() {
        menu = new GMMainMenu();
        screen.headless.scene()->addChild(menu);
        Seconds(2.0f);
        return *menu;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            screen.headless.runFrames(1, PlayScreen::DT);
            screen.selector.Update(PlayScreen::DT);
            screen.graphics.Update(PlayScreen::DT);
            screen.input.Update(PlayScreen::DT);
            screen.swipes.Update(PlayScreen::DT);
            if (menu != nullptr) {
                menu->Update(PlayScreen::DT);
            }
            // Last, so the menu has already handled this frame's input.
            screen.input.PostUpdate(PlayScreen::DT);
        }
    }
    // Rounds down and adds one, so even 0 seconds steps a frame.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / PlayScreen::DT) + 1); }

    void Tap(const engine::Vec2& p) {
        screen.headless.touchBegin(++touchId, p.x, p.y);
        // Keeps press and release in separate frames.
        Frames(1);
        screen.headless.touchEnd(touchId, p.x, p.y);
        Frames(2);
    }
    // A point of a node given in fractions of its content size, in world space.
    static engine::Vec2 At(engine::Node* node, float fx, float fy) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(fx * size.width, fy * size.height));
    }

    PlayScreen screen;
    GMMainMenu* menu = nullptr;
    int touchId = 0;
};

}  // namespace menutest
