#pragma once

#include "engine/scene/Node.h"
#include "engine/view/GLView.h"
#include "kzlib/ui/kzGraphics.h"
#include "kzlib/ui/kzInput.h"
#include "kzlib/ui/kzSwipes.h"
#include "kzlib/ui/kzUI.h"
#include "tests/support/HeadlessDirector.h"

namespace kztest {

// A 640 x 480 screen of 100 pixels a centimetre with the input and swipe managers and a content
// node for a swipe to move, stepped as the application steps them: the engine's actions, then
// the managers.
class kzSwipeTestScreen {
public:
    static constexpr float DT = 1.0f / 60;

    kzSwipeTestScreen() : headless(640, 480) {
        headless.view().setDPI(254);
        graphics.Install();
        input.Install();
        content = engine::Node::create();
        headless.scene()->addChild(content);
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            headless.runFrames(1, DT);
            input.Update(DT);
            swipes.Update(DT);
            input.PostUpdate(DT);
        }
    }

    testsupport::HeadlessDirector headless;
    kzUI ui;
    kzGraphics graphics;
    kzInput input;
    kzSwipes swipes;
    engine::Node* content = nullptr;
};

}  // namespace kztest
