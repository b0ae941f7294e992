// The desktop program over a copy of the asset tree with one part broken, as an edited or damaged
// install would have it. Art or texts the game cannot use make it refuse to start, with a clear
// line and a non-zero exit; anything else it bounds and goes on. Either way the run ends, never
// crashes, and says each cause once instead of flooding the log.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "kzlib/core/kzGenerics.h"
#include "tests/support/Deflate.h"
#include "tests/support/DesktopRun.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A log of a few lines: what the game says on any start plus the cause.
constexpr size_t MAX_LOG_LINES = 12;

// A file that cannot be opened reads as empty text, with no error raised here.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the (linked) file with a file of its own holding text.
void Write(const fs::path& path, const std::string& text) {
    // The link has to go first: opening it for writing would follow it and overwrite the built
    // asset that the other cases link to as well.
    fs::remove(path);
    std::ofstream(path, std::ios::binary) << text;
}

void Edit(const fs::path& path, const std::function<std::string(const std::string&)>& change) {
    Write(path, change(Read(path)));
}

// The pattern is an ECMAScript regex and every match is replaced. Text without a match comes back
// unchanged, so a pattern that no longer fits leaves the tree whole and the case fails on its
// missing log line.
std::string Replaced(const std::string& text, const std::string& pattern, const std::string& with) {
    return std::regex_replace(text, std::regex(pattern), with);
}

// A pack file's text, and a pack file of a text, packed as the game's are.
std::string UnpackedPacks(const fs::path& path) {
    // An EXPECT, since a function that returns a value cannot use ASSERT. After a failed load the
    // caller goes on with whatever text there is.
    std::string text;
    EXPECT_TRUE(kzGenerics::LoadFile(path.string(), text, KZ_FILE_KZZ)) << path;
    return text;
}

void WritePacks(const fs::path& path, const std::string& text) {
    // The order matters: the text is compressed first, then the compressed bytes are scrambled in
    // place.
    std::vector<uint8_t> packed = testsupport::deflateText(text, 15);
    kzGenerics::ScrambleKZ(packed.data(), packed.size());
    Write(path, std::string(packed.begin(), packed.end()));
}

// The daily file with its last source under another id.
void RenameLastDailySource(const fs::path& root, const std::string& id) {
    const fs::path path = root / "levels/daily.packs.kzz";
    std::string text = UnpackedPacks(path);
    const std::string key = "\"id\":\"";
    // The search takes in the d- prefix, so ids of another form that stand later are passed over.
    // The prefix is part of the id and is replaced with it, which is why the start lies after the
    // key alone.
    const size_t last = text.rfind(key + "d-");
    ASSERT_NE(last, std::string::npos);
    const size_t start = last + key.size();
    text.replace(start, text.find('"', start) - start, id);
    WritePacks(path, text);
}

// A picture of one white pixel.
std::string OnePixelPng() {
    static const unsigned char png[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00,
        0x00, 0x00, 0x0B, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0x0F, 0x04, 0x00, 0x09, 0xFB, 0x03,
        0xFD, 0xFB, 0x5E, 0x6B, 0x2B, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    // The length is given because the bytes hold zeros, and a string made from the pointer alone
    // would end at the first of them.
    return std::string(reinterpret_cast<const char*>(png), sizeof png);
}

// Every sheet of the folder the run uses, each edited alike.
void EditSheets(const fs::path& root, const std::string& extension,
                const std::function<void(const fs::path&)>& edit) {
    // Looks at the folder's direct entries and not below them, so the fonts in their subfolder are
    // left alone.
    for (const fs::directory_entry& entry : fs::directory_iterator(root / "sd")) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == extension && (name[0] == '1' || name[0] == '2')) {
            edit(entry.path());
        }
    }
}

// One way to break the tree and what must follow. breakIt gets the root of the linked tree,
// refused chooses between exit status 1 and 0 and between the two closing lines, and logged is a
// piece of text the output must contain.
struct BrokenTree {
    const char* name;
    std::function<void(const fs::path& root)> breakIt;
    bool refused;
    const char* logged;
};

// GoogleTest finds this by its name and prints a failing case by its label instead of as raw
// bytes.
void PrintTo(const BrokenTree& tree, std::ostream* out) { *out << tree.name; }

// Relative to the asset root. The game's own messages leave out the sd/ part, as the expected
// lines below show.
const char* const MAIN_FONT = "sd/fonts/eu.fnt";

const BrokenTree TREES[] = {
    {"FontMissing", [](const fs::path& root) { fs::remove(root / MAIN_FONT); }, true,
     "could not make the font fonts/eu.fnt: the game cannot start"},
    {"FontGarbage",
     [](const fs::path& root) {
         std::string noise(30000, '\0');
         // A linear congruential generator with a fixed seed gives the same noise on every run, so
         // a failure can be repeated. The top byte is taken because the low bits of such a
         // generator repeat after short cycles.
         uint32_t state = 12345;
         for (char& c : noise) {
             state = state * 1103515245u + 12345u;
             c = static_cast<char>(state >> 24);
         }
         Write(root / MAIN_FONT, noise);
     },
     true, "could not make the font fonts/eu.fnt: the game cannot start"},
    {"FontTruncated", [](const fs::path& root) { Edit(root / MAIN_FONT, [](const std::string& t) { return t.substr(0, 300); }); },
     true, "could not make the font fonts/eu.fnt: the game cannot start"},
    {"FontWithAbsurdMetrics",
     [](const fs::path& root) {
         Edit(root / MAIN_FONT, [](const std::string& t) { return Replaced(t, "size=[0-9]+", "size=-2000000000"); });
     },
     true, "could not make the font fonts/eu.fnt: the game cannot start"},
    {"FontWithoutPage",
     [](const fs::path& root) { Edit(root / MAIN_FONT, [](const std::string& t) { return Replaced(t, "page id=0[^\n]*\n", ""); }); },
     true, "could not make the font fonts/eu.fnt: the game cannot start"},
    {"FontGlyphsOutsideThePage",
     [](const fs::path& root) { Edit(root / MAIN_FONT, [](const std::string& t) { return Replaced(t, " x=", " x=9"); }); },
     true, "could not make the font fonts/eu.fnt: the game cannot start"},
    {"NoStandardDefinitionFolder", [](const fs::path& root) { fs::remove_all(root / "sd"); }, true,
     "There must be at least one file"},
    {"SheetFramesOutsideTheirPictures",
     [](const fs::path& root) {
         // Puts digits in front of a frame's x: a rectangle starting {{2,2} becomes {{90002,2},
         // far to the right of any sheet.
         EditSheets(root, ".plist", [](const fs::path& plist) {
             Edit(plist, [](const std::string& t) { return Replaced(t, "<string>\\{\\{", "<string>{{9000"); });
         });
     },
     true, "could not load sprite sheet 1_0.plist: the game cannot start"},
    {"SheetPicturesOfOnePixel",
     [](const fs::path& root) { EditSheets(root, ".png", [](const fs::path& png) { Write(png, OnePixelPng()); }); }, true,
     "could not load sprite sheet 1_0.plist: the game cannot start"},
    {"HugeVersionFile",
     [](const fs::path& root) {
         // Written first so that the link becomes a file of its own; resizing through the link
         // would grow the built asset. The size is then 100 * 2^20 = 104857600 bytes, nearly all
         // of it zeros.
         Write(root / "version", "1");
         fs::resize_file(root / "version", std::uintmax_t{100} << 20);
     },
     false, "could not load version"},
    {"TextOfAMegabyte",
     [](const fs::path& root) {
         Edit(root / "loc/loc.csv", [](const std::string& t) {
             std::string text = t;
             const std::string welcome = "Welcome to <hint>Lumarch</hint>!";
             // The new text is 2^20 = 1048576 letters, far over the 4096 bytes in the expected
             // line, with no comma, quote or line break to disturb the table. If the welcome text
             // were reworded, find would give npos and replace would throw.
             text.replace(text.find(welcome), welcome.size(), std::string(1 << 20, 'W'));
             return text;
         });
     },
     false, "loc/loc.csv: 1 texts longer than 4096 bytes cut, the first welcome"},
    {"ClassicPackOfAHundredThousandLevels",
     [](const fs::path& root) {
         const fs::path path = root / "levels/classic.packs.kzz";
         std::istringstream lines(UnpackedPacks(path));
         std::string text;
         for (std::string line; std::getline(lines, line);) {
             // The pack is edited within one line, so its id and its levels must stand on the same
             // line of the file.
             if (line.find("\"id\":\"B\"") != std::string::npos) {
                 // 10 is the length of "levels":[ with its quotes, so open is the first character
                 // inside the list.
                 const size_t open = line.find("\"levels\":[") + 10;
                 const size_t close = line.find(']', open);
                 // The first level, from its opening brace to the first closing one. This and the
                 // search for the closing bracket need levels without nested objects or arrays.
                 const std::string level = line.substr(open, line.find('}', open) + 1 - open);
                 std::string levels = level;
                 // Starts at 1 because the list already holds one copy, which makes 100000 in all.
                 for (int i = 1; i < 100000; ++i) {
                     levels += "," + level;
                 }
                 line.replace(open, close - open, levels);
             }
             text += line + "\n";
         }
         WritePacks(path, text);
     },
     false, "pack B: 100000 levels, more than the 1000 a pack may hold"},
    {"DailySourceOfTheLastDay", [](const fs::path& root) { RenameLastDailySource(root, "d-2147483647-02"); }, false,
     "d-2147483647-02 is not a daily pack id"},
    {"DailySourceOfAHugeIndex", [](const fs::path& root) { RenameLastDailySource(root, "d-000029-99999999"); }, false,
     "d-000029-99999999 is not a daily pack id"},
    {"TextTableOfIdsOnly",
     [](const fs::path& root) {
         Edit(root / "loc/loc.csv", [](const std::string& t) {
             std::istringstream lines(t);
             std::string ids;
             for (std::string line; std::getline(lines, line);) {
                 const size_t comma = line.find(',');
                 const size_t next = line.find(',', comma + 1);
                 // Keeps the second column: from a,b,c the commas are at 1 and 3, giving substr(2,
                 // 1), which is b. A line without commas is kept whole, as npos + 1 wraps round to
                 // 0.
                 ids += line.substr(comma + 1, next - comma - 1) + "\n";
             }
             return ids;
         });
     },
     true, "loc/loc.csv has no texts in en or English: the game cannot start"},
};

// The built tree, every file linked rather than copied, so a case replaces only what it breaks.
void LinkTree(const fs::path& from, const fs::path& to) {
    // A folder is visited before what is in it, so its copy exists by the time the links are put
    // there. Folders are real ones, and removing them takes away links, not the files behind them.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(target);
        } else {
            // The link stores the path as it was given, so from must be absolute; a relative one
            // would be looked up from the link's own folder.
            fs::create_symlink(entry.path(), target);
        }
    }
}

class BrokenAssetTree : public ::testing::TestWithParam<BrokenTree> {};

// Builds a linked tree, breaks it, runs the real program over it as a separate process and judges
// it by its exit status and log alone.
TEST_P(BrokenAssetTree, RefusesOrGoesOnWithOneLineForTheCause) {
    const BrokenTree& tree = GetParam();
    testsupport::TempFolder home;
    const fs::path assets = home.path() + "assets";
    LinkTree(KZ_ASSET_ROOT, assets);
    tree.breakIt(assets);
    // HOME and XDG_DATA_HOME point into the temporary folder, so the run starts without a save and
    // leaves the user's own data alone. The dummy audio driver needs no sound device. The level
    // argument names B, the pack that the hundred-thousand-level case swells.
    const std::string command = "HOME=" + home.path() + " XDG_DATA_HOME=" + home.path() +
                                ".local/share SDL_AUDIODRIVER=dummy KZ_DESKTOP_ASSETS=" + assets.string() + " " +
                                KZ_DESKTOP + " --headless --frames 300 -r1280x720 -level=B:0";
    const testsupport::ToolRun run = testsupport::runDesktop(command, home.path() + "desktop.log");
    EXPECT_EQ(run.status, tree.refused ? 1 : 0) << run.output;
    EXPECT_NE(run.output.find(tree.logged), std::string::npos) << run.output;
    // Words that the undefined behaviour and address sanitizers, or the shell after a segmentation
    // fault, would leave in the output.
    for (const char* crash : {"runtime error", "Sanitizer", "Segmentation"}) {
        EXPECT_EQ(run.output.find(crash), std::string::npos) << run.output;
    }
    std::istringstream lines(run.output);
    size_t count = 0;
    for (std::string line; std::getline(lines, line);) {
        ++count;
    }
    EXPECT_LE(count, MAX_LOG_LINES) << run.output;
    // The exit status alone would not show how far the run got: a tree the game bounds must still
    // bring it into play, and a refused one must never reach a game mode.
    EXPECT_NE(run.output.find(tree.refused ? "no game mode at the end" : "game mode GMGame at the end"),
              std::string::npos)
        << run.output;
}

// The label becomes the end of the test's name, so labels must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenAssetTree, ::testing::ValuesIn(TREES),
                         [](const ::testing::TestParamInfo<BrokenTree>& info) { return std::string(info.param.name); });

}  // namespace
