#include <gtest/gtest.h>

#include "JqPlatformObserver.h"
#include "JqPlatformRecords.h"

TEST(JqPlatformRecords, APreparedLoginRetCopiesIntoAnIndependentRecord) {
    LoginRet prepared;
    EXPECT_EQ(eFlag_Error, prepared.flag);
    EXPECT_EQ(ePlatform_None, prepared.platform);
    LoginRet source;
    source.flag = eFlag_Succ;
    source.platform = ePlatform_CpApp;
    source.open_id = "o1";
    source.token = {{eToken_CpAccess, "a", 10}, {eToken_CpRefresh, "r", 20}, {eToken_KoPay, "p", 30}};
    LoginRet target = prepared;
    target = source;
    source.token[0].value = "changed";
    ASSERT_EQ(3u, target.token.size());
    EXPECT_EQ("a", target.token[0].value);
    EXPECT_EQ(eToken_CpRefresh, target.token[1].type);
    EXPECT_EQ(30, target.token[2].expiration);
}

TEST(JqPlatformRecords, ATokenExpiringThisSecondIsStillGood) {
    const TokenRet token{eToken_KoAccess, "v", 1000};
    EXPECT_FALSE(IsTokenExpired(token, 1000));
    EXPECT_TRUE(IsTokenExpired(token, 1001));
    EXPECT_TRUE(IsTokenExpired(TokenRet{eToken_KoAccess, "", 5000}, 1000));
}

TEST(JqPlatformRecords, AWakeupRetSurvivesItsDictionaryForm) {
    WakeupRet wakeup;
    wakeup.flag = eFlag_UrlLogin_OtherAccount;
    wakeup.platform = ePlatform_KoApp;
    wakeup.media_tag_name = "MSG_INVITE";
    wakeup.open_id = "open";
    wakeup.desc = "d";
    wakeup.lang = "zh";
    wakeup.country = "CN";
    wakeup.messageExt = "ext";
    wakeup.extInfo = {{"z", "1"}, {"a", "2"}, {"m", "3"}};
    const Json::Value dictionary = WakeupRetToDictionary(wakeup);
    EXPECT_EQ(3, dictionary["vector_num"].asInt());
    const WakeupRet back = WakeupRetFromDictionary(dictionary);
    EXPECT_EQ(wakeup.flag, back.flag);
    EXPECT_EQ(wakeup.platform, back.platform);
    EXPECT_EQ(wakeup.media_tag_name, back.media_tag_name);
    EXPECT_EQ(wakeup.open_id, back.open_id);
    EXPECT_EQ(wakeup.desc, back.desc);
    EXPECT_EQ(wakeup.lang, back.lang);
    EXPECT_EQ(wakeup.country, back.country);
    EXPECT_EQ(wakeup.messageExt, back.messageExt);
    ASSERT_EQ(3u, back.extInfo.size());
    EXPECT_EQ("z", back.extInfo[0].key);
    EXPECT_EQ("3", back.extInfo[2].value);

    Json::Value damaged = dictionary;
    damaged["vector_num"] = 1000000000;
    EXPECT_EQ(3u, WakeupRetFromDictionary(damaged).extInfo.size());
}
