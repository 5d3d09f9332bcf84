#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameWebPresentViewController.h"
#include "GameWebViewObserver.h"
#include "JqGameWebViewController.h"
#include "NoticesTestBase.h"
#include "StoreProductViewController.h"
#include "TeaCipher.h"

namespace {

class JqGameWebViewControllerTest : public NoticesTestBase {
protected:
    void TearDown() override {
        unsetenv("VEYGAME_NEXO_SIGNED_HOSTS");
        StoreProductViewController::SetAvailableForTests(true);
        NoticesTestBase::TearDown();
    }

    // A browser on home, shown and come in.
    std::shared_ptr<JqGameWebViewController> Open(const std::string& home) {
        auto browser = JqGameWebViewController::initWithHome(home, JqPlatform::GetInstance()->GetObserver(), "");
        browser->show();
        Pump(0.5);
        return browser;
    }

    static std::string Reply(WebView* page, const std::string& handler, const std::string& data) {
        std::string reply = "(none)";
        page->callFromPage(handler, data, [&reply](const std::string& answer) { reply = answer; });
        return reply;
    }
};

// The text of a nexoEncodeParam value.
std::string Decipher(const std::string& hex) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
    std::vector<uint8_t> plain(bytes.size());
    int32_t length = int32_t(plain.size());
    if (!tea_symmetry_decrypt2(bytes.data(), int32_t(bytes.size()), OpenApiCommon::BodyKey().c_str(), plain.data(),
                               &length)) {
        return "(undecipherable)";
    }
    return std::string(plain.begin(), plain.begin() + length);
}

TEST_F(JqGameWebViewControllerTest, TheUrlBuilderPrefixesTrimsAndRefusesFileAddresses) {
    const struct {
        const char* address;
        const char* expected;
    } cases[] = {
        {"  www.game.example/a?b=1 \n", "http://www.game.example/a?b=1"},
        {"HTTPS://Game.example/A", "HTTPS://Game.example/A"},
        {"http://zms.example/p", "http://zms.example/p"},  // no log-in: unsigned
        {"file:///etc/passwd", ""},
        {" FILE:///data/x.html", ""},
        {"", ""},
        {" \t", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, JqGameWebViewController::getRequestByStr(c.address)) << c.address;
    EXPECT_FALSE(JqGameWebViewController::isLogin());
}

TEST_F(JqGameWebViewControllerTest, AChatLogInSignsOnlyPagesOfTheSignedHosts) {
    StoreChatLogin("O", "T-access-token");
    const std::string sig = OpenApiCommon::md5HexDigest(std::string(kCpKey) + std::to_string(kNow));
    const std::string signature = "appid=cpx100&version=2.3.4i&timestamp=" + std::to_string(kNow) + "&sig=" + sig +
                                  "&encode=1&algorithm=v2&user-agent=ios_sdk&openid=O&nexoEncodeParam=";
    EXPECT_EQ("acctype=chirpix&appid=cpx100&openid=O&access_token=T-access-token&platid=0",
              JqGameWebViewController::getParamStr([] {
                  LoginRet record;
                  JqPlatform::GetInstance()->JqGetLoginRecord(record);
                  return record;
              }()));

    for (const std::string page : {"http://zms.example/p", "zms.example/p?x=1", "http://ZMS.example:8080/p"}) {
        const std::string url = JqGameWebViewController::getRequestByStr(page);
        const std::string::size_type at = url.find(signature);
        ASSERT_NE(std::string::npos, at) << url;
        EXPECT_EQ(page.find('?') == std::string::npos ? '?' : '&', url[at - 1]) << url;
        EXPECT_EQ("acctype=chirpix&appid=cpx100&openid=O&access_token=T-access-token&platid=0",
                  Decipher(url.substr(at + signature.size())));
    }
    // Other hosts, also one dressed up as the activity centre, open without the log-in.
    for (const char* page :
         {"http://other.example/p", "http://zms.example@evil.example/p", "http://zms.example.evil.example/"}) {
        EXPECT_EQ(page, JqGameWebViewController::getRequestByStr(page));
    }
    setenv("VEYGAME_NEXO_SIGNED_HOSTS", "events.example, Shop.example", 1);
    EXPECT_NE(std::string::npos, JqGameWebViewController::getRequestByStr("https://shop.example/").find("&sig="));
    EXPECT_EQ("http://zms.example/p", JqGameWebViewController::getRequestByStr("http://zms.example/p"));
}

TEST_F(JqGameWebViewControllerTest, TheParameterTextTakesThePlatformsAccessToken) {
    const struct {
        int32_t platform;
        int32_t tokenType;
        const char* expected;
    } cases[] = {
        {ePlatform_CpApp, eToken_CpAccess, "acctype=chirpix&appid=cpx100&openid=O&access_token=T&platid=0"},
        {ePlatform_CpApp, eToken_CpRefresh, "acctype=chirpix&appid=cpx100&openid=O&access_token=&platid=0"},
        {ePlatform_KoApp, eToken_KoAccess, "acctype=ko&appid=ko9&openid=O&access_token=T&platid=0"},
        {ePlatform_GuestUser, eToken_GuestAccess, "acctype=Guest&appid=g9&openid=O&access_token=T&platid=0"},
        {ePlatform_None, eToken_CpAccess, ""},
        {7, eToken_CpAccess, ""},
    };
    JqInterfaceImpl::getLoginInstance(ePlatform_KoApp)->setAppID("ko9");
    JqInterfaceImpl::getLoginInstance(ePlatform_GuestUser)->setAppID("g9");
    for (const auto& c : cases) {
        LoginRet record;
        record.platform = c.platform;
        record.open_id = "O";
        TokenRet token;
        token.type = c.tokenType;
        token.value = "T";
        record.token = {token};
        EXPECT_EQ(c.expected, JqGameWebViewController::getParamStr(record)) << c.platform << "/" << c.tokenType;
    }
}

TEST_F(JqGameWebViewControllerTest, WithoutALogInTheHomeButtonStaysOffAndPagesLoadUnsigned) {
    auto browser = Open(" zms.example/p ");
    WebView* page = browser->webView();
    EXPECT_EQ("http://zms.example/p", page->url());
    EXPECT_FALSE(browser->homeBtn->enabled);
    EXPECT_TRUE(browser->isPresented);
    EXPECT_EQ(std::vector<std::string>{"http://zms.example/p"}, browser->urlList);
    // The recommendation button is off without a recommendation position.
    EXPECT_FALSE(browser->recommandBtn->enabled);
    browser->showRecommandUrl();
    EXPECT_EQ("http://zms.example/p", page->url());
    browser->dismiss();
}

TEST_F(JqGameWebViewControllerTest, HomeSignsTheHomeAddressOnceAndLinksJoinTheList) {
    StoreChatLogin("O", "T");
    auto browser = Open("http://zms.example/p");
    WebView* page = browser->webView();
    EXPECT_TRUE(browser->homeBtn->enabled);
    page->clickLink("http://zms.example/next");
    ASSERT_EQ(2u, browser->urlList.size());
    EXPECT_EQ("http://zms.example/next", browser->urlList[1]);
    EXPECT_TRUE(browser->backBtn->enabled);
    page->setDocumentTitle("Next page");
    page->reload();
    EXPECT_EQ("Next page", browser->titleLbl->text);
    EXPECT_EQ(2u, browser->urlList.size());  // a reload is no link

    browser->homeBtn->press();
    const std::string url = page->url();
    EXPECT_EQ(0u, url.find("http://zms.example/p?appid=cpx100&"));
    EXPECT_EQ(url.find("sig="), url.rfind("sig=")) << url;
    EXPECT_EQ(url.find("nexoEncodeParam="), url.rfind("nexoEncodeParam=")) << url;
    browser->dismiss();
}

TEST_F(JqGameWebViewControllerTest, StoreLinksOpenTheProductSheetAndNeverLoad) {
    auto browser = Open("http://zms.example/p");
    WebView* page = browser->webView();
    const std::string store = "https://" + UrlOpener::StoreHost() + "/cn/app/game/id123456789?mt=8";
    page->clickLink(store);
    EXPECT_EQ("http://zms.example/p", page->url());
    ASSERT_TRUE(browser->presentCtl);
    EXPECT_EQ("123456789", browser->presentCtl->productId());
    EXPECT_EQ(store, browser->presentCtl->urlStr);
    EXPECT_EQ(browser->presentCtl.get(), browser->presentedViewController());
    Pump(0.5);
    EXPECT_FALSE(browser->appCtlPresented);
    browser->presentCtl->finish();
    Pump(0.5);
    EXPECT_EQ(nullptr, browser->presentedViewController());

    // A link without a product id gives an empty sheet; without the sheet the system opens it.
    EXPECT_EQ("", GameWebPresentViewController::ProductIdOf("http://store.local/app/id1234567"));
    EXPECT_EQ("12345678901234567890", GameWebPresentViewController::ProductIdOf("x/ID123456789012345678901"));
    StoreProductViewController::SetAvailableForTests(false);
    page->clickLink("http://" + UrlOpener::StoreHost() + "/app/id987654321");
    EXPECT_EQ(std::vector<std::string>{"http://" + UrlOpener::StoreHost() + "/app/id987654321"},
              UrlOpener::Get()->openedURLs());
    EXPECT_EQ("http://zms.example/p", page->url());
    browser->dismiss();
}

TEST_F(JqGameWebViewControllerTest, AStoreLinkWhileTheBrowserComesInWaitsASecond) {
    auto browser = JqGameWebViewController::initWithHome("http://zms.example/p", &mGame, "");
    browser->show();
    ASSERT_TRUE(browser->isPrensenting);
    browser->webView()->clickLink("https://" + UrlOpener::StoreHost() + "/app/id123456789");
    EXPECT_FALSE(browser->presentCtl);
    Pump(1.2);
    ASSERT_TRUE(browser->presentCtl);
    EXPECT_EQ("123456789", browser->presentCtl->productId());
    browser->dismiss();
}

TEST_F(JqGameWebViewControllerTest, TheScriptBridgeAnswersAndKeepsInstalledAppsFromForeignPages) {
    UrlOpener::Get()->setInstalledSchemes({"chirpix"});
    auto browser = Open("http://zms.example/p");
    WebView* page = browser->webView();
    EXPECT_EQ("Right back atcha", Reply(page, "", "hello"));
    EXPECT_EQ("get_install_state:yes", Reply(page, "getInstallState", R"({"packageUrl":"chirpix://open"})"));
    EXPECT_EQ("get_install_state:no", Reply(page, "getInstallState", R"({"packageUrl":"nobody://open"})"));
    EXPECT_EQ("get_install_state:no", Reply(page, "getInstallState", R"(["chirpix://open"])"));
    EXPECT_EQ("get_install_state:no", Reply(page, "getInstallState", "{}"));
#if VEYGAME_DEVELOPER_SWITCHES
    EXPECT_EQ("Response from testObjcCallback", Reply(page, "testObjcCallback", "x"));
#else
    EXPECT_EQ("(none)", Reply(page, "testObjcCallback", "x"));
#endif
    page->clickLink("http://other.example/");
    EXPECT_EQ("get_install_state:no", Reply(page, "getInstallState", R"({"packageUrl":"chirpix://open"})"));
    browser->dismiss();
}

TEST_F(JqGameWebViewControllerTest, WhileOpenResultsBecomeTipsAndClosingGivesTheObserverBack) {
    Listen({"nYrAlertViewCanShowNext", "nYrAlertViewDismissed"});
    auto browser = Open("http://zms.example/p");
    JqPlatformObserver* standIn = JqPlatform::GetInstance()->GetObserver();
    ASSERT_NE(&mGame, standIn);
    EXPECT_EQ(browser.get(), JqGameWebViewController::ActiveBrowser());

    ShareRet share;
    share.flag = eFlag_Ko_Cancelled;  // 1001
    standIn->OnShareNotify(share);
    EXPECT_FALSE(browser->tipsView && browser->tipsView->isShown());
    const struct {
        int32_t flag;
        const char* tip;
    } shares[] = {{eFlag_Succ, "分享成功"}, {eFlag_Cp_Cancelled, "取消分享"}};
    for (const auto& c : shares) {
        share.flag = c.flag;
        standIn->OnShareNotify(share);
        ASSERT_TRUE(browser->tipsView);
        EXPECT_EQ(c.tip, browser->tipsView->text());
        EXPECT_EQ((ui::Rect{80, 568 - 44 - 100, 160, 40}), browser->tipsView->frame());
    }
    LoginRet login;
    login.flag = eFlag_Succ;
    standIn->OnLoginNotify(login);
    EXPECT_EQ("登录成功", browser->tipsView->text());
    Pump(JqGameWebViewController::kTipSeconds + 0.5);
    EXPECT_FALSE(browser->tipsView->isShown());
    EXPECT_EQ(nullptr, browser->tipsView->superview());
    EXPECT_TRUE(mGame.shares.empty());
    EXPECT_EQ(0, mGame.logins);

    std::weak_ptr<JqGameWebViewController> gone = browser;
    browser->close();
    browser.reset();
    EXPECT_EQ(&mGame, JqPlatform::GetInstance()->GetObserver());
    EXPECT_EQ(nullptr, JqGameWebViewController::ActiveBrowser());
    EXPECT_EQ((std::vector<std::string>{"nYrAlertViewCanShowNext", "nYrAlertViewDismissed"}), mPosted);
    Pump(0.5);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(nullptr, mRootController->presentedViewController());
}

}  // namespace
