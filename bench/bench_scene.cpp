/*
 * Measures the cost of one step of the shared Director while a large animated scene is running.
 * The benchmark resets the Director, gives it a view and an empty scene, fills that scene, steps
 * once untimed and then times each further step. The actions repeat forever, so the work goes on
 * however many iterations the library chooses.
 */
#include <benchmark/benchmark.h>

#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/FadeTo.h"
#include "engine/core/Size.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/Director.h"
#include "engine/view/GLView.h"

namespace {

// A scene of 100 groups of 100 nodes (10,000 in all), every node with a looping move
// and every tenth with a rotation and a fade too; one frame is timed.
void buildScene(engine::Scene* scene) {
    for (int group = 0; group < 100; ++group) {
        engine::Node* parent = engine::Node::create();
        // The groups stand on a grid of 10 by 10: group 37 goes to (7 * 60, 3 * 45) = (420, 135).
        parent->setPosition(static_cast<float>(group % 10) * 60.0f, static_cast<float>(group / 10) * 45.0f);
        parent->setCascadeOpacityEnabled(true);
        scene->addChild(parent, group % 3);
        for (int i = 0; i < 99; ++i) {
            engine::Node* node = engine::Node::create();
            node->setContentSize(engine::Size(8, 8));
            node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            node->setPosition(static_cast<float>(i % 10) * 6.0f, static_cast<float>(i / 10) * 4.0f);
            parent->addChild(node, i % 5 - 2);
            const float offset = 1.0f + static_cast<float>(i % 7);
            // Out by 1 to 7 units and back by the same, so a node does not drift however long the
            // benchmark runs.
            node->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::MoveBy::create(0.5f, engine::Vec2(offset, 0)),
                engine::MoveBy::create(0.5f, engine::Vec2(-offset, 0)))));
            if (i % 10 == 0) {
                node->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.0f, 360.0f)));
                node->runAction(engine::RepeatForever::create(
                    engine::Sequence::create(engine::FadeTo::create(0.3f, 40), engine::FadeTo::create(0.3f, 255))));
            }
        }
        parent->runAction(engine::RepeatForever::create(engine::RotateBy::create(4.0f, 90.0f)));
    }
}

void BM_SceneFrame(benchmark::State& state) {
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setOpenGLView(engine::GLView::createWithFrameSize("bench", engine::Size(1280, 720)));
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    buildScene(scene);
    // One step is taken outside the timed loop, so that work needed only once for a new scene is
    // not counted.
    director->step(1.0f / 60.0f);
    for (auto _ : state) {
        director->step(1.0f / 60.0f);
    }
    // 100 groups of one parent and 99 children; the number is fixed here and must be changed along
    // with the loops.
    state.counters["nodes"] = 10000;
    director->reset();
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond);

}  // namespace
