/*
 * Pins the JSON of the ad counters and the parameter map, both ways through kzSerializer. Keys,
 * number format and closing newline are compared as exact text, so a renamed key shows up here
 * before it orphans values in existing saves.
 */
#include <gtest/gtest.h>

#include "game/progress/AdsSaveData.h"
#include "game/progress/ConfigData.h"
#include "kzlib/save/kzSerializer.h"

namespace {

TEST(ServiceSaveRecordsTest, AdCountersKeysAndReset) {
    const std::string zeros =
        "{\"CurrentDay\":0,\"InterstitialAdsViewedToday\":0,\"LevelsSinceLastAd\":0,\"RewardedAdsViewedToday\":0,"
        "\"TimeSinceLastAd\":0.0}\n";
    AdsSaveData data;
    EXPECT_EQ(kzSerializer::Serialize(data), zeros);
    std::string text =
        "{\"CurrentDay\":364,\"InterstitialAdsViewedToday\":1,\"LevelsSinceLastAd\":40,\"RewardedAdsViewedToday\":3,"
        "\"TimeSinceLastAd\":12.5}";
    kzSerializer::Unserialize(text, data);
    EXPECT_EQ(data.currentDay, 364);
    EXPECT_EQ(data.interstitialAdsViewedToday, 1);
    EXPECT_EQ(data.rewardedAdsViewedToday, 3);
    EXPECT_EQ(data.levelsSinceLastAd, 40);
    EXPECT_FLOAT_EQ(data.timeSinceLastAd, 12.5f);
    // Comparing the whole text covers every saved counter at once.
    data.Reset();
    EXPECT_EQ(kzSerializer::Serialize(data), zeros);
}

TEST(ServiceSaveRecordsTest, ParametersMapAndClear) {
    ConfigData data;
    std::string text = "{\"params\":[{\"key\":\"ads\",\"value\":2},{\"key\":\"a\",\"value\":1}]}";
    kzSerializer::Unserialize(text, data);
    // The std::map sorts its keys, so "a" is written before "ads" although it was read after it.
    EXPECT_EQ(data.params, (std::map<std::string, int>{{"a", 1}, {"ads", 2}}));
    EXPECT_EQ(kzSerializer::Serialize(data), "{\"params\":[{\"key\":\"a\",\"value\":1},{\"key\":\"ads\",\"value\":2}]}\n");
    // Clearing leaves an empty list under the key; the key itself is still written.
    data.Clear();
    EXPECT_EQ(kzSerializer::Serialize(data), "{\"params\":[]}\n");
}

}  // namespace
