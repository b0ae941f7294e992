/*
 * Runs the packing tool on files in a temporary folder and checks its exit status, its messages
 * and the files it leaves. Packed files are read back by the tool and by the game's own loader, so
 * the two must agree on each format. Status 0 means success, 1 refused input and 2 a bad command
 * line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "kzlib/core/kzGenerics.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ToolRun.h"

namespace {

using testsupport::ToolRun;

ToolRun kzzpack(const std::string& arguments) { return testsupport::runTool(KZZPACK, arguments); }

class kzzpackTool : public ::testing::Test {
protected:
    testsupport::TempFolder temp;
    // Members are built in the order they are declared, so temp must stay above this line. File
    // names are appended to the folder without a separator.
    const std::string folder = temp.path();

    std::string write(const std::string& name, const std::string& bytes) { return temp.write(name, bytes); }
    std::string read(const std::string& name) { return temp.read(name); }
};

TEST_F(kzzpackTool, EachFormatRoundTripsAndReadsInTheGame) {
    std::string content = "{\"id\":\"A\",\"levels\":[\"*X..\"]}\n";
    // 300 steps cover all 256 byte values, zero among them, and then repeat 0 to 43, so the
    // content cannot pass if it is handled as zero-terminated text.
    for (int i = 0; i < 300; ++i) content += static_cast<char>(i);
    const std::string in = write("in.json", content);
    for (const char* format : {"0", "1", "2"}) {
        const std::string packed = folder + "out/packed." + format;  // the folder is made
        ASSERT_EQ(kzzpack(std::string("pack --format ") + format + " " + in + " " + packed).status, 0) << format;
        const std::string unpacked = folder + "unpacked";
        ASSERT_EQ(kzzpack(std::string("unpack --format ") + format + " " + packed + " " + unpacked).status, 0);
        EXPECT_EQ(read("unpacked"), content) << format;

        std::string loaded;
        // The digit of the command line is also the value of the game's format enum: '2' - '0'
        // gives 2.
        EXPECT_TRUE(kzGenerics::LoadFile(packed, loaded, static_cast<kzFileFormat>(format[0] - '0')));
        EXPECT_EQ(loaded, content) << format;
    }
    EXPECT_EQ(read("out/packed.0"), content);
    // Format 1 changes the bytes but not their number, whereas format 0 stores them as they are.
    EXPECT_NE(read("out/packed.1"), content);
    EXPECT_EQ(read("out/packed.1").size(), content.size());
}

TEST_F(kzzpackTool, ScrambledOutputMatchesTheFixedVector) {
    ASSERT_EQ(kzzpack("pack --format 1 " + write("in", "save") + " " + folder + "out").status, 0);
    // A round trip would still pass if packing and unpacking changed together. Fixed bytes catch a
    // change that would make existing files unreadable.
    EXPECT_EQ(read("out"), "\xD4\xC9\xDF\xCF");
    ASSERT_EQ(kzzpack("pack --format 2 " + write("in", "save") + " " + folder + "out").status, 0);
    std::string stream = read("out");
    // Scrambling the output again in place restores the compressed stream, which shows that format
    // 2 compresses first and scrambles after.
    kzGenerics::ScrambleKZ(reinterpret_cast<uint8_t*>(stream.data()), stream.size());
    EXPECT_EQ(stream.substr(0, 2), "\x78\xDA");  // a zlib stream at the best compression
}

TEST_F(kzzpackTool, RefusesDamagedInput) {
    ASSERT_EQ(kzzpack("pack --format 2 " + write("in", std::string(5000, 'a')) + " " + folder + "good").status, 0);
    const std::string good = read("good");
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string flipped = good;
    // XOR with a nonzero value is certain to change the byte.
    flipped[flipped.size() / 2] ^= 0x5A;
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() - 3)},
        {"flipped", flipped},
        {"not packed", std::string(5000, 'a')},
    };
    for (const Case& c : cases) {
        const ToolRun run = kzzpack("unpack --format 2 " + write("bad", c.bytes) + " " + folder + "out");
        EXPECT_EQ(run.status, 1) << c.name;
        EXPECT_NE(run.output.find("is damaged or not a format-2 file"), std::string::npos) << run.output;
        // No run in this test succeeds in writing "out", so the file could come only from a
        // refused input.
        EXPECT_FALSE(std::filesystem::exists(folder + "out")) << c.name;
    }
}

TEST_F(kzzpackTool, RefusesMissingAndEmptyInput) {
    ToolRun run = kzzpack("unpack --format 1 " + folder + "missing " + folder + "out");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("cannot read"), std::string::npos) << run.output;
    run = kzzpack("pack --format 0 " + write("empty", "") + " " + folder + "out");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("is empty"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(folder + "out"));
}

TEST_F(kzzpackTool, Usage) {
    const ToolRun help = kzzpack("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("kzzpack pack --format N IN OUT"), std::string::npos);
    // The files a and b are not created here. Status 2 instead of 1 shows that the command line is
    // judged before the input is read.
    for (const char* bad : {"", "pack", "pack --format 3 a b", "squash --format 1 a b", "pack -f 1 a b"}) {
        const ToolRun run = kzzpack(bad);
        EXPECT_EQ(run.status, 2) << bad;
        EXPECT_NE(run.output.find("usage:"), std::string::npos) << bad;
    }
}

}  // namespace
