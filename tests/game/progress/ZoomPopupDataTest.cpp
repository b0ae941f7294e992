/*
 * Checks that ZoomPopupData keeps its JSON keys, that Clear empties it, and that saved text
 * restores it.
 */
#include "game/progress/ZoomPopupData.h"

#include <gtest/gtest.h>

#include "kzlib/save/kzSerializer.h"

namespace {

TEST(ZoomPopupDataTest, SavedKeysAndClear) {
    ZoomPopupData data;
    EXPECT_EQ(kzSerializer::Serialize(data),
              "{\"_sizes_played\":[],\"_successive_levels_without_zoom\":0,\"_times_displayed_hint\":0}\n");
    data.sizesPlayed = {9, 12};
    data.successiveLevelsWithoutZoom = 4;
    data.timesDisplayedHint = 2;
    const std::string saved = kzSerializer::Serialize(data);
    EXPECT_EQ(saved, "{\"_sizes_played\":[9,12],\"_successive_levels_without_zoom\":4,\"_times_displayed_hint\":2}\n");

    data.Clear();
    EXPECT_TRUE(data.sizesPlayed.empty());
    EXPECT_EQ(data.successiveLevelsWithoutZoom, 0);
    EXPECT_EQ(data.timesDisplayedHint, 0);

    // Reading starts from the cleared record, so each value in the final comparison must have come
    // from the text.
    std::string text = saved;
    kzSerializer::Unserialize(text, data);
    EXPECT_EQ(kzSerializer::Serialize(data), saved);
}

}  // namespace
