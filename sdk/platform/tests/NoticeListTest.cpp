#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "AlertView.h"
#include "JqAuthRecord.h"
#include "LoginPeerTest.h"
#include "NexoDBHelper.h"
#include "NexoImgManger.h"
#include "NexoLogger.h"
#include "NotificationCenter.h"
#include "PnqPush.h"
#include "PushMessageDataModel.h"

namespace {

std::vector<uint8_t> NoticeBytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

Json::Value NoticeJson(const std::string& text) {
    Json::Value value;
    EXPECT_TRUE(OpenApiHttp::ParseJsonObject(NoticeBytes(text), &value)) << text;
    return value;
}

// The notice list, the push hook and its entry points against the platform peer, with the IM app
// "1007" as the notices' app.
class NoticeListTest : public LoginPeerTest {
protected:
    void SetUp() override {
        LoginPeerTest::SetUp();
        NexoImgManger::sharedImgManger()->ResetForTests();
        NotificationCenter::Get()->reset();
        PnqPush::ResetForTests();
        AppConfiguration::Get()->setValue("Nexo_PUSH_URL", mPeer.Url() + "/push/");
        JqPlatform::GetInstance()->SetCurrentPlatform(ePlatform_KoApp);
    }
    void TearDown() override {
        for (AlertView* alert : std::vector<AlertView*>(AlertView::visibleAlerts())) alert->dismiss();
        LoginPeerTest::TearDown();
    }
    void List(const std::string& json) { OpenApiHttp::sharedInstance()->parserMSGDataWithData(NoticeBytes(json)); }
    std::vector<Json::Value> Notices() {
        return MessageDBHelper::shareInstance()->query(Json::Value(Json::objectValue), Json::Value());
    }
    Json::Value Notice(const std::string& id) {
        for (const Json::Value& row : Notices()) {
            if (row["messageId"].asString() == id) return row;
        }
        return Json::Value();
    }
    std::vector<std::string> Ids(const std::vector<std::unique_ptr<PushMessageDataModel>>& models) {
        std::vector<std::string> ids;
        for (const auto& model : models) ids.push_back(model->msgID);
        return ids;
    }
    // A stored notice of the app, due from begin to end.
    void Store(const std::string& id, int type, int64_t begin, int64_t end, const std::string& scene = "",
               int64_t update = 1) {
        Json::Value row(Json::objectValue);
        row["messageId"] = id;
        row["appid"] = "1007";
        row["openId"] = "";
        row["noticeType"] = type;
        row["beginTime"] = Json::Int64(begin);
        row["endTime"] = Json::Int64(end);
        row["updateTime"] = Json::Int64(update);
        row["scene"] = scene;
        row["contentType"] = 0;
        ASSERT_TRUE(MessageDBHelper::shareInstance()->insert(row));
    }
    std::string LogText() {
        std::ifstream in(NexoLogger::LogFilePath());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace

TEST_F(NoticeListTest, StoresTheListsNoticesWithTheirDefaults) {
    List(R"({"ret":0,"sendTime":"1500","appid":"1001","list":[
        {"msgid":"a","title":"T","msgContent":"C","beginTime":"1400000000","endTime":"1900000000"},
        {"msgid":"b","appid":"2002","noticeType":0,"contentType":2,"beginTime":"soon","endTime":2000},
        {"msgid":"p","contentType":1,"picUrlList":[],"endTime":2000},
        {"msgid":"t","contentType":0,"picUrlList":[{"picUrl":"http://h/x.png","hashValue":"x"}],"endTime":2000},
        {"msgid":"q","contentType":1,"picUrlList":[{"picUrl":"http://127.0.0.1:1/q.png","hashValue":"q"}],"endTime":2000},
        {"msgid":"e","endTime":1499},
        {}, 5]})");
    const Json::Value a = Notice("a");
    EXPECT_EQ(a["appid"].asString(), "1001");
    EXPECT_EQ(a["messageTitle"].asString(), "T");
    EXPECT_EQ(a["noticeType"].asInt(), -1);
    EXPECT_EQ(a["contentType"].asInt(), 0);
    EXPECT_EQ(a["beginTime"].asInt64(), 1400000000);
    EXPECT_EQ(a["updateTime"].asInt64(), 1500);
    EXPECT_EQ(a["openId"].asString(), "");
    const Json::Value b = Notice("b");
    EXPECT_EQ(b["appid"].asString(), "2002");
    EXPECT_EQ(b["noticeType"].asInt(), 0);
    EXPECT_EQ(b["beginTime"].asInt64(), 0);
    EXPECT_TRUE(Notice("e").isNull()) << "ended before the list's time";
    // Only a picture notice with pictures hands them over.
    EXPECT_TRUE(Notice("p").isObject());
    EXPECT_TRUE(Notice("t").isObject());
    const std::vector<Json::Value> pictures =
        PicDBHelper::shareInstance()->query(Json::Value(Json::objectValue), Json::Value());
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0]["messageId"].asString(), "q");
    EXPECT_EQ(NexoJobManger::sharedInstance()->jobIds(), std::vector<std::string>{"NexoAnnouncementJobId"});
}

TEST_F(NoticeListTest, InvalidListsChangeNothingAndEmptyListsStillCleanUp) {
    Store("old", 0, 0, 999);
    Store("kept", 0, 0, 1000);
    Store("gone", 0, 0, 5000);
    List(R"({"ret":1,"sendTime":1000,"list":[{"msgid":"n"}],"invalidMsgid":[{"invalidMsgid":"gone"}]})");
    List(R"({"ret":0,"list":[{"msgid":"n"}],"invalidMsgid":[{"invalidMsgid":"gone"}]})");
    List(R"(["not an object"])");
    EXPECT_EQ(Notices().size(), 3u);
    EXPECT_TRUE(NexoJobManger::sharedInstance()->jobIds().empty());

    List(R"({"ret":"0","sendTime":1000,"list":[],"invalidMsgid":[{"invalidMsgid":"gone"},{"invalidMsgid":"none"}]})");
    EXPECT_TRUE(Notice("kept").isObject());
    EXPECT_TRUE(Notice("old").isNull()) << "ended at 999, before 1000";
    EXPECT_TRUE(Notice("gone").isNull());
    EXPECT_EQ(NexoJobManger::sharedInstance()->jobIds(), std::vector<std::string>{"NexoAnnouncementJobId"});
}

TEST_F(NoticeListTest, TheDeviceInformationFetchesTheNoticeList) {
    AppConfiguration::Get()->setValue("NeedNotice", true);
    ASSERT_TRUE(mPeer.Script(
        "/notice/gather_data/", "json", 200,
        NoticeJson(
            R"({"ret":0,"sendTime":"77","list":[{"msgid":"srv","appid":"1007|cpx100","endTime":"9999999999"}]})")));
    PushHelper::sharedInstance()->sendDeviceAndUserInfo("");
    ASSERT_TRUE(PumpUntil([this] { return Notice("srv").isObject(); }));
    EXPECT_EQ(Notice("srv")["updateTime"].asInt64(), 77);
    const std::vector<Json::Value> bodies = Bodies("/notice/gather_data/");
    ASSERT_EQ(bodies.size(), 1u);
    const Json::Value& body = bodies[0];
    EXPECT_EQ(body["appid"].asString(), "1007|cpx100");
    EXPECT_FALSE(body.isMember("openid"));
    EXPECT_EQ(body["os"].asInt(), 2);
    EXPECT_EQ(body["noticeVersion"].asInt(), 190);
    EXPECT_EQ(body["nexoVersion"].asString(), "2.3.4i");
    EXPECT_EQ(body["lastTime"].asString(), "0");
    EXPECT_EQ(body["resolution"].asString(), PushHelper::ResolutionText());

    // The next one names the newest stored time of the app and user.
    PushHelper::sharedInstance()->sendDeviceAndUserInfo("");
    PumpUntilQuiet();
    EXPECT_EQ(Bodies("/notice/gather_data/").at(1)["lastTime"].asString(), "77");

    AppConfiguration::Get()->setValue("NeedNotice", false);
    PushHelper::sharedInstance()->sendDeviceAndUserInfo("");
    PumpUntilQuiet();
    EXPECT_EQ(Bodies("/notice/gather_data/").size(), 2u);
}

TEST_F(NoticeListTest, QueriesByTypeSceneAndTime) {
    const int64_t now = mNow;
    Store("popup", 0, now - 10, now + 10, "lobby", 3);
    Store("line", 1, now - 10, now + 10, "map", 2);
    Store("starts", 0, now, now + 10);
    Store("ends", 0, now - 10, now);
    Store("other-app", 0, now - 10, now + 10);
    Json::Value otherApp(Json::objectValue);
    otherApp["appid"] = "555";
    Json::Value which(Json::objectValue);
    which["messageId"] = "other-app";
    ASSERT_TRUE(MessageDBHelper::shareInstance()->update(otherApp, which));

    PushHelper* push = PushHelper::sharedInstance();
    const struct {
        int32_t type;
        const char* scene;
        std::vector<std::string> ids;
    } cases[] = {
        {2, "", {"popup", "line"}}, {0, "", {"popup"}}, {1, "", {"line"}}, {2, "map", {"line"}}, {0, "map", {}},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(Ids(push->getMSGDataModelArrayWithOpenId("user-1", row.type, row.scene)), row.ids)
            << row.type << " " << row.scene;
    }
}

TEST_F(NoticeListTest, PushReportsGoToThePushServer) {
    UserDefaults::standardUserDefaults()->setString("nexoDeviceToken", "abcd");
    PushHelper* push = PushHelper::sharedInstance();
    Json::Value noCustom(Json::objectValue);
    noCustom["aps"] = "x";
    push->handlePushWithMessage(noCustom);
    OpenApiHttp::sharedInstance()->reportReceivedMsg(Json::Value());
    push->handlePushWithMessage(
        NoticeJson(R"({"UIApplicationLaunchOptionsRemoteNotificationKey":{"custom":{"msgId":42}}})"));
    push->cleanBadgeNumber();
    PumpUntilQuiet();
    const std::vector<Json::Value> reports = Bodies("/push/");
    ASSERT_EQ(reports.size(), 2u);
    const Json::Value& received = reports[0]["62"].asString() == "20009" ? reports[0] : reports[1];
    const Json::Value& badge = reports[0]["62"].asString() == "20010" ? reports[0] : reports[1];
    EXPECT_EQ(received["25"].asString(), "42");
    EXPECT_EQ(received["10"].asString(), "abcd");
    EXPECT_EQ(received["4"].asString(), "i");
    EXPECT_EQ(badge["1"].asString(), "1007");
    EXPECT_EQ(badge["60"].asString(), "1.0");
    EXPECT_EQ(LogText().find("abcd"), std::string::npos) << "the device token is never logged";
}

TEST_F(NoticeListTest, EntryPointsFollowThePushSwitch) {
    const std::vector<uint8_t> token = {0xAB, 0xCD};
    AppConfiguration* config = AppConfiguration::Get();
    NotificationCenter::Get()->setApplicationIconBadgeNumber(3);
    for (const Json::Value& off : {Json::Value(), Json::Value("on")}) {
        config->setValue("Nexo_PUSH_SWITCH", off);
        JqApnsInterface::JqRegisterAPNSPushNotification(Json::Value(Json::objectValue));
        JqApnsInterface::JqSuccessedRegisterdAPNSWithToken(token);
        JqApnsInterface::JqCleanBadgeNumber();
        JqApnsInterface::JqReceivedMSGFromAPNSWithDict(NoticeJson(R"({"custom":{"msgId":1}})"));
        EXPECT_FALSE(PnqPush::started());
        EXPECT_TRUE(PnqPush::records().empty());
        EXPECT_TRUE(UserDefaults::standardUserDefaults()->dataForKey("PnDeviceToken").empty());
        EXPECT_EQ(NotificationCenter::Get()->applicationIconBadgeNumber(), 3);
    }

    // On, the push client serves them: this SDK's own path is not granted.
    config->setValue("Nexo_PUSH_SWITCH", "ON");
    JqApnsInterface::JqRegisterAPNSPushNotification(Json::Value(Json::objectValue));
    EXPECT_TRUE(PnqPush::started());
    // The push client's store answers on its own queue, the request for notifications follows on the main queue.
    EXPECT_TRUE(PumpUntil([] { return NotificationCenter::Get()->remoteRegistrations() >= 1u; }));
    EXPECT_EQ(NotificationCenter::Get()->remoteRegistrations(), 1u);
    ASSERT_EQ(NotificationCenter::Get()->categories().size(), 1u);
    EXPECT_EQ(NotificationCenter::Get()->categories()[0].identifier, "INVITE_CATEGORY");
    EXPECT_EQ(NotificationCenter::Get()->categories()[0].defaultActions.at(0).title, "接受");
    JqApnsInterface::JqSuccessedRegisterdAPNSWithToken(token);
    EXPECT_EQ(UserDefaults::standardUserDefaults()->dataForKey("PnDeviceToken"), token);
    EXPECT_EQ(LogText().find("abcd"), std::string::npos);
    JqApnsInterface::JqCleanBadgeNumber();
    EXPECT_EQ(NotificationCenter::Get()->applicationIconBadgeNumber(), 0);
    JqApnsInterface::JqFailedRegisteredAPNS();
    EXPECT_TRUE(UserDefaults::standardUserDefaults()->dataForKey("PnDeviceToken").empty());
    PumpUntilQuiet();
    EXPECT_TRUE(Bodies("/push/").empty());

    // The SDK's own token step: hex text, then the push device record.
    JqApnsInterface::saveNexoDeviceToken(token);
    EXPECT_EQ(UserDefaults::standardUserDefaults()->stringForKey("nexoDeviceToken"), "abcd");
    PumpUntilQuiet();
    ASSERT_EQ(Bodies("/push/").size(), 1u);
    EXPECT_EQ(Bodies("/push/")[0]["10"].asString(), "abcd");
    EXPECT_FALSE(Bodies("/push/")[0].isMember("2"));
}

TEST_F(NoticeListTest, ATestServerAddressRaisesTheWarning) {
    AppConfiguration* config = AppConfiguration::Get();
    const struct {
        const char* url;
        const char* pushHost;
        bool alert;
    } cases[] = {{"https://nexo.example.org", nullptr, false},
                 {"https://dev.nexo.example.org", nullptr, true},
                 {"https://nexo-test.example.org", nullptr, true},
                 {"https://nexo.example.org", "push.example.org", true}};
    for (const auto& row : cases) {
        config->setValue("Nexo_URL", row.url);
        config->setValue("Nexo_PnPUSH_URL", row.pushHost != nullptr ? Json::Value(row.pushHost) : Json::Value());
        for (AlertView* alert : std::vector<AlertView*>(AlertView::visibleAlerts())) alert->dismiss();
        PushHelper::sharedInstance()->alertMessage();
        const std::vector<AlertView*>& shown = AlertView::visibleAlerts();
        EXPECT_EQ(!shown.empty(), row.alert) << row.url;
        if (!shown.empty()) {
            EXPECT_NE(shown.back()->message().find(row.pushHost != nullptr ? row.pushHost : row.url),
                      std::string::npos);
            EXPECT_EQ(shown.back()->buttonTitles(), std::vector<std::string>{"hide"});
        }
    }
}
