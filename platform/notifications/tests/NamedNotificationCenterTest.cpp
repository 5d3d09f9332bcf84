/*
 * Checks that a post reaches only the observers of its name, and that an observer removed by an
 * earlier one during the same post is skipped.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "NamedNotificationCenter.h"

TEST(NamedNotificationCenter, ObserversHearTheirNameInOrderAndMayLeaveDuringAPost) {
    NamedNotificationCenter center;
    std::vector<std::string> heard;
    NamedNotificationCenter::ObserverId second = 0;
    // The callback holds second by reference, so it sees the id assigned further down, not the 0
    // of this moment.
    const auto first = center.addObserver("bg", [&](const NamedNotification& n) {
        heard.push_back("1:" + n.userInfo.at("k"));
        center.removeObserver(second);
    });
    second = center.addObserver("bg", [&](const NamedNotification&) { heard.push_back("2"); });
    center.addObserver("fg", [&](const NamedNotification&) { heard.push_back("fg"); });
    center.postNotification("bg", {{"k", "v"}});
    EXPECT_EQ((std::vector<std::string>{"1:v"}), heard);
    center.removeObserver(first);
    center.postNotification("bg");
    center.postNotification("fg");
    EXPECT_EQ((std::vector<std::string>{"1:v", "fg"}), heard);
    EXPECT_EQ(0u, center.observerCount("bg"));
}
