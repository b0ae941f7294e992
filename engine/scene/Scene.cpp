/*
 * Sizes a new scene to the director's design resolution, read once in init; without a view it is
 * zero.
 */
#include "engine/scene/Scene.h"

#include "engine/core/RefFactory.h"
#include "engine/scheduler/Director.h"

namespace engine {

Scene* Scene::create() {
    auto* scene = new Scene();
    return finishCreate(scene, scene->init());
}

bool Scene::init() {
    if (!Node::init()) {
        return false;
    }
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace engine
