/*
 * Drives the loader from Load to LOADED and checks what it has read at each point. Text tables
 * come first, one a frame, then the fonts, each of which asks for its page and waits for it. One
 * test follows the steps frame by frame; the others use LoadFully and look at the outcome: which
 * table wins, what falls back to English, and what is logged. Languages, tables and fonts have to
 * be registered before Load.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/resources/TextureCache.h"
#include "kzlib/loc/kzLoc.h"
#include "tests/kzlib/loc/kzLocFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using kztest::LocFixture;
using kztest::TextTable;

class kzLocLoadTest : public LocFixture {
protected:
    // The id "both" stands in both tables with different texts, which shows which table won. Files
    // are read only once loading runs, so a test may overwrite either table before that.
    void SetUp() override {
        LocFixture::SetUp();
        WriteAsset("loc/loc.csv", TextTable({
                                      {"hello", {{"en", "Hello"}, {"ru", "Привет"}}},
                                      {"both", {{"en", "main"}, {"ru", "главный"}}},
                                  }));
        WriteAsset("loc/planets.csv", TextTable({
                                          {"mars", {{"en", "Mars"}, {"ru", "Марс"}}},
                                          {"both", {{"en", "second"}, {"ru", "второй"}}},
                                      }));
    }
};

TEST_F(kzLocLoadTest, OneTableAFrameThenOneFontPageAtATime) {
    // Cached pages arrive exactly one frame after they are asked for.
    engine::TextureCache::getInstance().addImage("fonts/ru_0.png");
    engine::TextureCache::getInstance().addImage("fonts/space_0.png");
    kzLoc::SetLanguage(LANG_RUSSIAN);
    kzLoc::AddSecondaryCSV("loc/planets.csv");
    // The returned number is the font's index in GetFonts; index 0 belongs to the main font.
    EXPECT_EQ(kzLoc::AddSecondaryFont("space"), 1);
    EXPECT_EQ(loc->GetNbLoadSteps(), 15);

    loc->Load();
    EXPECT_EQ(loc->GetState(), kzContent::LOADING);
    EXPECT_EQ(loc->GetLoadingStep(), kzLoc::STEP_TABLES);

    struct Expected {
        int step;
        int index;
        const char* mars;  // null: not read yet
        const char* mainFont;
    };
    // Each entry is the state after one Frame. The first two frames read one table each, so "mars"
    // is known only after the second. The third asks for the Russian page, which the engine
    // delivers within the same frame, and the fourth makes the atlas and moves to font 1. The
    // fifth asks for the second page, and the frame after the loop finishes it: six frames in all,
    // as the elapsed time below confirms.
    const Expected frames[] = {
        {kzLoc::STEP_TABLES, 1, nullptr, "fonts/ru.fnt"},  // the main table, which sets the main font
        {kzLoc::STEP_FONT_START, 0, "Марс", "fonts/ru.fnt"},
        {kzLoc::STEP_FONT_READY, 0, "Марс", "fonts/ru.fnt"},  // asked for ru_0.png; here next frame
        {kzLoc::STEP_FONT_START, 1, "Марс", "fonts/ru.fnt"},  // atlas made, next font
        {kzLoc::STEP_FONT_READY, 1, "Марс", "fonts/ru.fnt"},
    };
    for (size_t i = 0; i < std::size(frames); ++i) {
        SCOPED_TRACE(i);
        Frame();
        EXPECT_EQ(loc->GetLoadingStep(), frames[i].step);
        EXPECT_EQ(loc->GetLoadingIndex(), frames[i].index);
        EXPECT_EQ(loc->GetFonts()[0], frames[i].mainFont);
        // The main table is read in the first frame, so this text is available from then on.
        EXPECT_STREQ(kzLoc::GetText("hello"), "Привет");
        if (frames[i].mars != nullptr) {
            EXPECT_STREQ(kzLoc::GetText("mars"), frames[i].mars);
        }
        EXPECT_EQ(loc->GetState(), kzContent::LOADING);
    }
    Frame();
    EXPECT_EQ(loc->GetState(), kzContent::LOADED);
    EXPECT_FLOAT_EQ(loc->GetElapsed(), 6 * testsupport::HeadlessDirector::kFrameDt);
    Frame();  // a call past the end changes nothing
    EXPECT_EQ(loc->GetState(), kzContent::LOADED);
    EXPECT_EQ(loc->GetLoadingStep(), kzLoc::STEP_FONT_READY);

    // A page request waits for its page: no frame of the engine, no progress.
    loc->Unload();
    EXPECT_EQ(loc->GetLoadingStep(), kzLoc::STEP_IDLE);
    loc->Load();
    // LoadUpdate is called here without running the engine. Once the tables are read and the page
    // is asked for, the remaining calls find nothing delivered and stay in the wait step.
    for (int i = 0; i < 5; ++i) {
        loc->LoadUpdate(0.1f);
    }
    EXPECT_EQ(loc->GetLoadingStep(), kzLoc::STEP_FONT_WAIT);
}

TEST_F(kzLocLoadTest, LaterTableWinsAndFontsAreReady) {
    kzLoc::SetLanguage(LANG_RUSSIAN);
    kzLoc::AddSecondaryCSV("loc/planets.csv");
    kzLoc::AddSecondaryFont("fonts/space.fnt");
    LoadFully();
    // Both tables define this id, and planets.csv is read after the main table, so its text
    // replaces the first.
    EXPECT_STREQ(kzLoc::GetText("both"), "второй");
    EXPECT_FLOAT_EQ(kzLoc::GetLetterWidth(0x80, ""), 21);  // the Russian font's reference icon
    // A font can be named by its short name or its full path: this one was added as
    // "fonts/space.fnt" and is found as "space" too. An empty name means the main font.
    EXPECT_FLOAT_EQ(kzLoc::GetLetterWidth(0x80, "space"), 30);
    EXPECT_FLOAT_EQ(kzLoc::GetLetterWidth('A', "fonts/space.fnt"), 5);

    testsupport::LogCapture log;
    // A character the font lacks has width 0 and is logged.
    EXPECT_FLOAT_EQ(kzLoc::GetLetterWidth('z', ""), 0);
    EXPECT_TRUE(log.contains("Error: could not find letter width, make sure you put the ref icon in the font"));
}

TEST_F(kzLocLoadTest, MainTableWithoutTheLanguageMakesEverythingEnglish) {
    // The ru header is blank although the Russian text is still in the row. Failing in the main
    // table switches the language itself, so the main font becomes the English one and planets.csv
    // is read in English although it does have a ru column.
    WriteAsset("loc/loc.csv", TextTable({{"hello", {{"en", "Hello"}, {"ru", "Привет"}}}}, {"ru"}));
    kzLoc::SetLanguage(LANG_RUSSIAN);
    kzLoc::AddSecondaryCSV("loc/planets.csv");
    testsupport::LogCapture log;
    LoadFully();
    EXPECT_EQ(kzLoc::GetLanguage(), LANG_ENGLISH);
    EXPECT_EQ(loc->GetFonts()[0], "fonts/eu.fnt");
    EXPECT_STREQ(kzLoc::GetText("hello"), "Hello");
    EXPECT_STREQ(kzLoc::GetText("mars"), "Mars");
    EXPECT_TRUE(log.contains("Error: loc/loc.csv has no ru texts, using English"));
}

TEST_F(kzLocLoadTest, SecondaryTableWithoutTheLanguageFallsBackAlone) {
    // Here only the secondary table lacks the language. The fallback covers that table's rows
    // alone; the language, the main font and the main table's texts stay Russian.
    WriteAsset("loc/planets.csv", TextTable({{"mars", {{"en", "Mars"}, {"ru", "Марс"}}}}, {"ru"}));
    kzLoc::SetLanguage(LANG_RUSSIAN);
    kzLoc::AddSecondaryCSV("loc/planets.csv");
    testsupport::LogCapture log;
    LoadFully();
    EXPECT_EQ(kzLoc::GetLanguage(), LANG_RUSSIAN);
    EXPECT_EQ(loc->GetFonts()[0], "fonts/ru.fnt");
    EXPECT_STREQ(kzLoc::GetText("hello"), "Привет");
    EXPECT_STREQ(kzLoc::GetText("mars"), "Mars");
    EXPECT_TRUE(log.contains("Error: loc/planets.csv has no ru texts, reading it in English"));
}

TEST_F(kzLocLoadTest, DeviceLanguageWhenNoneWasSet) {
    const char* previous = std::getenv("LC_ALL");
    // The value is copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = previous != nullptr ? previous : "";
    ::setenv("LC_ALL", "ru_RU.UTF-8", 1);
    // Load itself picks the device's language when none was set, so the environment can be
    // restored straight after it and before the checks.
    loc->Load();
    previous != nullptr ? ::setenv("LC_ALL", saved.c_str(), 1) : ::unsetenv("LC_ALL");
    EXPECT_TRUE(loc->IsLanguageSet());
    EXPECT_EQ(kzLoc::GetLanguage(), LANG_RUSSIAN);
}

TEST_F(kzLocLoadTest, ChangesAfterLoadingBeganAreReported) {
    kzLoc::SetLanguage(LANG_ENGLISH);
    loc->Load();
    testsupport::LogCapture log;
    kzLoc::SetLanguage(LANG_RUSSIAN);
    kzLoc::AddSecondaryCSV("loc/planets.csv");
    EXPECT_EQ(kzLoc::AddSecondaryFont("space"), 1);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"Error: too late to change language",
                                                     "Error: must be called before loading",
                                                     "Error: must be called before loading"}));
    // The late table and font are reported but still added to the lists. The short name "space" is
    // stored as a full path, and the main font is still empty because no frame has read the main
    // table yet.
    EXPECT_EQ(loc->GetTextTables(), (std::vector<std::string>{"loc/loc.csv", "loc/planets.csv"}));
    EXPECT_EQ(loc->GetFonts(), (std::vector<std::string>{"", "fonts/space.fnt"}));
}

TEST_F(kzLocLoadTest, MissingFontPageDoesNotStopLoading) {
    // The file names no page, so the page looked for follows from the font's own name: nopage
    // gives nopage_0.png. LoadFully fails the test if the absent page keeps loading from ending.
    WriteAsset("fonts/nopage.fnt", "info face=\"x\"\n");
    kzLoc::SetLanguage(LANG_ENGLISH);
    kzLoc::AddSecondaryFont("nopage");
    testsupport::LogCapture log;
    LoadFully();
    EXPECT_TRUE(log.contains("Error: could not load the font texture fonts/nopage_0.png"));
}

TEST_F(kzLocLoadTest, UnknownIds) {
    testsupport::LogCapture log;
    // Nothing is loaded yet, so even an id that the main table holds is unknown.
    EXPECT_STREQ(kzLoc::GetText("hello"), "--UNKNOWN ID--");
    EXPECT_TRUE(log.contains("Error: unknown id hello"));

    kzLoc::SetLanguage(LANG_ENGLISH);
    kzLoc::AddSecondaryCSV("loc/absent.csv");  // no rows, no error of its own
    LoadFully();
    // Clearing after loading leaves only the lookups below in the log; the exact list then also
    // shows that finding "hello" logs nothing.
    log.clear();
    EXPECT_STREQ(kzLoc::GetText("hello"), "Hello");
    EXPECT_STREQ(kzLoc::GetText("nope"), "--UNKNOWN ID--");
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Error: unknown id nope"});
}

}  // namespace
