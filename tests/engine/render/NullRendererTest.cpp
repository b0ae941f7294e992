/*
 * Drives a NullRenderer by hand and checks the counters and error lines it leaves in place of a
 * picture.
 */
#include "engine/render/NullRenderer.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

TEST(NullRenderer, CountsSubmissionsOfTheLastFrame) {
    engine::NullRenderer renderer;
    renderer.beginFrame(engine::Color4F(1, 0, 0, 1));
    engine::Quad quads[3]{};
    engine::QuadsCommand quadsCommand;
    quadsCommand.quads = quads;
    quadsCommand.quadCount = 3;
    renderer.drawQuads(quadsCommand);
    engine::TrianglesCommand triangles;
    triangles.vertexCount = 5;
    renderer.drawTriangles(triangles);
    bool customRan = false;
    renderer.drawCustom([&] { customRan = true; });
    renderer.pushScissor(engine::Rect(0, 0, 10, 10));
    renderer.popScissor();
    renderer.endFrame();
    EXPECT_TRUE(customRan);
    EXPECT_EQ(renderer.getDrawnBatches(), 3u);
    // Three quads of four vertices plus five triangle vertices: 3 * 4 + 5 = 17. The three batches
    // are the quads, the triangles and the custom call.
    EXPECT_EQ(renderer.getDrawnVertices(), 17u);
    EXPECT_EQ(renderer.counts().quads, 3u);
    EXPECT_EQ(renderer.counts().frames, 1u);
}

TEST(NullRenderer, ReportsUnbalancedPushAndPop) {
    testsupport::LogCapture capture;
    engine::NullRenderer renderer;
    renderer.beginFrame(engine::Color4F());
    renderer.pushStencil(0.5f, false);
    renderer.beginStencilContent();
    // The stencil is still open here, so ending the frame has to log the imbalance.
    renderer.endFrame();
    EXPECT_TRUE(capture.contains("Error: unbalanced push/pop in frame"));
    renderer.beginFrame(engine::Color4F());
    // No target was pushed, and the error comes from the pop itself, before any endFrame.
    renderer.popRenderTarget();
    EXPECT_TRUE(capture.contains("Error: unbalanced push/pop in render target"));
}

}  // namespace
