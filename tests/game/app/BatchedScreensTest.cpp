// The game's busiest screens drawn in batches look exactly as they do drawn one submission at
// a time, in order, and take few draw calls: the renderer moves a draw before others only
// where nothing in between overlaps it (tiles before the labels over them, say).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/AffineTransform.h"
#include "engine/render/Renderer.h"
#include "engine/scheduler/Director.h"
#include "game/menu/GMMainMenu.h"
#include "game/progress/Pack.h"
#include "game/progress/Packs.h"
#include "tests/game/app/GameRun.h"
#include "tests/support/OffscreenGL.h"

namespace {

// Passes everything on to a renderer, making it draw after every submission: no draw can join
// an earlier batch, so each lands in the order it came.
class InOrderRenderer : public engine::Renderer {
public:
    explicit InOrderRenderer(engine::Renderer& inner) : m_inner(inner) {}

    void beginFrame(const engine::Color4F& clearColor) override { m_inner.beginFrame(clearColor); }
    void endFrame() override { m_inner.endFrame(); }
    void drawQuads(const engine::QuadsCommand& command) override {
        m_inner.drawQuads(command);
        m_inner.drawCustom({});
    }
    void drawTriangles(const engine::TrianglesCommand& command) override {
        m_inner.drawTriangles(command);
        m_inner.drawCustom({});
    }
    void drawLines(const engine::LinesCommand& command) override {
        m_inner.drawLines(command);
        m_inner.drawCustom({});
    }
    void drawCustom(const std::function<void()>& draw) override { m_inner.drawCustom(draw); }
    void pushStencil(float alphaThreshold, bool inverted) override { m_inner.pushStencil(alphaThreshold, inverted); }
    void beginStencilContent() override { m_inner.beginStencilContent(); }
    void popStencil() override { m_inner.popStencil(); }
    void pushScissor(const engine::Rect& worldRect) override { m_inner.pushScissor(worldRect); }
    void popScissor() override { m_inner.popScissor(); }
    void pushRenderTarget(engine::Texture2D* target, const engine::Color4F* clearColor) override {
        m_inner.pushRenderTarget(target, clearColor);
    }
    void popRenderTarget() override { m_inner.popRenderTarget(); }
    unsigned getDrawnBatches() const override { return m_inner.getDrawnBatches(); }
    unsigned getDrawnVertices() const override { return m_inner.getDrawnVertices(); }

private:
    engine::Renderer& m_inner;
};

class BatchedScreensTest : public GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        m_gl = testsupport::OffscreenGL::open("batched screens", WIDTH, HEIGHT);
        if (!m_gl || !m_gl->renderer()) {
            GTEST_SKIP() << "no OpenGL ES 2 context on SDL's offscreen driver";
        }
        Launch(WIDTH, HEIGHT);
        engine::Director::getInstance()->setRenderer(m_gl->renderer());
        ASSERT_TRUE(RunUntil(Playing));
    }
    void TearDown() override {
        engine::Director::getInstance()->setRenderer(nullptr);
        Stop();
        m_gl.reset();
        GameRun::TearDown();
    }

    struct Drawn {
        engine::Image image;
        unsigned drawCalls;
    };

    // The scene as it stands, drawn through that renderer.
    Drawn Draw(engine::Renderer& renderer) const {
        engine::Director* director = engine::Director::getInstance();
        renderer.beginFrame(director->getClearColor());
        director->getRunningScene()->visit(renderer, engine::AffineTransform::identity());
        renderer.endFrame();
        return {*m_gl->renderer()->readFramebuffer(), renderer.getDrawnBatches()};
    }

    // Batched and in order, the same frame shows the same pixels; returns the batched draw calls.
    unsigned ExpectTheSamePictureInFewerCalls(const std::string& screen) {
        const Drawn batched = Draw(*m_gl->renderer());
        InOrderRenderer inOrderRenderer(*m_gl->renderer());
        const Drawn inOrder = Draw(inOrderRenderer);
        EXPECT_LT(batched.drawCalls, inOrder.drawCalls) << screen;
        EXPECT_TRUE(batched.image.pixels() == inOrder.image.pixels()) << screen << ": the order changed what is seen";
        m_gl->readFrame("batched_" + screen);
        return batched.drawCalls;
    }

    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;
    std::unique_ptr<testsupport::OffscreenGL> m_gl;
};

TEST_F(BatchedScreensTest, ThePlayScreenAndALevelGridLookTheSameInFewDrawCalls) {
    Frames(120);
    EXPECT_LE(ExpectTheSamePictureInFewerCalls("tutorial_board"), 8u);

    Pack* pack = Packs::Get()->GetClassicPack(0);
    ASSERT_NE(pack, nullptr);
    GMMainMenu::SetEntryPoint(GMMainMenu::SCREEN_LEVELS, pack, 0);
    m_game->SetGameModeId(GMMainMenu::MODE_ID);
    ASSERT_TRUE(RunUntil([] { return GMMainMenu::Get() != nullptr && GMMainMenu::Get()->GetLevelGrid() != nullptr; }));
    Frames(120);
    ASSERT_EQ(GMMainMenu::Get()->GetOpenedScreen(), GMMainMenu::SCREEN_LEVELS);
    // Tiles of one sheet and numbers of one font: a call for each, and a few for the rest.
    EXPECT_LE(ExpectTheSamePictureInFewerCalls("level_grid"), 11u);
}

}  // namespace
