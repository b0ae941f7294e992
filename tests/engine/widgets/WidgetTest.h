#pragma once

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/scheduler/Director.h"
#include "tests/engine/widgets/RecordingRenderer.h"
#include "tests/support/HeadlessDirector.h"

namespace enginetest {

// A running scene on a headless director with the fixture sheet in the frame cache and a
// renderer that records what is drawn.
class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() {
        engine::FileUtils::getInstance().setResourceRoot(KZ_TEST_FIXTURES "/engine");
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("sheet.plist");
        m_headless.director().setRenderer(&m_renderer);
    }
    ~WidgetTest() override { m_headless.director().setRenderer(nullptr); }

    engine::Scene* scene() const { return m_headless.scene(); }
    void drawFrame() {
        m_renderer.calls.clear();
        m_renderer.quads.clear();
        m_headless.runFrames(1);
    }

    testsupport::HeadlessDirector m_headless;
    RecordingRenderer m_renderer;
};

}  // namespace enginetest
