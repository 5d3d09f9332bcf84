/*
 * Pins down two text helpers: one reads a decimal number from text, the other fills a printf-like
 * template from typed arguments. Most cases are rows of a table run in a loop, with the input
 * streamed into the failure message so that a broken row can be told from its neighbours. Number
 * reading has no error result, so bad input shows only as 0 or a clamped value; formatting reports
 * a refusal through its return value and still fills the output.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "DecimalText.h"
#include "SafeFormat.h"

namespace VeyGame {
namespace {

TEST(DecimalTextTest, ReadsLikeAtoiAndSaturates) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"7", 7},
        {"  -12abc", -12},
        {"+5", 5},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {"2147483647", INT32_MAX},
        {"2147483648", INT32_MAX},
        {"99999999999999999999", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"-2147483649", INT32_MIN},
        {"\t\n 30,40", 30},
    };
    // Reading stops at the first character that cannot continue the number: "\t\n 30,40" skips the
    // white space, reads 30 and ends at the comma.
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, DecimalToInt(c.text)) << c.text;
    }
    EXPECT_EQ(0, DecimalToInt(nullptr));
}

TEST(DecimalTextTest, StopsAtTheGivenLength) {
    const char field[4] = {'1', '2', '3', '4'};  // no terminator
    // The array has no closing zero, so reading beyond the given length would leave it; the first
    // 3 digits give 123.
    EXPECT_EQ(123, DecimalToInt(field, 3));
    EXPECT_EQ(1234, DecimalToInt(field, sizeof field));
}

TEST(SafeFormatTest, FillsAcceptedConversions) {
    struct Case {
        const char* templ;
        std::vector<FormatArg> args;
        const char* expected;
    };
    const Case cases[] = {
        {"Lasts %d seconds", {FormatArg::Integer(5)}, "Lasts 5 seconds"},
        {"%g%% faster", {FormatArg::Floating(2.5)}, "2.5% faster"},
        {"%.1f x", {FormatArg::Floating(2.5)}, "2.5 x"},
        {"%d in %d", {FormatArg::Integer(3), FormatArg::Integer(-4)}, "3 in -4"},
        {"no values", {FormatArg::Integer(3)}, "no values"},
        {"[%-4d]", {FormatArg::Integer(7)}, "[7   ]"},
        {"hi %s", {FormatArg::Text("there")}, "hi there"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_TRUE(SafeFormat(c.templ, c.args, &out)) << c.templ;
        EXPECT_EQ(c.expected, out);
    }
}

TEST(SafeFormatTest, RefusedTemplatesComeBackAsTheyStand) {
    struct Case {
        const char* templ;
        std::vector<FormatArg> args;
    };
    const Case cases[] = {
        {"%s", {FormatArg::Integer(1)}},                      // a text where an integer is offered
        {"%d", {FormatArg::Floating(2.5)}},                   // a wrong conversion
        {"%d %d", {FormatArg::Integer(1)}},                   // more conversions than values
        {"%n", {FormatArg::Integer(1)}},                      // writes memory
        {"%*d", {FormatArg::Integer(1)}},                     // width from the arguments
        {"%ld", {FormatArg::Integer(1)}},                     // length modifiers
        {"%999d", {FormatArg::Integer(1)}},                   // huge widths
        {"%.999f", {FormatArg::Floating(1.0)}}, {"50%", {}},  // a lone percent sign
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_FALSE(SafeFormat(c.templ, c.args, &out)) << c.templ;
        // A refused template is never half filled: "%d %d" with the single value 1 gives back "%d
        // %d", not "1 %d".
        EXPECT_EQ(c.templ, out);
    }
}

}  // namespace
}  // namespace VeyGame
