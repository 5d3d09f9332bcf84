#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PlistValue.h"

namespace {

// The bytes a dictionary's keys make do not depend on the order they were set in: the chat app has
// always been given them sorted.
TEST(PlistValue, BinaryDictionariesHaveTheirKeysSortedWhateverTheOrderTheyWereSet) {
    PlistValue forwards = PlistValue::NewDictionary();
    PlistValue backwards = PlistValue::NewDictionary();
    const std::vector<std::string> keys = {"appID", "command", "fileData", "result", "sdkver"};
    for (const std::string& key : keys) forwards.set(key, key + "-value");
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) backwards.set(*key, *key + "-value");
    ASSERT_NE(forwards.entries().front().first, backwards.entries().front().first);
    EXPECT_EQ(forwards.toBinary(), backwards.toBinary());

    PlistValue read;
    ASSERT_TRUE(PlistValue::FromBytes(backwards.toBinary(), &read));
    EXPECT_EQ(forwards, read);
    EXPECT_EQ("command-value", read["command"].string());
}

// Numbers read as each other; a real outside the integers saturates instead of overflowing.
TEST(PlistValue, NumbersConvertAndRealsOutsideTheIntegersSaturate) {
    struct Row {
        PlistValue value;
        int64_t integer;
        double real;
    };
    const Row rows[] = {
        {PlistValue::Integer(-7), -7, -7.0},
        {PlistValue::Boolean(true), 1, 1.0},
        {PlistValue::Real(2.75), 2, 2.75},
        {PlistValue::Real(1e300), std::numeric_limits<int64_t>::max(), 1e300},
        {PlistValue::Real(-1e300), std::numeric_limits<int64_t>::min(), -1e300},
        {PlistValue::Real(std::nan("")), 0, std::nan("")},
        {PlistValue("12"), 0, 0.0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.integer, row.value.integer());
        if (std::isnan(row.real)) {
            EXPECT_TRUE(std::isnan(row.value.real()));
        } else {
            EXPECT_EQ(row.real, row.value.real());
        }
    }
}

// A URL and a keyed object keep their kinds in memory and reach JSON as a text and a dictionary.
TEST(PlistValue, UrlsAndKeyedObjectsReachJsonAsTextAndDictionary) {
    const PlistValue object = PlistValue::Object(
        "Link", {{"target", PlistValue::URL("https://example.invalid/a")}, {"count", PlistValue::Integer(3)}});
    EXPECT_EQ("Link", object.className());
    EXPECT_EQ("https://example.invalid/a", object["target"].string());
    const Json::Value json = object.toJson();
    EXPECT_EQ("https://example.invalid/a", json["target"].asString());
    EXPECT_EQ(3, json["count"].asInt());
    EXPECT_EQ(PlistValue::kDictionary, PlistValue::FromJson(json).type());
}

}  // namespace
