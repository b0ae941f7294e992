/*
 * Loads fonts by name through a FontAtlasCache whose page pictures come from a TextureCache. A
 * first request builds the atlas, and later ones return the same object until it is removed. A
 * font whose text or page can't be loaded gives null and a log line with its name.
 */
#include "engine/resources/FontAtlasCache.h"

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "engine/scheduler/MainThreadQueue.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

class FontAtlasCacheTest : public ::testing::Test {
protected:
    FontAtlasCacheTest() { engine::FileUtils::getInstance().setResourceRoot(KZ_TEST_FIXTURES "/engine"); }

    // Declared in order of dependence: the fonts use the textures and the textures use the queue,
    // so destruction runs the other way round.
    engine::MainThreadQueue m_queue;
    engine::TextureCache m_textures{m_queue};
    engine::FontAtlasCache m_fonts{m_textures};
};

TEST_F(FontAtlasCacheTest, BuildsTheAtlasOnceWithItsPageTexture) {
    engine::FontAtlas* atlas = m_fonts.getFontAtlas("font.fnt");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->getTexture(), m_textures.getTextureForKey("font_0.png"));
    EXPECT_EQ(atlas->getConfig().lineHeight(), 16);
    EXPECT_EQ(atlas->getAdvance(U'A'), 12.0f);
    EXPECT_EQ(atlas->getAdvance(U'\u20C5'), 16.0f);
    EXPECT_FALSE(atlas->getAdvance(U'Z'));
    EXPECT_EQ(m_fonts.getFontAtlas("font.fnt"), atlas);
    // Removal does not block the name: the next request loads the font again.
    m_fonts.removeFontAtlas("font.fnt");
    EXPECT_NE(m_fonts.getFontAtlas("font.fnt"), nullptr);
}

TEST_F(FontAtlasCacheTest, MissingOrBrokenFontsGiveNoAtlas) {
    testsupport::TempFolder folder;
    auto& files = engine::FileUtils::getInstance();
    // The font text itself is acceptable; what fails is the page picture it names.
    files.writeStringToFile("common lineHeight=16 scaleW=8 scaleH=8\npage id=0 file=\"nowhere.png\"\n",
                            folder.path() + "nopage.fnt");
    files.writeStringToFile("", folder.path() + "empty.fnt");
    for (const std::string& name : {std::string("missing.fnt"), std::string("sheet.plist"), folder.path() + "nopage.fnt",
                                   folder.path() + "empty.fnt"}) {
        testsupport::LogCapture log;
        EXPECT_EQ(m_fonts.getFontAtlas(name), nullptr) << name;
        EXPECT_TRUE(log.contains("cannot read the font " + name)) << name;
    }
}

}  // namespace
