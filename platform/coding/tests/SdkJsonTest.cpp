/*
 * Checks the JSON reader from both sides of its nesting limit: malformed or overly deep texts must
 * fail with a null value and a reason, while lenient but acceptable ones must still parse. Most
 * deep inputs are generated by Nested.
 */
#include <string>

#include <gtest/gtest.h>

#include "SdkJson.h"

namespace {

// Nested(2, "[", "]") gives "[[1]]"; an empty close leaves the brackets open.
std::string Nested(int depth, const char* open, const char* close, const char* inner = "1") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

}  // namespace

TEST(SdkJson, HostileDocumentsAreRefusedWithoutThrowing) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;  // part of the reported reason
    };
    const Case cases[] = {
        {"empty", "", "empty"},
        {"arrays one past the parser's own limit", Nested(1001, "[", "]"), "nested deeper"},
        {"arrays 100,000 deep", Nested(100000, "[", "]"), "nested deeper"},
        {"objects past the limit", Nested(SdkJson::kMaxDepth + 1, "{\"a\":", "}"), "nested deeper"},
        {"unclosed past the limit", Nested(SdkJson::kMaxDepth + 1, "[", ""), "nested deeper"},
        {"cut short", "{\"a\":[1,2", ""},
        {"not JSON", "<html>", ""},
        {"unterminated string", "{\"a\":\"\\", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as a number, so the null check below shows that a failed parse really resets the
        // value.
        Json::Value value(7);
        std::string errors;
        EXPECT_FALSE(SdkJson::Parse(c.text, &value, &errors));
        EXPECT_TRUE(value.isNull());
        EXPECT_FALSE(errors.empty());
        EXPECT_NE(std::string::npos, errors.find(c.reason)) << errors;
    }
}

TEST(SdkJson, DocumentsWithinTheLimitParseAsBefore) {
    Json::Value value;
    // Exactly at the limit and accepted, where one level more is refused in the cases above.
    ASSERT_TRUE(SdkJson::Parse(Nested(SdkJson::kMaxDepth, "[", "]"), &value));
    EXPECT_TRUE(value.isArray());
    // Brackets inside strings, escaped quotes included, are no nesting.
    const std::string inString = "{\"a\":\"" + Nested(500, "[", "", "") + "\\\"{{{\"}";
    ASSERT_TRUE(SdkJson::Parse(inString, &value));
    // The four extra characters are the quote, unescaped by the parser, and three braces.
    EXPECT_EQ(500u + 4u, value["a"].asString().size());
    // Comments and trailing text are allowed unless the caller is strict.
    ASSERT_TRUE(SdkJson::Parse("// note\n{\"n\": 3} x", &value));
    EXPECT_EQ(3, value["n"].asInt());
    EXPECT_FALSE(SdkJson::Parse("{\"n\": 3} x", &value, nullptr, true));
    EXPECT_TRUE(SdkJson::Parse("{\"n\": 3}", &value, nullptr, true));
}

TEST(SdkJson, NestingDepthStopsCountingPastTheLimit) {
    EXPECT_EQ(0, SdkJson::NestingDepth("1", "1" + 1, 5));
    const std::string text = "[{\"a\":[\"]]]\"]}]";
    // Array, object and inner array make three levels; the closing brackets inside the string do
    // not lower the count.
    EXPECT_EQ(3, SdkJson::NestingDepth(text.data(), text.data() + text.size(), 5));
    const std::string deep = Nested(50, "[", "]");
    // Fifty levels are reported as 6, limit + 1, because counting ends at the sixth.
    EXPECT_EQ(6, SdkJson::NestingDepth(deep.data(), deep.data() + deep.size(), 5));
}
