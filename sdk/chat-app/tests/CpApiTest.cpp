#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <plist/plist.h>

#include "AppCommunicate.h"
#include "AppCommunicateData.h"
#include "AppConfiguration.h"
#include "ChirpyApiUtil.h"
#include "ChirpyStandIn.h"
#include "CpApi.h"
#include "DeviceSettings.h"
#include "DqApiRegister.h"
#include "MainQueue.h"
#include "Pasteboard.h"
#include "TempDataRoot.h"
#include "UrlOpener.h"

namespace {

constexpr const char kAppId[] = "wxgame";

// The game's side: keeps what the SDK delivers.
class Delegate : public CpApiDelegate {
public:
    void onReq(BaseReq& request) override { requests.push_back(Copy(request)); }
    void onResp(BaseResp& response) override {
        if (auto auth = dynamic_cast<SendAuthResp*>(&response)) {
            responses.push_back(std::make_shared<SendAuthResp>(*auth));
        } else if (auto share = dynamic_cast<SendMessageToCpResp*>(&response)) {
            responses.push_back(std::make_shared<SendMessageToCpResp>(*share));
        } else if (auto pay = dynamic_cast<PayResp*>(&response)) {
            responses.push_back(std::make_shared<PayResp>(*pay));
        }
    }
    static std::shared_ptr<BaseReq> Copy(BaseReq& request) {
        if (auto launch = dynamic_cast<LaunchFromCpReq*>(&request)) return std::make_shared<LaunchFromCpReq>(*launch);
        if (auto show = dynamic_cast<ShowMessageFromCpReq*>(&request))
            return std::make_shared<ShowMessageFromCpReq>(*show);
        return std::make_shared<BaseReq>(request);
    }
    std::vector<std::shared_ptr<BaseReq>> requests;
    std::vector<std::shared_ptr<BaseResp>> responses;
};

// The library's own XML form of a node, so that two trees compare as texts.
std::string XmlOf(plist_t node) {
    char* xml = nullptr;
    uint32_t length = 0;
    plist_to_xml(node, &xml, &length);
    std::string out(xml ? xml : "", length);
    plist_to_xml_free(xml);
    return out;
}

class CpApiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Pasteboard::ResetForTests();
        MainQueue::Get()->reset();
        UrlOpener::Get()->reset();
        CpApi::ResetForTests();
        UseSystem("8.0");
        AppConfiguration::Get()->setValue("CFBundleIdentifier", "com.veygame.client");
        // The game answers its own scheme through the SDK.
        UrlOpener::Get()->registerApp("com.veygame.client", {kAppId},
                                      [this](const std::string& url, const std::string&) {
                                          handled.push_back(CpApi::handleOpenURL(url, &delegate));
                                          return handled.back();
                                      });
    }
    void TearDown() override {
        UrlOpener::Get()->reset();
        MainQueue::Get()->reset();
        CpApi::ResetForTests();
        DqApiRegister::SetClockForTests(nullptr);
        DeviceSettings::Get()->reset();
        ChirpyApiUtil::ResetForTests();
        Pasteboard::ResetForTests();
    }
    static void UseSystem(const std::string& version) {
        DeviceSettings::Get()->setSystemVersion(version);
        ChirpyApiUtil::ResetForTests();
    }
    // Runs the app switches until none is left.
    static void Settle() {
        while (MainQueue::Get()->Pump() > 0) {
        }
    }
    static PlistValue Message(const std::vector<std::pair<std::string, std::string>>& texts) {
        PlistValue out = PlistValue::NewDictionary();
        for (const auto& text : texts) out.set(text.first, text.second);
        return out;
    }
    static void PutMessage(const PlistValue& message) {
        AppCommunicateData data(message);
        ASSERT_TRUE(AppCommunicate::setAppCommunicateData(data, kAppId));
    }

    TempDataRoot mRoot;
    Delegate delegate;
    std::vector<bool> handled;
};

}  // namespace

TEST_F(CpApiTest, RegistrationKeepsFirstLaunchAndOtherAppsEntries) {
    EXPECT_FALSE(CpApi::isCpAppInstalled());
    EXPECT_FALSE(CpApi::openCpApp());
    EXPECT_FALSE(CpApi::registerApp(""));
    Pasteboard* board = Pasteboard::pasteboardWithName("chirpy_register", true);
    PlistValue seeded = PlistValue::NewDictionary();
    seeded.set("otherapp", Message({{"appID", "otherapp"}, {"firstLaunchTime", "5"}}));
    board->setData(seeded.toBinary(), "content");

    int64_t now = 1000;
    DqApiRegister::SetClockForTests([&now]() { return now; });
    ASSERT_TRUE(CpApi::registerApp(kAppId, std::string(1025, 'd')));
    EXPECT_EQ(kAppId, CpApi::registeredAppId());
    now = 2000;
    ASSERT_TRUE(CpApi::registerApp(kAppId, ""));
    now = 3000;
    ASSERT_TRUE(CpApi::registerApp(kAppId, std::string(1024, 'd')));

    Pasteboard::ResetForTests();  // the entry outlives the process
    board = Pasteboard::pasteboardWithName("chirpy_register", false);
    ASSERT_NE(nullptr, board);
    const PlistValue root = DqApiRegister::getRegisterDictionary(board);
    EXPECT_EQ(seeded["otherapp"], root["otherapp"]);
    const PlistValue& entry = root[kAppId];
    EXPECT_EQ("1000", entry["firstLaunchTime"].string());
    EXPECT_EQ("3000", entry["laststLaunchTime"].string());
    EXPECT_EQ("com.veygame.client", entry["appIdentifier"].string());
    EXPECT_EQ(kAppId, entry["appID"].string());
    EXPECT_EQ(1024u, entry["appDescriptionSDK"].string().size());

    // The same without description after a description of 1025 characters or an empty one.
    now = 4000;
    ASSERT_TRUE(CpApi::registerApp(kAppId, std::string(1025, 'd')));
    EXPECT_FALSE(DqApiRegister::getRegisterDictionary(board)[kAppId].has("appDescriptionSDK"));
}

TEST_F(CpApiTest, AnAuthorisationRequestLandsOnThePasteboardAsTheGoldenDictionary) {
    ASSERT_TRUE(CpApi::registerApp(kAppId));
    ChirpyStandIn chat;
    chat.answerAuth(ChirpyStandIn::kSilent);
    SendAuthReq request;
    request.scope = "S";
    request.state = "T";
    ASSERT_TRUE(CpApi::sendReq(request));
    EXPECT_EQ("chirpix://app/wxgame/sendreq/?", UrlOpener::Get()->openedURLs().back());

    // Checked with the property-list library itself, against the written-out form.
    const std::vector<uint8_t> bytes = Pasteboard::generalPasteboard()->dataForPasteboardType("content");
    ASSERT_TRUE(plist_is_binary(reinterpret_cast<const char*>(bytes.data()), uint32_t(bytes.size())));
    plist_t written = nullptr;
    plist_from_memory(reinterpret_cast<const char*>(bytes.data()), uint32_t(bytes.size()), &written);
    const std::string golden =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>wxgame</key><dict>"
        "<key>command</key><string>1030</string><key>result</key><string>1</string>"
        "<key>returnFromApp</key><string>0</string><key>scope</key><string>S</string>"
        "<key>sdkver</key><string>1.4.3</string><key>state</key><string>T</string></dict></dict></plist>";
    plist_t expected = nullptr;
    plist_from_xml(golden.c_str(), uint32_t(golden.size()), &expected);
    ASSERT_NE(nullptr, written);
    ASSERT_NE(nullptr, expected);
    EXPECT_EQ(XmlOf(expected), XmlOf(written));
    plist_free(written);
    plist_free(expected);

    // Before iOS 7 the message joins the other apps' on the data pasteboard, its bytes (none) on
    // the file pasteboard.
    UseSystem("6.1");
    PlistValue others = PlistValue::NewDictionary();
    others.set("otherapp", Message({{"command", "2000"}}));
    AppCommunicate::getDataPasteboard()->setData(others.toBinary(), "content");
    AppCommunicate::getFilePasteboard()->setData({7, 7}, "content");
    ASSERT_TRUE(CpApi::sendReq(request));
    PlistValue root =
        ChirpyApiUtil::propertyListFromData(AppCommunicate::getDataPasteboard()->dataForPasteboardType("content"));
    EXPECT_EQ("2000", root["otherapp"]["command"].string());
    EXPECT_EQ("1030", root[kAppId]["command"].string());
    EXPECT_TRUE(AppCommunicate::getFilePasteboard()->dataForPasteboardType("content").empty());
}

TEST_F(CpApiTest, AuthorisationAndPaymentRepliesComeFromTheUrl) {
    ASSERT_TRUE(CpApi::registerApp(kAppId));
    const struct {
        const char* url;
        bool handled;
        int errCode;
        const char* code;
    } rows[] = {
        {"wxgame://oauth?state=T&reason=why", true, -1, ""},
        {"wxgame://oauth?code=authdeny&state=T", true, -4, ""},
        {"wxgame://oauth?code=C1&state=T&lang=zh&country=CN", true, 0, "C1"},
        {"wxgame://pay/?ret=-2&returnKey=K&notifyStr=N", true, -2, ""},
        // Exactly the payment prefix: no payment reply, and nothing waits on the pasteboard.
        {"wxgame://pay/", false, 0, ""},
        {"otherapp://oauth?code=C1", false, 0, ""},
    };
    for (const auto& row : rows) {
        delegate.responses.clear();
        EXPECT_EQ(row.handled, CpApi::handleOpenURL(row.url, &delegate)) << row.url;
        if (!row.handled) {
            EXPECT_TRUE(delegate.responses.empty()) << row.url;
            continue;
        }
        ASSERT_EQ(1u, delegate.responses.size()) << row.url;
        EXPECT_EQ(row.errCode, delegate.responses[0]->errCode) << row.url;
        if (auto auth = std::dynamic_pointer_cast<SendAuthResp>(delegate.responses[0])) {
            EXPECT_EQ(row.code, auth->code) << row.url;
            EXPECT_EQ("T", auth->state) << row.url;
        } else {
            auto pay = std::dynamic_pointer_cast<PayResp>(delegate.responses[0]);
            ASSERT_TRUE(pay);
            EXPECT_EQ("K", pay->returnKey);
            EXPECT_EQ("N", pay->errStr);
        }
    }
    EXPECT_FALSE(CpApi::handleOpenURL("wxgame://oauth?code=C1", nullptr));
    // Values stay escaped; a part without "=" is skipped; a later key wins.
    const std::map<std::string, std::string> params = CpApi::parseURLParams("a=1&lang=z%20h=x&bare&a=2");
    EXPECT_EQ((std::map<std::string, std::string>{{"a", "2"}, {"lang", "z%20h"}}), params);
}

TEST_F(CpApiTest, PasteboardMessagesAreReadOnceInBothSystemForms) {
    for (const char* version : {"8.0", "6.0"}) {
        SCOPED_TRACE(version);
        UseSystem(version);
        ASSERT_TRUE(CpApi::registerApp(kAppId));
        const struct {
            std::vector<std::pair<std::string, std::string>> message;
            bool handled;
            size_t requests;
        } rows[] = {
            {{{"command", "2015"}}, true, 0},
            {{{"command", "1050"}}, true, 0},
            {{{"command", "1010"}, {"objectType", "5"}, {"mediaUrl", "http://x.invalid/"}}, false, 0},
            {{{"command", "2040"}, {"openID", "O"}, {"messageExt", "E"}, {"account", "ACC"}}, true, 1},
        };
        for (const auto& row : rows) {
            delegate.requests.clear();
            PutMessage(Message(row.message));
            EXPECT_EQ(row.handled, CpApi::handleOpenURL("wxgame://platformId=chirpy", &delegate));
            EXPECT_EQ(row.requests, delegate.requests.size());
            // Read once: the same URL again finds nothing.
            EXPECT_FALSE(CpApi::handleOpenURL("wxgame://platformId=chirpy", &delegate));
        }
        auto launch = std::dynamic_pointer_cast<LaunchFromCpReq>(delegate.requests.at(0));
        ASSERT_TRUE(launch);
        EXPECT_EQ("O", launch->openID);
        EXPECT_EQ("E", launch->message->messageExt);
        // The account of the incoming message goes out with the next request, then is cleared.
        EXPECT_EQ("ACC", CpApi::conversationAccount());
        GetMessageFromCpReq next;
        ASSERT_FALSE(CpApi::packReq(next).empty());
        EXPECT_EQ("", CpApi::conversationAccount());
        EXPECT_EQ("ACC", AppCommunicate::appCommunicateDataForAppID(kAppId)->conversationAccount);
    }
}

TEST_F(CpApiTest, DirectAuthorisationAndPaymentUrls) {
    ASSERT_TRUE(CpApi::registerApp(kAppId));
    ChirpyStandIn chat;
    chat.answerAuth(ChirpyStandIn::kSilent);
    SendAuthReq request;
    request.scope = "a,b";
    request.state = "s t";
    ASSERT_TRUE(CpApi::safeSendReq(request));
    EXPECT_EQ("chirpix://app/wxgame/auth/?scope=a%2Cb&state=s%20t", UrlOpener::Get()->openedURLs().back());
    request.scope.clear();
    EXPECT_FALSE(CpApi::auth(request));

    PayReq pay;
    pay.partnerId = "P";
    pay.prepayId = "R";
    pay.nonceStr = "N";
    pay.package = "a=b";
    pay.timeStamp = 1234;
    const size_t opened = UrlOpener::Get()->openedURLs().size();
    EXPECT_FALSE(CpApi::safeSendReq(pay));  // no sign
    EXPECT_EQ(opened, UrlOpener::Get()->openedURLs().size());
    pay.sign = "S/";
    ASSERT_TRUE(CpApi::pay(pay));
    EXPECT_EQ(
        "chirpix://app/wxgame/pay/"
        "?nonceStr=N&package=a%3Db&partnerId=P&prepayId=R&timeStamp=1234&sign=S%2F&signType=SHA1",
        UrlOpener::Get()->openedURLs().back());
    EXPECT_FALSE(CpApi::safeSendReq(GetMessageFromCpReq()));
}

TEST_F(CpApiTest, TheChatAppAnswersAuthorisationsAndSharesInBothSystemForms) {
    for (const char* version : {"8.0", "6.0"}) {
        SCOPED_TRACE(version);
        UseSystem(version);
        ASSERT_TRUE(CpApi::registerApp(kAppId));
        ChirpyStandIn chat;
        EXPECT_TRUE(CpApi::isCpAppInstalled());
        EXPECT_TRUE(CpApi::isCpAppSupportApi());
        const struct {
            ChirpyStandIn::AuthAnswer answer;
            int errCode;
        } rows[] = {{ChirpyStandIn::kGrant, 0},
                    {ChirpyStandIn::kCancel, -2},
                    {ChirpyStandIn::kDeny, -4},
                    {ChirpyStandIn::kNoCode, -1}};
        for (const auto& row : rows) {
            delegate.responses.clear();
            chat.answerAuth(row.answer, "C9");
            SendAuthReq request;
            request.scope = "snsapi_userinfo";
            request.state = "st";
            ASSERT_TRUE(CpApi::sendReq(request));
            Settle();
            EXPECT_EQ("snsapi_userinfo", chat.scope);
            ASSERT_EQ(1u, delegate.responses.size()) << row.answer;
            EXPECT_EQ(row.errCode, delegate.responses[0]->errCode) << row.answer;
            auto auth = std::dynamic_pointer_cast<SendAuthResp>(delegate.responses[0]);
            ASSERT_TRUE(auth);
            EXPECT_EQ(row.answer == ChirpyStandIn::kGrant ? "C9" : "", auth->code);
        }

        delegate.responses.clear();
        chat.answerShares(-3);
        SendMessageToCpReq share;
        share.bText = true;
        share.text = "hello";
        ASSERT_TRUE(CpApi::sendReq(share));
        Settle();
        EXPECT_EQ("hello", chat.lastMessage["title"].string());
        ASSERT_EQ(1u, delegate.responses.size());
        EXPECT_EQ(-3, delegate.responses[0]->errCode);
        EXPECT_TRUE(std::dynamic_pointer_cast<SendMessageToCpResp>(delegate.responses[0]));
    }
    // An old chat app has no interface scheme.
    ChirpyStandIn old(false);
    EXPECT_TRUE(CpApi::isCpAppInstalled());
    EXPECT_FALSE(CpApi::isCpAppSupportApi());
    EXPECT_EQ("", ChirpyApiUtil::getSDKVersion());
}

TEST(ChirpyApiUtil, TextsAndUrls) {
    const std::pair<const char*, const char*> rows[] = {
        {"a+b", "a b"}, {"\\x41\\X42", "AB"}, {"%E4%BD%A0", "\xE4\xBD\xA0"}, {"100%", "100%"}, {"%zz", "%zz"}};
    for (const auto& row : rows) EXPECT_EQ(row.second, ChirpyApiUtil::stringByDecodingJsonAndUrlEscapes(row.first));
    EXPECT_EQ("app://platformId=chirpy/x=1", ChirpyApiUtil::getAppUrlWithPlatformId("app", "x=1"));
    EXPECT_EQ("app://platformId=chirpy", ChirpyApiUtil::getAppUrlWithPlatformId("app", ""));
    EXPECT_EQ("", ChirpyApiUtil::getChirpyUrl(""));
    EXPECT_TRUE(ChirpyApiUtil::isAppOpenUrl("app://x", "app"));
    EXPECT_FALSE(ChirpyApiUtil::isAppOpenUrl("apps://x", "app"));
}
