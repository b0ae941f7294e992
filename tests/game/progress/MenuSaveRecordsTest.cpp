/*
 * Checks that the rating prompt and recent tips records keep their keys and values through the
 * serializer and return to their defaults when cleared.
 */
#include <gtest/gtest.h>

#include "game/progress/DidYouKnowSave.h"
#include "game/progress/RateUsData.h"
#include "kzlib/save/kzSerializer.h"

namespace {

TEST(MenuSaveRecordsTest, RateUsKeysAndClear) {
    RateUsData data;
    EXPECT_EQ(kzSerializer::Serialize(data),
              "{\"LevelsToCompleteUntilDisplay\":23,\"Rated\":false,\"RefusedForever\":false}\n");
    // The -4 is read back unchanged: this record sets no limits when read alone. Bringing a
    // negative count up to 0 happens when a whole SaveData is loaded.
    std::string text = "{\"LevelsToCompleteUntilDisplay\":-4,\"Rated\":true,\"RefusedForever\":true}";
    kzSerializer::Unserialize(text, data);
    EXPECT_TRUE(data.rated);
    EXPECT_TRUE(data.refusedForever);
    EXPECT_EQ(data.levelsToCompleteUntilDisplay, -4);
    data.Clear();
    EXPECT_EQ(kzSerializer::Serialize(data),
              "{\"LevelsToCompleteUntilDisplay\":23,\"Rated\":false,\"RefusedForever\":false}\n");
}

TEST(MenuSaveRecordsTest, RecentTipsKeysAndReset) {
    DidYouKnowSave data;
    std::string text = "{\"_last_loc_id_used\":[4,0,7]}";
    kzSerializer::Unserialize(text, data);
    // The order of the list is kept, and 0 is an ordinary entry.
    EXPECT_EQ(data.lastLocIdUsed, (std::list<unsigned>{4, 0, 7}));
    EXPECT_EQ(kzSerializer::Serialize(data), "{\"_last_loc_id_used\":[4,0,7]}\n");
    data.Reset();
    EXPECT_EQ(kzSerializer::Serialize(data), "{\"_last_loc_id_used\":[]}\n");
}

}  // namespace
