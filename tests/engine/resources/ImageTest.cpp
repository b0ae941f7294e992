#include "engine/resources/Image.h"

#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/resources/Texture2D.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Image;

std::vector<std::uint8_t> fixture(const std::string& name) {
    return engine::FileUtils::getInstance().getDataFromFile(KZ_TEST_FIXTURES "/engine/" + name).value_or(engine::Bytes{});
}

TEST(ImageTest, DecodesPngToStraightRgba) {
    const auto image = Image::decode(fixture("sheet.png"), "sheet.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 64);
    EXPECT_EQ(image->height(), 32);
    ASSERT_EQ(image->pixels().size(), 64u * 32u * 4u);
    EXPECT_EQ(std::vector<std::uint8_t>(image->pixels().begin(), image->pixels().begin() + 8),
              (std::vector<std::uint8_t>{255, 0, 0, 255, 255, 255, 255, 128}));
}

TEST(ImageTest, RefusesFilesThatAreNotWholeImages) {
    // A PNG signature and header announcing 100000 x 1 pixels, and nothing else.
    std::vector<std::uint8_t> huge = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                      0, 1, 0x86, 0xA0, 0, 0, 0, 1, 8, 6, 0, 0, 0, 0, 0, 0, 0};
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* logged;
    };
    const Case cases[] = {
        {"truncated", fixture("truncated.png"), "cannot decode"},
        {"empty", {}, "not a PNG or JPEG"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a PNG or JPEG"},
        {"jpeg signature only", {0xFF, 0xD8, 0xFF, 0xE0}, "cannot read the header"},
        {"huge", huge, "unsupported dimensions"},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        EXPECT_FALSE(Image::decode(c.bytes, "x.png")) << c.what;
        EXPECT_TRUE(log.contains(c.logged)) << c.what << ": " << testing::PrintToString(log.lines());
    }
    EXPECT_FALSE(Image::fromRgba(2, 2, std::vector<std::uint8_t>(15)));
    EXPECT_FALSE(Image::fromRgba(0, 0, {}));
}

TEST(ImageTest, SavesPngAndJpegByExtension) {
    testsupport::TempFolder folder;
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 8 * 4; ++i) {
        pixels.insert(pixels.end(), {static_cast<std::uint8_t>(i * 8), 100, 200, static_cast<std::uint8_t>(255 - i)});
    }
    const auto image = Image::fromRgba(8, 4, pixels);
    ASSERT_TRUE(image);

    ASSERT_TRUE(image->saveToFile(folder.path() + "shot.png"));
    const auto png = Image::decode(*engine::FileUtils::getInstance().getDataFromFile(folder.path() + "shot.png"), "png");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->pixels(), pixels);

    ASSERT_TRUE(image->saveToFile(folder.path() + "shot.JPG"));
    const auto jpeg = Image::decode(*engine::FileUtils::getInstance().getDataFromFile(folder.path() + "shot.JPG"), "jpg");
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width(), 8);
    EXPECT_EQ(jpeg->pixels()[3], 255) << "JPEG has no alpha";

    testsupport::LogCapture log;
    EXPECT_FALSE(image->saveToFile(folder.path() + "shot.bmp"));
    EXPECT_FALSE(image->saveToFile(folder.path() + "missing/shot.png"));
}

TEST(Texture2DTest, KeepsPremultipliedPixelsAndGivesStraightOnesBack) {
    const auto image = Image::fromRgba(2, 1, {200, 100, 50, 128, 10, 20, 30, 0});
    engine::Texture2D* texture = engine::Texture2D::create(*image);
    EXPECT_EQ(texture->getPixelsWide(), 2);
    EXPECT_EQ(texture->getContentSize(), engine::Size(2, 1));
    EXPECT_EQ(texture->getPixels(), (std::vector<std::uint8_t>{100, 50, 25, 128, 0, 0, 0, 0}));
    EXPECT_EQ(texture->toImage().pixels(), (std::vector<std::uint8_t>{199, 100, 50, 128, 0, 0, 0, 0}));

    const unsigned revision = texture->getRevision();
    EXPECT_FALSE(texture->updatePixels({1, 2, 3}));
    EXPECT_TRUE(texture->updatePixels({1, 1, 1, 1, 2, 2, 2, 2}));
    EXPECT_NE(texture->getRevision(), revision);

    testsupport::LogCapture log;
    EXPECT_EQ(engine::Texture2D::createEmpty(0, 4), nullptr);
    EXPECT_EQ(engine::Texture2D::createEmpty(4, 2)->getPixels(), std::vector<std::uint8_t>(32, 0));
}

}  // namespace
