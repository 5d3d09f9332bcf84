/*
 * Tests an alert's way onto and off the visible list by showing, pressing and destruction.
 */
#include <gtest/gtest.h>

#include "AlertView.h"

TEST(AlertView, StaysUntilAButtonIsPressed) {
    AlertView alert("标题", "message", "取消", {"确定", "more"});
    EXPECT_EQ((std::vector<std::string>{"取消", "确定", "more"}), alert.buttonTitles());
    EXPECT_EQ(0, alert.cancelButtonIndex());
    int32_t pressed = -1;
    alert.setClicked([&](AlertView*, int32_t index) { pressed = index; });
    EXPECT_FALSE(alert.pressButton(1));  // not on screen yet
    alert.show();
    // Showing twice must not list the alert twice.
    alert.show();
    ASSERT_EQ(1u, AlertView::visibleAlerts().size());
    // With three buttons, 3 is the first index out of range, and a refused press leaves the alert
    // up.
    EXPECT_FALSE(alert.pressButton(3));
    EXPECT_TRUE(alert.isVisible());
    EXPECT_TRUE(alert.pressButton(1));
    EXPECT_EQ(1, pressed);
    EXPECT_FALSE(alert.isVisible());
    EXPECT_TRUE(AlertView::visibleAlerts().empty());

    AlertView noCancel("t", "m", "", {"ok"});
    EXPECT_EQ(-1, noCancel.cancelButtonIndex());
    // Left showing at the end of its scope; the destructor has to take it off the list.
    noCancel.show();
}

TEST(AlertView, DestructionTakesItOffTheScreen) { EXPECT_TRUE(AlertView::visibleAlerts().empty()); }
