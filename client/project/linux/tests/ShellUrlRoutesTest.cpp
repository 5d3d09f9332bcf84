#include <string>

#include "MainQueue.h"
#include "ShellTestSupport.h"
#include "ShellUrlRoutes.h"
#include "UrlOpener.h"

TEST_F(LaunchedShell, AUrlForTheGameReachesItsHandlerWithTheSendersId) {
    MainQueue::Get()->reset();
    // The chat app's, the IM app's and the IM SDK's (the messenger answers by it).
    EXPECT_EQ((std::vector<std::string>{"cpveygame0000001", "ko100000001", "corvane100000001"}), ShellUrlSchemes());
    ASSERT_TRUE(UrlOpener::Get()->canOpenURL("cpveygame0000001://oauth?code=C"));
    ASSERT_TRUE(UrlOpener::Get()->openURL("cpveygame0000001://oauth?code=C", "com.chat.app"));
    EXPECT_EQ("", mDelegate->lastURLSource());
    mDelegate->viewController()->ImpLoop();
    EXPECT_EQ("com.chat.app", mDelegate->lastURLSource());
    MainQueue::Get()->reset();
}
