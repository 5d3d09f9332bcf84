/*
 * Drives the payment commands against a scripted peer and checks both directions: which fields a
 * request writes, and what a reply leaves in the record, the reply object and the global settings.
 * Exchange is the usual path: it scripts one reply, starts the request, pumps until the Keeper has
 * recorded a finish, and returns that reply object. The peer also records what it received, which
 * the first test reads back. Two tests need no peer and call the tier, bonus and JSON functions
 * directly.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HttpClientHelper.h"
#include "PayGetConfig.h"
#include "PayMallCommands.h"
#include "PayOrderCommands.h"
#include "PaymentFixture.h"
#include "SingalHttpSubject.h"
#include "VqGlobalInfoManager.h"
#include "VqJson.h"

using namespace Corvane::Tally::IAP;

namespace {

// Keeps each finished reply object for a look after its exchange ended.
class Keeper : public HttpControlDelegate {
public:
    // The subject passes a raw pointer, so shared ownership is taken here; otherwise the test
    // could look at a reply object that has already been released.
    void onFinish(BaseHttpResovle* resolver) override { finished.push_back(resolver->shared_from_this()); }
    std::vector<std::shared_ptr<BaseHttpResovle>> finished;
};

class CommandsTest : public PaymentFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the session and the peer used below belong to the
        // fixture.
        PaymentFixture::SetUp();
        UseSession();
        SingalHttpSubject::getIntanceHttpSubject()->registerObserver(&mKeeper);
    }

    // Every request carries the same buyer, session and item, so differences between commands come
    // from the key and URL alone. The expected values in the tests, such as "openkey1;st_dummy",
    // are built from these constants.
    std::shared_ptr<RequestInfo> Record(const std::string& key, const std::string& url) {
        auto info = std::make_shared<RequestInfo>("OPENID1", "openkey1", "hy_gameid", "st_dummy", "pf1", "pfkey1",
                                                  "com.veygame.gem60", 1, "gem*60*1");
        info->RequestKey = key;
        info->Url = url;
        info->Appid = kOfferId;
        return info;
    }

    // Sends the record with one scripted reply and hands back its reply object.
    template <typename Resolver>
    std::shared_ptr<Resolver> Exchange(const std::shared_ptr<RequestInfo>& info, const Json::Value& reply,
                                       const std::string& scriptKey = std::string()) {
        Json::Value replies(Json::arrayValue);
        replies.append(reply);
        // The peer may know a command by another name than its RequestKey: "pay_goodsinfo" is
        // answered from the script for "mobile_mp_info", so such callers pass scriptKey.
        mPeer->Script(scriptKey.empty() ? info->RequestKey : scriptKey, replies);
        // Counted before the request starts, so a finish is noticed however early it arrives.
        const size_t before = mKeeper.finished.size();
        if (!HttpClientHelper::startRequest(info)) return nullptr;
        // A refused start and a wait that runs out both give null, as does a reply object of
        // another type in the cast below. Callers therefore assert the result before using it.
        if (!PumpUntil([&] { return mKeeper.finished.size() > before; })) return nullptr;
        return std::dynamic_pointer_cast<Resolver>(mKeeper.finished.back());
    }

    static Json::Value Ok(const Json::Value& fields) {
        Json::Value reply;
        reply["reply"] = fields;
        // Written after the fields, so the reply reports success even if the fields held a "ret"
        // of their own.
        reply["reply"]["ret"] = 0;
        return reply;
    }

    Keeper mKeeper;
};

}  // namespace

TEST_F(CommandsTest, EachCommandWritesItsFields) {
    VqGlobalInfoManager* global = VqGlobalInfoManager::singleton();
    global->productID = std::string("com.veygame.gem60");
    // script is the name the peer records for the request, plain the expected open fields where
    // the row gives them, and encStart the beginning of the enciphered fields.
    struct Case {
        const char* key;
        std::string url;
        const char* script;
        const char* plain;
        const char* encStart;
    };
    const std::string defaultPlain = "uin,cmd,appid,ts,quantity,uinType,key_len,key_time,pf,pfkey,from,varitem";
    const std::string mall =
        "openid,openkey,pf,pfkey,format,offerid,zoneid,session_id,session_type,iossdkversion,"
        "key_len,key_time";
    // A doubled comma in encStart is part of the expected text: an empty entry stands between two
    // names.
    const std::vector<Case> cases = {
        {"order", global->OrderAndDistUrl(), "order", "", "productid,uin,producttype,payitem,skey,"},
        {"provide", global->OrderAndDistUrl(), "provide", "", "productid,uin,producttype,payitem,skey,"},
        {"get_username", global->GetUsernameUrl(), "get_username", "", "uin,skey,,networkType"},
        {"check", global->CheckUrl(), "check", "cmd,uin,appid,ts,uinType,iossdkversion,key_len,key_time",
         "skey,producttype,,networkType"},
        {"mp", global->RequestMpUrl(), "mobile_mp_info", "", "productid,uin,producttype,payitem,skey,"},
        {"pay_goodsinfo", global->RequestMpUrl(), "mobile_mp_info", "", "productid,uin,producttype,payitem,skey,"},
        {"pay_get_config", global->GetConfigUrl(), "pay_get_config", "",
         "openid,openkey,pf,pfkey,zoneid,session_id,session_type,iossdkversion,payitem,varitem,productid,"
         "producttype,,networkType"},
    };
    // Matched to cases by index, so a new case needs its entry at the same position; without one,
    // plains[i] would read past the end. Only the "check" row takes its list from the table
    // itself.
    const std::string plains[] = {
        defaultPlain + ",sig,iossdkversion",
        defaultPlain + ",billno,iossdkversion",
        defaultPlain,
        cases[3].plain,
        mall,
        mall,
        defaultPlain + ",openid,format,offerid,iossdkversion,key_len,key_time",
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        auto info = Record(cases[i].key, cases[i].url);
        // Set on every request, yet only the "provide" list expects billno among its open fields,
        // which shows that the other commands leave it out there.
        info->Billno = std::string("BILL-1");
        // Each exchange finishes before the next begins, so the peer's requests come out in the
        // order of the cases.
        ASSERT_TRUE(Exchange<BasePayResovle>(info, Ok(Json::Value(Json::objectValue)))) << cases[i].key;
    }
    const Json::Value requests = mPeer->Requests();
    // An assertion rather than an expectation, because the loop below indexes requests by case.
    ASSERT_EQ(cases.size(), requests.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Json::Value& r = requests[Json::ArrayIndex(i)];
        EXPECT_EQ(cases[i].script, r["key"].asString());
        EXPECT_EQ(plains[i], Names(r["plain"])) << cases[i].key;
        // Position 0 means the list starts with encStart; the names after it are not compared, but
        // are printed on failure.
        EXPECT_EQ(0u, Names(r["enc"]).find(cases[i].encStart)) << cases[i].key << ": " << Names(r["enc"]);
        EXPECT_EQ("pay", r["cipher"].asString());
    }
    // The indexes below follow the table: 0 is order, 1 provide, 3 check, 4 mp and 6
    // pay_get_config.
    EXPECT_EQ("0A1B2C3D4", Field(requests[0]["plain"], "sig"));
    EXPECT_EQ("BILL-1", Field(requests[1]["plain"], "billno"));
    EXPECT_EQ("/v1/r/1450000001/iap_reprovide", requests[3]["path"].asString());
    // skey is the open key and the session type joined by a semicolon.
    EXPECT_EQ("openkey1;st_dummy", Field(requests[3]["enc"], "skey"));
    EXPECT_EQ("1450000001", Field(requests[4]["plain"], "offerid"));
    EXPECT_EQ("com.veygame.gem60", Field(requests[6]["enc"], "productid"));
}

TEST_F(CommandsTest, OrderAndUserNameRepliesFillTheRecordAndTheGlobals) {
    Json::Value fields;
    fields["billno"] = "B123";
    // The reply mixes JSON types on purpose: the text "7" must arrive as the number 7, and the
    // number 1700000000 as text.
    fields["save_bill_time"] = "30";
    fields["save_bill_num"] = "7";
    fields["gm_time"] = 1700000000;
    fields["user_name"] = "buyer";
    auto info = Record("order", VqGlobalInfoManager::singleton()->OrderAndDistUrl());
    auto order = Exchange<PayOrderResovle>(info, Ok(fields));
    ASSERT_TRUE(order);
    EXPECT_FALSE(order->IsEorror);
    EXPECT_EQ("B123", order->Billno.value_or("<none>"));
    EXPECT_EQ("buyer", info->ApplicationUserName.value_or("<none>"));
    EXPECT_EQ("", info->VarItem.value_or("<none>"));  // absent: left as the body had it
    VqGlobalInfoManager* global = VqGlobalInfoManager::singleton();
    EXPECT_EQ("30", global->SaveTime.value_or(""));
    EXPECT_EQ(7, global->RecordNumber);
    EXPECT_EQ("1700000000", global->Currtime.value_or(""));

    Json::Value name;
    name["user_name"] = "u-42";
    auto user = Exchange<PayGetusernameResovle>(Record("get_username", global->GetUsernameUrl()), Ok(name));
    ASSERT_TRUE(user);
    // The user name lands in the reply object here, whereas the order reply wrote it into the
    // request record.
    EXPECT_EQ("u-42", user->Application.value_or("<none>"));
}

TEST_F(CommandsTest, PromotionListsFollowTheirBrackets) {
    struct Case {
        const char* list;
        const char* levels;
        std::vector<std::string> mplist;
        std::vector<std::string> values;
        std::vector<std::string> presents;
    };
    // Levels alternate value and present: "[6,1,30,8]" gives values 6 and 30 and presents 1 and 8.
    // An odd count, or a text without brackets, leaves both lists as they were, so the marker "9"
    // remains. An empty pair of brackets does clear them.
    const Case cases[] = {
        {"[a,b,c]", "[6,1,30,8]", {"a", "b", "c"}, {"6", "30"}, {"1", "8"}},
        {"[]", "[6,1,30]", {}, {"9"}, {"9"}},
        {"10,20", "6,1", {}, {"9"}, {"9"}},
        {"[x]", "[]", {"x"}, {}, {}},
    };
    for (const Case& c : cases) {
        Json::Value fields;
        fields["list"] = c.list;
        fields["present_level"] = c.levels;
        fields["rate"] = 10;
        // Made by hand instead of through Exchange, because the lists must hold the marker before
        // the reply is read.
        auto mp = std::make_shared<PayMpResovle>();
        // Lists left as they were show the marker.
        mp->MpValueList = {"9"};
        mp->MpPresentList = {"9"};
        Json::Value replies(Json::arrayValue);
        replies.append(Ok(fields));
        mPeer->Script("mobile_mp_info", replies);
        auto info = Record("mp", VqGlobalInfoManager::singleton()->RequestMpUrl());
        VqSendExchange(std::make_shared<PayMpRequst>(info), mp);
        // Taken after sending, so this relies on the finish being delivered while pumping and not
        // from within the send.
        const size_t before = mKeeper.finished.size();
        ASSERT_TRUE(PumpUntil([&] { return mKeeper.finished.size() > before; }));
        EXPECT_FALSE(mp->IsEorror) << c.list;
        // The rate was sent as the number 10 and is kept as text.
        EXPECT_EQ("10", mp->Rate);
        EXPECT_EQ(c.mplist, mp->Mplist) << c.list;
        EXPECT_EQ(c.values, mp->MpValueList) << c.levels;
        EXPECT_EQ(c.presents, mp->MpPresentList) << c.levels;
    }
    // A list where a bracketed text belongs is a reading failure.
    Json::Value wrong;
    // append turns the field into a JSON array, so it can't be read as a text such as "[a,b]".
    wrong["list"].append(1);
    auto failed = Exchange<PayMpResovle>(Record("mp", VqGlobalInfoManager::singleton()->RequestMpUrl()), Ok(wrong),
                                         "mobile_mp_info");
    ASSERT_TRUE(failed);
    EXPECT_EQ(1000001, failed->EorrorCode);
}

TEST(PayGoodsResovle, TierChoiceAndBonus) {
    std::vector<std::shared_ptr<Utpmpinfo>> tiers;
    for (const char* number : {"60", "300", "980"}) {
        auto tier = std::make_shared<Utpmpinfo>();
        tier->Number = number;
        tiers.push_back(tier);
    }
    struct Case {
        long long amount;
        const char* tier;
    };
    // The tier chosen is the largest one not above the amount: 299 still gets 60, exactly 980 gets
    // 980, and 5000 stays on the last tier. 30 is below them all and gets none, shown here as an
    // empty text.
    for (const Case& c : {Case{60, "60"}, Case{299, "60"}, Case{980, "980"}, Case{5000, "980"}, Case{30, ""}}) {
        const auto tier = PayGoodsResovle::tierFor(tiers, c.amount);
        EXPECT_EQ(c.tier, tier ? tier->Number : std::string()) << c.amount;
    }
    struct Bonus {
        const char* type;
        const char* rate;
        const char* fixed;
        const char* amount;
        const char* bonus;
    };
    // Type "1" is a percentage of the amount: 15 percent of 33 is 4.95 and gives 5, and 10 percent
    // of 305 is 30.5 and gives 31. Type "2" hands back the fixed text unchanged, even one like
    // "x5" that is no number. An empty amount gives "0".
    const Bonus bonuses[] = {
        {"1", "10", "", "60", "6"},    {"1", "15", "", "33", "5"}, {"1", "10", "", "305", "31"},
        {"2", "10", "x5", "60", "x5"}, {"1", "10", "", "", "0"},
    };
    for (const Bonus& b : bonuses) {
        auto tier = std::make_shared<Utpmpinfo>();
        tier->SendType = b.type;
        tier->SendRate = b.rate;
        tier->SendNumber = b.fixed;
        EXPECT_EQ(b.bonus, PayGoodsResovle::bonusFor(tier, b.amount)) << b.rate << " " << b.amount;
    }
    // No tier is a normal outcome for small amounts, so it must give "0" and not fail.
    EXPECT_EQ("0", PayGoodsResovle::bonusFor(nullptr, "60"));
}

TEST_F(CommandsTest, GoodsReplyBuildsProductsWithTiersAndGifts) {
    Json::Value fields;
    // The tiers come with 300 before 60, so choosing one can't depend on ascending order in the
    // reply. The "\/" in the image address is JSON's escaped slash, which must be gone from the
    // results.
    ASSERT_TRUE(VqParseJson(R"({
        "mall_url": "mall/", "result_url": "res/", "first_save_flag": 1,
        "mp_info": {"first_mpinfo": {},
                    "utp_mpinfo": [{"num": "300", "send_type": "1", "send_rate": "10", "send_ext": "hot",
                                    "ex_send": [{"name": "ticket", "num": "2", "url": "http:\/\/img\/t.png"}]},
                                   {"num": "60", "send_type": "2", "send_num": "5"}]},
        "product_list": [{"name": "gems60", "price": "6", "num": "60", "productid": "p60"},
                         {"name": "gems300", "price": "30", "num": "305", "productid": "p300"},
                         {"name": "broken", "price": "1"},
                         {"name": "gems30", "price": "3", "num": "30", "productid": "p30"}]})",
                            &fields));
    auto goods = Exchange<PayGoodsResovle>(Record("pay_goodsinfo", VqGlobalInfoManager::singleton()->RequestMpUrl()),
                                           Ok(fields), "mobile_mp_info");
    ASSERT_TRUE(goods);
    ASSERT_FALSE(goods->IsEorror) << goods->EorrorMessage;
    VqGlobalInfoManager* global = VqGlobalInfoManager::singleton();
    EXPECT_EQ("mall/", global->Mall_url.value_or(""));
    EXPECT_EQ(1, global->IsFristFlag);
    ASSERT_TRUE(goods->Products);
    EXPECT_FALSE(goods->Products->firstChargeInfo);  // an empty first-purchase tier gives none
    // Four products were sent; "broken" lacks its number and product id and is left out, which
    // moves gems30 to index 2.
    ASSERT_EQ(3u, goods->Products->products.size());
    const auto& p60 = goods->Products->products[0];
    EXPECT_EQ("5", p60->exCoinCount.value_or(""));
    EXPECT_TRUE(p60->gamePropertiesPresented.empty());
    const auto& p300 = goods->Products->products[1];
    // 305 falls in the 300 tier, and its 10 percent, 30.5, gives 31.
    EXPECT_EQ("31", p300->exCoinCount.value_or(""));
    EXPECT_EQ("hot", p300->sendExt.value_or(""));
    ASSERT_EQ(1u, p300->gamePropertiesPresented.size());
    EXPECT_EQ("http://img/t.png", p300->gamePropertiesPresented[0]->GoodsImageUrl);
    // 30 lies below both tiers, so the product stays in the list with a bonus of "0".
    EXPECT_EQ("0", goods->Products->products[2]->exCoinCount.value_or(""));
    // The fallback contains the very sequence searched for, so an absent text fails the check
    // instead of passing it.
    EXPECT_EQ(std::string::npos, goods->ProductListJson.value_or("\\/").find("\\/"));
    EXPECT_NE(std::string::npos, goods->Mpjson.value_or("").find("\"url\":\"http://img/t.png\""));
}

TEST_F(CommandsTest, ConfigReplyIsDecipheredIntoTheGlobals) {
    Json::Value config;
    config["ios_url"] = "chan";
    config["service_type"] = "st";
    config["service_code"] = "sc";
    config["quantity"] = 3;
    config["safe"] = "true";
    Json::Value reply;
    // Placed under its own key and not in the "reply" object that Ok builds.
    reply["config"] = config;
    VqGlobalInfoManager* global = VqGlobalInfoManager::singleton();
    auto ok = Exchange<PayGetConfigResolve>(Record("pay_get_config", global->GetConfigUrl()), reply);
    ASSERT_TRUE(ok);
    EXPECT_FALSE(ok->IsEorror);
    EXPECT_EQ("chan", global->otherPath.value_or(""));
    EXPECT_EQ("sc", global->serviceCode.value_or(""));
    EXPECT_EQ(3, global->quantity);
    EXPECT_EQ(0u, global->OrderAndDistUrl().find("https://"));  // "safe" upgrades the order URL

    // ret is 0 in each of these, so the error has to come from reading encrypt_msg and not from
    // the server's result code.
    for (const char* message : {"ABCDEF", "ABCDEF_0", "00112233445566778899AABBCCDDEEFF_5"}) {
        Json::Value bad;
        bad["reply"]["ret"] = 0;
        bad["reply"]["encrypt_msg"] = message;
        auto failed = Exchange<PayGetConfigResolve>(Record("pay_get_config", global->GetConfigUrl()), bad);
        ASSERT_TRUE(failed);
        EXPECT_TRUE(failed->IsEorror) << message;
        EXPECT_EQ(1000001, failed->EorrorCode) << message;
        EXPECT_EQ("", failed->EorrorMessage);
    }
}

TEST(VqJsonTest, DeepOrBrokenRepliesAreRefusedWithoutThrowing) {
    // The first three nest far too deeply, the fourth has text after a complete object, and the
    // last is empty. JsonCpp reports excessive nesting by throwing, so VqParseJson must turn that
    // into a plain false.
    const std::string cases[] = {
        std::string(1001, '[') + std::string(1001, ']'),  // threw out of the parser
        "{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
        std::string(100000, '{'),
        "{\"ret\":0} trailing",
        "",
    };
    for (const std::string& text : cases) {
        // Cut to 20 characters because some inputs are 100000 characters or longer.
        SCOPED_TRACE(text.substr(0, 20));
        // Starts as 1, so the null check proves that a failed parse resets the output and does not
        // merely leave it untouched.
        Json::Value value(1);
        EXPECT_FALSE(VqParseJson(text, &value));
        EXPECT_TRUE(value.isNull());
    }
    Json::Value value;
    // A depth of 100 must still parse, which keeps the depth limit from refusing moderately nested
    // replies.
    ASSERT_TRUE(VqParseJson(std::string(100, '[') + std::string(100, ']'), &value));
    EXPECT_TRUE(value.isArray());
}
