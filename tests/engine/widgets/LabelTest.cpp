#include "engine/widgets/Label.h"

#include "tests/engine/widgets/WidgetTest.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Label;
using engine::Rect;
using engine::Size;
using engine::TextHAlignment;
using engine::Vec2;

// The fixture font: line height 16; advances A 12, B 10, C 9, blank 5, "." 5 and the ideographic
// full stop 16, with A-B kerned by -2; it has no no-break space.
class LabelTest : public enginetest::WidgetTest {
protected:
    Label* make(const std::string& text, TextHAlignment alignment = TextHAlignment::Left, float width = 0) {
        Label* label = Label::createWithBMFont("font.fnt", text, alignment, width);
        EXPECT_NE(label, nullptr);
        return label;
    }
};

TEST_F(LabelTest, SizeAndLetterPlacesFollowTheFontMetrics) {
    Label* label = make("AB");
    EXPECT_EQ(label->getContentSize(), Size(20, 16));
    // A: x offset 1, y offset 2 below the line top, 10 x 12; B after A's advance and the kerning.
    EXPECT_EQ(label->getLetterRect(0), Rect(1, 2, 10, 12));
    EXPECT_EQ(label->getLetterRect(1), Rect(10, 2, 8, 12));
    const engine::Quad* b = label->getLetterQuad(1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->tl.texCoords, Vec2(10 / 64.f, 0));
    EXPECT_EQ(b->br.texCoords, Vec2(18 / 64.f, 12 / 64.f));

    label->setString("A\nBC\n");
    EXPECT_EQ(label->getLineCount(), 3u);
    EXPECT_EQ(label->getContentSize(), Size(19, 48));
    EXPECT_EQ(label->getLetterRect(0), Rect(1, 34, 10, 12));
    EXPECT_EQ(label->getLetterRect(3), Rect(10, 18, 8, 10));

    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    EXPECT_EQ(label->getLetterCount(), 0u);
}

TEST_F(LabelTest, WrapsAtTheLastBlankThatFitsOrBetweenLetters) {
    struct Case {
        const char* text;
        float width;
        std::size_t lines;
        float contentWidth;
    };
    const Case cases[] = {
        {"AB AB AB", 0, 1, 70},
        {"AB AB AB", 45, 2, 45},
        {"AB AB AB", 44, 3, 20},
        {"ABABAB", 25, 3, 20},
        {"A", 1, 1, 12},
        {"AB  AB", 22, 2, 20},
    };
    for (const auto& c : cases) {
        Label* label = make(c.text, TextHAlignment::Left, c.width);
        EXPECT_EQ(label->getLineCount(), c.lines) << c.text << " at " << c.width;
        EXPECT_EQ(label->getContentSize(), Size(c.contentWidth, 16.0f * c.lines)) << c.text << " at " << c.width;
    }

    Label* label = make("AB AB AB");
    label->setMaxLineWidth(45);
    EXPECT_EQ(label->getLineCount(), 2u);
    // The second line starts at the left edge again, one line lower.
    EXPECT_EQ(label->getLetterRect(6), Rect(1, 2, 10, 12));
    EXPECT_EQ(label->getLetterQuad(5), nullptr) << "the blank at the break";
}

// A line never starts with closing punctuation: between letters (a word longer than the line, or
// a script without blanks) it goes down with the letter before it, and a blank right before it
// is no place to break.
TEST_F(LabelTest, ClosingPunctuationNeverStartsALine) {
    struct Case {
        const char* text;
        float width;
        // Index of the first letter of the second line.
        std::size_t second;
    };
    const Case cases[] = {
        {"ABC.", 31, 2},               // "AB" / "C."
        {"ABC\u3002", 31, 2},         // the same with an ideographic full stop
        {"ABCB.", 41, 3},              // the break before "." moves before the "B"
        {"ABAB .", 40, 3},             // no break at the blank before ".": "ABA" / "B ."
    };
    for (const Case& c : cases) {
        Label* label = make(c.text, TextHAlignment::Left, c.width);
        ASSERT_EQ(label->getLineCount(), 2u) << c.text;
        // The second line's first letter is back at the left edge, one line lower.
        EXPECT_EQ(label->getLetterRect(c.second).getMinY(), label->getLetterRect(0).getMinY() - 16) << c.text;
        EXPECT_LT(label->getLetterRect(c.second).getMinX(), 2.0f) << c.text;
    }
}

// A no-break space joins the words beside it: no line breaks there, and a font without one of
// its own draws it as its blank.
TEST_F(LabelTest, ANoBreakSpaceHoldsItsWordsTogether) {
    testsupport::LogCapture log;
    Label* label = make("AB AB\u00A0C", TextHAlignment::Left, 40);
    EXPECT_EQ(label->getLineCount(), 2u);
    // "AB" alone on the first line, "AB C" on the second, its blank as wide as a blank.
    EXPECT_EQ(label->getLetterRect(3).getMinX(), 1.0f);
    EXPECT_EQ(label->getLetterRect(6).getMinX(), 20.0f + 5.0f);
    EXPECT_FALSE(log.contains("has no letter"));
}

TEST_F(LabelTest, LinesAlignWithinTheWidestLine) {
    struct Case {
        TextHAlignment alignment;
        float secondLineX;
    };
    for (const auto& c : {Case{TextHAlignment::Left, 1}, Case{TextHAlignment::Center, 13.5f},
                          Case{TextHAlignment::Right, 26}}) {
        Label* label = make("AB AB\nAB", c.alignment);
        EXPECT_EQ(label->getContentSize().width, 45);
        EXPECT_EQ(label->getLetterRect(6).origin.x, c.secondLineX);
    }
    Label* label = make("AB AB\nAB", TextHAlignment::Right);
    label->setAlignment(TextHAlignment::Left);
    EXPECT_EQ(label->getLetterRect(6).origin.x, 1);
    EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::Top);
}

TEST_F(LabelTest, LettersAreCountedInUtf16Units) {
    testsupport::LogCapture log;
    // é (2 bytes), U+20C5 (3 bytes), U+1F600 (4 bytes, two UTF-16 units, not in the font), A.
    Label* label = make("\xC3\xA9\xE2\x83\x85\xF0\x9F\x98\x80" "A");
    EXPECT_EQ(label->getLetterCount(), 5u);
    EXPECT_NE(label->getLetterQuad(0), nullptr);
    EXPECT_NE(label->getLetterQuad(1), nullptr);
    EXPECT_EQ(label->getLetterQuad(2), nullptr);
    EXPECT_EQ(label->getLetterQuad(3), nullptr);
    EXPECT_EQ(label->getLetterRect(4).origin.x, 9 + 16 + 1);
    EXPECT_TRUE(log.contains("has no letter U+1F600"));
}

TEST_F(LabelTest, LettersCanBeColouredHiddenAndMoved) {
    Label* label = make("A B");
    scene()->addChild(label);
    label->setColor(engine::Color3B(255, 0, 0));
    label->setOpacity(128);
    EXPECT_EQ(label->getLetterQuad(0)->tr.color, engine::Color4B(128, 0, 0, 128));
    EXPECT_EQ(label->getLetterQuad(1), nullptr);

    label->setLetterColor(2, engine::Color4B(0, 0, 255, 255));
    label->setLetterOffset(2, Vec2(0, 5));
    drawFrame();
    ASSERT_EQ(m_renderer.quads.size(), 1u);
    ASSERT_EQ(m_renderer.quads[0].worldQuads.size(), 2u);
    EXPECT_EQ(m_renderer.quads[0].worldQuads[1].bl.color, engine::Color4B(0, 0, 255, 255));
    EXPECT_EQ(label->getLetterRect(2).origin.y, 7);

    label->setLetterVisible(0, false);
    drawFrame();
    EXPECT_EQ(m_renderer.quads[0].worldQuads.size(), 1u);
    EXPECT_FALSE(label->isLetterVisible(0));
}

// A label that colours its first letter itself, the way a subclass with inline colours does.
class FirstLetterGreen : public Label {
public:
    static FirstLetterGreen* create() {
        auto* label = new FirstLetterGreen();
        label->init();
        label->setBMFontFilePath("font.fnt");
        label->autorelease();
        return label;
    }
    int colourings = 0;

protected:
    void updateColor() override {
        Label::updateColor();
        ++colourings;
        setLetterColor(0, engine::Color4B(0, 255, 0, 255));
    }
};

TEST_F(LabelTest, SubclassesRecolourAfterEveryLayoutAndColourChange) {
    FirstLetterGreen* label = FirstLetterGreen::create();
    label->setString("AB");
    const int afterText = label->colourings;
    EXPECT_GE(afterText, 1);
    EXPECT_EQ(label->getLetterQuad(0)->bl.color, engine::Color4B(0, 255, 0, 255));
    label->setColor(engine::Color3B(10, 10, 10));
    EXPECT_GT(label->colourings, afterText);
    EXPECT_EQ(label->getLetterQuad(0)->bl.color, engine::Color4B(0, 255, 0, 255));
    EXPECT_EQ(label->getLetterQuad(1)->bl.color, engine::Color4B(10, 10, 10, 255));
}

TEST_F(LabelTest, BadFontsAndTextsLeaveAUsableLabel) {
    testsupport::LogCapture log;
    EXPECT_EQ(Label::createWithBMFont("missing.fnt", "A"), nullptr);
    Label* label = make("AB");
    EXPECT_FALSE(label->setBMFontFilePath("sheet.plist"));
    EXPECT_EQ(label->getBMFontFilePath(), "font.fnt");
    label->setString("A\xC3");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    EXPECT_TRUE(log.contains("not valid UTF-8"));
    label->setString("A");
    EXPECT_EQ(label->getContentSize(), Size(12, 16));

    Label* fontless = Label::create();
    fontless->setString("AB");
    EXPECT_EQ(fontless->getContentSize(), Size(0, 0));
}

}  // namespace
