/*
 * Checks that being installed and supporting the share API both follow the URL opener's scheme
 * table, and that sendReq returns the scripted code and keeps the requests it was given. Both
 * shared objects are reset at either end, so nothing carries over to other tests.
 */
#include <gtest/gtest.h>

#include "CorvaneOAuth.h"
#include "KoApi.h"
#include "UrlOpener.h"

TEST(KoApi, InstallationFollowsTheUrlTableAndSendsAnswerTheScriptedCode) {
    UrlOpener::Get()->reset();
    KoApiInterface::ResetForTests();
    EXPECT_FALSE(KoApi::isKoInstalled());
    EXPECT_EQ(0, CorvaneOAuth::iphoneKoVersion());
    UrlOpener::Get()->setInstalledSchemes({"ko"});
    EXPECT_TRUE(KoApi::isKoInstalled());
    EXPECT_FALSE(KoApi::isKoSupportApi());
    UrlOpener::Get()->setInstalledSchemes({"ko", "rvoapi"});
    EXPECT_TRUE(KoApi::isKoSupportApi());

    EXPECT_EQ(-1, KoApiInterface::sendReq(nullptr));
    EXPECT_EQ(-1, KoApiInterface::sendReq(std::make_shared<KoApiReq>()));
    auto news = KoApiNewsObject::objectWithURL("http://veygame.invalid/", "T", "D", std::vector<uint8_t>());
    news->setCflag(2);
    EXPECT_EQ(0, KoApiInterface::sendReq(SendMessageToKoReq::reqWithContent(news)));
    KoApiInterface::SetSendCodeForTests(5);
    EXPECT_EQ(5, KoApiInterface::sendReq(SendMessageToKoReq::reqWithContent(nullptr)));
    // Two of the four requests are kept: null and the plain base request got -1 and left no entry,
    // while the one answered with 5 did.
    ASSERT_EQ(2u, KoApiInterface::SentRequests().size());
    EXPECT_EQ(1, KoApiInterface::SentRequests()[0]->type);
    EXPECT_EQ(2u, KoApiInterface::SentRequests()[0]->message->cflag);
    EXPECT_FALSE(CorvaneOAuth::HandleOpenURL("ko://anything"));
    EXPECT_FALSE(KoApiInterface::handleOpenURL("ko://anything", nullptr));
    KoApiInterface::ResetForTests();
    UrlOpener::Get()->reset();
}
