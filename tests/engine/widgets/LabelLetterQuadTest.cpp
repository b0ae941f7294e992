/*
 * Writes four corner colours straight into one letter's quad of a bitmap-font label, draws a frame
 * and compares them with what the renderer received. A later colour change on the label must then
 * replace them.
 */
#include "engine/widgets/Label.h"

#include "tests/engine/widgets/WidgetTest.h"

namespace {

// Letter quads are where a label that colours its own letters writes: each corner separately,
// drawn as written until the next colour update.
class LabelLetterQuadTest : public enginetest::WidgetTest {};

TEST_F(LabelLetterQuadTest, CornerColoursWrittenIntoALetterQuadAreDrawn) {
    engine::Label* label = engine::Label::createWithBMFont("font.fnt", "AB");
    ASSERT_NE(label, nullptr);
    scene()->addChild(label);
    engine::Quad* quad = label->getLetterQuad(1);
    ASSERT_NE(quad, nullptr);
    quad->bl.color = engine::Color4B(255, 0, 0, 255);
    quad->br.color = engine::Color4B(0, 255, 0, 255);
    quad->tl.color = engine::Color4B(0, 0, 255, 255);
    // The colour channels are not scaled by the alpha of 40 on the way to the renderer; a quad
    // holds its colours in final form.
    quad->tr.color = engine::Color4B(10, 20, 30, 40);
    drawFrame();
    ASSERT_EQ(m_renderer.quads.size(), 1u);
    ASSERT_EQ(m_renderer.quads[0].worldQuads.size(), 2u);
    const engine::Quad& drawn = m_renderer.quads[0].worldQuads[1];
    EXPECT_EQ(drawn.bl.color, engine::Color4B(255, 0, 0, 255));
    EXPECT_EQ(drawn.br.color, engine::Color4B(0, 255, 0, 255));
    EXPECT_EQ(drawn.tl.color, engine::Color4B(0, 0, 255, 255));
    EXPECT_EQ(drawn.tr.color, engine::Color4B(10, 20, 30, 40));
    // The neighbouring letter keeps the label's white, so the writes stayed within one quad.
    EXPECT_EQ(m_renderer.quads[0].worldQuads[0].bl.color, engine::Color4B(255, 255, 255, 255));

    label->setOpacity(255);
    // At full opacity premultiplying changes nothing, so the new colour arrives as 1, 2, 3.
    label->setColor(engine::Color3B(1, 2, 3));
    EXPECT_EQ(label->getLetterQuad(1)->tr.color, engine::Color4B(1, 2, 3, 255)) << "a colour update rewrites them";
}

}  // namespace
