#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "ChatAppStandIn.h"
#include "MainQueue.h"
#include "NamedNotificationCenter.h"
#include "Pasteboard.h"
#include "PlistValue.h"
#include "UrlOpener.h"
#include "ubxFile.h"

namespace {

// The same id is the key of the message on the pasteboard, a path part of the share URL and the
// scheme of the answer's URL, so the three constants must change together.
constexpr const char* kAppId = "cpveygame0000001";
constexpr const char* kShare = "chirpix://app/cpveygame0000001/sendreq/?";
constexpr const char* kAnswerUrl = "cpveygame0000001://platformId=chirpy";

// A picture share as the chat SDK writes it, by hand: the message dictionary's texts, keyed by the
// app id, in a binary property list of type "content".
PlistValue PictureShare() {
    // Carries no picture itself: Share adds one as "fileData", while the data board test puts it
    // on a board of its own.
    return PlistValue::NewDictionary({{"command", PlistValue::String("1010")},
                                      {"returnFromApp", PlistValue::String("0")},
                                      {"result", PlistValue::String("1")},
                                      {"scene", PlistValue::String("0")},
                                      {"objectType", PlistValue::String("2")},
                                      {"mediaTagName", PlistValue::String("MSG_SHARE_RESULT")}});
}

// A null board gives a default-constructed value, so a lookup in the result fails an expectation
// instead of dereferencing null.
PlistValue Root(Pasteboard* board) {
    PlistValue root;
    if (board != nullptr) PlistValue::FromBytes(board->dataForPasteboardType("content"), &root);
    return root;
}

// The game as the chat SDK hands off a share: the message on the exchange, the URL opened, and what
// comes back by its URL.
class ChatAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the trailing X's in place.
        char folder[] = "/tmp/veygame-chatapp-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        ubxSetUserDirectory(folder);
        // Clears what an earlier test left before this one registers its handler; the registration
        // has to follow the opener's reset.
        Pasteboard::ResetForTests();
        MainQueue::Get()->reset();
        UrlOpener::Get()->reset();
        UrlOpener::Get()->registerApp("veygame", {kAppId}, [this](const std::string& url, const std::string& from) {
            // Both lists grow together, so senders[i] is the app that opened answers[i].
            answers.push_back(url);
            senders.push_back(from);
            return true;
        });
        // Counts returns that come as an activation, which lets a test tell a silent return from
        // one made by URL.
        mActive = NamedNotificationCenter::defaultCenter()->addObserver(
            NamedNotificationCenter::kDidBecomeActive, [this](const NamedNotification&) { ++cameBack; });
    }
    void TearDown() override {
        NamedNotificationCenter::defaultCenter()->removeObserver(mActive);
        UrlOpener::Get()->reset();
        MainQueue::Get()->reset();
    }
    // Hands a share off alone on the general pasteboard, its picture inside, and pumps.
    void Share(const std::string& url = kShare) {
        // Sets the message before opening the URL, since the URL names only the app id and the
        // content has to be found on the board. The 300 bytes are what lastPictureBytes is later
        // compared with.
        PlistValue message = PictureShare();
        message.set("fileData", PlistValue::Data(std::vector<uint8_t>(300, 7)));
        Pasteboard::generalPasteboard()->setData(PlistValue::NewDictionary({{kAppId, message}}).toBinary(), "content");
        // A failed assertion here leaves only Share, without pumping; the calling test runs on and
        // fails at its own checks.
        ASSERT_TRUE(UrlOpener::Get()->openURL(url, "veygame"));
        Pump();
    }
    void Pump() {
        // More than one round, so that work queued by a task of an earlier round can run as well.
        for (int i = 0; i < 3; ++i) MainQueue::Get()->Pump();
    }

    std::vector<std::string> answers;
    std::vector<std::string> senders;
    int cameBack = 0;

private:
    NamedNotificationCenter::ObserverId mActive = 0;
};

}  // namespace

TEST(ChatAppAnswers, TheSettingReadsAsAnswersInTurnOrNotAtAll) {
    std::vector<ChatAppStandIn::Reply> answers;
    ASSERT_TRUE(ChatAppStandIn::ParseAnswers("refuse,silent,accept", &answers));
    EXPECT_EQ((std::vector<ChatAppStandIn::Reply>{ChatAppStandIn::Reply::kRefuse, ChatAppStandIn::Reply::kSilent,
                                                  ChatAppStandIn::Reply::kAccept}),
              answers);
    // "accept,,refuse" starts with a good word, so a parser that stored words as it went would be
    // caught by the size check below.
    for (const char* bad : {"", ",accept", "accept,,refuse", "grant=1", "yes"}) {
        EXPECT_FALSE(ChatAppStandIn::ParseAnswers(bad, &answers)) << bad;
    }
    // Still the three answers of the first parse: a refused setting leaves the output alone.
    EXPECT_EQ(3u, answers.size());
}

TEST_F(ChatAppTest, AnInstalledChatAppAnswersBothOfItsSchemes) {
    EXPECT_FALSE(UrlOpener::Get()->canOpenURL("chirpix://app/cpveygame0000001/"));
    ChatAppStandIn app({ChatAppStandIn::Reply::kAccept});
    EXPECT_TRUE(UrlOpener::Get()->canOpenURL("chirpix://app/cpveygame0000001/"));
    EXPECT_TRUE(UrlOpener::Get()->canOpenURL("chirpy://"));
}

TEST_F(ChatAppTest, AnAcceptedShareIsReadAndAnsweredWhereItWasWithResultZero) {
    ChatAppStandIn app({ChatAppStandIn::Reply::kAccept});
    Share();
    // Asserted rather than expected, as the checks below read the message of this share.
    ASSERT_EQ(1u, app.shares());
    EXPECT_EQ("MSG_SHARE_RESULT", app.lastMessage()["mediaTagName"].string());
    EXPECT_EQ(300u, app.lastPictureBytes());
    ASSERT_EQ((std::vector<std::string>{kAnswerUrl}), answers);
    EXPECT_EQ(ChatAppStandIn::kBundleId, senders[0]);
    // The response replaces the request under the same key: command goes from "1010" to "2020",
    // returnFromApp from "0" to "1" and result from "1" to "0".
    const PlistValue answer = Root(Pasteboard::generalPasteboard())[kAppId];
    EXPECT_EQ("2020", answer["command"].string());
    EXPECT_EQ("1", answer["returnFromApp"].string());
    EXPECT_EQ("0", answer["result"].string());
    // An answered share comes back by its URL alone, without an activation on top.
    EXPECT_EQ(0, cameBack);
}

TEST_F(ChatAppTest, TheAnswersGoInTurnTheLastForEveryLaterShare) {
    ChatAppStandIn app(
        {ChatAppStandIn::Reply::kRefuse, ChatAppStandIn::Reply::kSilent, ChatAppStandIn::Reply::kAccept});
    // Four shares meet three answers: refuse, silent, accept, then accept again. That makes three
    // URLs for four shares, as the silent one opens none.
    Share();
    // A refusal: the player cancelled the share in the chat app.
    ASSERT_EQ(1u, answers.size());
    EXPECT_EQ("-2", Root(Pasteboard::generalPasteboard())[kAppId]["result"].string());
    // Silence: the message is taken, nothing is written or opened, and the player comes back.
    Share();
    EXPECT_EQ(1u, answers.size());
    // The refusal's response was on this board until the second share overwrote it, so an empty
    // board shows that the message was removed and nothing written.
    EXPECT_TRUE(Pasteboard::generalPasteboard()->dataForPasteboardType("content").empty());
    EXPECT_EQ(1, cameBack);
    Share();
    Share();
    EXPECT_EQ(3u, answers.size());
    EXPECT_EQ("0", Root(Pasteboard::generalPasteboard())[kAppId]["result"].string());
    EXPECT_EQ(4u, app.shares());
}

TEST_F(ChatAppTest, AShareOnTheDataBoardIsAnsweredThereBesideTheOtherAppsMessages) {
    ChatAppStandIn app({ChatAppStandIn::Reply::kAccept});
    Pasteboard* data = Pasteboard::pasteboardWithName("chirpy_data", true);
    const PlistValue other = PlistValue::NewDictionary({{"command", PlistValue::String("1020")}});
    // The general pasteboard stays empty here, so the message can only be found on the data board.
    data->setData(PlistValue::NewDictionary({{kAppId, PictureShare()}, {"otherapp", other}}).toBinary(), "content");
    Pasteboard::pasteboardWithName("chirpy_file", true)->setData(std::vector<uint8_t>(40, 1), "content");
    ASSERT_TRUE(UrlOpener::Get()->openURL(kShare, "veygame"));
    Pump();
    // PictureShare has no "fileData", so the 40 bytes can only come from the file board, which is
    // emptied once read.
    EXPECT_EQ(40u, app.lastPictureBytes());
    EXPECT_TRUE(Pasteboard::pasteboardWithName("chirpy_file", false)->dataForPasteboardType("content").empty());
    const PlistValue root = Root(data);
    EXPECT_EQ("2020", root[kAppId]["command"].string());
    // The answer rewrites the whole dictionary, so the other app's entry has to be carried over
    // unchanged.
    EXPECT_EQ(other, root["otherapp"]);
    EXPECT_EQ(1u, answers.size());
}

TEST_F(ChatAppTest, WhatIsNoShareIsTakenWithoutAnAnswerThePlayerComingBack) {
    ChatAppStandIn app({ChatAppStandIn::Reply::kAccept});
    // An opening, an authorisation, a share whose message is missing or of another command, and an app
    // id the answer's URL could not be built from.
    ASSERT_TRUE(UrlOpener::Get()->openURL("chirpix://", "veygame"));
    ASSERT_TRUE(UrlOpener::Get()->openURL("chirpix://app/cpveygame0000001/auth/?scope=a&state=b", "veygame"));
    // The board has not been filled yet at this opening, which makes it the share without a
    // message.
    ASSERT_TRUE(UrlOpener::Get()->openURL(kShare, "veygame"));
    Pasteboard::generalPasteboard()->setData(
        PlistValue::NewDictionary({{kAppId, PlistValue::NewDictionary({{"command", PlistValue::String("1030")}})}})
            .toBinary(),
        "content");
    ASSERT_TRUE(UrlOpener::Get()->openURL(kShare, "veygame"));
    // The message is a proper share under a matching key, so the id "a.b" is the only reason left
    // for giving no answer.
    Pasteboard::generalPasteboard()->setData(PlistValue::NewDictionary({{"a.b", PictureShare()}}).toBinary(),
                                             "content");
    ASSERT_TRUE(UrlOpener::Get()->openURL("chirpix://app/a.b/sendreq/?", "veygame"));
    Pump();
    EXPECT_EQ(0u, app.shares());
    EXPECT_TRUE(answers.empty());
    // One return for each of the five openings, even though the queue is pumped only after the
    // last.
    EXPECT_EQ(5, cameBack);
}
