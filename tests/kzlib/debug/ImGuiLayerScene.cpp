/*
 * Builds the scene for the overlay tests: a red full-frame node that counts and swallows touches,
 * a fixed-priority listener that counts them without claiming them, and the overlay on top.
 * Comparing the two counters shows whether a touch was kept from the game.
 */
#include "tests/kzlib/debug/ImGuiLayerScene.h"

#include <imgui.h>

#include "engine/imgui/ImGuiExtension.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scheduler/Director.h"
#include "engine/widgets/DrawNode.h"

namespace kztest {

namespace {

void DrawPanel() {
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(200, 200));
    ImGui::Begin("Panel", nullptr, ImGuiWindowFlags_NoTitleBar);
    ImGui::TextUnformatted("panel");
    ImGui::End();
}

}  // namespace

ImGuiLayerScene::~ImGuiLayerScene() {
    // The callback captures this, so the listener must not stay registered past this object. It is
    // null when Build never ran.
    if (fixed) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(fixed.get());
    }
}

void ImGuiLayerScene::Build(engine::Scene& scene, engine::Node* overlay) {
    engine::ImGuiExtension::getInstance().addRenderLoop("test panel", &DrawPanel);
    engine::DrawNode* red = engine::DrawNode::create();
    const engine::Size size = scene.getContentSize();
    red->drawSolidRect(engine::Vec2(0, 0), engine::Vec2(size.width, size.height), engine::Color4F(1, 0, 0, 1));
    game = red;
    scene.addChild(red);
    engine::EventListenerTouchOneByOne* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        ++gameTouches;
        return true;
    };
    engine::EventDispatcher& dispatcher = *engine::Director::getInstance()->getEventDispatcher();
    dispatcher.addEventListenerWithSceneGraphPriority(listener, red);
    fixed = engine::EventListenerTouchOneByOne::create();
    fixed->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        ++fixedTouches;
        // Returning false leaves the touch unclaimed, so it goes on to the listeners behind this
        // one.
        return false;
    };
    dispatcher.addEventListenerWithFixedPriority(fixed.get(), -2);
    // The largest signed 32-bit z order, which no sibling can exceed.
    scene.addChild(overlay, 2147483647, "ImGuiLayer");
}

}  // namespace kztest
