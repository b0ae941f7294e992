/*
 * Checks the saved text, the reset and the limits of two small records, a level's statistics and
 * the player's play data. Serialized text is compared whole, so a renamed key or a changed default
 * shows up at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/progress/GamePlayData.h"
#include "game/progress/LevelStats.h"
#include "kzlib/save/kzSerializer.h"

namespace {

TEST(LevelStatsTest, SavedFormAndReset) {
    LevelStats stats;
    stats.time = 12.5f;
    stats.undos = 3;
    EXPECT_EQ(kzSerializer::Serialize(stats),
              "{\"_hints\":0,\"_show_errors\":0,\"_time\":12.5,\"_undos\":3,\"_used_indicators\":false}\n");
    // Together with the time and undos set above, every field now differs from its default, so
    // Reset has each of them to undo.
    stats.hints = 2;
    stats.showErrors = 1;
    stats.usedIndicators = true;
    stats.Reset();
    EXPECT_EQ(kzSerializer::Serialize(stats),
              "{\"_hints\":0,\"_show_errors\":0,\"_time\":0.0,\"_undos\":0,\"_used_indicators\":false}\n");
}

// A save's level time comes back within what a level can take.
TEST(LevelStatsTest, ATimeIsKeptWithinItsBounds) {
    // NaN needs a row of its own: comparisons with it are false, so a plain test against both ends
    // would let it through. It is read as 0.
    const struct {
        float given;
        float kept;
    } cases[] = {
        {1e30f, LevelStats::MAX_TIME}, {3e9f, LevelStats::MAX_TIME}, {-7, 0}, {42.5f, 42.5f}, {NAN, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(LevelStats::ClampTime(c.given), c.kept) << c.given;
    }
}

TEST(GamePlayDataTest, SavedFormMissingMembersAndReset) {
    GamePlayData data;
    const std::string defaults =
        "{\"DYKSave\":{\"_last_loc_id_used\":[]},\"_graphics_option\":0,\"_high_contrast\":false,\"_imperial\":false,"
        "\"_nb_hints_used\":0,\"_nb_levels_using_indicators\":0,\"_nb_show_errors_used\":0}\n";
    EXPECT_EQ(kzSerializer::Serialize(data), defaults);

    // Set to something other than its default, so that reading a text without this member shows
    // whether it is kept or reset.
    data.highContrast = true;
    std::string text = "{\"_graphics_option\":1,\"_nb_hints_used\":7,\"DYKSave\":{\"_last_loc_id_used\":[2]}}";
    kzSerializer::Unserialize(text, data);
    EXPECT_EQ(data.graphicsOption, 1);
    EXPECT_EQ(data.nbHintsUsed, 7);
    EXPECT_TRUE(data.highContrast);  // absent from the text: keeps its value
    EXPECT_EQ(data.dykSave.lastLocIdUsed, (std::list<unsigned>{2}));

    // Comparing with the full default text also covers the nested tip list, which held a 2.
    data.Reset();
    EXPECT_EQ(kzSerializer::Serialize(data), defaults);
}

}  // namespace
