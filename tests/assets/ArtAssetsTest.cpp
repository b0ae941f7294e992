// The generated art: every frame, animation and picture the game asks for, in the standard,
// high-definition and instant folders, with the sizes its layouts rely on.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>
#include <set>
#include <span>

#include "engine/resources/Image.h"

#include "tests/assets/SheetIndex.h"

namespace {

using testsupport::SheetFrame;
using testsupport::SheetIndex;

const std::string ROOT = KZ_ASSET_ROOT;
// Luminance levels (of 255) by which a drawn band stands out from what lies behind it.
constexpr double BAND_CONTRAST = 12;

std::optional<engine::Image> DecodePng(const std::string& path) {
    const std::optional<std::string> bytes = testsupport::readWholeFile(path);
    const auto* data = bytes ? reinterpret_cast<const std::uint8_t*>(bytes->data()) : nullptr;
    return bytes ? engine::Image::decode(std::span(data, bytes->size()), path) : std::nullopt;
}

double Luminance(const std::uint8_t* rgb) { return 0.3 * rgb[0] + 0.59 * rgb[1] + 0.11 * rgb[2]; }

// The pixels of an upright frame of a sheet, in its sheet's texture, which lies beside the
// sheet's property list under the same name.
struct FramePixels {
    static std::optional<FramePixels> Read(const SheetFrame& frame) {
        if (frame.rotated || frame.sheet.empty()) {
            return std::nullopt;
        }
        std::optional<engine::Image> texture = DecodePng(frame.sheet.substr(0, frame.sheet.rfind('.')) + ".png");
        if (!texture) {
            return std::nullopt;
        }
        return FramePixels{std::move(*texture), frame.frame.x, frame.frame.y, frame.frame.width, frame.frame.height};
    }
    const std::uint8_t* At(int x, int y) const {
        const size_t at = (static_cast<size_t>(top + y) * static_cast<size_t>(texture.width()) + static_cast<size_t>(left + x));
        return &texture.pixels()[at * 4];
    }

    engine::Image texture;
    int left, top, width, height;
};

// Frames the game names directly.
const char* const FRAMES[] = {
    // board
    "empty.png", "no_light.png", "no_block.png", "cell_bg.png", "cell_bg_top.png", "cell_bg_top_left.png",
    "triangle.png", "triangle_glow.png", "planet_halo.png", "level_number_bg.png",
    // end of level and tutorial
    "eol_bg.png", "eol_time.png", "cover.png", "box_bg.png", "box_header.png", "tuto_lightok.png",
    "tuto_lightnok.png", "tuto_block.png", "swipe.png", "pinch1.png", "pinch2.png",
    // popups and rows
    "popup_bg.png", "button_bg.png", "button_vol_left.png", "button_vol_right.png",
    // menus
    "levels_header.png", "levels_header_horiz.png", "levels_header_progress.png",
    "levels_header_progress_horiz.png", "home_title_bg.png", "home_subtitle.png", "navbar_bg.png",
    "planet_menu_0000.png", "planet_menu_0001.png", "planet_menu_0002.png", "planet_menu_0003.png",
    "planet_menu_0004.png", "planet_menu_0005.png", "planet_menu_0006.png", "planet_menu_0007.png",
    "pack_progress_inside.png", "pack_progress_outside.png", "pack_size_separator.png", "level_bg_notdone.png",
    "level_bg_done.png", "level_icon_wip.png", "pack_section_bar_half.png", "diff_easy.png", "diff_medium.png",
    "diff_hard.png", "star01.png", "name_lu.png", "name_march_off.png", "name_march_0.png", "name_march_1.png",
    "name_march_2.png", "name_march_3.png", "name_march_4.png", "button_play.png",
};

// Icon buttons: the stem with ".png" and with "_down.png".
const char* const BUTTONS[] = {
    "popup_button_green", "popup_button_red", "button_light", "button_block", "button_no_light", "button_no_block",
    "button_empty", "button_remove", "button_menu", "button_undo", "button_showerrors", "button_hint", "button_play",
    "button_restart", "button_lvlsave", "button_lvlload", "button_howtoplay", "button_settings", "button_share",
    "button_back", "button_ach_gp", "button_leaderboards", "levels_completed_icon", "navbar_home",
    "navbar_classic", "navbar_daily", "navbar_settings", "button_sound", "button_soundoff", "button_music",
    "button_musicoff", "button_graphics", "button_contrast", "button_cs_gpg", "button_stats", "button_language",
    "button_metric", "button_rate", "button_legal", "button_mail", "button_facebook", "button_twitter",
    "button_instagram", "button_discord", "button_web",
};

// The pictures of the classic packs, named after the packs' name keys.
const char* const PACK_PICTURES[] = {"planet1",       "planet2",       "planet3",        "planet4",      "planet5",
                                     "planet6",       "planet7",       "planet8",        "themoon",      "moon_io",
                                     "moon_europa",   "moon_ganymede", "moon_callisto",  "moon_titan",   "moon_enceladus",
                                     "moon_triton",   "moon_phobos",   "moon_deimos"};

struct Animation {
    const char* name;
    bool pingPong;
    bool instant;  // the instant app loads it too
};
const Animation ANIMATIONS[] = {
    {"sun", false, true},           {"ray", false, true},          {"asteroid", false, true},
    {"asteroides_up", false, true}, {"asteroides_down", false, true}, {"asteroides_left", false, true},
    {"asteroides_right", false, true}, {"planet", false, true},    {"rc_glow", true, true},
    {"cell_red_error", true, true}, {"cell_green_helper", false, true}, {"cell_blue_act", true, true},
    {"etoile_filante", false, true}, {"satellite", false, false},  {"rocket", false, false},
    {"nova", false, true},          {"nova_part", false, true},    {"aste_explo", false, true},
};

// Pictures next to the sheets.
const char* const IMAGES[] = {"tundrel.png", "bg.png", "title_en.png", "blank.png"};

std::string animationFrame(const std::string& name, int n, int digits) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%s/%s_%0*d.png", name.c_str(), name.c_str(), digits, n);
    return buffer;
}

// The frames of an animation, found as the game's content loader looks for them: frame 0 in four
// digits or else three, then every frame, every second or every fourth one.
std::vector<std::string> animationFrames(const SheetIndex& index, const std::string& name) {
    int digits = 4;
    if (!index.find(animationFrame(name, 0, 4))) {
        digits = 3;
        if (!index.find(animationFrame(name, 0, 3))) return {};
    }
    int step = 1;
    if (!index.find(animationFrame(name, 1, digits))) {
        step = index.find(animationFrame(name, 2, digits)) ? 2 : 4;
    }
    std::vector<std::string> frames;
    for (int n = 0; index.find(animationFrame(name, n, digits)); n += step) {
        frames.push_back(animationFrame(name, n, digits));
    }
    return frames;
}

std::vector<std::string> namedFrames() {
    std::vector<std::string> names(std::begin(FRAMES), std::end(FRAMES));
    for (const char* stem : BUTTONS) {
        names.push_back(std::string(stem) + ".png");
        names.push_back(std::string(stem) + "_down.png");
    }
    for (const char* picture : PACK_PICTURES) {
        names.push_back(std::string(picture) + ".png");
    }
    return names;
}

class ArtAssetsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        ASSERT_TRUE(s_sd.addSheets(ROOT + "/sd", "1", error) && s_sd.addSheets(ROOT + "/sd", "2", error)) << error;
        ASSERT_TRUE(s_hd.addSheets(ROOT + "/hd", "1", error) && s_hd.addSheets(ROOT + "/hd", "2", error)) << error;
        ASSERT_TRUE(s_instant.addSheets(ROOT + "/sd_instant", "instant", error)) << error;
    }

    static const SheetFrame& frame(const std::string& name) {
        static const SheetFrame none;
        const SheetFrame* f = s_sd.find(name);
        EXPECT_TRUE(f) << name;
        return f ? *f : none;
    }

    static SheetIndex s_sd, s_hd, s_instant;
};

SheetIndex ArtAssetsTest::s_sd, ArtAssetsTest::s_hd, ArtAssetsTest::s_instant;

TEST_F(ArtAssetsTest, EveryNamedFrameIsInTheStandardAndInstantSheets) {
    for (const std::string& name : namedFrames()) {
        EXPECT_TRUE(s_sd.find(name)) << name;
        EXPECT_TRUE(s_instant.find(name)) << name;
    }
}

TEST_F(ArtAssetsTest, AnimationsAreInTheStandardAndInstantSheets) {
    for (const Animation& a : ANIMATIONS) {
        const std::vector<std::string> frames = animationFrames(s_sd, a.name);
        EXPECT_GE(frames.size(), a.pingPong ? 3u : 2u) << a.name;
        EXPECT_EQ(animationFrames(s_instant, a.name).size(), a.instant ? frames.size() : 0u) << a.name;
    }
}

TEST_F(ArtAssetsTest, FramesHaveTheSizesTheLayoutsExpect) {
    const SheetFrame& cell = frame("empty.png");
    ASSERT_GT(cell.sourceWidth, 0);
    auto size = [](const SheetFrame& f) { return std::make_pair(f.sourceWidth, f.sourceHeight); };
    // Cell pieces, items and marks share the cell's square.
    for (const char* name : {"cell_bg.png", "cell_bg_top.png", "cell_bg_top_left.png", "no_light.png", "no_block.png",
                             "planet/planet_0000.png", "sun/sun_0000.png", "asteroid/asteroid_0000.png",
                             "triangle.png", "triangle_glow.png", "planet_halo.png", "asteroides_up/asteroides_up_0000.png"}) {
        EXPECT_EQ(size(frame(name)), size(cell)) << name;
    }
    EXPECT_EQ(cell.sourceWidth, cell.sourceHeight);
    // One ray frame is four cells long.
    EXPECT_EQ(frame("ray/ray_0000.png").sourceWidth, 4 * cell.sourceWidth);
    // The row glow is cut in thirds with 2 pixels inside each; it needs room for that.
    EXPECT_GE(frame("rc_glow/rc_glow_0000.png").sourceWidth, 36);
    EXPECT_GE(frame("rc_glow/rc_glow_0000.png").sourceHeight, 36);
    EXPECT_GT(frame("nova/nova_0000.png").sourceWidth, 0);
    // Nine-slice boxes are cut by fractions of a square; popup buttons on a 51 x 66 grid.
    for (const char* name : {"popup_bg.png", "box_bg.png", "level_bg_done.png", "level_bg_notdone.png"}) {
        EXPECT_EQ(frame(name).sourceWidth, frame(name).sourceHeight) << name;
    }
    for (const char* name : {"popup_button_green.png", "popup_button_green_down.png", "popup_button_red.png",
                             "popup_button_red_down.png"}) {
        EXPECT_EQ(frame(name).sourceWidth * 66, frame(name).sourceHeight * 51) << name;
    }
    EXPECT_EQ(size(frame("level_bg_done.png")), size(frame("level_bg_notdone.png")));
    // Things laid over one another have one size.
    EXPECT_EQ(size(frame("levels_header_progress.png")), size(frame("levels_header.png")));
    EXPECT_EQ(size(frame("levels_header_progress_horiz.png")), size(frame("levels_header_horiz.png")));
    EXPECT_EQ(size(frame("pack_progress_inside.png")), size(frame("pack_progress_outside.png")));
    EXPECT_EQ(size(frame("tuto_block.png")), size(frame("tuto_lightnok.png")));
    EXPECT_EQ(size(frame("name_march_off.png")), size(frame("name_lu.png")));
    // A cover is a fifth of a pack picture wide and a tenth high.
    const SheetFrame& cover = frame("cover.png");
    for (const char* picture : PACK_PICTURES) {
        const SheetFrame& p = frame(std::string(picture) + ".png");
        EXPECT_EQ(p.sourceWidth, 5 * cover.sourceWidth) << picture;
        EXPECT_EQ(p.sourceHeight, 10 * cover.sourceHeight) << picture;
    }
}

TEST_F(ArtAssetsTest, FramesReadOutsideTheirPictureAreStoredWhole) {
    // Nine-slices, bands cut in texture rows and textures shifted along the ray are read by their
    // rectangle alone: they must be neither trimmed nor turned.
    std::vector<std::string> whole = {"popup_bg.png", "box_bg.png", "box_header.png", "button_bg.png", "empty.png",
                                      "cell_bg.png", "cell_bg_top.png", "cell_bg_top_left.png", "navbar_bg.png",
                                      "popup_button_green.png", "popup_button_green_down.png",
                                      "popup_button_red.png", "popup_button_red_down.png", "cover.png"};
    for (const char* a : {"ray", "rc_glow"}) {
        for (const std::string& f : animationFrames(s_sd, a)) whole.push_back(f);
    }
    for (const std::string& name : whole) {
        const SheetFrame& f = frame(name);
        EXPECT_EQ(f.offsetX, 0) << name;
        EXPECT_EQ(f.offsetY, 0) << name;
        EXPECT_EQ(f.frame.width, f.sourceWidth) << name;
        EXPECT_EQ(f.frame.height, f.sourceHeight) << name;
    }
    for (const auto& [name, f] : s_sd.frames()) {
        EXPECT_FALSE(f.rotated) << name;
    }
}

TEST_F(ArtAssetsTest, TitleLampsCarryTheirPlaceInTheTitle) {
    // Each lamp is hit-tested by its own box, so it is stored as its own size at its place.
    const SheetFrame& title = frame("name_lu.png");
    double previousX = -1e9;
    for (int i = 0; i < 5; ++i) {
        const SheetFrame& lamp = frame("name_march_" + std::to_string(i) + ".png");
        EXPECT_LT(lamp.sourceWidth, title.sourceWidth / 4) << i;
        EXPECT_GT(lamp.offsetX, previousX) << i;
        EXPECT_LT(std::abs(lamp.offsetX) + lamp.sourceWidth / 2.0, title.sourceWidth / 2.0) << i;
        previousX = lamp.offsetX;
    }
}

TEST_F(ArtAssetsTest, HighDefinitionFramesAreTwiceTheSize) {
    EXPECT_EQ(s_hd.frames().size(), s_sd.frames().size());
    for (const auto& [name, sd] : s_sd.frames()) {
        const SheetFrame* hd = s_hd.find(name);
        ASSERT_TRUE(hd) << name;
        // A frame cut to its own visible part (a title lamp) may differ by its antialiased edge.
        const bool ownPart = (sd.offsetX != 0 || sd.offsetY != 0) && sd.frame.width == sd.sourceWidth;
        const int slack = ownPart ? 2 : 0;
        EXPECT_LE(std::abs(hd->sourceWidth - 2 * sd.sourceWidth), slack) << name;
        EXPECT_LE(std::abs(hd->sourceHeight - 2 * sd.sourceHeight), slack) << name;
    }
}

TEST_F(ArtAssetsTest, BothFoldersNumberTheirSheetsAlike) {
    // The game looks each numbered sheet up in the high-definition folder first and falls back to
    // the standard one: a sheet of one folder must hold what the same sheet of the other holds.
    ASSERT_EQ(s_hd.sheets().size(), s_sd.sheets().size());
    for (size_t i = 0; i < s_sd.sheets().size(); ++i) {
        EXPECT_EQ(s_hd.sheets()[i].texture, s_sd.sheets()[i].texture);
        EXPECT_EQ(s_hd.sheets()[i].frameNames, s_sd.sheets()[i].frameNames) << s_sd.sheets()[i].texture;
    }
}

TEST_F(ArtAssetsTest, SheetsMatchTheirTexturesAndHoldTheirFrames) {
    for (const SheetIndex* index : {&s_sd, &s_hd, &s_instant}) {
        ASSERT_FALSE(index->sheets().empty());
        for (const testsupport::SheetFile& sheet : index->sheets()) {
            const std::string png = sheet.plist.substr(0, sheet.plist.size() - 6) + ".png";
            EXPECT_EQ(sheet.texture, png.substr(png.rfind('/') + 1));
            const auto textureSize = testsupport::pngSize(png);
            ASSERT_TRUE(textureSize) << png;
            EXPECT_EQ(*textureSize, std::make_pair(sheet.width, sheet.height)) << png;
            for (const std::string& name : sheet.frameNames) {
                const SheetFrame& f = *index->find(name);
                // The ray is read up to a frame's width past its right edge.
                const int reach = name.rfind("ray/", 0) == 0 ? 2 * f.frame.width : f.frame.width;
                EXPECT_GE(f.frame.x, 0) << name;
                EXPECT_GE(f.frame.y, 0) << name;
                EXPECT_LE(f.frame.x + reach, sheet.width) << name;
                EXPECT_LE(f.frame.y + f.frame.height, sheet.height) << name;
            }
        }
    }
}

TEST_F(ArtAssetsTest, PicturesNextToTheSheetsExistAndTheBackgroundIsSquare) {
    for (const char* folder : {"/sd/", "/hd/"}) {
        for (const char* image : IMAGES) {
            EXPECT_TRUE(testsupport::pngSize(ROOT + folder + image)) << folder << image;
        }
        const auto bg = testsupport::pngSize(ROOT + folder + "bg.png");
        ASSERT_TRUE(bg);
        EXPECT_EQ(bg->first, bg->second);
    }
    EXPECT_EQ(testsupport::pngSize(ROOT + "/hd/bg.png")->first, 2 * testsupport::pngSize(ROOT + "/sd/bg.png")->first);
}

// The end-of-level screen draws its banner at 60 % over the sky: most of its rows must show as a
// band that stands out from the sky (which is dark), not only its rim line.
TEST_F(ArtAssetsTest, TheEndOfLevelBannerShowsAsABandOverTheSky) {
    const std::optional<engine::Image> sky = DecodePng(ROOT + "/sd/bg.png");
    ASSERT_TRUE(sky);
    double skyLuminance = 0;
    for (size_t i = 0; i < sky->pixels().size(); i += 4) {
        skyLuminance += Luminance(&sky->pixels()[i]);
    }
    skyLuminance /= static_cast<double>(sky->pixels().size() / 4);
    const std::optional<FramePixels> banner = FramePixels::Read(frame("eol_bg.png"));
    ASSERT_TRUE(banner);
    constexpr double SHOWN_OPACITY = 154.0 / 255;
    int bandRows = 0;
    for (int y = 0; y < banner->height; ++y) {
        double drawn = 0;
        for (int x = 0; x < banner->width; ++x) {
            const std::uint8_t* px = banner->At(x, y);
            const double alpha = SHOWN_OPACITY * px[3] / 255;
            drawn += alpha * Luminance(px) + (1 - alpha) * skyLuminance;
        }
        bandRows += drawn / banner->width > skyLuminance + BAND_CONTRAST;
    }
    EXPECT_GE(bandRows, banner->height / 2) << "rows lighter than the sky, of " << banner->height;
}

// The level screen's header shows the done share of its pack as its completion picture, tinted
// (93, 89, 76), over the header: a band that stands out from the header, not a thin strip.
TEST_F(ArtAssetsTest, TheLevelHeadersCompletionShowsAsABand) {
    const std::pair<const char*, const char*> pictures[] = {
        {"levels_header.png", "levels_header_progress.png"},
        {"levels_header_horiz.png", "levels_header_progress_horiz.png"},
    };
    for (const auto& [name, completion] : pictures) {
        const std::optional<FramePixels> header = FramePixels::Read(frame(name));
        const std::optional<FramePixels> done = FramePixels::Read(frame(completion));
        ASSERT_TRUE(header && done) << name;
        ASSERT_EQ(header->height, done->height) << name;
        const std::uint8_t tint[3] = {93, 89, 76};
        int bandRows = 0;
        for (int y = 0; y < header->height; ++y) {
            double difference = 0;
            for (int x = 0; x < std::min(header->width, done->width); ++x) {
                const double alpha = done->At(x, y)[3] / 255.0;
                difference += alpha * (Luminance(tint) * Luminance(done->At(x, y)) / 255 - Luminance(header->At(x, y)));
            }
            bandRows += difference / header->width > BAND_CONTRAST;
        }
        EXPECT_GE(bandRows, header->height * 3 / 10) << name << ": rows where the done share shows, of " << header->height;
    }
}

}  // namespace
