/*
 * Renders small view trees into a Picture and reads back its pixels, first with the built-in
 * drawing of background colours and then with a drawer installed through SetViewDrawer.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Picture.h"
#include "UIView.h"
#include "UIViewSnapshot.h"

namespace {

TEST(UIViewSnapshotTest, TheViewsOwnColoursAtTheScaleOrTheConnectedDrawer) {
    auto parent = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 100});
    auto page = std::make_shared<ui::View>(ui::Rect{10, 20, 8, 4});
    page->backgroundColor = ui::Color::Rgba(1, 0, 0, 1);
    auto half = std::make_shared<ui::View>(ui::Rect{4, 0, 4, 4});
    half->backgroundColor = ui::Color::Rgba(0, 0, 1, 1);
    page->addSubview(half);
    parent->addSubview(page);

    Picture picture;
    // The 8 x 4 view at scale 2 gives 16 x 8 pixels, and the subview at x = 4 starts at column 8.
    // Pixels read as red, green, blue, alpha from the high byte down.
    ASSERT_TRUE(ui::RenderViewToPicture(*page, 2.0f, &picture));
    ASSERT_EQ(16, picture.width());
    ASSERT_EQ(8, picture.height());
    EXPECT_EQ(0xFF0000FFu, picture.pixelAt(0, 0)) << "the frame's corner is the picture's";
    EXPECT_EQ(0xFF0000FFu, picture.pixelAt(7, 7));
    EXPECT_EQ(0x0000FFFFu, picture.pixelAt(8, 0)) << "the subview on the right half";
    EXPECT_EQ(0x0000FFFFu, picture.pixelAt(15, 7));

    Picture untouched(1, 1);
    // A zero scale or an empty view fails and leaves the caller's picture as it was.
    EXPECT_FALSE(ui::RenderViewToPicture(*page, 0.0f, &untouched));
    ui::View empty(ui::Rect{0, 0, 0, 5});
    EXPECT_FALSE(ui::RenderViewToPicture(empty, 1.0f, &untouched));
    EXPECT_EQ(1, untouched.width());

    ui::SetViewDrawer([](ui::View&, float, Picture* out) {
        *out = Picture(3, 3);
        return true;
    });
    EXPECT_TRUE(ui::RenderViewToPicture(*page, 1.0f, &picture));
    EXPECT_EQ(3, picture.width());
    // The drawer outlives the test, so it is taken out again.
    ui::SetViewDrawer(nullptr);
}

}  // namespace
