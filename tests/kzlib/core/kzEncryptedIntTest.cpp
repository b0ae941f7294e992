#include <gtest/gtest.h>

#include <climits>

#include "kzlib/core/kzEncryptedInt.h"
#include "kzlib/core/kzHiddenConstants.h"
#include "kzlib/save/kzSerializer.h"

namespace {

class Holder : public kzSerializable {
public:
    kzEncryptedInt hints;
    Holder() { _AddField("_nine", hints); }
};

TEST(kzEncryptedInt, ValuesSurviveASaveAndALoad) {
    for (int value : {0, 1, -1, 42, INT_MAX, INT_MIN}) {
        Holder written;
        written.hints.Set(value);
        Holder read;
        read.hints.Set(5);
        kzSerializer::Unserialize(kzSerializer::Serialize(written), read);
        EXPECT_EQ(read.hints.Get(), value);
    }
}

TEST(kzEncryptedInt, SavedAsTheMixedDecimalText) {
    Holder holder;
    EXPECT_EQ(holder.hints.Get(), 0);
    EXPECT_EQ(kzSerializer::Serialize(holder), "{\"_nine\":\"53\"}\n");  // 0 ^ 0x35
    holder.hints.Set(-2);
    EXPECT_EQ(kzSerializer::Serialize(holder), "{\"_nine\":\"-53\"}\n");
}

TEST(kzEncryptedInt, ReadsAnyScalarAsText) {
    const int mix = kzHiddenConstants::ENCRYPTED_INT_MIX;
    const std::pair<const char*, int> cases[] = {
        {"{}", 0},                              // missing: 0
        {"{\"_nine\":null}", 0},
        {"{\"_nine\":\"\"}", 0},
        {"{\"_nine\":[1]}", 0},                 // no text at all
        {"{\"_nine\":{\"a\":1}}", 0},
        {"{\"_nine\":true}", mix},              // text without digits parses as 0 before unmixing
        {"{\"_nine\":\"abc\"}", mix},
        {"{\"_nine\":51}", 51 ^ mix},           // a number is its decimal text
        {"{\"_nine\":\" +51xyz\"}", 51 ^ mix},
        {"{\"_nine\":\"99999999999999999999\"}", INT_MAX ^ mix},   // saturates instead of overflowing
        {"{\"_nine\":\"-99999999999999999999\"}", INT_MIN ^ mix},
    };
    for (const auto& [json, expected] : cases) {
        Holder holder;
        holder.hints.Set(9);
        kzSerializer::Unserialize(json, holder);
        EXPECT_EQ(holder.hints.Get(), expected) << json;
    }
}

TEST(kzEncryptedInt, ClearedReadsAsZero) {
    Holder holder;
    holder.hints.Set(4);
    holder.hints._Clear();
    EXPECT_EQ(holder.hints.Get(), 0);
    Holder read;
    read.hints.Set(4);
    kzSerializer::Unserialize(kzSerializer::Serialize(holder), read);
    EXPECT_EQ(read.hints.Get(), 0);
}

}  // namespace
