#pragma once

#include "engine/core/RefPtr.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace kztest {

// A game below the overlay: a full-frame node with a scene-graph touch listener, a listener at a
// fixed priority ahead of the scene graph, and a GUI window "Panel" over the GUI's top-left
// 200 x 200 points drawn by the overlay's per-frame callback.
struct ImGuiLayerScene {
    ~ImGuiLayerScene();
    void Build(engine::Scene& scene, engine::Node* overlay);

    int gameTouches = 0;
    int fixedTouches = 0;
    engine::RefPtr<engine::Node> game;
    engine::RefPtr<engine::EventListenerTouchOneByOne> fixed;
};

}  // namespace kztest
