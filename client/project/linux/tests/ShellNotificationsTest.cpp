/*
 * Checks that one trip to the background and back posts two named notifications, one per direction
 * and in that order, and that resigning and becoming active post neither of them again.
 */
#include <string>
#include <vector>

#include "NamedNotificationCenter.h"
#include "ShellTestSupport.h"

TEST_F(LaunchedShell, GoingToTheBackgroundAndBackPostsTheNamedNotifications) {
    NamedNotificationCenter* center = NamedNotificationCenter::defaultCenter();
    std::vector<std::string> heard;
    const auto bg = center->addObserver(NamedNotificationCenter::kDidEnterBackground,
                                        [&](const NamedNotification& n) { heard.push_back(n.name); });
    const auto fg = center->addObserver(NamedNotificationCenter::kWillEnterForeground,
                                        [&](const NamedNotification& n) { heard.push_back(n.name); });
    mDelegate->applicationWillResignActive();
    mDelegate->applicationDidEnterBackground();
    mDelegate->applicationWillEnterForeground();
    mDelegate->applicationDidBecomeActive();
    // Both observers write to the local list by reference, so they must be gone before it is.
    center->removeObserver(bg);
    center->removeObserver(fg);
    EXPECT_EQ((std::vector<std::string>{NamedNotificationCenter::kDidEnterBackground,
                                        NamedNotificationCenter::kWillEnterForeground}),
              heard);
}
