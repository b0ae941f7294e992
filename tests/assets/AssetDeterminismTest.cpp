// Generating the art, fonts and sounds again gives the very same bytes: the build's commands
// (written by the generators' build files) are run into a fresh folder and compared file by file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>

#include "tests/assets/SheetIndex.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const std::string ROOT = KZ_ASSET_ROOT;

// Reads one command per line, its arguments separated by tabs so that they may contain spaces.
// Empty lines are dropped, and a file that can't be opened adds no commands.
std::vector<std::vector<std::string>> generationCommands() {
    std::vector<std::vector<std::string>> commands;
    for (const char* tool : {"assetgen", "fontgen", "soundgen"}) {
        std::ifstream in(fs::path(KZ_TOOLS_BUILD_DIR) / tool / "commands.txt");
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> args;
            std::istringstream fields(line);
            for (std::string arg; std::getline(fields, arg, '\t');) args.push_back(arg);
            if (!args.empty()) commands.push_back(args);
        }
    }
    return commands;
}

// Puts an argument in single quotes for the shell. A quote inside closes the string, adds an
// escaped quote and opens it again: it's becomes 'it'\''s'.
std::string shellWord(const std::string& arg) {
    std::string out = "'";
    for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

TEST(AssetDeterminismTest, RunningTheGeneratorsAgainGivesTheSameBytes) {
    const auto commands = generationCommands();
    ASSERT_GE(commands.size(), 3u);
    const testsupport::TempFolder temp;
    const fs::path again = fs::path(temp.path()) / "assets";
    std::vector<std::future<int>> runs;
    for (const auto& args : commands) {
        std::string line;
        for (const std::string& arg : args) {
            std::string a = arg;
            // Only arguments that begin with the asset root are moved to the fresh folder, so
            // ROOT/sd/x becomes again/sd/x; other arguments stay as they are.
            if (a.rfind(ROOT, 0) == 0) a = again.string() + a.substr(ROOT.size());
            line += shellWord(a) + " ";
        }
        // The commands run at the same time, so none may depend on another's output. The line is
        // captured by copy because it ends with this pass of the loop.
        runs.push_back(std::async(std::launch::async, [line] { return std::system(line.c_str()); }));
    }
    // Waits for each command to end before the trees are compared.
    for (auto& run : runs) {
        EXPECT_EQ(run.get(), 0);
    }
    size_t compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(again)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), again);
        const auto first = testsupport::readWholeFile((fs::path(ROOT) / relative).string());
        const auto second = testsupport::readWholeFile(entry.path().string());
        ASSERT_TRUE(first) << relative << " is missing from the build's asset tree";
        EXPECT_TRUE(*first == *second) << relative << " differs";
        ++compared;
    }
    // Keeps the test from passing on a nearly empty tree.
    EXPECT_GT(compared, 50u);
}

}  // namespace
