/*
 * Checks how file contents are scrambled, inflated, saved and loaded. Expected stored bytes are
 * built with the scramble routine itself and a deflate helper, after one test has pinned the
 * scramble to fixed values. File tests work in a temporary folder and compare both what is on disk
 * and what comes back. Search paths and the fault hook belong to the shared file utilities, so the
 * tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "kzlib/core/kzGenerics.h"
#include "tests/support/Deflate.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WritableFolder.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }
std::string textOf(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Works on its own copy, so the argument stays as it was. Since xor undoes itself, the same call
// also unscrambles.
Bytes scrambled(Bytes bytes) {
    kzGenerics::ScrambleKZ(bytes.data(), bytes.size());
    return bytes;
}

// The scramble with its offset, pinned: byte i is xor-ed with (i + 0xA7) & 0xFF.
TEST(kzGenericsFiles, ScrambleMatchesTheFixedVector) {
    // Zero bytes turn into the mask itself, which makes it readable: 0x58 + 0xA7 is 0xFF, and 0x59
    // + 0xA7 is 0x100, cut to 0x00. Byte 256 starts the cycle again with 0xA7.
    Bytes bytes(260, 0);
    kzGenerics::ScrambleKZ(bytes.data(), bytes.size());
    EXPECT_EQ(bytes[0], 0xA7);
    EXPECT_EQ(bytes[1], 0xA8);
    EXPECT_EQ(bytes[0x58], 0xFF);
    EXPECT_EQ(bytes[0x59], 0x00);  // the mask wraps to zero here
    EXPECT_EQ(bytes[256], 0xA7);
    // First byte worked out: 's' is 0x73, and 0x73 xor 0xA7 is 0xD4.
    EXPECT_EQ(scrambled(bytesOf("save")), (Bytes{0xD4, 0xC9, 0xDF, 0xCF}));
    EXPECT_EQ(scrambled(scrambled(bytesOf("any bytes \x01\xff"))), bytesOf("any bytes \x01\xff"));
}

TEST(kzGenericsFiles, DecodeEachFormat) {
    const std::string text = "{\"levels\":[\"*X..\", \"0123\"]}\n";
    struct Case {
        const char* name;
        Bytes stored;
        kzFileFormat format;
    };
    // For zlib, 15 window bits ask for its own wrapper and 16 more ask for gzip's; the decoder
    // must accept both. The value 7 stands for a format the code has no case for.
    const Case cases[] = {
        {"raw", bytesOf(text), KZ_FILE_RAW},
        {"scrambled", scrambled(bytesOf(text)), KZ_FILE_SCRAMBLED},
        {"kzz with zlib wrapper", scrambled(testsupport::deflateText(text, 15)), KZ_FILE_KZZ},
        {"kzz with gzip wrapper", scrambled(testsupport::deflateText(text, 15 + 16)), KZ_FILE_KZZ},
        {"unknown formats read as scrambled", scrambled(bytesOf(text)), kzFileFormat(7)},
    };
    for (const Case& c : cases) {
        // Decoding happens in place, so each case needs a copy of its stored bytes.
        Bytes data = c.stored;
        EXPECT_TRUE(kzGenerics::DecodeKZ(data, c.format)) << c.name;
        EXPECT_EQ(textOf(data), text) << c.name;
    }
}

TEST(kzGenericsFiles, DamagedOrOversizedKzzIsRefused) {
    testsupport::LogCapture log;
    Bytes garbage = bytesOf("this was never deflated");
    EXPECT_FALSE(kzGenerics::DecodeKZ(garbage, KZ_FILE_KZZ));
    // A failed decode does not restore its input: the scramble has been undone but nothing was
    // inflated, so the same buffer can't simply be decoded again.
    EXPECT_EQ(garbage, scrambled(bytesOf("this was never deflated")));  // left unscrambled

    // Half a stream starts out valid but never reaches its end mark, and that counts as damage.
    Bytes truncated = scrambled(testsupport::deflateText(std::string(1000, 'x'), 15));
    truncated.resize(truncated.size() / 2);
    EXPECT_FALSE(kzGenerics::DecodeKZ(truncated, KZ_FILE_KZZ));

    // A sound stream that inflates to nothing is refused too, in line with empty files below.
    Bytes emptyContent = scrambled(testsupport::deflateText("", 15));
    EXPECT_FALSE(kzGenerics::DecodeKZ(emptyContent, KZ_FILE_KZZ));

    // A mebibyte of zeros packs into very little, so the stored size says nothing about the
    // result. The limit applies to the inflated size and is inclusive: 64 KiB refuses this
    // content, exactly 1 << 20 accepts it.
    Bytes bomb = scrambled(testsupport::deflateText(std::string(1 << 20, '\0'), 15));
    EXPECT_FALSE(kzGenerics::DecodeKZ(bomb, KZ_FILE_KZZ, 64 * 1024));
    Bytes fits = scrambled(testsupport::deflateText(std::string(1 << 20, '\0'), 15));
    EXPECT_TRUE(kzGenerics::DecodeKZ(fits, KZ_FILE_KZZ, 1 << 20));
}

TEST(kzGenericsFiles, SaveThenLoad) {
    testsupport::WritableFolder folder;
    const std::string path = folder.path() + "data.bin";
    // The length is given because the text begins with a zero byte, where a plain conversion would
    // stop. The 24 bytes include the literal's closing zero.
    const Bytes content = bytesOf(std::string("\x00\x01 bytes of any value \xff", 24));
    for (kzFileFormat format : {KZ_FILE_RAW, KZ_FILE_SCRAMBLED}) {
        ASSERT_TRUE(kzGenerics::SaveFile(path, content, format));
        const std::string onDisk = folder.read("data.bin");
        EXPECT_EQ(onDisk, textOf(format == KZ_FILE_RAW ? content : scrambled(content)));
        Bytes loaded;
        EXPECT_TRUE(kzGenerics::LoadFile(path, loaded, format));
        EXPECT_EQ(loaded, content);
        std::string loadedText;
        EXPECT_TRUE(kzGenerics::LoadFile(path, loadedText, format));
        EXPECT_EQ(loadedText, textOf(content));
    }
    ASSERT_TRUE(kzGenerics::SaveFile(path, std::string("same"), KZ_FILE_RAW));
    std::string asRaw, asScrambled;
    kzGenerics::LoadFile(path, asRaw, KZ_FILE_RAW);
    kzGenerics::LoadFile(path, asScrambled, KZ_FILE_SCRAMBLED);
    EXPECT_EQ(asRaw, "same");
    EXPECT_NE(asScrambled, asRaw);  // the format is what the caller says, never guessed
}

TEST(kzGenericsFiles, RelativePathsFollowTheSearchPaths) {
    testsupport::WritableFolder folder;
    auto& files = engine::FileUtils::getInstance();
    // The search paths are shared by the whole process, so they are saved here and restored at the
    // end.
    const auto previous = files.getSearchPaths();
    std::filesystem::create_directories(folder.path() + "hd/levels");
    std::filesystem::create_directories(folder.path() + "sd/levels");
    folder.write("sd/levels/a.txt", "sd");
    folder.write("hd/levels/a.txt", "hd");
    // Both folders hold the file; "hd/" is listed first and wins.
    files.setSearchPaths({folder.path() + "hd/", folder.path() + "sd/"});
    std::string text;
    EXPECT_TRUE(kzGenerics::LoadFile("levels/a.txt", text, KZ_FILE_RAW));
    EXPECT_EQ(text, "hd");
    files.setSearchPaths(previous);
}

// Both overloads are tried with marked outputs. An empty file counts as a failure in every format,
// raw included, so success means that there is content.
TEST(kzGenericsFiles, MissingEmptyAndUndecodableFilesLeaveTheOutputUnchanged) {
    testsupport::WritableFolder folder;
    folder.write("empty", "");
    folder.write("notkzz", "plain text");
    const struct {
        std::string name;
        kzFileFormat format;
    } cases[] = {
        {"missing", KZ_FILE_RAW}, {"empty", KZ_FILE_RAW}, {"empty", KZ_FILE_SCRAMBLED},
        {"empty", KZ_FILE_KZZ},   {"notkzz", KZ_FILE_KZZ},
    };
    for (const auto& c : cases) {
        std::string text = "unchanged";
        Bytes bytes{1, 2};
        EXPECT_FALSE(kzGenerics::LoadFile(folder.path() + c.name, text, c.format)) << c.name;
        EXPECT_FALSE(kzGenerics::LoadFile(folder.path() + c.name, bytes, c.format)) << c.name;
        EXPECT_EQ(text, "unchanged");
        EXPECT_EQ(bytes, (Bytes{1, 2}));
    }
}

TEST(kzGenericsFiles, KzzIsNeverWritten) {
    testsupport::WritableFolder folder;
    testsupport::LogCapture log;
    EXPECT_FALSE(kzGenerics::SaveFile(folder.path() + "x.kzz", std::string("abc"), KZ_FILE_KZZ));
    EXPECT_TRUE(log.contains(": KZZ Not supported for writing"));
    // The format is refused before a file is created, so no empty one is left behind.
    EXPECT_FALSE(folder.exists("x.kzz"));
}

TEST(kzGenericsFiles, AFailedWriteIsReported) {
    testsupport::WritableFolder folder;
    // Makes the file operations fail on demand. The hook is shared, and it must be gone before the
    // next check, whose failure has to come from the missing folder alone.
    engine::FileUtils::getInstance().setFaultHook([](engine::FileOperation, const std::string&) { return true; });
    EXPECT_FALSE(kzGenerics::SaveFile(folder.path() + "x", std::string("abc"), KZ_FILE_SCRAMBLED));
    engine::FileUtils::getInstance().setFaultHook(nullptr);
    EXPECT_FALSE(kzGenerics::SaveFile(folder.path() + "no/such/folder/x", std::string("abc"), KZ_FILE_RAW));
}

}  // namespace
