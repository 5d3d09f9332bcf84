/*
 * Checks how a CsvStream splits a line, converts its fields and reads a file line by line. Text
 * arrives either straight through ParseLine or through Open and ReadLine, and fields are then
 * asked for by column, counted from 0. A query returns 1 when the column exists and 0 otherwise,
 * which is how the Fields helper finds the end of a line.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommonTempHome.h"
#include "CsvStream.h"

namespace VeyGame {
namespace {

std::vector<std::string> Fields(const CsvStream& csv) {
    std::vector<std::string> fields;
    std::string field;
    for (int column = 0; csv.QueryStringValue(column, field) == 1; ++column) {
        fields.push_back(field);
    }
    return fields;
}

TEST(CsvStreamTest, SplitsLinesIntoFields) {
    struct Case {
        const char* line;
        std::vector<std::string> fields;
    };
    // Commas split even inside quotes, so a quoted x,y becomes two fields that each keep one
    // quote. A field quoted at both ends loses its quotes, while a lone quote stays. A single
    // comma makes two empty fields.
    const Case cases[] = {
        {"1,2,3\r\n", {"1", "2", "3"}},
        {"1,2,3\n\r", {"1", "2", "3"}},
        {"whole line\r", {"whole line"}},
        {"a,,b", {"a", "", "b"}},
        {"\"x,y\"", {"\"x", "y\""}},
        {"\"abc\",\"\",\"", {"abc", "", "\""}},
        {",", {"", ""}},
    };
    for (const Case& c : cases) {
        CsvStream csv;
        csv.ParseLine(c.line);
        EXPECT_EQ(Fields(csv), c.fields) << c.line;
        EXPECT_EQ(csv.GetSeparatorCount(), static_cast<int>(c.fields.size()) - 1) << c.line;
    }
}

TEST(CsvStreamTest, RefusesColumnsOutsideTheLineAndLeavesTheResult) {
    CsvStream csv;
    csv.ParseLine("7,8,9\r\n");
    // No column holds -5, so a refused query that wrote to the variable would show. With three
    // fields, column 2 is the last one.
    int value = -5;
    EXPECT_EQ(csv.QueryIntValue(3, value), 0);
    EXPECT_EQ(csv.QueryIntValue(-1, value), 0);
    EXPECT_EQ(value, -5);
    EXPECT_EQ(csv.QueryIntValue(2, value), 1);
    EXPECT_EQ(value, 9);
    std::string text = "kept";
    EXPECT_EQ(csv.QueryStringValue(3, text), 0);
    EXPECT_EQ(text, "kept");
}

TEST(CsvStreamTest, IntegersReadLikeAtoiAndSaturate) {
    CsvStream csv;
    // Leading blanks are skipped and reading stops at the first non-digit, so 12x gives 12. The
    // field abc gives 0 yet the query returns 1, since the column exists. The two eleven-digit
    // values are held at the ends of the 32-bit range.
    csv.ParseLine(" 12x,abc,99999999999,-99999999999,-4");
    const int expected[] = {12, 0, 2147483647, -2147483647 - 1, -4};
    for (int column = 0; column < 5; ++column) {
        int value = 0;
        ASSERT_EQ(csv.QueryIntValue(column, value), 1);
        EXPECT_EQ(value, expected[column]) << column;
    }
}

TEST(CsvStreamTest, SixtyCommasGiveSixtyOneFields) {
    std::string line;
    for (int i = 0; i <= 60; ++i) {
        // Each field holds its own column number, so a lost or shifted field shows up as a
        // mismatch.
        line += (i == 0 ? "" : ",") + std::to_string(i);
    }
    CsvStream csv;
    csv.ParseLine(line);
    ASSERT_EQ(csv.GetSeparatorCount(), 60);
    for (int column = 0; column <= 60; ++column) {
        int value = -1;
        ASSERT_EQ(csv.QueryIntValue(column, value), 1);
        EXPECT_EQ(value, column);
    }
}

TEST(CsvStreamTest, ReadsFileSkippingEmptyLinesAndKeepsLongLinesWhole) {
    CommonTempHome home;
    const std::string longLine = std::string(1500, 'a') + "," + std::string(499, 'b');
    home.Write("data.csv", "1,2\r\n\r\n\n" + longLine + "\nlast,line");
    CsvStream csv;
    EXPECT_EQ(csv.ReadLine(), 0);  // no file yet
    ASSERT_EQ(csv.Open(home.At("data.csv")), 1);
    ASSERT_EQ(csv.ReadLine(), 1);
    EXPECT_EQ(csv.GetLine(), "1,2");
    // The two empty lines are passed over, so the second read already gets the long line: 1500 + 1
    // + 499 = 2000 characters.
    ASSERT_EQ(csv.ReadLine(), 1);
    EXPECT_EQ(csv.GetLine().size(), 2000u);
    EXPECT_EQ(csv.GetSeparatorCount(), 1);
    std::string second;
    csv.QueryStringValue(1, second);
    EXPECT_EQ(second, std::string(499, 'b'));
    ASSERT_EQ(csv.ReadLine(), 1);
    EXPECT_EQ(Fields(csv), (std::vector<std::string>{"last", "line"}));
    // The end of the file gives 0, just as reading before Open does.
    EXPECT_EQ(csv.ReadLine(), 0);
    EXPECT_EQ(csv.Close(), 0);
    EXPECT_EQ(csv.Open(home.At("missing.csv")), 0);
}

}  // namespace
}  // namespace VeyGame
