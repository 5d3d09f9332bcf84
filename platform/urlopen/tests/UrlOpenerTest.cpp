/*
 * Checks which URLs can be opened and that a registered app hears its URL only once the main queue
 * is pumped. The opener and the queue are shared by the process, so the test resets both before
 * and after its work.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MainQueue.h"
#include "UrlOpener.h"

TEST(UrlOpener, AUrlReachesTheRegisteredAppWithItsSender) {
    MainQueue::Get()->reset();
    UrlOpener* opener = UrlOpener::Get();
    opener->reset();
    std::vector<std::string> heard;
    opener->registerApp("com.chat.app", {"Chirpix"}, [&](const std::string& url, const std::string& source) {
        heard.push_back(url + " from " + source);
        return true;
    });
    opener->setInstalledSchemes({"imapp"});

    EXPECT_TRUE(opener->canOpenURL("chirpix://auth?x=1"));
    EXPECT_TRUE(opener->canOpenURL("IMAPP://share"));
    EXPECT_TRUE(opener->canOpenURL("https://example.invalid/"));
    EXPECT_FALSE(opener->canOpenURL("other://x"));
    EXPECT_FALSE(opener->canOpenURL("no scheme"));

    EXPECT_TRUE(opener->openURL("chirpix://auth?x=1", "com.veygame.client"));
    // An installed scheme has no handler: the URL joins openedURLs, but heard gets nothing from
    // it.
    EXPECT_TRUE(opener->openURL("imapp://share", "com.veygame.client"));
    EXPECT_FALSE(opener->openURL("other://x", "com.veygame.client"));
    EXPECT_TRUE(heard.empty());  // the app switch happens on the main queue
    MainQueue::Get()->Pump();
    EXPECT_EQ((std::vector<std::string>{"chirpix://auth?x=1 from com.veygame.client"}), heard);
    EXPECT_EQ((std::vector<std::string>{"chirpix://auth?x=1", "imapp://share"}), opener->openedURLs());

    // The task is already queued when the app is unregistered; the lookup by id at pump time finds
    // nothing, so heard keeps its one entry.
    opener->openURL("chirpix://gone", "me");
    opener->unregisterApp("com.chat.app");
    MainQueue::Get()->Pump();
    EXPECT_EQ(1u, heard.size());
    opener->reset();
    MainQueue::Get()->reset();
}
