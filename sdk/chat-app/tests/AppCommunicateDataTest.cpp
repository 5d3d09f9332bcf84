#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AppCommunicateData.h"
#include "AppRegisterInfo.h"
#include "ChirpyApiUtil.h"
#include "DeviceSettings.h"
#include "Picture.h"

namespace {

// A real JPEG padded after its end marker to exactly size bytes (decoders stop at the marker).
std::vector<uint8_t> JpegOfSize(size_t size) {
    Picture picture(4, 4);
    std::vector<uint8_t> bytes;
    picture.EncodeJPEG(0.6f, &bytes);
    bytes.resize(size, 0);
    return bytes;
}

class AppCommunicateDataTest : public ::testing::Test {
protected:
    void SetUp() override { UseSystem("8.0"); }
    void TearDown() override {
        DeviceSettings::Get()->reset();
        ChirpyApiUtil::ResetForTests();
    }
    static void UseSystem(const std::string& version) {
        DeviceSettings::Get()->setSystemVersion(version);
        ChirpyApiUtil::ResetForTests();
    }
};

std::shared_ptr<SendMessageToCpReq> PageShare() {
    auto request = std::make_shared<SendMessageToCpReq>();
    request->message = CpMediaMessage::message();
    auto page = CpWebpageObject::object();
    page->webpageUrl = "http://veygame.invalid/page";
    request->message->mediaObject = page;
    return request;
}

}  // namespace

TEST_F(AppCommunicateDataTest, ShareRequestsKeepTheLimitsOfTextMediaAndBytes) {
    struct Row {
        const char* name;
        std::function<void(SendMessageToCpReq&)> change;
        bool accepted;
    };
    const Row rows[] = {
        {"a plain page", [](SendMessageToCpReq&) {}, true},
        {"text of 10240",
         [](SendMessageToCpReq& r) {
             r.bText = true;
             r.text.assign(10240, 'a');
         },
         true},
        {"text of 10241",
         [](SendMessageToCpReq& r) {
             r.bText = true;
             r.text.assign(10241, 'a');
         },
         false},
        {"empty text", [](SendMessageToCpReq& r) { r.bText = true; }, false},
        // Two UTF-8 bytes, one character each.
        {"text of 10240 wide characters",
         [](SendMessageToCpReq& r) {
             r.bText = true;
             for (int i = 0; i < 10240; ++i) r.text += "\xC3\xA9";
         },
         true},
        {"thumbnail of 32768", [](SendMessageToCpReq& r) { r.message->thumbData = JpegOfSize(32768); }, true},
        {"thumbnail of 32769", [](SendMessageToCpReq& r) { r.message->thumbData = JpegOfSize(32769); }, false},
        {"thumbnail that is no picture", [](SendMessageToCpReq& r) { r.message->thumbData.assign(64, 0xAB); }, false},
        {"title of 513", [](SendMessageToCpReq& r) { r.message->title.assign(513, 't'); }, false},
        {"no media object", [](SendMessageToCpReq& r) { r.message->mediaObject.reset(); }, false},
        {"no message", [](SendMessageToCpReq& r) { r.message.reset(); }, false},
        {"page without url", [](SendMessageToCpReq& r) { r.message->mediaObject = CpWebpageObject::object(); }, false},
        {"app-extend with only extInfo",
         [](SendMessageToCpReq& r) {
             auto extend = CpAppExtendObject::object();
             extend->extInfo = "tag";
             r.message->mediaObject = extend;
         },
         true},
        {"picture of 10485760 bytes",
         [](SendMessageToCpReq& r) {
             auto image = CpImageObject::object();
             image->imageData.assign(10485760, 1);
             r.message->mediaObject = image;
         },
         true},
        {"picture of 10485761 bytes",
         [](SendMessageToCpReq& r) {
             auto image = CpImageObject::object();
             image->imageData.assign(10485761, 1);
             r.message->mediaObject = image;
         },
         false},
        {"url of 10241",
         [](SendMessageToCpReq& r) {
             std::static_pointer_cast<CpWebpageObject>(r.message->mediaObject)->webpageUrl.assign(10241, 'u');
         },
         false},
    };
    for (const Row& row : rows) {
        std::shared_ptr<SendMessageToCpReq> request = PageShare();
        request->scene = 1;
        request->openID = "OPEN";
        row.change(*request);
        AppCommunicateData data;
        EXPECT_EQ(row.accepted, data.ReqToData(*request)) << row.name;
        // Scene and open id are written whatever the outcome.
        EXPECT_EQ("1", data.propertList["scene"].string()) << row.name;
        EXPECT_EQ("OPEN", data.propertList["openID"].string()) << row.name;
        EXPECT_EQ(request->bText ? 1020u : 1010u, data.command) << row.name;
    }
}

TEST_F(AppCommunicateDataTest, PictureBytesTravelInsideTheDictionaryFromIOS7On) {
    auto image = CpImageObject::object();
    image->imageData = {1, 2, 3};
    image->imageUrl = "http://veygame.invalid/p.png";
    std::shared_ptr<SendMessageToCpReq> request = PageShare();
    request->message->mediaObject = image;
    request->message->title = "T";
    request->message->mediaTagName = "TAG";

    AppCommunicateData later;
    later.conversationAccount = "ACCOUNT";
    ASSERT_TRUE(later.ReqToData(*request));
    const PlistValue& dictionary = later.propertList;
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 3}), dictionary["fileData"].data());
    EXPECT_TRUE(later.fileData.empty());
    const std::pair<const char*, const char*> texts[] = {
        {"command", "1010"},    {"returnFromApp", "0"},  {"result", "1"},
        {"account", "ACCOUNT"}, {"sdkver", "1.4.3"},     {"objectType", "2"},
        {"title", "T"},         {"mediaTagName", "TAG"}, {"mediaUrl", "http://veygame.invalid/p.png"},
    };
    for (const auto& text : texts) EXPECT_EQ(text.second, dictionary[text.first].string()) << text.first;
    EXPECT_FALSE(dictionary.has("description"));

    UseSystem("6.1.3");
    AppCommunicateData earlier;
    ASSERT_TRUE(earlier.ReqToData(*request));
    EXPECT_FALSE(earlier.propertList.has("fileData"));
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 3}), earlier.fileData);
    EXPECT_FALSE(earlier.propertList.has("account"));
}

TEST_F(AppCommunicateDataTest, ReceivedDictionariesBecomeRequestsAndResponses) {
    auto dictionary = [](const std::vector<std::pair<std::string, std::string>>& texts) {
        PlistValue out = PlistValue::NewDictionary();
        for (const auto& text : texts) out.set(text.first, text.second);
        return out;
    };
    // A show-message request needs an app-extend object.
    AppCommunicateData show(dictionary({{"command", "1010"},
                                        {"objectType", "7"},
                                        {"extInfo", "EXT"},
                                        {"openID", "O"},
                                        {"language", "zh"},
                                        {"account", "A"},
                                        {"returnFromApp", "1"}}));
    show.fileData = {9};
    EXPECT_EQ("A", show.conversationAccount);
    EXPECT_TRUE(show.returnFromApp);
    auto request = std::dynamic_pointer_cast<ShowMessageFromCpReq>(show.DataToReq());
    ASSERT_TRUE(request);
    EXPECT_EQ("O", request->openID);
    EXPECT_EQ("zh", request->lang);
    auto extend = std::dynamic_pointer_cast<CpAppExtendObject>(request->message->mediaObject);
    ASSERT_TRUE(extend);
    EXPECT_EQ("EXT", extend->extInfo);
    EXPECT_EQ((std::vector<uint8_t>{9}), extend->fileData);
    EXPECT_FALSE(
        AppCommunicateData(dictionary({{"command", "1010"}, {"objectType", "5"}, {"mediaUrl", "u"}})).DataToReq());
    EXPECT_FALSE(AppCommunicateData(dictionary({{"command", "1010"}})).DataToReq());

    auto launch = std::dynamic_pointer_cast<LaunchFromCpReq>(
        AppCommunicateData(dictionary({{"command", "2040"}, {"messageExt", "X"}, {"title", "ignored"}})).DataToReq());
    ASSERT_TRUE(launch);
    EXPECT_EQ("X", launch->message->messageExt);
    EXPECT_TRUE(launch->message->title.empty());

    // A share response written with its language reads back with the error code alone.
    SendMessageToCpResp sent;
    sent.lang = "en";
    sent.country = "GB";
    AppCommunicateData written;
    written.result = -3;
    ASSERT_TRUE(written.RespToData(sent));
    EXPECT_EQ("2020", written.propertList["command"].string());
    EXPECT_EQ("en", written.propertList["language"].string());
    AppCommunicateData read(written.propertList);
    auto response = std::dynamic_pointer_cast<SendMessageToCpResp>(read.DataToResp());
    ASSERT_TRUE(response);
    EXPECT_EQ(-3, response->errCode);
    EXPECT_TRUE(response->lang.empty());
    auto withLanguage = std::dynamic_pointer_cast<SendMessageToCpResp>(
        AppCommunicateData(dictionary({{"command", "2010"}, {"result", "-2"}, {"language", "en"}})).DataToResp());
    ASSERT_TRUE(withLanguage);
    EXPECT_EQ("en", withLanguage->lang);

    AppCommunicateData nothing(dictionary({{"title", "no command"}}));
    EXPECT_EQ(0u, nothing.command);
    EXPECT_TRUE(nothing.propertList.isNone());
    EXPECT_FALSE(nothing.DataToReq());
    EXPECT_FALSE(nothing.DataToResp());
}

TEST_F(AppCommunicateDataTest, AuthorisationScopeAndStateAreBounded) {
    const struct {
        size_t scope;
        size_t state;
        bool accepted;
    } rows[] = {{1, 0, true}, {1024, 1024, true}, {0, 5, false}, {1025, 0, false}, {1, 1025, false}};
    for (const auto& row : rows) {
        SendAuthReq request;
        request.scope.assign(row.scope, 's');
        request.state.assign(row.state, 't');
        AppCommunicateData data;
        EXPECT_EQ(row.accepted, data.ReqToData(request)) << row.scope << "/" << row.state;
        EXPECT_EQ(1030u, data.command);
        if (!row.accepted) continue;
        std::unique_ptr<CpAuthInternal> internal = AppCommunicateData(data.propertList).authRequest();
        ASSERT_TRUE(internal);
        EXPECT_EQ(request.scope, internal->scope);
        EXPECT_EQ(request.state, internal->state);
    }
}

TEST_F(AppCommunicateDataTest, ArchivedRecordsKeepTheirFields) {
    AppRegisterInfo info;
    info.appID = "wx1";
    info.appName = "Game";
    info.needUpdateWatermark = true;
    info.appInfoFlag = -5;
    info.nextUpdateInfoTime = 1700000000123;
    info.rankWeight = 7;
    AppRegisterInfo back;
    ASSERT_TRUE(back.initWithArchivedData(info.archivedData()));
    EXPECT_EQ("wx1", back.appID);
    EXPECT_TRUE(back.needUpdateWatermark);
    EXPECT_EQ(-5, back.appInfoFlag);
    EXPECT_EQ(1700000000123, back.nextUpdateInfoTime);
    EXPECT_EQ(0u, back.rankWeight);
    EXPECT_EQ("{ name:Game appid:wx1}", back.description());
    EXPECT_FALSE(back.initWithArchivedData({1, 2, 3}));
}
