/*
 * Checks how a grid travels to JSON and back: width and height with one flat data array, written
 * row by row. Reading settles the size first and then fills the cells, so short, excess or odd
 * data still gives a grid of a definite shape. Cells convert through the kzSerializer
 * specialisations below, which must be declared before a grid of char first uses them, or through
 * overrides in a derived grid.
 */
#include <gtest/gtest.h>

#include <string>

#include "kzlib/save/kzSerializable2DArray.h"
#include "kzlib/save/kzSerializer.h"
#include "tests/support/LogCapture.h"

// A cell type of the game's own is written as its character code, as the level grids do.
template <>
Json::Value kzSerializer::BasicTypeSerialize<char>(const char& cell) {
    return Json::Value(static_cast<int>(cell));
}
template <>
char kzSerializer::BasicTypeUnserialize<char>(const Json::Value& value) {
    // Anything but an integer from 0 to 127 becomes '.', and the range is tested before the cast.
    // So 88 reads as 'X', while the string "X" reads as '.'.
    return value.isInt() && value.asInt() >= 0 && value.asInt() < 128 ? static_cast<char>(value.asInt()) : '.';
}

namespace {

using Grid = kzSerializable2DArray<int>;

std::string cells(const Grid& grid) {
    std::string text;
    for (int y = 0; y < grid.GetHeight(); ++y) {
        for (int x = 0; x < grid.GetWidth(); ++x) {
            text += std::to_string(grid.At(x, y)) + (x + 1 < grid.GetWidth() ? "," : ";");
        }
    }
    return text;
}

TEST(kzSerializable2DArray, WrittenRowByRow) {
    Grid grid;
    EXPECT_EQ(kzSerializer::Serialize(grid), "{\"data\":null,\"height\":0,\"width\":0}\n");
    grid.Init(3, 2, 0);
    grid.At(2, 0) = 5;
    // Column 0 of row 1 lands at index 1 * 3 + 0 = 3 of the data, which is where the 7 stands in
    // the text.
    grid.At(0, 1) = 7;
    EXPECT_EQ(kzSerializer::Serialize(grid), "{\"data\":[0,0,5,7,0,0],\"height\":2,\"width\":3}\n");

    Grid read;
    kzSerializer::Unserialize(kzSerializer::Serialize(grid), read);
    // The cast selects the comparison of the base class, which looks at the grid itself.
    EXPECT_TRUE(static_cast<const kz2DArray<int>&>(read) == grid);
}

TEST(kzSerializable2DArray, ReadingRebuildsTheGrid) {
    struct Case {
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"width":2,"height":2,"data":[1,2]})", "1,2;0,0;"},             // short data: zeros
        {R"({"width":2,"height":1,"data":[1,2,3,4]})", "1,2;"},             // extra data ignored
        {R"({"width":3,"data":[1,2,3,4,5,6]})", "1,2,3;4,5,6;"},            // missing height kept (2)
        {R"({"width":2,"height":2,"data":"1234"})", "0,0;0,0;"},            // data not an array
        {R"({"width":2,"height":2})", "0,0;0,0;"},
        {R"({"width":2,"height":1,"data":["x",{},2.7,true]})", "0,0;"},     // cells that do not convert
        {R"({"width":-1,"height":2,"data":[1]})", ""},                      // negative sizes: empty
        {R"({"width":2147483647,"height":2147483647,"data":[1]})", ""},     // huge sizes: empty
        {R"({"width":257,"height":1})", ""},
        {R"({"width":"3","height":2.5,"data":[1,2,3,4,5,6]})", "1,2,3;4,5,6;"},  // mistyped: kept (3 x 2)
        {R"([1,2,3])", "0,0,0;0,0,0;"},
    };
    for (const Case& c : cases) {
        Grid grid;
        // No expected text contains a 9, so old cells never survive a read. The old size does: an
        // absent or mistyped width or height stays at 3 or 2.
        grid.Init(3, 2, 9);
        kzSerializer::Unserialize(c.json, grid);
        EXPECT_EQ(cells(grid), c.expected) << c.json;
    }
}

TEST(kzSerializable2DArray, BadSizesAreReported) {
    testsupport::LogCapture log;
    Grid grid;
    // The product, 10000000000, does not fit in 32 bits. The size is refused as a whole, and both
    // sides end at 0.
    kzSerializer::Unserialize(R"({"width":100000,"height":100000})", grid);
    EXPECT_TRUE(log.contains("Error: invalid grid size 100000 x 100000"));
    EXPECT_EQ(grid.GetWidth(), 0);
    EXPECT_EQ(grid.GetHeight(), 0);
}

TEST(kzSerializable2DArray, CellTypesOfTheirOwn) {
    kzSerializable2DArray<char> grid;
    grid.Init(2, 1, '*');
    EXPECT_EQ(kzSerializer::Serialize(grid), "{\"data\":[42,42],\"height\":1,\"width\":2}\n");
    kzSerializer::Unserialize(R"({"width":2,"height":1,"data":[88,"X"]})", grid);
    EXPECT_EQ(grid.At(0, 0), 'X');
    EXPECT_EQ(grid.At(1, 0), '.');
}

// A grid can also convert its cells through overridden field conversions.
class LetterGrid : public kzSerializable2DArray<char> {
public:
    // The overrides take precedence over the char specialisations above, so cells are written as
    // one-letter strings and not as codes.
    Json::Value SerializeField(const char& cell) const override { return Json::Value(std::string(1, cell)); }
    char UnserializeField(const Json::Value& value) const override {
        return value.isString() && value.asString().size() == 1 ? value.asString()[0] : '?';
    }
};

TEST(kzSerializable2DArray, CellConversionsCanBeOverridden) {
    LetterGrid grid;
    grid.Init(2, 1, '*');
    const std::string text = kzSerializer::Serialize(grid);
    EXPECT_EQ(text, "{\"data\":[\"*\",\"*\"],\"height\":1,\"width\":2}\n");
    LetterGrid read;
    // "ab" is too long and the third cell has no data at all. Both give '?', so absent cells go
    // through the override as well.
    kzSerializer::Unserialize(R"({"width":3,"height":1,"data":["X","ab"]})", read);
    EXPECT_EQ(read.At(0, 0), 'X');
    EXPECT_EQ(read.At(1, 0), '?');
    EXPECT_EQ(read.At(2, 0), '?');
}

}  // namespace
