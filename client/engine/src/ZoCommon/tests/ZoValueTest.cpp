/*
 * Checks the colour constants and the memory layout of the small value types.
 */
#include <gtest/gtest.h>

#include "ZoColor.h"
#include "ZoRectangle.h"

namespace {

TEST(ZoValues, ColorConstants) {
    struct Row {
        const ZoColor& color;
        float r, g, b, a;
    };
    const Row rows[] = {
        {ZoColor::White, 1, 1, 1, 1},         {ZoColor::Black, 0, 0, 0, 1},
        {ZoColor::Red, 1, 0, 0, 1},           {ZoColor::Green, 0, 1, 0, 1},
        {ZoColor::Blue, 0, 0, 1, 1},          {ZoColor::Yellow, 1, 1, 0, 1},
        {ZoColor::Gray, 0.5f, 0.5f, 0.5f, 1}, {ZoColor::Purple, 0.63f, 0.63f, 0.63f, 1},
        {ZoColor::Golden, 1, 0.85f, 0, 1},    {ZoColor::Orange, 1, 0.65f, 0, 1},
        {ZoColor::Transparent, 0, 0, 0, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.color, ZoColor(row.r, row.g, row.b, row.a));
    }
}

// Colour and rectangle must stay exactly four 4-byte values, with nothing added by their base
// class. A virtual function in ZoBase, for instance, would add a hidden pointer and break these
// sizes.
TEST(ZoValues, ValueTypesAddNoBytes) {
    EXPECT_EQ(sizeof(ZoColor), 4 * sizeof(float));
    EXPECT_EQ(sizeof(ZoRect), 4 * sizeof(int32_t));
    EXPECT_EQ(ZoRect::Empty, ZoRect(0, 0, 0, 0));
}

}  // namespace
