/*
 * Checks labels whose text carries colour tags. ConvertColors strips the tags and records at which
 * letter each colour starts; the label then paints the corners of its letter quads from that
 * record. The first tests call ConvertColors directly and compare text and record, while the later
 * ones build a label from the fixture font and read the colours back from its quads. Scaling a
 * label to a width and the failure to load a font are covered at the end.
 */
#include "kzlib/ui/kzLabel.h"

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/render/Vertex.h"
#include "tests/support/HeadlessDirector.h"
#include "tests/support/LogCapture.h"

namespace {

using Color = engine::Color4B;

const Color WHITE(255, 255, 255, 255);
const Color RED(255, 0, 0, 255);
const Color GREEN(0, 255, 0, 255);

// The fixture font has A, B, C, é, U+20C5 and the blank.
class kzLabelTest : public ::testing::Test {
protected:
    // Has to run before Make, which finds font.fnt under this root.
    void SetUp() override { engine::FileUtils::getInstance().setResourceRoot(KZ_TEST_FIXTURES "/engine"); }

    // A failed expectation doesn't end the test, so a null label would still be returned to the
    // caller.
    kzLabel* Make(const std::string& text) {
        kzLabel* label = kzLabel::createWithBMFont("font.fnt", text);
        EXPECT_NE(label, nullptr);
        return label;
    }

    // The colour of the letter's four corners; fails when they differ.
    static Color LetterColor(kzLabel* label, size_t index) {
        const engine::Quad* quad = label->getLetterQuad(index);
        if (quad == nullptr) {
            ADD_FAILURE() << "letter " << index << " has no quad";
            // Returns here because the corners below would be read through a null pointer.
            return Color();
        }
        EXPECT_EQ(quad->bl.color, quad->tr.color);
        EXPECT_EQ(quad->br.color, quad->tl.color);
        // Links the two pairs compared above, so three comparisons cover four corners.
        EXPECT_EQ(quad->bl.color, quad->br.color);
        return quad->bl.color;
    }

    // Built before SetUp and the test body, so the engine is up when a label is created.
    testsupport::HeadlessDirector headless;
};

TEST_F(kzLabelTest, TagsAreRemovedAndRecordedByLetter) {
    struct Case {
        const char* text;
        const char* shown;
        // Pairs of the letter index where a colour starts and that colour. An alpha of 0 stands
        // for a tag with six digits, or for the base colour after a closing tag.
        std::vector<std::pair<std::uint32_t, Color>> entries;
    };
    // Indices count UTF-16 units of the shown text, not bytes: two-byte \xc3\xa9 and three-byte
    // \xe2\x83\x85 each take one, so the next letter is 1. The four-byte character is a surrogate
    // pair and takes two, so the A after it is 2.
    const Case cases[] = {
        {"<color=#FF0000>AB</color> C", "AB C", {{0, Color(255, 0, 0, 0)}, {2, Color(255, 255, 255, 0)}}},
        {"<color=#00ff0080>AB</color>", "AB", {{0, Color(0, 255, 0, 128)}, {2, Color(255, 255, 255, 0)}}},
        {"\xc3\xa9<color=#FF0000>A</color>", "\xc3\xa9" "A", {{1, Color(255, 0, 0, 0)}, {2, Color(255, 255, 255, 0)}}},
        {"\xe2\x83\x85<color=#FF0000>A</color>", "\xe2\x83\x85" "A", {{1, Color(255, 0, 0, 0)}, {2, Color(255, 255, 255, 0)}}},
        {"<color=#FF0000>A<color=#00FF00>B</color>C</color>",
         "ABC",
         {{0, Color(255, 0, 0, 0)}, {1, Color(0, 255, 0, 0)}, {3, Color(255, 255, 255, 0)}, {17, Color(255, 255, 255, 0)}}},
        {"\xf0\x9f\x98\x80<color=#FF0000>A</color>", "\xf0\x9f\x98\x80" "A",
         {{2, Color(255, 0, 0, 0)}, {3, Color(255, 255, 255, 0)}}},
        {"no tags", "no tags", {}},
    };
    for (const Case& c : cases) {
        kzLabel::LetterColors colors;
        EXPECT_EQ(kzLabel::ConvertColors(c.text, colors, engine::Color3B(255, 255, 255)), c.shown) << c.text;
        // Compares the whole record, so an extra entry fails as much as a missing one.
        EXPECT_EQ(colors, (kzLabel::LetterColors(c.entries.begin(), c.entries.end()))) << c.text;
    }
}

TEST_F(kzLabelTest, BrokenTagsAreReportedAndNeverCrash) {
    struct Case {
        const char* text;
        const char* shown;
        const char* error;
        size_t entries;
    };
    // An opening tag that is complete but not closed is still removed and keeps its entry. From
    // the point where parsing gives up, the text stays as written. A tag cut short, a stray
    // closing tag or invalid UTF-8 leaves the text unchanged and records nothing.
    const Case cases[] = {
        {"<color=#FF0000>AB", "AB", "Error: mismatch <color></color> in <color=#FF0000>AB", 1},
        {"<color=#FF0000>AB<color=#00FF00>C", "AB<color=#00FF00>C", "Error: mismatch <color></color>", 1},
        {"A<color=#FF00", "A<color=#FF00", "Error: <color> tag cut short", 0},
        {"A<color=#FF0000", "A<color=#FF0000", "Error: <color> tag cut short", 0},
        {"A</color>B", "A</color>B", "Error: <color></color> mismatch in A</color>B", 0},
        {"\xff<color=#FF0000>", "\xff<color=#FF0000>", "Error: couldn't convert to utf16?", 0},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        kzLabel::LetterColors colors;
        EXPECT_EQ(kzLabel::ConvertColors(c.text, colors, engine::Color3B(1, 2, 3)), c.shown) << c.text;
        EXPECT_TRUE(log.contains(c.error)) << c.text;
        EXPECT_EQ(colors.size(), c.entries) << c.text;
    }
}

TEST_F(kzLabelTest, LettersTakeTheirTagsColourAndBlanksAreSteppedOver) {
    kzLabel* label = Make("A <color=#FF0000>B</color>C");
    EXPECT_EQ(label->getString(), "A BC");
    EXPECT_EQ(label->getLetterQuad(1), nullptr) << "the blank has no quad";
    EXPECT_EQ(LetterColor(label, 0), WHITE);
    // The blank takes index 1 although it has no quad, so B is letter 2 and C is letter 3.
    EXPECT_EQ(LetterColor(label, 2), RED);
    EXPECT_EQ(LetterColor(label, 3), WHITE);
}

TEST_F(kzLabelTest, ATagRightAfterABlankStillStartsAtItsLetter) {
    // The closing tag follows the blank, so the base colour starts at index 2. Skipping the blank
    // must not lose that start.
    kzLabel* label = Make("<color=#00FF00>A </color>B");
    EXPECT_EQ(LetterColor(label, 0), GREEN);
    EXPECT_EQ(LetterColor(label, 2), WHITE);
}

TEST_F(kzLabelTest, MultiByteLettersCountOnce) {
    // Five bytes make the first two letters, so the tag has to start at index 2 and not at 5.
    kzLabel* label = Make("\xc3\xa9\xe2\x83\x85<color=#FF0000>A</color>B");
    EXPECT_EQ(LetterColor(label, 0), WHITE);
    EXPECT_EQ(LetterColor(label, 1), WHITE);
    EXPECT_EQ(LetterColor(label, 2), RED);
    EXPECT_EQ(LetterColor(label, 3), WHITE);
}

TEST_F(kzLabelTest, AlphaZeroMeansTheLabelsOpacity) {
    kzLabel* label = Make("<color=#00FF0000>A</color><color=#00FF0080>B</color>C");
    label->setOpacity(200);
    // The colour is multiplied by the alpha in use: A has none of its own and takes 200, giving
    // 255 * 200 / 255 = 200. B keeps its own 0x80, which gives 128.
    EXPECT_EQ(LetterColor(label, 0), Color(0, 200, 0, 200));
    EXPECT_EQ(LetterColor(label, 1), Color(0, 128, 0, 128));
    EXPECT_EQ(LetterColor(label, 2), Color(200, 200, 200, 200));
    label->setOpacityModifyRGB(false);
    label->setOpacity(200);
    // With the multiplication switched off, green stays at 255 and the tag's alpha still wins over
    // the label's 200.
    EXPECT_EQ(LetterColor(label, 1), Color(0, 255, 0, 128));
}

TEST_F(kzLabelTest, NestedTagsDoNotNest) {
    kzLabel* label = Make("<color=#FF0000>A<color=#00FF00>B</color>C</color>");
    EXPECT_EQ(label->getString(), "ABC");
    EXPECT_EQ(LetterColor(label, 0), RED);
    EXPECT_EQ(LetterColor(label, 1), GREEN);
    // The inner closing tag doesn't bring back red, nor the base colour: no colour starts at index
    // 2, so C goes on in green.
    EXPECT_EQ(LetterColor(label, 2), GREEN);
}

TEST_F(kzLabelTest, SetColorRecoloursOnlyTheUntaggedLetters) {
    kzLabel* label = Make("A<color=#FF0000>B</color>C");
    label->setColor(engine::Color3B(0, 0, 255));
    EXPECT_EQ(label->taggedText, "A<color=#FF0000>B</color>C");
    EXPECT_EQ(LetterColor(label, 0), Color(0, 0, 255, 255));
    EXPECT_EQ(LetterColor(label, 1), RED);
    // C comes after a closing tag, so the base colour recorded for it has to follow setColor as
    // well.
    EXPECT_EQ(LetterColor(label, 2), Color(0, 0, 255, 255));
}

TEST_F(kzLabelTest, ScaleToFitBoundsTheScale) {
    kzLabel* label = Make("AAAA");
    const float width = label->getContentSize().width;
    // The targets below are fractions of this width, so zero would make the cases meaningless.
    ASSERT_GT(width, 0);
    struct Case {
        float target;
        float minScale;
        float maxScale;
        float scale;
        bool error;
    };
    // The scale is target over width, and -1 means no bound. A quarter is raised to the minimum
    // 0.5, and ten times is cut to the maximum 2. With both bounds given, the error is logged and
    // the plain 0.25 is used.
    const Case cases[] = {
        {width / 4, 0.5f, -1, 0.5f, false},
        {width * 10, -1, 2, 2, false},
        {width * 0.75f, -1, -1, 0.75f, false},
        {width / 4, 0.5f, 2, 0.25f, true},
    };
    for (const Case& c : cases) {
        testsupport::LogCapture log;
        // The label keeps the scale of the case before, so the result must not build on it.
        label->ScaleToFit(c.target, c.minScale, c.maxScale);
        EXPECT_FLOAT_EQ(label->getScaleX(), c.scale) << c.target;
        EXPECT_FLOAT_EQ(label->getScaleY(), c.scale) << c.target;
        EXPECT_EQ(log.contains("Error: too much constraint, what's the point in calling this funciton?"), c.error);
    }
}

// An empty text has no width to divide the target by.
TEST_F(kzLabelTest, ScaleToFitOnAnEmptyLabelKeepsTheScale) {
    kzLabel* label = Make("");
    label->setScale(0.7f);
    label->ScaleToFit(100, -1, -1);
    EXPECT_FLOAT_EQ(label->getScaleX(), 0.7f);
}

TEST_F(kzLabelTest, AMissingFontGivesNoLabel) {
    testsupport::LogCapture log;
    EXPECT_EQ(kzLabel::createWithBMFont("missing.fnt", "A"), nullptr);
    // This form names no font, so it depends on a main font that isn't set up here.
    EXPECT_EQ(kzLabel::create("A"), nullptr) << "no localisation, no main font";
}

}  // namespace
