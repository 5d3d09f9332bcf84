#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AppConfiguration.h"
#include "CpMessageObjects.h"
#include "HttpTestServer.h"
#include "JsonTestSupport.h"
#include "LoginPeerTest.h"

namespace {

const unsigned char* U(const char* text) { return reinterpret_cast<const unsigned char*>(text); }

TEST(CpMessageObjectsTest, PartsRenderCompactJsonAndSetTheKindOnlyWhenComplete) {
    struct Row {
        const char* name;
        std::shared_ptr<CpMessageTypeInfo> part;
        const char* json;  // "" when the part renders nothing
        _eCpMessageType kind;
    };
    const Row rows[] = {
        {"image of 0 x 0", std::make_shared<TypeInfoImage>("p.png", 0, 0), R"({"height":0,"picurl":"p.png","width":0})",
         eCpMessageType_Image},
        {"video", std::make_shared<TypeInfoVideo>("p", 4, 3, "m.mp4"),
         R"({"height":4,"mediaurl":"m.mp4","picurl":"p","width":3})", eCpMessageType_Video},
        {"video without media", std::make_shared<TypeInfoVideo>("p", 4, 3, ""), "", eCpMessageType_Text},
        {"link (icon, target)", std::make_shared<TypeInfoLink>("icon", "https://t/"),
         R"({"iconurl":"icon","url":"https://t/"})", eCpMessageType_Link},
        {"image without picture", std::make_shared<TypeInfoImage>("", 1, 1), "", eCpMessageType_Text},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        _eCpMessageType kind = eCpMessageType_Text;
        const std::string json = row.part->parserToJsonString(kind);
        EXPECT_EQ(kind, row.kind);
        if (*row.json == '\0') {
            EXPECT_EQ(json, "");
        } else {
            EXPECT_EQ(json.find('\n'), std::string::npos);
            EXPECT_EQ(ParseJsonText(json), ParseJsonText(row.json));
        }
    }

    const std::unique_ptr<CpMessageButton> app(new ButtonApp("Play", "ext\"1\\é"));
    EXPECT_EQ(ParseJsonText(app->parserToJsonString()),
              ParseJsonText(R"({"type":"app","name":"Play","app":{"message_ext":"ext\"1\\é"}})"));
    EXPECT_EQ(ButtonApp("Play", "").parserToJsonString(), "");
    EXPECT_EQ(ParseJsonText(ButtonWebview("Go", "https://w/").parserToJsonString()),
              ParseJsonText(R"({"type":"web","name":"Go","webview":{"url":"https://w/"}})"));
    EXPECT_EQ(
        ParseJsonText(ButtonRankView("R", "T", "B", "X").parserToJsonString()),
        ParseJsonText(R"({"type":"rank","name":"R","rankview":{"title":"T","button_name":"B","message_ext":"X"}})"));
    EXPECT_EQ(ButtonRankView("R", "T", "", "X").parserToJsonString(), "");
}

class JqPlatformSocialTest : public LoginPeerTest {
protected:
    void SetUp() override {
        LoginPeerTest::SetUp();
        AppConfiguration::Get()->setValue("CpAppID", "cpx100");
    }
    // Pumps until the observer heard count answers of the list.
    template <class T>
    bool PumpUntilCount(const std::vector<T>& list, size_t count) {
        return PumpUntil([&list, count] { return list.size() >= count; });
    }
};

TEST_F(JqPlatformSocialTest, QueriesGoOnlyForTheirPlatformAndCarryItsTokenAndAppId) {
    JqPlatform* jq = JqPlatform::GetInstance();
    Store(ePlatform_CpApp, "CP1", {eToken_CpAccess, eToken_CpRefresh});
    EXPECT_FALSE(jq->JqQueryKoMyInfo()) << "signed in on the chat app";
    EXPECT_FALSE(jq->JqQueryKoGameFriendsInfo());
    ASSERT_TRUE(jq->JqQueryCpMyInfo());
    ASSERT_TRUE(jq->JqQueryCpGameFriendsInfo());
    ASSERT_TRUE(PumpUntilCount(mObserver.relations, 2));

    Store(ePlatform_KoApp, "KO1", {eToken_KoAccess, eToken_KoPay});
    ASSERT_TRUE(jq->JqQueryKoMyInfo());
    ASSERT_TRUE(jq->JqQueryKoGameFriendsInfo());
    ASSERT_TRUE(PumpUntilCount(mObserver.relations, 4));
    PumpUntilQuiet();

    const Json::Value cpProfile = Bodies("/relation/cpuserinfo").at(0);
    EXPECT_EQ(cpProfile, Dict({{"openid", "CP1"}, {"accessToken", "tok3"}, {"appid", "cpx100"}}));
    EXPECT_EQ(Bodies("/relation/cpfriends_profile/").at(0), Dict({{"openid", "CP1"}, {"accessToken", "tok3"}}));
    EXPECT_EQ(Bodies("/relation/koprofile/").at(0),
              Dict({{"openid", "KO1"}, {"accessToken", "tok1"}, {"appid", "1007"}}));
    EXPECT_EQ(Bodies("/relation/kofriends_detail/").at(0)["appid"], "1007");
    EXPECT_TRUE(mPeer.Requests()[0u]["sigOk"].asBool());
    EXPECT_EQ(mObserver.relations.size(), 4u) << "one answer per query";

    // Without an IM app id nothing goes out.
    JqInterfaceImpl::getLoginInstance(ePlatform_KoApp)->setAppID("");
    EXPECT_FALSE(jq->JqQueryKoMyInfo());
    JqInterfaceImpl::getLoginInstance(ePlatform_KoApp)->setAppID("1007");
}

TEST_F(JqPlatformSocialTest, RelationRepliesBecomePersons) {
    Store(ePlatform_KoApp, "KO1", {eToken_KoAccess});
    Json::Value three(Json::arrayValue);
    three.append(Dict({{"nickName", "A"},
                       {"openid", "o1"},
                       {"gender", "g"},
                       {"sex", 0},
                       {"figureurl_ko", "abc/"},
                       {"provice", "P"},
                       {"city", "C"},
                       {"language", "zh"},
                       {"distance", 12}}));
    three.append(Dict({{"nickName", "B"}, {"sex", 2}, {"picture", "p"}, {"is_friend", false}}));
    three.append(3);
    three.append(Dict({{"sex", 1}, {"kopicture", "kp"}}));
    struct Row {
        const char* name;
        long status;
        Json::Value reply;
        int32_t flag;
        const char* desc;
        size_t persons;
    };
    const Row rows[] = {
        {"lists of three objects and a number", 200, Dict({{"ret", 0}, {"msg", "ok"}, {"lists", three}}), 0, "ok", 3},
        {"no lists: the reply is the person", 200, Dict({{"ret", 0}, {"nickName", "Me"}}), 0, "", 1},
        {"server error keeps its code", 200, Dict({{"ret", 1003}, {"msg", "x"}, {"lists", three}}), 1003, "x", 0},
        {"status 500", 500, Dict({{"ret", 0}}), -1, "Query失败", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        mObserver.relations.clear();
        ASSERT_TRUE(mPeer.Script("/relation/kofriends_detail/", "json", row.status, row.reply));
        ASSERT_TRUE(JqPlatform::GetInstance()->JqQueryKoGameFriendsInfo());
        ASSERT_TRUE(PumpUntilCount(mObserver.relations, 1));
        const RelationRet& ret = mObserver.relations[0];
        EXPECT_EQ(ret.flag, row.flag);
        EXPECT_EQ(ret.desc, row.desc);
        EXPECT_EQ(ret.persons.size(), row.persons);
    }

    ASSERT_TRUE(mPeer.Script("/relation/kofriends_detail/", "json", 200, Dict({{"ret", 0}, {"lists", three}})));
    mObserver.relations.clear();
    ASSERT_TRUE(JqPlatform::GetInstance()->JqQueryKoGameFriendsInfo());
    ASSERT_TRUE(PumpUntilCount(mObserver.relations, 1));
    const std::vector<PersonInfo>& persons = mObserver.relations[0].persons;
    ASSERT_EQ(persons.size(), 3u);
    EXPECT_EQ(persons[0].nickName, "A");
    EXPECT_EQ(persons[0].gender, "g") << "sex 0 keeps the gender text";
    EXPECT_EQ(persons[0].pictureSmall, "abc/40");
    EXPECT_EQ(persons[0].pictureMiddle, "abc/40");
    EXPECT_EQ(persons[0].pictureLarge, "abc/100");
    EXPECT_EQ(persons[0].provice, "P");
    EXPECT_EQ(persons[0].lang, "zh");
    EXPECT_EQ(persons[0].distance, 12);
    EXPECT_TRUE(persons[0].isFriend) << "is_friend missing";
    EXPECT_EQ(persons[1].gender, "女");
    EXPECT_EQ(persons[1].pictureLarge, "p/132");
    EXPECT_FALSE(persons[1].isFriend);
    EXPECT_EQ(persons[2].gender, "男");
    EXPECT_EQ(persons[2].pictureSmall, "kp");

    // The chat profile: its own spellings and the player's open id from the stored log-in.
    Store(ePlatform_CpApp, "CP9", {eToken_CpAccess});
    ASSERT_TRUE(mPeer.Script("/relation/cpuserinfo", "json", 200,
                             Dict({{"ret", 0}, {"nickname", "Me"}, {"province", "Q"}, {"openid", "ignored"}})));
    mObserver.relations.clear();
    ASSERT_TRUE(JqPlatform::GetInstance()->JqQueryCpMyInfo());
    ASSERT_TRUE(PumpUntilCount(mObserver.relations, 1));
    ASSERT_EQ(mObserver.relations[0].persons.size(), 1u);
    const PersonInfo& me = mObserver.relations[0].persons[0];
    EXPECT_EQ(me.nickName, "Me");
    EXPECT_EQ(me.provice, "Q");
    EXPECT_EQ(me.openId, "CP9");
    EXPECT_EQ(me.gender, "");
}

TEST_F(JqPlatformSocialTest, GameMessagesAndCardsGoThroughTheServer) {
    JqPlatform* jq = JqPlatform::GetInstance();
    Store(ePlatform_KoApp, "KO1", {eToken_KoAccess});
    EXPECT_FALSE(jq->JqSendToCpGameFriend(U("f"), U("t"), U("d"), U("m"), nullptr, nullptr)) << "not on the chat app";
    EXPECT_FALSE(jq->JqSendMessageToChirpyGameCenter(U("f"), U("t"), U("c"), nullptr, nullptr, nullptr));
    EXPECT_FALSE(jq->JqSendToKoGameFriend(1, nullptr, U("t"), U("s"), U("u"), U("i"), U(""), nullptr)) << "no friend";
    ASSERT_TRUE(jq->JqSendToKoGameFriend(3, U("F1"), U("T"), U("S"), U("https://t/"), U("https://i/"), U(""), nullptr,
                                         U("EXT")));
    ASSERT_TRUE(PumpUntilCount(mObserver.shares, 1));

    Store(ePlatform_CpApp, "CP1", {eToken_CpAccess});
    ASSERT_TRUE(jq->JqSendToCpGameFriend(U("F2"), U("T"), U("D"), U("M"), U("mext"), U("TAG"), U("")));
    TypeInfoVideo noMedia("p", 1, 1, "");
    ButtonApp noExt("Play", "");
    ASSERT_TRUE(jq->JqSendMessageToChirpyGameCenter(U("F3"), U("T"), U("C"), &noMedia, &noExt, nullptr));
    TypeInfoLink link("icon", "https://l/");
    ButtonWebview web("Go", "https://w/");
    ASSERT_TRUE(jq->JqSendMessageToChirpyGameCenter(U("F4"), U("T"), U("C"), &link, &web, U("E4")));
    ASSERT_TRUE(PumpUntilCount(mObserver.shares, 4));
    PumpUntilQuiet();

    const Json::Value ko = Bodies("/share/ko/").at(0);
    EXPECT_TRUE(ko["appid"].isIntegral()) << "the IM message's app id is a number";
    EXPECT_EQ(ko["appid"].asInt(), 1007);
    EXPECT_EQ(ko["oauth_consumer_key"].asInt(), 1007);
    EXPECT_EQ(ko["act"].asInt(), 3);
    EXPECT_EQ(ko["dst"].asInt(), 1001);
    EXPECT_EQ(ko["access_token"], "tok1");
    EXPECT_EQ(ko["previewText"], "") << "an empty preview is forwarded";
    EXPECT_FALSE(ko.isMember("game_tag")) << "a null one is not";
    EXPECT_EQ(ko["nexoExtInfo"], "EXT");
    EXPECT_NE(ko["fopenids"].asString().find('\n'), std::string::npos) << "pretty-printed";
    const Json::Value friends = ParseJsonText(ko["fopenids"].asString());
    ASSERT_EQ(friends.size(), 1u);
    EXPECT_EQ(friends[0u]["openid"], "F1");
    EXPECT_EQ(friends[0u]["type"].asInt(), 0);

    const Json::Value cp = Bodies("/share/cp/").at(0);
    EXPECT_FALSE(cp.isMember("appid"));
    EXPECT_FALSE(cp.isMember("nexoExtInfo")) << "an empty extra info";
    EXPECT_EQ(cp["fopenid"], "F2");
    EXPECT_EQ(cp["thumb_media_id"], "M");
    EXPECT_EQ(cp["extinfo"], "mext");

    std::vector<Json::Value> cards = Bodies("/share/cpgame");
    ASSERT_EQ(cards.size(), 2u);
    if (cards[0]["touser"] != "F3") std::swap(cards[0], cards[1]);  // the two went out together
    EXPECT_EQ(cards[0]["msgtype"], "text") << "a video without media is no typed part";
    EXPECT_FALSE(cards[0].isMember("type_info"));
    EXPECT_FALSE(cards[0].isMember("button"));
    EXPECT_EQ(cards[0]["appid"], "cpx100");
    EXPECT_EQ(cards[1]["msgtype"], "link");
    EXPECT_EQ(ParseJsonText(cards[1]["type_info"].asString())["iconurl"], "icon");
    EXPECT_EQ(ParseJsonText(cards[1]["button"].asString())["type"], "web");
    EXPECT_EQ(cards[1]["touser"], "F4");
    bool urlHasExt = false;
    for (const Json::Value& request : mPeer.Requests()) {
        if (request["path"] == "/share/cpgame") urlHasExt = urlHasExt || request["query"]["nexoExtInfo"] == "E4";
        if (request["path"] == "/share/cp/") {
            EXPECT_FALSE(request["query"].isMember("nexoExtInfo"));
        }
    }
    EXPECT_TRUE(urlHasExt);

    ASSERT_EQ(mObserver.shares.size(), 4u);
    EXPECT_EQ(mObserver.shares[0].platform, ePlatform_KoApp);
    EXPECT_EQ(mObserver.shares[0].flag, 0);
    EXPECT_EQ(mObserver.shares[0].desc, "success");
    EXPECT_EQ(mObserver.shares[1].platform, ePlatform_CpApp);
}

TEST_F(JqPlatformSocialTest, ShareAndFeedbackFailures) {
    JqPlatform* jq = JqPlatform::GetInstance();
    Store(ePlatform_CpApp, "CP1", {eToken_CpAccess});
    ASSERT_TRUE(mPeer.Script("/share/cp/", "json", 500, Json::Value()));
    ASSERT_TRUE(jq->JqSendToCpGameFriend(U("F"), U("T"), U("D"), U("M"), nullptr, nullptr));
    ASSERT_TRUE(PumpUntilCount(mObserver.shares, 1));  // answers come in the order they arrive
    ASSERT_TRUE(mPeer.Script("/share/cpgame", "json", 200, Dict({{"ret", 7}, {"msg", "no"}})));
    ASSERT_TRUE(jq->JqSendMessageToChirpyGameCenter(U("F"), U("T"), U("C"), nullptr, nullptr, nullptr));
    ASSERT_TRUE(PumpUntilCount(mObserver.shares, 2));
    EXPECT_EQ(mObserver.shares[0].flag, -1);
    EXPECT_EQ(mObserver.shares[0].desc, "分享失败");
    EXPECT_EQ(mObserver.shares[0].platform, ePlatform_CpApp);
    EXPECT_EQ(mObserver.shares[1].flag, 7);
    EXPECT_EQ(mObserver.shares[1].desc, "no");

    // Feedback goes through the stored log-in's back-end; a guest's carries platID 3.
    Store(ePlatform_GuestUser, "G1", {eToken_GuestAccess});
    jq->JqFeedback("");
    ASSERT_TRUE(PumpUntilCount(mObserver.feedbacks, 1));
    EXPECT_EQ(mObserver.feedbacks[0], std::make_pair(0, std::string("success")));
    Store(ePlatform_KoApp, "KO1", {eToken_KoAccess});
    jq->JqFeedback("game", "too hard");
    ASSERT_TRUE(PumpUntilCount(mObserver.feedbacks, 2));
    ASSERT_TRUE(mPeer.Script("/feedback/views/", "json", 404, Json::Value()));
    jq->JqFeedback("again");
    ASSERT_TRUE(PumpUntilCount(mObserver.feedbacks, 3));
    ASSERT_TRUE(mPeer.Script("/feedback/views/", "hang", 200, Json::Value()));
    OpenApiHttp::sharedInstance()->setTimeoutSeconds(kHangTimeoutSeconds);
    jq->JqFeedback("late");
    ASSERT_TRUE(PumpUntilCount(mObserver.feedbacks, 4));
    PumpUntilQuiet();
    const std::vector<Json::Value> bodies = Bodies("/feedback/views/");
    ASSERT_GE(bodies.size(), 2u);
    EXPECT_FALSE(bodies[0].isMember("question")) << "no text";
    EXPECT_EQ(bodies[0]["platID"].asInt(), 3);
    EXPECT_EQ(bodies[0]["appid"], "G_1007");
    EXPECT_EQ(bodies[0]["device"], "ios");
    EXPECT_EQ(bodies[1]["question"], "too hard");
    EXPECT_EQ(bodies[1]["platID"].asInt(), 2);
    EXPECT_EQ(bodies[1]["accessToken"], "tok1");
    EXPECT_EQ(mObserver.feedbacks[2], std::make_pair(-1, std::string("反馈消息接口失败")));
    EXPECT_EQ(mObserver.feedbacks[3], std::make_pair(-1, std::string("反馈接口返回的数据错误")));
}

}  // namespace
