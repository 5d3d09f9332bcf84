/*
 * Checks the web share page used in place of the IM app: the URL built for it, the conditions
 * under which it opens, and how the page's return URL becomes a result message. The share host,
 * auth host, appId and declared URL scheme together decide the outcome, so the fixture sets all
 * four and the tests take some of them away. A last test covers the nesting limit of the JSON
 * reader.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "AppConfiguration.h"
#include "DeviceSettings.h"
#include "KoApiDatastore.h"
#include "KoOpenApiUtility.h"
#include "KoWebViewKit.h"
#include "TempDataRoot.h"
#include "UrlOpener.h"

namespace {

class KoWebViewKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VEYGAME_KO_SHARE_HOST", "http://127.0.0.1:9", 1);
        setenv("VEYGAME_KO_AUTH_HOST", "http://auth.veygame.invalid", 1);
        KoApiDatastore::instance()->appId = "123";
        UrlOpener::Get()->reset();
        DeviceSettings::Get()->reset();
        Json::Value types(Json::arrayValue);
        // The scheme is "corvane" plus the appId set above; the two must match for the page to
        // open.
        types[0]["CFBundleURLSchemes"][0] = "corvane123";
        AppConfiguration::Get()->setValue("CFBundleURLTypes", types);
    }
    void TearDown() override {
        unsetenv("VEYGAME_KO_SHARE_HOST");
        unsetenv("VEYGAME_KO_AUTH_HOST");
        KoApiDatastore::instance()->appId.clear();
        AppConfiguration::Get()->setValue("CFBundleURLTypes", Json::Value());
        UrlOpener::Get()->reset();
        DeviceSettings::Get()->reset();
    }
    static std::map<std::string, std::string> Params(const std::shared_ptr<KoApiObject>& object) {
        // Builds the page URL and parses it back, so the values compared in the tests are the
        // decoded ones.
        return KoWebViewKit::dictionaryByParseUrlFromSeparator(
            KoWebViewKit::ShareURL(KoApiMessage::messageWithObject(object)), "?");
    }
    TempDataRoot mRoot;
};

}  // namespace

TEST_F(KoWebViewKitTest, SharePageParametersAndWhenItOpens) {
    // A summary over 200 characters is cut to 199, not 200: 250 become 199, while exactly 200 pass
    // whole. The title below goes from 41 to 39.
    EXPECT_EQ(199u, Params(KoApiTextObject::objectWithText(std::string(250, 's')))["summary"].size());
    EXPECT_EQ(200u, Params(KoApiTextObject::objectWithText(std::string(200, 's')))["summary"].size());
    auto news = KoApiNewsObject::objectWithURL("https://n.invalid/a?b=c", std::string(41, 't'), "d",
                                               std::string("https://n.invalid/p.png"));
    auto params = Params(news);
    EXPECT_EQ(std::string(39, 't'), params["title"]);
    EXPECT_EQ("d", params["summary"]);
    // The target's own "?" and "=" come through because values are percent-encoded in the page
    // URL.
    EXPECT_EQ("https://n.invalid/a?b=c", params["targeturl"]);
    EXPECT_EQ("https://n.invalid/p.png", params["imageUrl"]);
    EXPECT_EQ("123", params["appId"]);
    EXPECT_EQ("shareindex.html", params["page"]);
    EXPECT_EQ("9", params["style"]);
    EXPECT_EQ("2.51", params["sdkv"]);
    const std::string url = KoWebViewKit::ShareURL(KoApiMessage::messageWithObject(news));
    // Pins the start of the raw URL, which the parsed map cannot show: the order of the first
    // parameters and the escaping.
    EXPECT_EQ(0u, url.find("http://127.0.0.1:9/api/check?appId=123&imageUrl=https%3A%2F%2Fn.invalid%2Fp.png&page="));

    auto message = KoApiMessage::messageWithObject(news);
    EXPECT_FALSE(KoWebViewKit::instance()->shareToFriend(nullptr));
    EXPECT_FALSE(KoWebViewKit::instance()->shareToFriend(
        KoApiMessage::messageWithObject(KoApiExtendObject::objectWithData({1}, {}, "t", "d"))));
    DeviceSettings::Get()->setMultitaskingSupported(false);
    EXPECT_FALSE(KoWebViewKit::instance()->shareToFriend(message));
    // Switched back on so that the next refusal can only come from the missing URL scheme.
    DeviceSettings::Get()->setMultitaskingSupported(true);
    AppConfiguration::Get()->setValue("CFBundleURLTypes", Json::Value());
    EXPECT_FALSE(KoWebViewKit::instance()->shareToFriend(message));
    // None of the four refusals above may have opened a page.
    EXPECT_TRUE(UrlOpener::Get()->openedURLs().empty());
    // Running SetUp again restores the URL scheme and empties the opener's record, so exactly one
    // URL is expected after the next share.
    SetUp();
    EXPECT_TRUE(KoWebViewKit::instance()->shareToFriend(message));
    ASSERT_EQ(1u, UrlOpener::Get()->openedURLs().size());
    EXPECT_EQ(url, UrlOpener::Get()->openedURLs()[0]);
    unsetenv("VEYGAME_KO_SHARE_HOST");
    EXPECT_FALSE(KoWebViewKit::instance()->shareToFriend(message));
}

TEST_F(KoWebViewKitTest, ThePagesReturnBecomesAResponse) {
    // The parameters are read from behind the "#": the row with the same action but no "#" yields
    // no message, as do a foreign action, scheme or host.
    const std::string base = "corvane123://auth.veygame.invalid/back?#action=shareToKo&";
    struct Row {
        std::string url;
        bool message;
        const char* error;
        const char* description;
    } rows[] = {
        {base + "result=cancel", true, "-4", "the user give up the current operation"},
        {base + "result=complete&response=%7B%22ret%22%3A0%2C%22msg%22%3A%22ok%22%7D", true, "0", "ok"},
        {base + "result=odd", true, "-5", "unknown error"},
        {base + "result==cancel", true, "-5", "unknown error"},  // two "=": the pair is dropped
        {"corvane123://auth.veygame.invalid/back?#action=other&result=cancel", false, "", ""},
        {"corvane123://auth.veygame.invalid/back?action=shareToKo&result=cancel", false, "", ""},
        {"corvane999://auth.veygame.invalid/back?#action=shareToKo&result=cancel", false, "", ""},
        {"corvane123://elsewhere.invalid/back?#action=shareToKo&result=cancel", false, "", ""},
    };
    for (const Row& row : rows) {
        auto message = KoWebViewKit::messageWithSafariUrl(row.url);
        // This has to stop the test on a mismatch, because the checks below dereference the
        // message.
        ASSERT_EQ(row.message, static_cast<bool>(message)) << row.url;
        if (!message) continue;
        // Type 6 marks a response, whether the user cancelled, completed or came back with
        // something unknown.
        EXPECT_EQ(6u, message->type);
        auto result = std::dynamic_pointer_cast<KoApiResultObject>(message->object);
        ASSERT_TRUE(result);
        EXPECT_EQ(row.error, result->error) << row.url;
        EXPECT_EQ(row.description, result->errorDescription) << row.url;
    }
    EXPECT_TRUE(KoWebViewKit::JSONValue("{").isNull());
}

TEST(KoWebViewKitJson, DeepPageMessagesAreRefusedWithTheReasonLogged) {
    // The brackets are balanced, so depth alone is the reason for the refusal at both sizes.
    for (int depth : {1001, 100000}) {
        SCOPED_TRACE(depth);
        // Capturing starts anew in each round and ends when the text is fetched, so the JSON call
        // must stand between the two.
        testing::internal::CaptureStderr();
        EXPECT_TRUE(KoWebViewKit::JSONValue(std::string(depth, '[') + std::string(depth, ']')).isNull());
        EXPECT_EQ("-JSONValue failed. Error trace is: nested deeper than 128 levels\n",
                  testing::internal::GetCapturedStderr());
    }
    // Ordinary nesting, here three levels, still parses.
    EXPECT_EQ(2, KoWebViewKit::JSONValue("{\"a\":[[2]]}")["a"][0][0].asInt());
}
