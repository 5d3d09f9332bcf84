#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BaseHttpResovle.h"
#include "BasePostHttp.h"
#include "CommonUtility.h"
#include "DeviceSettings.h"
#include "MainQueue.h"
#include "PayEntities.h"
#include "PaymentFixture.h"
#include "SingalHttpSubject.h"
#include "VqGlobalInfoManager.h"
#include "VqKeyManager.h"

using namespace Corvane::Tally::IAP;

namespace {

// A command with the default parts.
class ProbeRequest : public BasePostHttp {
public:
    using BasePostHttp::BasePostHttp;
};

// A command whose enciphered part is given.
class FillRequest : public BasePostHttp {
public:
    FillRequest(std::shared_ptr<RequestInfo> info, std::string part) : BasePostHttp(std::move(info)), mPart(part) {}

protected:
    bool EncryptBody() override { return encToReqBody(mPart); }

private:
    std::string mPart;
};

class ProbeResovle : public BasePayResovle {
public:
    int reads = 0;

protected:
    bool ResovleProtocol(const Json::Value&) override {
        ++reads;
        return true;
    }
};

class Recorder : public HttpControlDelegate {
public:
    void onReady(BaseHttpResovle* r) override { events.push_back("ready:" + r->Info->RequestKey); }
    void onStart(BaseHttpResovle* r) override { events.push_back("start:" + r->Info->RequestKey); }
    void onPause(BaseHttpResovle* r) override { events.push_back("pause:" + r->Info->RequestKey); }
    void onError(BaseHttpResovle* r) override { events.push_back("error:" + r->Info->RequestKey); }
    void onFinish(BaseHttpResovle* r) override {
        events.push_back("finish:" + r->Info->RequestKey);
        finished.push_back({r->IsEorror, r->EorrorCode, r->EorrorMessage, r->needChaneKey});
    }
    struct Outcome {
        bool error;
        int code;
        std::string message;
        std::string needChange;
    };
    std::vector<std::string> events;
    std::vector<Outcome> finished;
};

class HttpFrameTest : public PaymentFixture {
protected:
    void SetUp() override {
        PaymentFixture::SetUp();
        UseSession();
        SingalHttpSubject::getIntanceHttpSubject()->registerObserver(&mRecorder);
    }

    std::shared_ptr<RequestInfo> Record(const std::string& key) {
        auto info = std::make_shared<RequestInfo>("OPENID1", "openkey1", "hy_gameid", "st_dummy", "pf1", "pfkey1",
                                                  "com.veygame.gem60", 1, "gem*60*1");
        info->RequestKey = key;
        info->Url = VqGlobalInfoManager::singleton()->OrderAndDistUrl();
        return info;
    }

    std::shared_ptr<ProbeResovle> Send(std::shared_ptr<RequestInfo> info) {
        return Send(std::make_shared<ProbeRequest>(info));
    }
    std::shared_ptr<ProbeResovle> Send(const std::shared_ptr<BaseHttp>& http) {
        auto resolver = std::make_shared<ProbeResovle>();
        VqSendExchange(http, resolver);
        return resolver;
    }

    bool WaitEvents(size_t count) {
        return PumpUntil([&] { return mRecorder.events.size() >= count; });
    }

    Recorder mRecorder;
};

}  // namespace

TEST_F(HttpFrameTest, DefaultBodyCarriesItsFieldsInOrderAndDeciphersAtThePeer) {
    DeviceSettings::Get()->setVendorIdentifier("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    VqGlobalInfoManager::singleton()->dictExtra["app_extra"] = "lvl=3&vip|1";
    struct Case {
        const char* receipt;
        const char* userName;
        const char* plainNames;
        const char* encNames;
    };
    const Case cases[] = {
        {nullptr, "", "uin,cmd,appid,ts,quantity,uinType,key_len,key_time,pf,pfkey,from,varitem",
         "productid,uin,producttype,payitem,skey,vendorid,app_extra,networkType,installko,installchirpy,"
         "ios_app_version,ios_app_build_version,mac,sys_version,device_model"},
        {"{\"signature\" = \"AbC+/=\";\n}", "buyer+1",
         "uin,cmd,appid,ts,quantity,uinType,key_len,key_time,pf,pfkey,from,receipt,varitem",
         "productid,uin,producttype,payitem,skey,application_username,sig,vendorid,app_extra,networkType,"
         "installko,installchirpy,ios_app_version,ios_app_build_version,mac,sys_version,device_model"},
    };
    for (const Case& c : cases) {
        auto info = Record("probe");
        info->ApplicationUserName = std::string(c.userName);
        if (c.receipt) {
            const std::string text = c.receipt;
            info->Receipt = std::make_shared<VqBytes>(text.begin(), text.end());
        }
        const size_t before = mRecorder.events.size();
        Send(info);
        ASSERT_TRUE(WaitEvents(before + 3));
    }
    const Json::Value requests = mPeer->Requests();
    ASSERT_EQ(2u, requests.size());
    for (unsigned i = 0; i < 2; ++i) {
        const Json::Value& r = requests[i];
        EXPECT_EQ(cases[i].plainNames, Names(r["plain"]));
        EXPECT_EQ(cases[i].encNames, Names(r["enc"])) << r["raw"].asString();
        EXPECT_EQ("pay", r["cipher"].asString());
        EXPECT_EQ("OPENID1", Field(r["plain"], "uin"));
        EXPECT_EQ("1450000001", Field(r["plain"], "appid"));
        EXPECT_EQ("1700000000", Field(r["plain"], "key_time"));
        EXPECT_EQ("default", Field(r["plain"], "from"));
        EXPECT_EQ("", Field(r["plain"], "varitem"));
        EXPECT_EQ("openkey1;st_dummy", Field(r["enc"], "skey"));
        EXPECT_EQ("gem*60*1", Field(r["enc"], "payitem"));
        // A value holding "&", "=" or "|" arrives as one field.
        EXPECT_EQ("lvl=3&vip|1", Field(r["enc"], "app_extra"));
        EXPECT_EQ("02:00:00:00:00:00", Field(r["enc"], "mac"));
        EXPECT_EQ("1.2 beta", Field(r["enc"], "ios_app_version"));
        EXPECT_EQ("4", Field(r["enc"], "networkType"));
    }
    const std::string receipt = cases[1].receipt;
    EXPECT_EQ(receipt, Field(requests[1]["plain"], "receipt"));
    EXPECT_EQ("buyer+1", Field(requests[1]["enc"], "application_username"));
    EXPECT_EQ(CommonUtility::md5(receipt), Field(requests[1]["enc"], "sig"));
}

TEST_F(HttpFrameTest, FillCountsTheEncodedCharacters) {
    struct Case {
        size_t length;
        size_t hexLength;
    };
    for (const Case& c : {Case{32, 64}, Case{33, 96}, Case{1, 32}}) {
        auto info = Record("fill");
        auto http = std::make_shared<FillRequest>(info, std::string(c.length, 'q'));
        const size_t before = mRecorder.events.size();
        Send(http);
        ASSERT_TRUE(WaitEvents(before + 3));
        const std::string tail = "&msg_len=" + std::to_string(c.length) + "&encrypt_msg=";
        const size_t at = http->body.find(tail);
        ASSERT_NE(std::string::npos, at);
        EXPECT_EQ(c.hexLength, http->body.size() - at - tail.size());
    }
    const Json::Value requests = mPeer->Requests();
    ASSERT_EQ(3u, requests.size());
    EXPECT_EQ(std::string(32, 'q'), requests[0]["encText"].asString());
    // 33 characters take 15 letters "a" to fill three blocks.
    const std::string filled = std::string(33, 'q') + std::string(15, 'a');
    EXPECT_EQ(VqEncryptorAES::hexStringForData(VqBytes(filled.begin(), filled.end())),
              requests[1]["encHex"].asString());
}

TEST_F(HttpFrameTest, RepliesAreJudged) {
    struct Case {
        Json::Value reply;
        bool error;
        int code;
        std::string message;
        int reads;
        std::string needChange;
    };
    std::vector<Case> cases;
    {
        Json::Value r;
        r["mode"] = "raw";
        r["body"] = "";
        cases.push_back({r, true, -1, "服务器错误", 0, ""});
        r["body"] = "<html>busy</html>";
        r["status"] = 500;
        cases.push_back({r, true, 0, "系统错误", 0, ""});
    }
    Json::Value ok;
    ok["reply"]["ret"] = 0;
    cases.push_back({ok, false, 0, "", 1, "0"});
    Json::Value noRet;
    noRet["reply"]["need_change_key"] = 1;
    cases.push_back({noRet, false, 0, "", 1, "1"});
    Json::Value expired;
    expired["reply"]["ret"] = 1094;
    expired["reply"]["msg"] = "key expired";
    cases.push_back({expired, true, 1094, "key expired", 0, "0"});
    Json::Value bare;
    bare["reply"]["ret"] = 5;
    cases.push_back({bare, true, 5, "", 0, "0"});
    Json::Value listRet;
    listRet["reply"]["ret"].append(1);
    cases.push_back({listRet, true, 1000001, "parse json exception, protocol changed! request key = judge", 0, "0"});

    Json::Value replies(Json::arrayValue);
    for (const Case& c : cases) replies.append(c.reply);
    ASSERT_TRUE(mPeer->Script("judge", replies));
    for (size_t i = 0; i < cases.size(); ++i) {
        auto resolver = Send(Record("judge"));
        ASSERT_TRUE(WaitEvents(3 * (i + 1)));
        const Recorder::Outcome& got = mRecorder.finished.back();
        EXPECT_EQ(cases[i].error, got.error) << i;
        EXPECT_EQ(cases[i].code, got.code) << i;
        EXPECT_EQ(cases[i].message, got.message) << i;
        EXPECT_EQ(cases[i].reads, resolver->reads) << i;
        EXPECT_EQ(cases[i].needChange, got.needChange) << i;
    }
    EXPECT_EQ("finish:judge", mRecorder.events.back());
    EXPECT_TRUE(SingalHttpSubject::getIntanceHttpSubject()->AllHttpDic.empty());
}

TEST_F(HttpFrameTest, TimeOutsRetryThreeTimesExceptForOrders) {
    Json::Value hang;
    hang["mode"] = "hang";
    Json::Value replies(Json::arrayValue);
    replies.append(hang);
    ASSERT_TRUE(mPeer->Script("slow", replies));
    ASSERT_TRUE(mPeer->Script("order", replies));
    auto slow = std::make_shared<ProbeRequest>(Record("slow"));
    Send(slow);
    auto order = std::make_shared<ProbeRequest>(Record("order"));
    Send(order);
    ASSERT_TRUE(PumpUntil([&] { return mPeer->Requests().size() == 2; }));
    for (int i = 0; i < 4; ++i) {
        MainQueue::Get()->advance(BaseHttp::kTimeoutMicros);
        MainQueue::Get()->Pump();
    }
    ASSERT_TRUE(PumpUntil([&] { return mPeer->Requests().size() == 5; }));
    EXPECT_EQ(4, slow->attempts());
    EXPECT_EQ(1, order->attempts());
    EXPECT_EQ((std::vector<std::string>{"ready:slow", "ready:order", "error:order", "error:slow"}), mRecorder.events);
    EXPECT_EQ(BaseHttp::kErrorTimeout, slow->errorCode());
}

TEST_F(HttpFrameTest, DroppedConnectionsAndRefusedCiphersEndInTheErrorEvent) {
    Json::Value drop;
    drop["mode"] = "close";
    Json::Value replies(Json::arrayValue);
    replies.append(drop);
    ASSERT_TRUE(mPeer->Script("dropped", replies));
    Send(Record("dropped"));
    ASSERT_TRUE(WaitEvents(2));
    EXPECT_EQ("error:dropped", mRecorder.events.back());

    // No pay key: nothing goes out.
    VqKeyManager::sharedInstance()->setPayKey("");
    auto http = std::make_shared<ProbeRequest>(Record("nokey"));
    Send(http);
    ASSERT_TRUE(WaitEvents(4));
    EXPECT_EQ("error:nokey", mRecorder.events.back());
    EXPECT_EQ(BaseHttp::kErrorNotSent, http->errorCode());
    EXPECT_EQ(0, http->attempts());
    // A URL table without a host sends nothing either.
    VqKeyManager::sharedInstance()->setPayKey(kPayKey);
    auto info = Record("nourl");
    info->Url.clear();
    Send(info);
    ASSERT_TRUE(WaitEvents(6));
    EXPECT_EQ("error:nourl", mRecorder.events.back());
    EXPECT_EQ(1u, mPeer->Requests().size());
}

TEST_F(HttpFrameTest, ObserversAndTheTableOfRunningExchanges) {
    Recorder second;
    SingalHttpSubject* subject = SingalHttpSubject::getIntanceHttpSubject();
    subject->registerObserver(&second);
    subject->registerObserver(&second);
    subject->registerObserver(nullptr);

    Json::Value slow;
    slow["delay"] = 0.3;
    Json::Value fast(Json::objectValue);
    Json::Value replies(Json::arrayValue);
    replies.append(slow);
    replies.append(fast);
    ASSERT_TRUE(mPeer->Script("twice", replies));
    auto first = std::make_shared<ProbeRequest>(Record("twice"));
    Send(first);
    ASSERT_TRUE(PumpUntil([&] { return mPeer->Requests().size() == 1; }));
    auto later = std::make_shared<ProbeRequest>(Record("twice"));
    Send(later);
    EXPECT_EQ(later.get(), subject->AllHttpDic["twice"]);
    ASSERT_TRUE(WaitEvents(6));
    // Whichever ends first takes the key out of the table.
    EXPECT_EQ(0u, subject->AllHttpDic.count("twice"));
    EXPECT_EQ(mRecorder.events, second.events);

    // A paused exchange ends with the pause event alone.
    Json::Value hang;
    hang["mode"] = "hang";
    Json::Value hangs(Json::arrayValue);
    hangs.append(hang);
    ASSERT_TRUE(mPeer->Script("paused", hangs));
    Send(Record("paused"));
    subject->AllHttpDic["paused"]->pause();
    EXPECT_EQ("pause:paused", mRecorder.events.back());
    EXPECT_EQ(0u, subject->AllHttpDic.count("paused"));
    subject->unregisterObserver(&second);
}

TEST(VqUtf8Text, AcceptsTextsOnly) {
    struct Case {
        std::string bytes;
        bool text;
    };
    const Case cases[] = {
        {"plain", true},
        {"\xe7\xa1\xae", true},
        {"\xe7\xa1", false},
        {"\xc0\x80", false},
        {std::string("a\0b", 3), false},
        {"\xed\xa0\x80", false},
        {"\xf4\x90\x80\x80", false},
        {"\x80", false},
    };
    for (const Case& c : cases) {
        std::string text = "x";
        EXPECT_EQ(c.text, VqUtf8Text(VqBytes(c.bytes.begin(), c.bytes.end()), &text)) << c.bytes;
        EXPECT_EQ(c.text ? c.bytes : std::string(), text);
    }
}
