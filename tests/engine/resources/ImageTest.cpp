/*
 * Checks how picture bytes become an Image and then a Texture2D. Image::decode takes PNG data with
 * a name for the log and gives straight RGBA, refusing damaged input and sizes over a byte limit.
 * Images can also be built from raw pixels and saved by file extension. Texture2D keeps
 * premultiplied pixels and converts back on request. Small helpers assemble PNG chunks by hand, so
 * that a header can announce a size its data does not back.
 */
#include "engine/resources/Image.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <optional>
#include <string>
#include <thread>

#include "engine/platform/FileUtils.h"
#include "engine/resources/Texture2D.h"
#include "tests/support/JpegReader.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Image;

// An unreadable fixture becomes an empty vector, so a missing file shows up as a failed decode.
std::vector<std::uint8_t> fixture(const std::string& name) {
    return engine::FileUtils::getInstance().getDataFromFile(KZ_TEST_FIXTURES "/engine/" + name).value_or(engine::Bytes{});
}

TEST(ImageTest, DecodesPngToStraightRgba) {
    const auto image = Image::decode(fixture("sheet.png"), "sheet.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 64);
    EXPECT_EQ(image->height(), 32);
    ASSERT_EQ(image->pixels().size(), 64u * 32u * 4u);
    // The second pixel is white at alpha 128 with its colour still at 255; premultiplied it would
    // read 128.
    EXPECT_EQ(std::vector<std::uint8_t>(image->pixels().begin(), image->pixels().begin() + 8),
              (std::vector<std::uint8_t>{255, 0, 0, 255, 255, 255, 255, 128}));
}

// PNG stores its integers with the most significant byte first: 100000 is 0x000186A0 and goes out
// as 00 01 86 A0.
void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.insert(out.end(), {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                           static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)});
}

// A chunk is length, type, data and checksum. The length counts the data alone, while the CRC
// covers type and data, hence the joined copy. type must have at least four characters.
void appendChunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data) {
    appendBigEndian(png, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    appendBigEndian(png, static_cast<std::uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

// A well-formed PNG header of an 8-bit RGBA image of the given size, with a tiny first data
// chunk: a few hundred bytes that ask for width x height x 4 bytes.
std::vector<std::uint8_t> pngAnnouncing(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    appendBigEndian(header, width);
    appendBigEndian(header, height);
    // Two four-byte sizes and these five bytes make the 13 that an IHDR chunk holds.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", {0x78, 0x9C, 0x63, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01});
    appendChunk(png, "IEND", {});
    return png;
}

TEST(ImageTest, RefusesFilesThatAreNotWholeImages) {
    // A PNG signature and header announcing 100000 x 1 pixels, and nothing else.
    std::vector<std::uint8_t> huge = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                      0, 1, 0x86, 0xA0, 0, 0, 0, 1, 8, 6, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<std::uint8_t> sheet = fixture("sheet.png");
    // 23 bytes of baseline JPEG that write past a Huffman table in a JPEG decoder.
    const std::vector<std::uint8_t> jpeg = {0xff, 0xd8, 0xff, 0xc4, 0x08, 0x13, 0x13, 0x00, 0x00, 0x00, 0x00, 0x00,
                                            0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* logged;
    };
    // Input without the PNG signature is refused as such, a JPEG or GIF included. The too wide
    // picture would need just 100000 * 1 * 4 = 400000 bytes, so its side is what rules it out, not
    // the byte limit.
    const Case cases[] = {
        {"truncated", fixture("truncated.png"), "cannot decode"},
        {"cut after the header", std::vector<std::uint8_t>(sheet.begin(), sheet.begin() + 60), "cannot"},
        {"empty", {}, "not a PNG image"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a PNG image"},
        {"jpeg signature only", {0xFF, 0xD8, 0xFF, 0xE0}, "not a PNG image"},
        {"a JPEG that breaks decoders", jpeg, "not a PNG image"},
        {"GIF", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0}, "not a PNG image"},
        {"huge", huge, "cannot read the header"},
        {"too wide", pngAnnouncing(100000, 1), "unsupported dimensions"},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        EXPECT_FALSE(Image::decode(c.bytes, "art/x.png")) << c.what;
        EXPECT_TRUE(log.contains(c.logged)) << c.what << ": " << testing::PrintToString(log.lines());
        EXPECT_TRUE(log.contains("art/x.png")) << c.what << ": the file is named";
    }
    // 2 * 2 * 4 = 16 bytes are needed, and 15 are one short.
    EXPECT_FALSE(Image::fromRgba(2, 2, std::vector<std::uint8_t>(15)));
    EXPECT_FALSE(Image::fromRgba(0, 0, {}));
}

// The decoded size is known from the header: an image larger than the largest texture could
// never be drawn, so it is refused before a byte of it is decoded.
TEST(ImageTest, RefusesADecodeBombFromItsHeader) {
    const std::vector<std::uint8_t> bomb = pngAnnouncing(16384, 16384);
    // 8 bytes of signature and chunks of 25, 21 and 12 bytes make 66.
    ASSERT_LT(bomb.size(), 100u);
    testsupport::LogCapture log;
    EXPECT_FALSE(Image::decode(bomb, "bomb.png"));
    EXPECT_TRUE(log.contains("bomb.png is 16384x16384, 1073741824 bytes decoded, more than the largest texture holds"))
        << testing::PrintToString(log.lines());

    const std::vector<std::uint8_t> sheet = fixture("sheet.png");  // 64 x 32
    // The limit is inclusive: the sheet decodes to 8192 bytes, so 8192 passes and 8191 does not.
    EXPECT_TRUE(Image::decode(sheet, "sheet.png", 64 * 32 * 4));
    EXPECT_FALSE(Image::decode(sheet, "sheet.png", 64 * 32 * 4 - 1));
    EXPECT_FALSE(Image::decode(pngAnnouncing(4097, 4096), "x.png"));  // the default: a 4096-pixel square
}

TEST(ImageTest, SavesPngAndJpegByExtension) {
    testsupport::TempFolder folder;
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 8 * 4; ++i) {
        // Alpha runs from 255 down to 224, so the PNG round trip also shows that straight colour
        // values survive partial transparency.
        pixels.insert(pixels.end(), {static_cast<std::uint8_t>(i * 8), 100, 200, static_cast<std::uint8_t>(255 - i)});
    }
    const auto image = Image::fromRgba(8, 4, pixels);
    ASSERT_TRUE(image);

    ASSERT_TRUE(image->saveToFile(folder.path() + "shot.png"));
    const auto png = Image::decode(*engine::FileUtils::getInstance().getDataFromFile(folder.path() + "shot.png"), "png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->pixels(), pixels);

    // The upper-case extension shows that its case is ignored. JPEG is lossy, so width and alpha
    // are compared rather than all the pixels, and a test helper reads it back because
    // Image::decode takes no JPEG.
    ASSERT_TRUE(image->saveToFile(folder.path() + "shot.JPG"));
    const auto jpeg = testsupport::decodeOwnJpeg(*engine::FileUtils::getInstance().getDataFromFile(folder.path() + "shot.JPG"));
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width(), 8);
    EXPECT_EQ(jpeg->pixels()[3], 255) << "JPEG has no alpha";

    testsupport::LogCapture log;
    // An unknown extension and a folder that does not exist both fail; saving creates no folders.
    EXPECT_FALSE(image->saveToFile(folder.path() + "shot.bmp"));
    EXPECT_FALSE(image->saveToFile(folder.path() + "missing/shot.png"));
}

TEST(Texture2DTest, AFileReadOnAnyThreadGivesThePixelsOfItsDecodedImage) {
    const std::string path = KZ_TEST_FIXTURES "/engine/sheet.png";
    const auto image = Image::decode(*engine::FileUtils::getInstance().getDataFromFile(path), "sheet.png");
    ASSERT_TRUE(image);
    std::optional<engine::Texture2D::FilePixels> read;
    // join comes before the first look at read, so the two threads never touch it at once.
    std::thread([&read, &path] { read = engine::Texture2D::readFile("sheet.png", path, Image::kDefaultMaxBytes); })
        .join();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, image->width());
    EXPECT_EQ(read->height, image->height());
    EXPECT_EQ(read->pixels, engine::Texture2D::create(*image)->getPixels());

    testsupport::LogCapture log;
    EXPECT_FALSE(engine::Texture2D::readFile("sheet.png", path, 100));
    EXPECT_FALSE(engine::Texture2D::readFile("gone.png", "", Image::kDefaultMaxBytes));
    // The message carries the name passed first, not the path.
    EXPECT_TRUE(log.contains("file not found: gone.png"));
}

TEST(Texture2DTest, KeepsPremultipliedPixelsAndGivesStraightOnesBack) {
    const auto image = Image::fromRgba(2, 1, {200, 100, 50, 128, 10, 20, 30, 0});
    engine::Texture2D* texture = engine::Texture2D::create(*image);
    EXPECT_EQ(texture->getPixelsWide(), 2);
    EXPECT_EQ(texture->getContentSize(), engine::Size(2, 1));
    // 200 * 128 / 255 = 100.4 gives 100. Going back, 100 * 255 / 128 = 199.2 gives 199, so a round
    // trip can lose a step; at alpha 0 the colour is lost altogether.
    EXPECT_EQ(texture->getPixels(), (std::vector<std::uint8_t>{100, 50, 25, 128, 0, 0, 0, 0}));
    EXPECT_EQ(texture->toImage().pixels(), (std::vector<std::uint8_t>{199, 100, 50, 128, 0, 0, 0, 0}));

    const unsigned revision = texture->getRevision();
    // A 2 x 1 texture takes 8 bytes, so three are refused. An accepted update changes the
    // revision.
    EXPECT_FALSE(texture->updatePixels({1, 2, 3}));
    EXPECT_TRUE(texture->updatePixels({1, 1, 1, 1, 2, 2, 2, 2}));
    EXPECT_NE(texture->getRevision(), revision);

    testsupport::LogCapture log;
    EXPECT_EQ(engine::Texture2D::createEmpty(0, 4), nullptr);
    // 4 * 2 * 4 = 32 bytes, all transparent black.
    EXPECT_EQ(engine::Texture2D::createEmpty(4, 2)->getPixels(), std::vector<std::uint8_t>(32, 0));
}

}  // namespace
