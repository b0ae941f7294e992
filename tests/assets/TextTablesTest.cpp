#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Utf.h"
#include "tests/assets/AssetFolders.h"
#include "tests/assets/TextMarkup.h"
#include "tests/assets/TextTableFile.h"

namespace {

// The main table and the secondary one, in the order the game reads them.
class TextTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_tables.clear();
        for (const char* name : {"loc/loc.csv", "loc/planets.csv"}) {
            s_tables.push_back(std::make_unique<TextTableFile>(builtAsset(name)));
        }
    }

    static const std::string* Find(const std::string& id, size_t language) {
        const std::string* found = nullptr;
        for (const auto& table : s_tables) {
            if (const std::string* text = table->Find(id, language)) {
                found = text;
            }
        }
        return found;
    }

    // Every filled row of both tables, with the table's path for the messages.
    template <typename F>
    static void ForEachRow(F&& visit) {
        for (const auto& table : s_tables) {
            for (const TextTableFile::Row& row : table->GetRows()) {
                visit(*table, row);
            }
        }
    }

    static std::vector<std::unique_ptr<TextTableFile>> s_tables;
};

std::vector<std::unique_ptr<TextTableFile>> TextTables::s_tables;

std::vector<std::string> listedIds() {
    std::ifstream in(sourceRoot() + "/tests/assets/text_ids.txt");
    EXPECT_TRUE(in) << "text_ids.txt is missing";
    std::vector<std::string> ids;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#') {
            ids.push_back(line);
        }
    }
    return ids;
}

std::string where(const TextTableFile& table, const TextTableFile::Row& row, size_t column) {
    std::ostringstream out;
    out << std::filesystem::path(table.GetPath()).filename().string() << " line " << row.line + 1 << " ("
        << TextTableFile::GetCell(row.cells, 1) << ", ";
    if (column >= TextTableFile::FIRST_LANGUAGE_COLUMN) {
        out << TextTableFile::Languages()[column - TextTableFile::FIRST_LANGUAGE_COLUMN];
    } else {
        out << "column " << column;
    }
    out << ")";
    return out.str();
}

// A cell the game can show: valid UTF-8 within the Basic Multilingual Plane (the labels count
// letters in UTF-16 units).
bool isShowableUtf8(const std::string& text) {
    const auto codePoints = engine::utf8ToUtf32(text);
    return codePoints && std::all_of(codePoints->begin(), codePoints->end(), [](char32_t c) { return c < 0x10000; });
}

TEST_F(TextTables, HeaderNamesTheSixteenLanguagesInTheirColumns) {
    for (const auto& table : s_tables) {
        ASSERT_FALSE(table->GetHeader().empty()) << table->GetPath() << " is missing or empty";
        for (size_t i = 0; i < TextTableFile::Languages().size(); ++i) {
            EXPECT_EQ(TextTableFile::GetCell(table->GetHeader(), TextTableFile::FIRST_LANGUAGE_COLUMN + i),
                      TextTableFile::Languages()[i])
                << table->GetPath();
        }
    }
}

// A stray comma outside quotes shifts every later language of its row into the wrong column.
TEST_F(TextTables, EveryRowHasAnIdAndExactlyTheLanguageColumns) {
    ForEachRow([](const TextTableFile& table, const TextTableFile::Row& row) {
        EXPECT_EQ(row.cells.size(), TextTableFile::COLUMN_COUNT) << where(table, row, 1);
        EXPECT_FALSE(TextTableFile::GetCell(row.cells, 1).empty()) << where(table, row, 1);
    });
}

// A second row of an id silently replaces the first one, in the same table or in a later one.
TEST_F(TextTables, NoIdIsDefinedTwice) {
    std::map<std::string, std::string> firstPlace;
    ForEachRow([&](const TextTableFile& table, const TextTableFile::Row& row) {
        const std::string& id = TextTableFile::GetCell(row.cells, 1);
        auto [it, inserted] = firstPlace.emplace(id, where(table, row, 1));
        EXPECT_TRUE(inserted) << where(table, row, 1) << " repeats " << it->second;
    });
}

TEST_F(TextTables, EveryListedIdHasATextInEveryLanguage) {
    const std::vector<std::string> ids = listedIds();
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) {
        for (size_t language = 0; language < TextTableFile::Languages().size(); ++language) {
            const std::string* text = Find(id, language);
            ASSERT_NE(text, nullptr) << "no row for " << id;
            EXPECT_FALSE(text->empty()) << id << " has no " << TextTableFile::Languages()[language] << " text";
        }
    }
}

// Any text id written out in a GetText call of the game must be one the tables are known to hold.
TEST(TextIdList, CoversEveryIdTheSourcesPassToGetText) {
    const std::vector<std::string> listed = listedIds();
    const std::set<std::string> known(listed.begin(), listed.end());
    const std::regex call(R"(GetText\s*\(\s*"([^"]*)\")");
    for (const char* folder : {"kzlib", "game"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceRoot() + "/" + folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
                continue;
            }
            std::ifstream in(entry.path());
            const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) {
                EXPECT_TRUE(known.count((*it)[1].str()))
                    << entry.path().string() << " looks up \"" << (*it)[1].str() << "\", which text_ids.txt lacks";
            }
        }
    }
}

TEST_F(TextTables, EveryCellFitsTheReaderAndTheFonts) {
    ForEachRow([](const TextTableFile& table, const TextTableFile::Row& row) {
        for (size_t column = 1; column < row.cells.size(); ++column) {
            const std::string& cell = row.cells[column];
            EXPECT_LE(cell.size(), 1023u) << where(table, row, column);
            EXPECT_TRUE(isShowableUtf8(cell)) << where(table, row, column);
        }
    });
}

// Icons, colour spans, hint and tip placeholders and the orientation sections of the English text
// must all be in every translation; their order follows the language's word order.
TEST_F(TextTables, EveryTranslationKeepsTheTagsOfItsEnglishText) {
    ForEachRow([](const TextTableFile& table, const TextTableFile::Row& row) {
        std::vector<std::string> english = markupTags(TextTableFile::GetCell(row.cells, 2));
        std::sort(english.begin(), english.end());
        for (size_t column = TextTableFile::FIRST_LANGUAGE_COLUMN; column < row.cells.size(); ++column) {
            std::vector<std::string> tags = markupTags(row.cells[column]);
            std::sort(tags.begin(), tags.end());
            EXPECT_EQ(tags, english) << where(table, row, column);
            EXPECT_EQ(colourSpanProblem(row.cells[column]), "") << where(table, row, column);
        }
    });
}

// The formatter fills the placeholders in the order they appear, so every language keeps the
// English order; the date format is the one exception, ordered by "day_mon_order".
TEST_F(TextTables, EveryTranslationKeepsThePrintfPlaceholdersInOrder) {
    ForEachRow([](const TextTableFile& table, const TextTableFile::Row& row) {
        const std::string& id = TextTableFile::GetCell(row.cells, 1);
        if (id == "day_mon" || id == "DAY_MON") {
            return;
        }
        const std::vector<std::string> english = printfPlaceholders(TextTableFile::GetCell(row.cells, 2));
        for (size_t column = TextTableFile::FIRST_LANGUAGE_COLUMN; column < row.cells.size(); ++column) {
            EXPECT_EQ(printfPlaceholders(row.cells[column]), english) << where(table, row, column);
        }
    });
}

// A percent sign before a letter is a conversion: only the two the formatter fills may appear.
TEST_F(TextTables, NoTextHoldsAnotherConversion) {
    const std::regex stray("%[A-Za-z]");
    ForEachRow([&](const TextTableFile& table, const TextTableFile::Row& row) {
        for (size_t column = TextTableFile::FIRST_LANGUAGE_COLUMN; column < row.cells.size(); ++column) {
            const std::string& text = row.cells[column];
            for (std::sregex_iterator it(text.begin(), text.end(), stray), end; it != end; ++it) {
                EXPECT_TRUE(it->str() == "%d" || it->str() == "%s") << where(table, row, column) << ": " << it->str();
            }
        }
    });
}

// The hint filler replaces these tags in the hint, suggestion and tutorial texts only; anywhere else
// (the how-to-play page, the tutorial's tap popups, menus) they would show as they are.
TEST_F(TextTables, HintTagsOnlyInTextsTheHintFillerFills) {
    const std::set<std::string> hintTags = {"<twolightblock>", "<thelightblock>", "<rowcol>", "<iconlightblock>",
                                            "<iconnolightblock>", "<iconindicator>", "<horiz>", "</horiz>",
                                            "<vert>", "</vert>", "<mobile>", "</mobile>", "<pc>", "</pc>"};
    // Tutorial texts that the how-to-play page or a tap popup also shows unfilled are left out.
    const std::set<std::string> filled = {"tuto4error", "tuto3.2", "tuto3.3", "welcome", "tuto1.3", "tuto1.4",
                                          "tuto2.2", "tuto2.3", "tuto4.2", "tutogood", "tutoallrules", "tutohint",
                                          "tutoshowerrors"};
    ForEachRow([&](const TextTableFile& table, const TextTableFile::Row& row) {
        const std::string& id = TextTableFile::GetCell(row.cells, 1);
        const bool isHint = id.rfind("hint_", 0) == 0 && id != "hint_row" && id != "hint_column";
        if (isHint || filled.count(id)) {
            return;
        }
        for (const std::string& tag : markupTags(TextTableFile::GetCell(row.cells, 2))) {
            EXPECT_FALSE(hintTags.count(tag)) << where(table, row, 2) << " holds " << tag;
        }
    });
}

TEST_F(TextTables, DateFormatsFollowTheDayMonthOrderOfEachLanguage) {
    for (size_t language = 0; language < TextTableFile::Languages().size(); ++language) {
        const std::string* order = Find("day_mon_order", language);
        ASSERT_NE(order, nullptr);
        const std::vector<std::string> expected =
            *order == "day_mon" ? std::vector<std::string>{"%d", "%s"} : std::vector<std::string>{"%s", "%d"};
        for (const char* id : {"day_mon", "DAY_MON"}) {
            const std::string* format = Find(id, language);
            ASSERT_NE(format, nullptr) << id;
            EXPECT_EQ(printfPlaceholders(*format), expected) << id << " in " << TextTableFile::Languages()[language];
        }
    }
}

}  // namespace
