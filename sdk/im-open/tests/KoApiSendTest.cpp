#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "AppConfiguration.h"
#include "DeviceSettings.h"
#include "ImOpenTestKit.h"
#include "KoApi.h"
#include "KoApiDatastore.h"
#include "KoApiLog.h"
#include "KoApiMessageAndUrlConverter.h"
#include "KoApiTask.h"
#include "KoOpenApiUtility.h"
#include "Pasteboard.h"
#include "TempDataRoot.h"
#include "UrlOpener.h"

using ImOpenTestKit::Answer;
using ImOpenTestKit::PumpUntil;

namespace {

const std::vector<std::string> kAllSchemes = {
    "rvo", "rvoapi", "rvoapiwallet", "rvoopensdkfriend", "rvorpa", "rvogamebindinggroup"};

// Logs each callback as "req" or "resp" with its type number, so a test can compare kinds and
// order in one vector.
struct Delegate : KoApiInterfaceDelegate {
    std::vector<std::string> calls;
    std::shared_ptr<KoApiObject> shown;
    std::string result;
    void onReq(KoBaseReq& request) override {
        calls.push_back("req " + std::to_string(request.type));
        // Requests of other kinds fail the cast and leave an earlier shown message in place.
        if (auto show = dynamic_cast<ShowMessageFromKoReq*>(&request)) shown = show->message;
    }
    void onResp(KoBaseResp& response) override {
        calls.push_back("resp " + std::to_string(response.type));
        result = response.result;
    }
};

// The IM app as a double: the in-process app of the schemes it is given, keeping what it was opened with.
class KoApiSendTest : public ::testing::Test {
protected:
    void SetUp() override {
        Pasteboard::ResetForTests();
        UrlOpener::Get()->reset();
        DeviceSettings::Get()->reset();
        KoApiLogCloseForTests();
        InstallImApp(kAllSchemes);
        KoApiDatastore* store = KoApiDatastore::instance();
        // The scheme and the appId belong together: 0000007B is 123 in hexadecimal.
        store->scheme = "Ko0000007B";
        store->appId = "123";
        setenv("VEYGAME_KO_STORE_URL", "itms-apps://store.local/ko", 1);
    }
    void TearDown() override {
        // Work under way is settled first, or it could run against settings that are already
        // cleared. The main queue is reset here because the preview test leaves the manual clock
        // on.
        ImOpenTestKit::Settle();
        MainQueue::Get()->reset();
        KoApiDatastore* store = KoApiDatastore::instance();
        store->scheme.clear();
        store->appId.clear();
        store->appName.clear();
        unsetenv("VEYGAME_KO_STORE_URL");
        unsetenv("VEYGAME_KO_SHARE_HOST");
        AppConfiguration::Get()->setValue("CFBundleURLTypes", Json::Value());
        KoApiLogCloseForTests();
        UrlOpener::Get()->reset();
        Pasteboard::ResetForTests();
    }
    void InstallImApp(const std::vector<std::string>& schemes) {
        // Taking the app off first lets a test call this again with another list; an empty list
        // leaves no IM app at all.
        UrlOpener::Get()->unregisterApp("org.im.app");
        if (schemes.empty()) return;
        // The handler holds a bare pointer to the fixture, so it must not be called once the
        // fixture is gone; TearDown resets the opener before that.
        UrlOpener::Get()->registerApp("org.im.app", schemes, [this](const std::string& url, const std::string&) {
            mReceived.push_back(url);
            return true;
        });
    }
    static int32_t Send(const std::shared_ptr<KoApiObject>& object, uint32_t type = 5) {
        return KoApi::sendMessage(KoApiMessage::messageWithObject(object, type));
    }
    // The opener's own record also holds pages opened outside the IM app, such as the store page,
    // while mReceived holds only what the double was handed.
    const std::vector<std::string>& Opened() { return UrlOpener::Get()->openedURLs(); }
    static std::map<std::string, std::string> Query(const std::string& url) {
        return KoApiURLDecoder::decoderWithUrl(url)->queryItem;
    }

    TempDataRoot mRoot;
    std::vector<std::string> mReceived;
};

// Without a preview URL there is nothing to fetch, so the send gives its final code at once
// instead of 7.
std::shared_ptr<KoApiURLObject> Link(const std::string& previewURL = "") {
    return KoApiNewsObject::objectWithURL("https://n.invalid/a", "News", "about", previewURL);
}

// A real encoded picture is needed, because fetched bytes that are no picture are left out of the
// share.
std::vector<uint8_t> Jpeg() {
    Picture picture(8, 8);
    std::vector<uint8_t> bytes;
    picture.EncodeJPEG(0.8f, &bytes);
    return bytes;
}

}  // namespace

// The blocks build on each other: a condition is broken, its code checked, and the IM app is then
// reinstalled with fewer schemes as the test goes on.
TEST_F(KoApiSendTest, ResultCodes) {
    auto text = KoApiTextObject::objectWithText("hi");
    EXPECT_EQ(0, Send(text));
    ASSERT_TRUE(PumpUntil([&]() { return mReceived.size() == 1; }));
    EXPECT_EQ(0u, mReceived[0].find("rvoapi://share/to_fri?"));
    // The text that went out with type 5 is refused with 3 for type 1. A null object gives 4, and
    // an object that yields no URL, such as a result or an empty text, gives 5.
    EXPECT_EQ(3, Send(text, 1));
    EXPECT_EQ(4, Send(nullptr));
    EXPECT_EQ(5, Send(std::make_shared<KoApiResultObject>()));
    EXPECT_EQ(5, Send(KoApiTextObject::objectWithText("")));
    EXPECT_EQ(0, KoApiInterface::sendReq(SendMessageToKoReq::reqWithContent(text)));
    EXPECT_EQ(-1, KoApiInterface::sendReq(nullptr));
    EXPECT_EQ(-1, KoApiInterface::sendReq(ShowMessageFromKoReq::reqWithContent(text)));
    EXPECT_EQ(5, KoApiInterface::sendResp(ShowMessageFromKoResp::respWithResult("0", "")));
    EXPECT_EQ(0, KoApiInterface::sendResp(GetMessageFromKoResp::respWithContent(text)));
    EXPECT_EQ(-1, KoApiInterface::sendResp(SendMessageToKoResp::respWithResult("0", "", "")));

    KoApiDatastore::instance()->scheme.clear();
    EXPECT_EQ(6, Send(text, 1));  // the missing scheme is found before the type
    // Put back at once, or the sends below would end in 6 before reaching their own condition.
    KoApiDatastore::instance()->scheme = "Ko0000007B";

    // The app is there but lacks the wallet and friend schemes that payment and add-friend URLs
    // are addressed to, so these give 2.
    InstallImApp({"rvo", "rvoapi"});
    EXPECT_EQ(2, Send(KoApiPayObject::objectWithOrderNo("O1")));
    EXPECT_EQ(2, Send(KoApiAddFriendObject::objecWithOpenID("F")));
    // The count is taken before the refused send to show that it opens nothing.
    const size_t opened = Opened().size();
    EXPECT_EQ(2, Send(KoApiGameBindingGroupObject::objectWithGameConsortium("s", "u", "z", "n")));
    EXPECT_EQ(opened, Opened().size());

    // Without the IM app: a chat opens the store page; a link goes to the web share page.
    InstallImApp({});
    // The 0 does not mean that a chat was opened: the last URL is the store page set in SetUp.
    EXPECT_EQ(0, Send(KoApiRpaObject::objectWithUin("10001")));
    EXPECT_EQ("itms-apps://store.local/ko", Opened().back());
    EXPECT_EQ(1, Send(text));
    EXPECT_EQ(0, Send(Link()));  // no share page without its host
    setenv("VEYGAME_KO_SHARE_HOST", "http://127.0.0.1:9", 1);
    // The return scheme is "corvane" followed by the appId, here 123. The share page is opened
    // only when the bundle declares it.
    Json::Value types(Json::arrayValue);
    types[0]["CFBundleURLSchemes"][0] = "corvane123";
    AppConfiguration::Get()->setValue("CFBundleURLTypes", types);
    EXPECT_EQ(1, Send(Link()));
    EXPECT_EQ(0u, Opened().back().find("http://127.0.0.1:9/api/check?"));
    InstallImApp({"rvo"});
    EXPECT_EQ(1, Send(Link()));  // too old for the share API: the web page too
    EXPECT_EQ(2, Send(text));
}

// In the delegate's log a pick URL gives request 0, a view URL request 2 and a response_from_ko
// URL response 2. A refused URL returns false and adds no call.
TEST_F(KoApiSendTest, IncomingUrlsReachTheDelegate) {
    Delegate delegate;
    EXPECT_TRUE(KoApiInterface::handleOpenURL("Ko0000007B://request_from_ko/pick?x=1", &delegate));
    // The query of a real share URL is reused behind the incoming host and path, so encoding and
    // decoding are checked against each other.
    const std::string share = KoApiMessageAndUrlConverter::urlWithMessage(
        KoApiMessage::messageWithObject(KoApiTextObject::objectWithText("shown")));
    EXPECT_TRUE(KoApiInterface::handleOpenURL("Ko0000007B://request_from_ko/view?" + share.substr(share.find('?') + 1),
                                              &delegate));
    ASSERT_TRUE(std::dynamic_pointer_cast<KoApiTextObject>(delegate.shown));
    EXPECT_EQ("shown", std::dynamic_pointer_cast<KoApiTextObject>(delegate.shown)->text);
    EXPECT_TRUE(KoApiInterface::handleOpenURL("Ko0000007B://response_from_ko/x?error=0", &delegate));
    EXPECT_EQ("0", delegate.result);
    EXPECT_EQ((std::vector<std::string>{"req 0", "req 2", "resp 2"}), delegate.calls);
    EXPECT_FALSE(KoApiInterface::handleOpenURL("Ko0000007B://elsewhere/x?y=1", &delegate));
    EXPECT_FALSE(KoApiInterface::responseToSendMessageToKo(KoApiTextObject::objectWithText("x"), &delegate));
    EXPECT_EQ(3u, delegate.calls.size());

    // The share page's return: "cancel" reaches the delegate as "-4"; another action is not ours.
    setenv("VEYGAME_KO_AUTH_HOST", "https://auth.veygame.invalid", 1);
    // The return is recognised by the appId in its scheme and by the auth host set above; this
    // test declares no URL types in the bundle.
    EXPECT_TRUE(KoApiInterface::handleOpenURL("corvane123://auth.veygame.invalid/done?#action=shareToKo&result=cancel",
                                              &delegate));
    EXPECT_EQ("-4", delegate.result);
    EXPECT_FALSE(
        KoApiInterface::handleOpenURL("corvane123://auth.veygame.invalid/done?#action=login&result=cancel", &delegate));
    unsetenv("VEYGAME_KO_AUTH_HOST");
}

TEST_F(KoApiSendTest, RegistrationCarriesTheBundleAndItsIcons) {
    const std::string bundle = mRoot.Path() + "/bundle/";
    // An ofstream creates no folders, so the bundle folder comes first. The streams below are
    // temporaries that close at the end of their statement, so the bytes are written before
    // registration reads them.
    ASSERT_EQ(0, std::system(("mkdir -p " + bundle).c_str()));
    std::ofstream(bundle + "Icon-1.png") << "ONE";
    std::ofstream(bundle + "Icon-2.png") << "TWO";
    std::ofstream(bundle + "Icon-3.png") << "THREE";
    AppConfiguration* config = AppConfiguration::Get();
    config->setBundlePath(bundle);
    config->setValue("CFBundleIdentifier", "org.veygame.game");
    config->setValue("CFBundleDisplayName", "Game");
    config->setValue("CFBundleVersion", "7");
    Json::Value icons(Json::arrayValue);
    // Of the five names three exist as files, yet two icons are expected: the missing file and the
    // bare name take up no place, and one icon is left out.
    for (const char* name : {"missing.png", "noext", "Icon-1.png", "Icon-2.png", "Icon-3.png"}) icons.append(name);
    config->setValue("CFBundleIconFiles", icons);
    KoApi::registerPluginWithId("Ko0000007B");
    auto plugins = KoApiDatastore::instance()->getRegisteredPlugins();
    ASSERT_EQ(1u, plugins.size());
    EXPECT_EQ("org.veygame.game", plugins[0]->bundleIdentifier);
    EXPECT_EQ("7", plugins[0]->version);
    ASSERT_EQ(2u, plugins[0]->iconFiles.size());
    EXPECT_EQ(3u, plugins[0]->iconFiles["Icon-1.png"].size());
    EXPECT_EQ("Game", KoApiDatastore::instance()->appName);
    KoApi::registerKoConnectOpenId("OID");
    EXPECT_TRUE(KoApi::openKoApp());
    EXPECT_EQ("rvo://sourceScheme=Ko0000007B", Opened().back());
    // The bundle path and the openId are put back here because TearDown leaves both alone.
    config->setBundlePath(VEYGAME_RESOURCES_DIR);
    KoApiDatastore::instance()->openId.clear();
}

// A share with a preview URL answers 7, and the IM app is opened once the picture has arrived,
// proved unusable or timed out. A later share waits for the one under way.
TEST_F(KoApiSendTest, PreviewPicturesAreFetchedBeforeTheSend) {
    HttpTestServer server;
    ASSERT_TRUE(server.Started());
    const std::vector<uint8_t> jpeg = Jpeg();
    server.Route("/p.jpg", Answer(std::string(jpeg.begin(), jpeg.end())));
    server.Route("/text", Answer("not a picture"));
    HttpTestServer quiet;  // a peer of its own: a silent answer holds its one connection
    ASSERT_TRUE(quiet.Started());
    HttpTestServer::Reply silent;
    silent.hang = true;
    quiet.Route("/silent", silent);

    // A picture: 7 at once, then the IM app opened with the bytes on the pasteboard.
    EXPECT_EQ(7, Send(Link(server.Url("/p.jpg"))));
    EXPECT_TRUE(mReceived.empty());
    ASSERT_TRUE(PumpUntil([&]() { return mReceived.size() == 1; }));
    EXPECT_EQ(PlistValue::Data(jpeg), KoApiDatastore::instance()->getApiLargeData()["previewimagedata"]);
    EXPECT_FALSE(KoApiTask::CurrentTask());

    // Text in place of a picture: sent without bytes.
    EXPECT_EQ(7, Send(Link(server.Url("/text"))));
    ASSERT_TRUE(PumpUntil([&]() { return mReceived.size() == 2; }));
    // The picture of the share before must be gone from the pasteboard too, or it would be shown
    // with this link.
    EXPECT_FALSE(KoApiDatastore::instance()->getApiLargeData().has("previewimagedata"));

    // A silent server: sent when the 5 s time-out fires; a second share waits and goes after it.
    MainQueue::Get()->setManualClock(true);
    EXPECT_EQ(7, Send(Link(quiet.Url("/silent"))));
    EXPECT_EQ(7, Send(KoApiNewsObject::objectWithURL("https://n.invalid/second", "Second", "", server.Url("/p.jpg"))));
    // The request must have reached the server before the clock is moved, so that the fetch is
    // truly under way when the time-out fires.
    ASSERT_TRUE(PumpUntil([&]() { return quiet.Requests().size() == 1; }));
    EXPECT_TRUE(KoApiTask::CurrentTask());
    EXPECT_EQ(2u, mReceived.size());
    // The clock counts microseconds: after 4900000 (4.9 s) nothing may be sent; 100000 more makes
    // 5 s and both shares go.
    MainQueue::Get()->advance(4900000);
    MainQueue::Get()->Pump();
    EXPECT_EQ(2u, mReceived.size());
    MainQueue::Get()->advance(100000);
    ASSERT_TRUE(PumpUntil([&]() { return mReceived.size() == 4; }));
    // Index 2 is the share that timed out and index 3 the one that waited, so the order of sending
    // is kept.
    EXPECT_EQ(KoOpenApiUtility::base64EncodedStringWithUTF8String("https://n.invalid/a"), Query(mReceived[2])["url"]);
    EXPECT_EQ(KoOpenApiUtility::base64EncodedStringWithUTF8String("https://n.invalid/second"),
              Query(mReceived[3])["url"]);
    EXPECT_EQ(PlistValue::Data(jpeg), KoApiDatastore::instance()->getApiLargeData()["previewimagedata"]);
}

// A link with picture bytes but no preview URL is uploaded first; the URL in the answer is stored
// in the object itself and from there enters the share URL.
TEST_F(KoApiSendTest, PreviewUploadGivesTheLinkAUrl) {
    HttpTestServer server;
    ASSERT_TRUE(server.Started());
    server.Route(KoApiTaskUploadURLObjectPreviewData::kUploadPath,
                 Answer("{\"ret\":0,\"result\":{\"url\":\"https://img.invalid/up.jpg\"}}"));
    setenv("VEYGAME_KO_UPLOAD_HOST", ("http://127.0.0.1:" + std::to_string(server.Port())).c_str(), 1);
    auto link = KoApiNewsObject::objectWithURL("https://n.invalid/a", "News", "", Jpeg());
    auto task = std::make_shared<KoApiTaskUploadURLObjectPreviewData>(KoApiMessage::messageWithObject(link));
    task->postOnMainThread();
    // Drops the test's only reference, so the posted task has to stay alive without it until the
    // IM app is opened.
    task.reset();
    ASSERT_TRUE(PumpUntil([&]() { return mReceived.size() == 1; }));
    EXPECT_EQ("https://img.invalid/up.jpg", link->previewImageURL);
    EXPECT_EQ(KoOpenApiUtility::base64EncodedStringWithUTF8String("https://img.invalid/up.jpg"),
              Query(mReceived[0])["previewimageUrl"]);
    const std::string raw = server.Requests().at(0);
    EXPECT_EQ(0u, raw.find("POST /koconnectopen/upload_share_image "));
    EXPECT_NE(std::string::npos, raw.find("name=\"share_image\"; filename=\"picture\""));
    unsetenv("VEYGAME_KO_UPLOAD_HOST");
}

// The picture is shrunk until it just covers the box, then the overhang is cut evenly. For 1000 x
// 500 and a 140 box the factor is 0.28, giving 280 x 140, of which columns 70 to 209 stay.
TEST(UIImageScaleSizeToFill, CoversTheSizeAndCutsTheMiddle) {
    Picture wide(1000, 500);
    for (int32_t x = 0; x < 1000; ++x) {
        // A pixel takes four bytes; only the first is written, the one pixelAt returns in its top
        // eight bits.
        for (int32_t y = 0; y < 500; ++y) wide.pixels()[(static_cast<size_t>(y) * 1000 + x) * 4] = x < 500 ? 10 : 200;
    }
    Picture filled = UIImageScaleSizeToFill(wide, 140, 140);
    EXPECT_EQ(140, filled.width());
    EXPECT_EQ(140, filled.height());
    EXPECT_EQ(10u, filled.pixelAt(60, 70) >> 24);  // left of the middle of a 280 x 140 copy
    EXPECT_EQ(200u, filled.pixelAt(80, 70) >> 24);
    // Already narrower than the box, so it is not scaled: the width stays 100 and (300 - 140) / 2
    // = 80 rows are cut from the top.
    Picture tall(100, 300);
    tall.pixels()[(static_cast<size_t>(80) * 100 + 5) * 4] = 77;  // row 80 is row 0 of the cut
    Picture cut = UIImageScaleSizeToFill(tall, 140, 140);
    EXPECT_EQ(100, cut.width());
    EXPECT_EQ(140, cut.height());
    EXPECT_EQ(77u, cut.pixelAt(5, 0) >> 24);
    Picture small(50, 50);
    // A picture smaller than the box both ways keeps its size, while an empty picture or a
    // negative size gives an empty one.
    EXPECT_EQ(50, UIImageScaleSizeToFill(small, 140, 140).width());
    EXPECT_TRUE(UIImageScaleSizeToFill(Picture(), 140, 140).empty());
    EXPECT_TRUE(UIImageScaleSizeToFill(small, -1, 140).empty());
}
