/*
 * Plays the game's side of a log-in against MessengerStandIn. The fixture registers the game's
 * scheme and gathers the URLs that come back in answers, while cameBack counts became-active
 * notifications; the two tell an answered hand-off from a silent one. LogIn writes a request,
 * opens the hand-off and pumps the main queue, after which Answered reads what lies on the
 * pasteboard. The services are shared by the whole process, so SetUp resets them, and each test
 * builds its messenger afterwards so that it registers with a fresh UrlOpener.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "KeyedArchive.h"
#include "MainQueue.h"
#include "MessengerStandIn.h"
#include "NamedNotificationCenter.h"
#include "Pasteboard.h"
#include "UrlOpener.h"
#include "ubxFile.h"

namespace {

constexpr const char* kType = "com.corvane.corvane222";
// The type in this URL must equal kType: LogIn stores the request under kType, but the messenger
// looks it up under the type the URL names.
constexpr const char* kHandOff = "rvoOpensdkSSoLogin://SSoLogin/corvane222/com.corvane.corvane222?generalpastboard=1";

// The game as the SDK hands off its log-in: the request on the general pasteboard, the URL opened,
// and what comes back by its scheme.
class MessengerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, not a pointer to a literal, because mkdtemp replaces the X's in place.
        char folder[] = "/tmp/veygame-messenger-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        ubxSetUserDirectory(folder);
        Pasteboard::ResetForTests();
        MainQueue::Get()->reset();
        UrlOpener::Get()->reset();
        UrlOpener::Get()->registerApp("veygame", {"corvane222"}, [this](const std::string& url, const std::string&) {
            answers.push_back(url);
            return true;
        });
        mActive = NamedNotificationCenter::defaultCenter()->addObserver(
            NamedNotificationCenter::kDidBecomeActive, [this](const NamedNotification&) { ++cameBack; });
    }
    void TearDown() override {
        // The centre outlives the fixture and the observer captures this, so leaving it registered
        // would let a later post call into a destroyed test.
        NamedNotificationCenter::defaultCenter()->removeObserver(mActive);
        UrlOpener::Get()->reset();
        MainQueue::Get()->reset();
    }
    // Hands the log-in off as the SDK does; pumps until the answer, if any, is back.
    void LogIn(const std::string& url = kHandOff) {
        Json::Value request(Json::objectValue);
        request["scope"] = "all";
        request["client_id"] = "222";
        Pasteboard::generalPasteboard()->setData(KeyedArchive::archivedDataWithRootObject(request), kType);
        // A failed ASSERT leaves LogIn only; the calling test carries on.
        ASSERT_TRUE(UrlOpener::Get()->openURL(url, "veygame"));
        // The silent path posts its notification to the main queue instead of sending it during
        // openURL, so cameBack can change only once the queue is pumped.
        for (int i = 0; i < 3; ++i) MainQueue::Get()->Pump();
    }
    // Gives the messenger's reply after a grant or refusal, but LogIn's own request after a silent
    // turn, as both use kType.
    Json::Value Answered() const {
        Json::Value answer;
        KeyedArchive::unarchiveObjectWithData(Pasteboard::generalPasteboard()->dataForPasteboardType(kType), &answer);
        return answer;
    }

    std::vector<std::string> answers;
    int cameBack = 0;

private:
    NamedNotificationCenter::ObserverId mActive = 0;
};

}  // namespace

TEST(MessengerAnswers, TheSettingReadsAsAnswersInTurnOrNotAtAll) {
    std::vector<MessengerStandIn::Answer> answers;
    ASSERT_TRUE(MessengerStandIn::ParseAnswers("refuse,silent,grant=PLAYER0001", &answers));
    ASSERT_EQ(3u, answers.size());
    EXPECT_EQ(MessengerStandIn::Reply::kRefuse, answers[0].reply);
    EXPECT_EQ(MessengerStandIn::Reply::kSilent, answers[1].reply);
    EXPECT_EQ(MessengerStandIn::Reply::kGrant, answers[2].reply);
    EXPECT_EQ("PLAYER0001", answers[2].openId);
    // In turn: no word at all, no equals sign, no id after it, an empty middle word, and an
    // unknown word.
    for (const char* bad : {"", "grant", "grant=", "refuse,,silent", "yes"}) {
        EXPECT_FALSE(MessengerStandIn::ParseAnswers(bad, &answers)) << bad;
    }
    // The failed parses must have left the three answers of the first call in place.
    EXPECT_EQ(3u, answers.size());
}

TEST_F(MessengerTest, AGrantIsWrittenWhereTheRequestWasAndHandedBackByTheGamesScheme) {
    MessengerStandIn messenger({{MessengerStandIn::Reply::kGrant, "PLAYER0001"}});
    // This scheme carries no hand-off; it only has to be registered for the messenger to count as
    // present.
    ASSERT_TRUE(UrlOpener::Get()->canOpenURL("rvoopensdkapiV2://lmapp"));
    LogIn();
    EXPECT_EQ(1u, messenger.handOffs());
    EXPECT_EQ("all", messenger.lastRequest()["scope"].asString());
    EXPECT_EQ("222", messenger.lastRequest()["client_id"].asString());
    ASSERT_EQ(std::vector<std::string>{"corvane222://lmapp/org.messenger.app/0?generalpastboard=1"}, answers);
    const Json::Value answer = Answered();
    EXPECT_EQ("PLAYER0001", answer["openid"].asString());
    EXPECT_EQ(MessengerStandIn::AccessToken("PLAYER0001"), answer["access_token"].asString());
    EXPECT_FALSE(answer["pay_token"].asString().empty());
    EXPECT_EQ("7776000", answer["expires_in"].asString());
    // An answered log-in returns by URL alone, without the became-active notification.
    EXPECT_EQ(0, cameBack);
}

TEST_F(MessengerTest, ARefusalGrantsNothingAndSilenceSendsThePlayerBackEmptyHanded) {
    MessengerStandIn messenger({{MessengerStandIn::Reply::kRefuse, ""}, {MessengerStandIn::Reply::kSilent, ""}});
    LogIn();
    ASSERT_EQ(1u, answers.size());
    const Json::Value refused = Answered();
    EXPECT_FALSE(refused.isMember("openid"));
    EXPECT_FALSE(refused.isMember("access_token"));
    EXPECT_EQ(0, cameBack);

    // Emptied so that the check below speaks for the silent turns only.
    answers.clear();
    LogIn();
    LogIn();  // the last answer stands for every later hand-off
    EXPECT_EQ(3u, messenger.handOffs());
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(2, cameBack);
    EXPECT_EQ("all", Answered()["scope"].asString());  // the request lies where the game left it
}

TEST_F(MessengerTest, AHandOffThatDoesNotReadIsNotTaken) {
    MessengerStandIn messenger({{MessengerStandIn::Reply::kGrant, "PLAYER0001"}});
    // In turn: nothing after the prefix, no type, a slash within the type, a colon in the scheme,
    // and a URL without the hand-off prefix.
    for (const char* url :
         {"rvoOpensdkSSoLogin://SSoLogin/", "rvoOpensdkSSoLogin://SSoLogin/corvane222",
          "rvoOpensdkSSoLogin://SSoLogin/corvane222/a/b?generalpastboard=1",
          "rvoOpensdkSSoLogin://SSoLogin/evil:x/com.corvane.x?generalpastboard=1", "rvoopensdkapiV2://lmapp"}) {
        LogIn(url);
        EXPECT_EQ(0u, messenger.handOffs()) << url;
    }
    EXPECT_TRUE(answers.empty());
}
