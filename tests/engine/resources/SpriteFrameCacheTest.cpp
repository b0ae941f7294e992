/*
 * Tests sprite sheets in two layers. SpriteSheet::parse turns a plist into a texture file name and
 * a list of frames, and parseRect and parsePoint read brace strings. SpriteFrameCache loads a
 * sheet by file name, ties its frames to a texture held by the TextureCache and registers them by
 * name. Loading is tolerant per frame and strict per sheet: a bad frame is logged and skipped,
 * while an unreadable sheet adds nothing.
 */
#include "engine/resources/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/resources/SpriteSheet.h"
#include "engine/resources/TextureCache.h"
#include "engine/scheduler/MainThreadQueue.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::SpriteSheet;
using engine::Vec2;

class SpriteFrameCacheTest : public ::testing::Test {
protected:
    SpriteFrameCacheTest() { engine::FileUtils::getInstance().setResourceRoot(KZ_TEST_FIXTURES "/engine"); }

    // The two caches are each handed the member declared before them, so this order keeps it alive
    // for as long as they need it.
    engine::MainThreadQueue m_queue;
    engine::TextureCache m_textures{m_queue};
    engine::SpriteFrameCache m_frames{m_textures};
};

TEST_F(SpriteFrameCacheTest, SheetFramesKeepRectsOffsetsRotationAndUntrimmedSizes) {
    testsupport::LogCapture log;
    ASSERT_TRUE(m_frames.addSpriteFramesWithFile("sheet.plist"));
    engine::Texture2D* texture = m_textures.getTextureForKey("sheet.png");
    ASSERT_NE(texture, nullptr);

    struct Case {
        const char* name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size originalSize;
    };
    // The two b frames fill 10 x 12 of an untrimmed 16 x 20, with the centre 1 to the right and 2
    // below. The rotated frame keeps its upright 20 x 8 in both rect and original size.
    const Case cases[] = {
        {"a.png", {0, 0, 16, 16}, false, {0, 0}, {16, 16}},
        {"dir/b_0000.png", {16, 0, 10, 12}, false, {1, -2}, {16, 20}},
        {"dir/b_0001.png", {16, 12, 10, 12}, false, {1, -2}, {16, 20}},
        {"rot.png", {32, 0, 20, 8}, true, {0, 0}, {20, 8}},
    };
    for (const auto& c : cases) {
        SpriteFrame* frame = m_frames.getSpriteFrameByName(c.name);
        ASSERT_NE(frame, nullptr) << c.name;
        EXPECT_EQ(frame->getRect(), c.rect) << c.name;
        EXPECT_EQ(frame->isRotated(), c.rotated) << c.name;
        EXPECT_EQ(frame->getOffset(), c.offset) << c.name;
        EXPECT_EQ(frame->getOriginalSize(), c.originalSize) << c.name;
        EXPECT_EQ(frame->getTexture(), texture) << c.name;
        EXPECT_EQ(m_frames.getSpriteFrameName(frame), c.name);
    }
    // Two frames of the sheet can't be used, yet loading it succeeded above.
    EXPECT_EQ(m_frames.getSpriteFrameByName("outside.png"), nullptr);
    EXPECT_EQ(m_frames.getSpriteFrameByName("bad.png"), nullptr);
    EXPECT_TRUE(log.contains("frame outside.png lies outside its texture"));
    EXPECT_TRUE(log.contains("frame bad.png skipped"));
}

TEST_F(SpriteFrameCacheTest, RemovalBySheetKeepsOtherFrames) {
    ASSERT_TRUE(m_frames.addSpriteFramesWithFile("sheet.plist", m_textures.addImage("sheet.png")));
    SpriteFrame* own = SpriteFrame::create(m_textures.getTextureForKey("sheet.png"), Rect(0, 0, 4, 4));
    m_frames.addSpriteFrame(own, "own.png");
    // The clone takes over a name the sheet registered and must survive the sheet's removal below.
    m_frames.addSpriteFrame(own->clone(), "a.png");

    m_frames.removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(m_frames.getSpriteFrameByName("rot.png"), nullptr);
    EXPECT_NE(m_frames.getSpriteFrameByName("a.png"), nullptr) << "replaced after the sheet added it";
    EXPECT_EQ(m_frames.getSpriteFrameByName("own.png"), own);
    // A fresh clone has equal contents but was never registered, so no name is found: the lookup
    // goes by the frame object, not its values.
    EXPECT_EQ(m_frames.getSpriteFrameName(own->clone()), "");

    m_frames.removeSpriteFrameByName("own.png");
    EXPECT_EQ(m_frames.getSpriteFrameByName("own.png"), nullptr);
    m_frames.removeSpriteFrames();
    EXPECT_EQ(m_frames.getSpriteFrameByName("a.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, UnreadableSheetsAddNothing) {
    testsupport::LogCapture log;
    EXPECT_FALSE(m_frames.addSpriteFramesWithFile("missing.plist"));
    EXPECT_FALSE(m_frames.addSpriteFramesWithFile("font.fnt"));
    // The sheet can be read, but a null texture makes the load fail.
    EXPECT_FALSE(m_frames.addSpriteFramesWithFile("sheet.plist", nullptr));
    EXPECT_EQ(m_frames.getSpriteFrameByName("a.png"), nullptr);
}

// Both arguments are pasted in raw, as runs of key and value elements.
std::string sheetXml(const std::string& frames, const std::string& metadata) {
    return "<plist><dict><key>frames</key><dict>" + frames + "</dict><key>metadata</key><dict>" + metadata +
           "</dict></dict></plist>";
}

TEST(SpriteSheetTest, NamesTheTextureAndFillsMissingValues) {
    const auto sheet = SpriteSheet::parse(
        sheetXml("<key>t.png</key><dict><key>frame</key><string>{{2,3},{10,12}}</string>"
                 "<key>sourceColorRect</key><string>{{4,6},{10,12}}</string>"
                 "<key>sourceSize</key><string>{16,20}</string></dict>"
                 "<key>plain.png</key><dict><key>frame</key><string>{{0,0},{5,6}}</string></dict>",
                 "<key>format</key><integer>2</integer><key>textureFileName</key><string>atlas.png</string>"),
        "sheets/1_0.plist");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->textureFile(), "sheets/atlas.png");
    ASSERT_EQ(sheet->frames().size(), 2u);
    // The trimmed centre is at x 4 + 10 / 2 = 9 and y 6 + 12 / 2 = 12, against 8 and 10 for the 16
    // x 20 source. Offsets count y upwards, so two pixels lower is -2.
    EXPECT_EQ(sheet->frames()[0].offset, Vec2(1, -2));
    EXPECT_EQ(sheet->frames()[0].sourceColorRect, Rect(4, 6, 10, 12));
    // Without a source size the frame's own size stands in, which leaves the offset at zero.
    EXPECT_EQ(sheet->frames()[1].sourceSize, Size(5, 6));
    EXPECT_EQ(sheet->frames()[1].offset, Vec2(0, 0));
    EXPECT_FALSE(sheet->frames()[1].rotated);

    // With no texture named in the metadata, the sheet's own path is used with a .png ending.
    EXPECT_EQ(SpriteSheet::parse(sheetXml("", ""), "sheets/1_0.plist")->textureFile(), "sheets/1_0.png");
}

TEST(SpriteSheetTest, RefusesSheetsItCannotRead) {
    struct Case {
        const char* what;
        std::string xml;
        const char* logged;
    };
    const Case cases[] = {
        {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>", "no frames dictionary"},
        {"frames not a dictionary", "<plist><dict><key>frames</key><array/></dict></plist>", "no frames dictionary"},
        {"format 3", sheetXml("", "<key>format</key><integer>3</integer>"), "unsupported format"},
        {"not xml", "{{0,0},{1,1}}", "not valid XML"},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        EXPECT_FALSE(SpriteSheet::parse(c.xml, "s.plist")) << c.what;
        EXPECT_TRUE(log.contains(c.logged)) << c.what;
    }
}

TEST(SpriteSheetTest, ParsesBraceStrings) {
    EXPECT_EQ(SpriteSheet::parseRect("{{1.5,-2},{3,4}}"), Rect(1.5f, -2, 3, 4));
    EXPECT_EQ(SpriteSheet::parseRect(" { { 1 , 2 } , { 3 , 4 } } "), Rect(1, 2, 3, 4));
    EXPECT_EQ(SpriteSheet::parsePoint("{7,8}"), Vec2(7, 8));
    // The whole string has to match: text after the last brace, a lost comma or a missing brace is
    // refused, and so is nan, which common number parsers accept.
    for (const char* bad : {"", "{1,2}", "{{1,2},{3,4}", "{{1,2},{3,4}}x", "{{1,2},{3,nan}}", "{{a,2},{3,4}}", "{{1,2}{3,4}}"}) {
        EXPECT_FALSE(SpriteSheet::parseRect(bad)) << bad;
    }
    // 1e99999 has valid syntax but overflows; it is refused instead of becoming infinity.
    for (const char* bad : {"", "{1}", "{1,2", "1,2", "{1,2,3}", "{1e99999,1}"}) {
        EXPECT_FALSE(SpriteSheet::parsePoint(bad)) << bad;
    }
}

}  // namespace
