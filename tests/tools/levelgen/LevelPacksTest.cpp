#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/model/Level.h"
#include "game/model/Solver.h"
#include "game/progress/Packs.h"
#include "tests/support/LogCapture.h"
#include "tools/levelgen/SolutionCounter.h"

// The pack files the build generated, read through the game's pack registry: every level must
// be a sound puzzle that the step solver (and so the hint) solves, and the tutorial levels must
// fit the cells the tutorial leaves to the player. Uniqueness is proven by the generator's exact
// search, which SolutionCounterTest checks against a plain backtracking count.
namespace {

constexpr long COUNTER_BUDGET = 50000000;
// The levels are checked in shards so that the test runner spreads them over its workers.
constexpr int SHARDS = 8;

class GeneratedPacks : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testsupport::LogCapture log;
        s_packs = std::make_unique<Packs>();
        s_packs->PreLoad(std::string(KZ_ASSET_ROOT) + "/levels/classic");
        s_packs->PreLoad(std::string(KZ_ASSET_ROOT) + "/levels/daily");
        s_packs->Load();
        s_loadLog = log.lines();
    }
    static void TearDownTestSuite() { s_packs.reset(); }

    // The classic packs, then every daily source of the rotation.
    static std::vector<Pack*> AllPacks() {
        std::vector<Pack*> packs;
        for (int i = 0; i < s_packs->GetNbClassicPacks(); ++i) {
            packs.push_back(s_packs->GetClassicPack(i));
        }
        for (int day = 0; day < s_packs->GetDays(); ++day) {
            for (int index = 0; index < s_packs->GetPacksPerDay(); ++index) {
                packs.push_back(s_packs->GetPack(Packs::DailyId(Packs::source_pack_format, day, index)));
            }
        }
        return packs;
    }

    static std::unique_ptr<Packs> s_packs;
    static std::vector<std::string> s_loadLog;
};

std::unique_ptr<Packs> GeneratedPacks::s_packs;
std::vector<std::string> GeneratedPacks::s_loadLog;

std::string Joined(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) {
        text += (text.empty() ? "" : " ") + row;
    }
    return text;
}

// What is wrong with the shape of a solution, or empty.
std::string ShapeProblem(const std::vector<std::string>& rows) {
    const size_t n = rows.size();
    if (n < 4) return "smaller than 4 x 4";
    std::vector<int> columnLights(n, 0);
    std::vector<int> columnBlocks(n, 0);
    for (const std::string& row : rows) {
        if (row.size() != n) return "not square";
        if (std::count(row.begin(), row.end(), '*') != 1 || std::count(row.begin(), row.end(), 'X') != 1) {
            return "a row without exactly one light and one block";
        }
        for (size_t x = 0; x < n; ++x) {
            const char c = row[x];
            if (c != '.' && c != '*' && c != 'X' && !(c >= '0' && c <= '8')) return std::string("letter ") + c;
            columnLights[x] += c == '*';
            columnBlocks[x] += c == 'X';
        }
    }
    for (size_t x = 0; x < n; ++x) {
        if (columnLights[x] != 1 || columnBlocks[x] != 1) return "a column without exactly one light and one block";
    }
    return "";
}

// Plays the level with the step solver alone, from the given board, and tells whether it
// ends solved.
bool StepSolverSolves(Level& level) {
    Solver solver(&level);
    const int maxRounds = 2 * static_cast<int>(level.GetCells().size()) + 1;
    for (int round = 0; round < maxRounds; ++round) {
        const std::vector<SolveStep> steps = solver.SolveOne(ANY_ALGO);
        if (steps.empty()) break;
        level.Apply(steps);
    }
    return solver.IsSolved();
}

TEST_F(GeneratedPacks, LoadWithoutAnErrorAndFillTheRotation) {
    EXPECT_TRUE(s_loadLog.empty()) << s_loadLog.front();
    EXPECT_TRUE(s_packs->AllFilesLoaded());
    ASSERT_GT(s_packs->GetNbClassicPacks(), 0);
    EXPECT_EQ(s_packs->GetClassicPack(0)->GetId(), "A");
    ASSERT_GT(s_packs->GetDays(), 0);
    ASSERT_GT(s_packs->GetPacksPerDay(), 0);
    for (const Pack* pack : AllPacks()) {
        ASSERT_NE(pack, nullptr) << "a rotation day lacks a pack";
        EXPECT_EQ(pack->IsDaily(), pack->GetId().rfind("d-", 0) == 0) << pack->GetId();
        EXPECT_FALSE(pack->GetNameKey().empty()) << pack->GetId();
    }
}

class GeneratedLevels : public GeneratedPacks, public ::testing::WithParamInterface<int> {};

TEST_P(GeneratedLevels, AreUniqueAndSolvedByTheStepSolverFromTheEmptyBoard) {
    int index = 0;
    int checked = 0;
    for (Pack* pack : AllPacks()) {
        ASSERT_NE(pack, nullptr);
        for (int i = 0; i < pack->GetNbLevels(); ++i) {
            if (index++ % SHARDS != GetParam()) continue;
            const std::vector<std::string>& rows = pack->GetLevelDef(static_cast<unsigned>(i));
            const std::string where = pack->GetId() + " level " + std::to_string(i) + ": " + Joined(rows);
            ASSERT_EQ(ShapeProblem(rows), "") << where;

            const SolutionGrid solution = SolutionGrid::FromCellsString(Joined(rows));
            SolutionCounter counter(solution, 2, COUNTER_BUDGET);
            ASSERT_TRUE(counter.Run()) << where;
            ASSERT_EQ(counter.Count(), 1) << where;
            EXPECT_EQ(counter.Solutions()[0], solution) << where;

            Level level(rows);
            EXPECT_TRUE(StepSolverSolves(level)) << where << "\nstuck at " << level.GetCellsString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Shards, GeneratedLevels, ::testing::Range(0, SHARDS));

// The tutorial's cells to set and the pieces its input bar offers, levels 0 to 4 of pack "A".
struct TutorialCase {
    std::vector<std::array<int, 2>> cellsToSet;
    bool lightsOnly;
};

const TutorialCase TUTORIAL[] = {
    {{{1, 0}}, true},
    {{{1, 1}, {3, 0}}, true},
    {{{0, 1}, {1, 0}, {2, 3}, {3, 2}}, false},
    {{{1, 0}, {3, 1}, {2, 2}, {0, 3}}, false},
    {{{3, 0}, {0, 1}, {2, 1}, {1, 2}, {3, 2}, {0, 3}}, false},
};

TEST_F(GeneratedPacks, TutorialLevelsAreSolvedFromTheirPrefilledBoards) {
    Pack* pack = s_packs->GetPack("A");
    ASSERT_NE(pack, nullptr);
    ASSERT_GT(pack->GetNbLevels(), 5);
    for (unsigned i = 0; i < 5; ++i) {
        const TutorialCase& tutorial = TUTORIAL[i];
        const std::vector<std::string>& rows = pack->GetLevelDef(i);
        const std::string where = "tutorial level " + std::to_string(i) + ": " + Joined(rows);
        Level level(rows);
        ASSERT_GE(level.GetWidth(), 4) << where;
        for (const auto& [x, y] : tutorial.cellsToSet) {
            const CType solution = level.GetCell(x, y)->solution;
            EXPECT_TRUE(solution == CT_LIGHT || (solution == CT_BLOCK && !tutorial.lightsOnly))
                << where << " cell " << x << "," << y;
        }
        // The board the tutorial shows: the cells to set and the empty cells undecided, the rest solved.
        for (Cell* cell : level.GetCells()) {
            const bool toSet = std::any_of(tutorial.cellsToSet.begin(), tutorial.cellsToSet.end(),
                                           [&](const auto& c) { return c[0] == cell->x && c[1] == cell->y; });
            cell->current = toSet || cell->solution == CT_EMPTY ? CT_UNKNOWN : cell->solution;
        }
        int lights = 0;
        int blocks = 0;
        EXPECT_FALSE(level.IsCorrect(lights, blocks)) << where;
        EXPECT_TRUE(StepSolverSolves(level)) << where << "\nstuck at " << level.GetCellsString();
    }
}

TEST_F(GeneratedPacks, DifficultyOrSizeChangesOnlyAtARowOfFive) {
    for (Pack* pack : AllPacks()) {
        ASSERT_NE(pack, nullptr);
        for (int i = 1; i < pack->GetNbLevels(); ++i) {
            // Pack "A" shows its first level under the size of the second.
            const int previous = i == 1 && pack->GetId() == "A" ? 1 : i - 1;
            const bool changes = pack->GetSizeStringForLevel(i) != pack->GetSizeStringForLevel(previous) ||
                                 pack->GetLevelDiff(static_cast<unsigned>(i)) !=
                                     pack->GetLevelDiff(static_cast<unsigned>(i - 1));
            EXPECT_TRUE(!changes || i % 5 == 0) << pack->GetId() << " starts a section at level " << i;
        }
    }
}

TEST_F(GeneratedPacks, ClassicPacksCarryTheirArtAndGrowInSize) {
    int smallest = 0;
    for (int p = 0; p < s_packs->GetNbClassicPacks(); ++p) {
        Pack* pack = s_packs->GetClassicPack(p);
        const Json::Value& game = pack->GetGame();
        EXPECT_TRUE(game["scale"].isNumeric() && game["scale"].asDouble() > 0.0) << pack->GetId();
        const Json::Value& color = game["color"];
        ASSERT_TRUE(color.isArray() && color.size() == 3) << pack->GetId();
        for (const Json::Value& channel : color) {
            EXPECT_TRUE(channel.isInt() && channel.asInt() >= 0 && channel.asInt() <= 255) << pack->GetId();
        }
        int packSmallest = 99;
        for (int i = 0; i < pack->GetNbLevels(); ++i) {
            packSmallest = std::min(packSmallest, static_cast<int>(pack->GetLevelDef(static_cast<unsigned>(i)).size()));
        }
        EXPECT_GE(packSmallest, smallest) << pack->GetId() << " has smaller boards than the pack before";
        smallest = packSmallest;
    }
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The ids of the shipped text tables: the second cell of each line.
std::vector<std::string> TextIds() {
    std::vector<std::string> ids;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KZ_ASSET_ROOT) + "/loc")) {
        std::istringstream table(ReadFile(entry.path()));
        for (std::string line; std::getline(table, line);) {
            const size_t first = line.find(',');
            if (first != std::string::npos) ids.push_back(line.substr(first + 1, line.find(',', first + 1) - first - 1));
        }
    }
    return ids;
}

// A pack's name key is the text id of its name (upper-cased in the Latin-script languages) and
// the frame name of the picture its levels uncover.
TEST_F(GeneratedPacks, ClassicPackNamesHaveTheirTextsAndPictures) {
    const std::vector<std::string> ids = TextIds();
    std::string sheets;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(KZ_ASSET_ROOT) + "/sd")) {
        if (entry.path().extension() == ".plist") sheets += ReadFile(entry.path());
    }
    for (int p = 0; p < s_packs->GetNbClassicPacks(); ++p) {
        const std::string key = s_packs->GetClassicPack(p)->GetNameKey();
        std::string upper = key;
        for (char& c : upper) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        EXPECT_NE(std::find(ids.begin(), ids.end(), key), ids.end()) << key;
        EXPECT_NE(std::find(ids.begin(), ids.end(), upper), ids.end()) << upper;
        EXPECT_NE(sheets.find("<key>" + key + ".png</key>"), std::string::npos) << key;
    }
}

}  // namespace
