/*
 * Checks how an integer that is kept mixed with a constant is written to JSON and read back.
 * Holder registers one such field under a key, and the tests pass it through the serializer,
 * either in a round trip or from hand-written JSON. Text that is not exactly one int must give the
 * field's default, whatever value it held before the load.
 */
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
        // A value other than the default, so a load that left the field untouched would fail, even
        // for a saved 0.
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
    // The mix is an exclusive or on the signed value: in the low byte, 11111110 ^ 00110101 =
    // 11001011, which is -53.
    EXPECT_EQ(kzSerializer::Serialize(holder), "{\"_nine\":\"-53\"}\n");
}

// Only the whole decimal text of an int decodes; anything else (an edited save) reads as the
// default, never as a value made up from part of the text.
TEST(kzEncryptedInt, ReadsTheDefaultUnlessTheTextDecodes) {
    constexpr int kDefault = 15;
    const int mix = kzHiddenConstants::ENCRYPTED_INT_MIX;
    // Valid text is unmixed on reading: 51 ^ 53 = 6 and -51 ^ 53 = -8. No valid case may decode to
    // 15, because the plain check below takes that value to mean that the default was used.
    const std::pair<const char*, int> cases[] = {
        {"{}", kDefault},  // missing
        {"{\"_nine\":null}", kDefault},
        {"{\"_nine\":\"\"}", kDefault},
        {"{\"_nine\":[1]}", kDefault},  // no text at all
        {"{\"_nine\":{\"a\":1}}", kDefault},
        {"{\"_nine\":true}", kDefault},
        {"{\"_nine\":\"abc\"}", kDefault},
        {"{\"_nine\":\" +51xyz\"}", kDefault},
        {"{\"_nine\":\"51 \"}", kDefault},
        {"{\"_nine\":51.5}", kDefault},
        {"{\"_nine\":\"99999999999999999999\"}", kDefault},
        {"{\"_nine\":\"-99999999999999999999\"}", kDefault},
        {"{\"_nine\":51}", 51 ^ mix},  // a number is its decimal text
        {"{\"_nine\":\"-51\"}", -51 ^ mix},
        {"{\"_nine\":\"2147483647\"}", INT_MAX ^ mix},
    };
    for (const auto& [json, expected] : cases) {
        struct WithDefault : kzSerializable {
            kzEncryptedInt hints{kDefault};
            WithDefault() { _AddField("_nine", hints); }
        } holder;
        // With 9 set beforehand, reading 15 proves that bad or missing text resets the field and
        // does not keep its old value.
        holder.hints.Set(9);
        kzSerializer::Unserialize(json, holder);
        EXPECT_EQ(holder.hints.Get(), expected) << json;
        Holder plain;
        plain.hints.Set(9);
        kzSerializer::Unserialize(json, plain);
        // The same JSON with a field whose default is 0: failed cases give 0, decoded ones are
        // unchanged.
        EXPECT_EQ(plain.hints.Get(), expected == kDefault ? 0 : expected) << json;
    }
}

TEST(kzEncryptedInt, ClearedReadsAsZero) {
    Holder holder;
    holder.hints.Set(4);
    // A cleared field must also survive saving: it reads as 0 after a round trip, replacing the 4
    // set below.
    holder.hints._Clear();
    EXPECT_EQ(holder.hints.Get(), 0);
    Holder read;
    read.hints.Set(4);
    kzSerializer::Unserialize(kzSerializer::Serialize(holder), read);
    EXPECT_EQ(read.hints.Get(), 0);
}

}  // namespace
