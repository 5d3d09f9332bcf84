/*
 * Checks the conversion between messages and share URLs in both directions, with the size limits,
 * the pasteboard payload and the Base64 helpers it relies on. An outgoing object becomes a URL
 * whose query carries the short values, some of them as Base64, while bulky data goes to the
 * pasteboard as a dictionary; an incoming URL is read together with that pasteboard. A refused
 * object yields an empty URL, and the tests look for the reason in a log file. Store, opener and
 * pasteboard are shared by the process, so the fixture resets them around its tests.
 */
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "AppConfiguration.h"
#include "KeyedArchiver.h"
#include "KoApiDatastore.h"
#include "KoApiLog.h"
#include "KoApiMessageAndUrlConverter.h"
#include "KoOpenApiUtility.h"
#include "Pasteboard.h"
#include "TempDataRoot.h"
#include "UrlOpener.h"
#include "ubxFile.h"

namespace {

using Converter = KoApiMessageAndUrlConverter;

class MessageUrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Pasteboard::ResetForTests();
        UrlOpener::Get()->reset();
        // The log is closed on both sides of a test because each test has a data root, and so a
        // log file, of its own.
        KoApiLogCloseForTests();
        KoApiDatastore* store = KoApiDatastore::instance();
        store->scheme = "Ko0000007B";
        store->appName = "Game";
        store->appId = "123";
    }
    void TearDown() override {
        KoApiDatastore* store = KoApiDatastore::instance();
        store->scheme.clear();
        store->appName.clear();
        store->appId.clear();
        // Not set in SetUp but by a test; left in place it would add an openId to the URLs of
        // later tests.
        store->openId.clear();
        store->uin.clear();
        KoApiLogCloseForTests();
        Pasteboard::ResetForTests();
        UrlOpener::Get()->reset();
    }
    static std::string Url(const std::shared_ptr<KoApiObject>& object, uint32_t type = 5) {
        return Converter::urlWithMessage(KoApiMessage::messageWithObject(object, type));
    }
    static std::map<std::string, std::string> Query(const std::string& url) {
        auto decoder = KoApiURLDecoder::decoderWithUrl(url);
        // A URL that does not decode gives an empty map, so checks on it fail by value instead of
        // crashing.
        return decoder ? decoder->queryItem : std::map<std::string, std::string>();
    }
    // Reads the whole log from this test's data root; when no file has been written yet the result
    // is an empty string.
    std::string Log() {
        char path[1024];
        ubxGetAppDirectory("/Documents/KoApi.log", nullptr, path, sizeof path);
        std::ifstream in(path);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    TempDataRoot mRoot;
};

// Changes the given object in place and returns it, so it can wrap a builder call inside the
// table. The description gets one character unless a row asks for more.
std::shared_ptr<KoApiObject> Titled(std::shared_ptr<KoApiObject> object, size_t title, size_t description = 1) {
    object->title = std::string(title, 't');
    object->description = std::string(description, 'd');
    return object;
}

}  // namespace

TEST_F(MessageUrlTest, BuildersKeepTheirLimits) {
    const std::vector<uint8_t> mib(1048576, 1);
    const std::vector<uint8_t> overMib(1048577, 1);
    const std::vector<uint8_t> fiveMib(5242880, 2);
    const std::vector<uint8_t> overFiveMib(5242881, 2);
    // A row holds the object, whether a URL is expected, and a piece of the log line. An empty log
    // text means no reason is looked for, as with accepted objects and a few refused ones.
    struct Row {
        std::shared_ptr<KoApiObject> object;
        bool url;
        const char* log;
    } rows[] = {
        {Titled(KoApiTextObject::objectWithText("x"), 128), true, ""},
        {Titled(KoApiTextObject::objectWithText("x"), 129), false, "param error: title is too long"},
        {Titled(KoApiTextObject::objectWithText("x"), 1, 512), true, ""},
        {Titled(KoApiTextObject::objectWithText("x"), 1, 513), false, "param error: description is too long"},
        {KoApiTextObject::objectWithText(std::string(1536, 'x')), true, ""},
        {KoApiTextObject::objectWithText(std::string(1537, 'x')), false, "param error: text is too long"},
        {KoApiTextObject::objectWithText(""), false, "param error: text is nil"},
        {KoApiExtendObject::objectWithData(fiveMib, mib, "t", "d"), true, ""},
        {KoApiExtendObject::objectWithData(overFiveMib, {}, "t", "d"), false, "param error: data is too big"},
        {KoApiExtendObject::objectWithData(fiveMib, overMib, "t", "d"), false,
         "param error: preview image data is too big"},
        {KoApiImageObject::objectWithData({}, {}, "", ""), false, "param error: image data is nil"},
        {KoApiURLObject::objectWithURL("https://l.invalid/", "", "d", std::vector<uint8_t>(), 0), false,
         "param error: title is nil"},
        {KoApiURLObject::objectWithURL("https://l.invalid/" + std::string(494, 'p'), "t", "", std::vector<uint8_t>(),
                                       0),
         true, ""},
        {KoApiURLObject::objectWithURL("https://l.invalid/" + std::string(495, 'p'), "t", "", std::vector<uint8_t>(),
                                       0),
         false, "param error: url is too long"},
        {KoApiCommonContentObject::objectWithLayoutType(1, {"a"}, {}, {}), false, "param error: image data is nil"},
        {KoApiCommonContentObject::objectWithLayoutType(1, {"a", "b"}, {}, {1}), false, ""},
        {KoApiPayObject::objectWithOrderNo(""), false, "param error: PayID is nil"},
        {KoApiPayObject::objectWithOrderNo("1&amount=0"), false, "param error: order_no holds a character"},
        {KoApiRpaObject::objectWithUin(""), false, "param error: uin is nil"},
        {KoApiAddFriendObject::objecWithOpenID(""), false, "urlWithAddFriendObject param error: openID is nil"},
        {KoApiGameBindingGroupObject::objectWithGameConsortium("sig#x", "u", "z", ""), false,
         "param error: signature holds"},
        {std::make_shared<KoApiResultObject>(), false, ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.url, !Url(row.object).empty()) << row.log;
        // Tests the first character, so rows with an empty text skip the log.
        if (*row.log) {
            EXPECT_NE(std::string::npos, Log().find(row.log)) << row.log;
        }
    }
    // A null message and a message around a null object are separate cases; the log line checked
    // below belongs to the second.
    EXPECT_TRUE(Converter::urlWithMessage(nullptr).empty());
    EXPECT_TRUE(Url(nullptr).empty());
    EXPECT_NE(std::string::npos, Log().find("param error: object is nil"));
}

TEST_F(MessageUrlTest, ShareQueriesAndPayloads) {
    KoApiDatastore::instance()->openId = "OPENID";
    auto text = KoApiTextObject::objectWithText("a");
    text->title = "T";
    std::string url = Url(text, 4);
    EXPECT_EQ(0u, url.find("rvoapi://share/to_fri?"));
    // Text, title and app name travel as Base64, whereas callback_name, messagetype and openId are
    // plain.
    auto query = Query(url);
    EXPECT_EQ("YQ==", query["file_data"]);  // Base64 "=" survives the split at the first "="
    EXPECT_EQ("VA==", query["title"]);
    EXPECT_EQ("R2FtZQ==", query["thirdAppDisplayName"]);
    EXPECT_EQ("Ko0000007B", query["callback_name"]);
    EXPECT_EQ("responsefromapp", query["messagetype"]);
    EXPECT_EQ("OPENID", query["openId"]);
    // The sum of 0 shows that none of the three names is in the query, not even with an empty
    // value.
    EXPECT_EQ(0u, query.count("description") + query.count("generalpastboard") + query.count("cflag"));
    // The response mark belongs to type 4; the same text sent with type 5 goes without it.
    EXPECT_EQ(0u, Query(Url(text, 5)).count("messagetype"));

    // The link family: the file type by content type, the payload written even when empty.
    UrlOpener::Get()->setInstalledSchemes({"rvoopensdkapiV2"});
    auto link = KoApiURLObject::objectWithURL("https://l.invalid/", "t", "", std::string("https://l.invalid/p.png"), 7);
    // Flags travel as an unsigned decimal number: -2 becomes 2^64 - 2, which is
    // 18446744073709551614.
    link->cflag = static_cast<uint64_t>(int64_t{-2});
    // The link is the thread's current object for this one conversion and is taken back right
    // after it, so later conversions do not run with it.
    Converter::SetThreadCurrentObject(link);
    query = Query(Url(link));
    Converter::SetThreadCurrentObject(nullptr);
    EXPECT_EQ("unknown", query["file_type"]);
    EXPECT_EQ("pasteboard", query["objectlocation"]);
    // Set because the installed schemes include rvoopensdkapiV2; the payload is then read from the
    // general pasteboard.
    EXPECT_EQ("1", query["generalpastboard"]);
    EXPECT_EQ("18446744073709551614", query["cflag"]);
    EXPECT_EQ(KoOpenApiUtility::base64EncodedStringWithUTF8String("https://l.invalid/p.png"), query["previewimageUrl"]);
    EXPECT_EQ(PlistValue::NewDictionary(), KoApiDatastore::instance()->getApiLargeDataByGeneralPastboard());
    // With that scheme gone, the music payload below is found through the ordinary getApiLargeData
    // again.
    UrlOpener::Get()->reset();
    auto music = KoApiAudioObject::objectWithURL("https://m.invalid/", "t", "", std::vector<uint8_t>{9});
    music->setFlashURL("https://m.invalid/s");
    query = Query(Url(music));
    EXPECT_EQ("audio", query["file_type"]);
    EXPECT_EQ(KoOpenApiUtility::base64EncodedStringWithUTF8String("https://m.invalid/s"), query["flashurl"]);
    EXPECT_EQ(PlistValue::NewDictionary({{"previewimagedata", PlistValue::Data({9})}}),
              KoApiDatastore::instance()->getApiLargeData());

    // Common content travels as the archive of its dictionary form.
    auto content = KoApiCommonContentObject::objectWithLayoutType(2, {"x"}, {}, {5});
    EXPECT_EQ("common", Query(Url(content))["file_type"]);
    // Has to be read after the URL is built, since building it is what puts the payload on the
    // pasteboard.
    const PlistValue payload = KoApiDatastore::instance()->getApiLargeData();
    PlistValue form;
    // The file_data bytes are unarchived and compared with the dictionary, so the check does not
    // depend on the archive's exact bytes.
    ASSERT_TRUE(KeyedUnarchiver::unarchiveObjectWithData(payload["file_data"].data(), &form));
    EXPECT_EQ(content->toDictionary(), form);

    // The other schemes.
    EXPECT_EQ(0u, Url(KoApiPayObject::objectWithOrderNo("O1"), 4).find("rvoapiwallet://wallet/pay?"));
    query = Query(Url(KoApiPayObject::objectWithOrderNo("O1"), 4));
    // The order number is sent as it is, not as Base64. That is why "1&amount=0" is refused by the
    // builder: its "&" would start a second parameter.
    EXPECT_EQ("O1", query["order_no"]);
    EXPECT_EQ("responsefromapp", query["messagetype"]);
    // With no display name in the bundle the chat URL falls back to a fixed word, even though the
    // store's appName is still "Game".
    AppConfiguration::Get()->setValue("CFBundleDisplayName", Json::Value());
    query = Query(Url(KoApiRpaObject::objectWithUin("10001")));
    EXPECT_EQ(KoOpenApiUtility::base64EncodedStringWithUTF8String("返回"), query["thirdAppDisplayName"]);
    EXPECT_EQ("rpa", query["chat_type"]);
    auto friendObject = KoApiAddFriendObject::objecWithOpenID("F1");
    friendObject->setRemark("r");
    EXPECT_EQ(0u, Url(friendObject).find("rvoopensdkfriend://friend/addfriend?"));
    // "cg==" is the Base64 form of the remark "r".
    EXPECT_EQ("cg==", Query(Url(friendObject))["addfriend_remark"]);
    query = Query(Url(KoApiGameBindingGroupObject::objectWithGameConsortium("s", "u", "z", "Union")));
    // The appid comes from the store, not from the object.
    EXPECT_EQ("123", query["appid"]);
    EXPECT_EQ("z", query["zoneid"]);
    EXPECT_EQ(KoOpenApiUtility::base64EncodedStringWithUTF8String("Union"), query["displayName"]);

    EXPECT_EQ("s://h/p", KoApiURLEncoder::urlWithScheme("s", "h", "/p", {}));
    // The encoder gives an empty URL for a missing scheme and for a value with a raw space: it
    // does not escape, so callers must pass values that are ready for a URL.
    EXPECT_EQ("", KoApiURLEncoder::urlWithScheme("", "h", "/p", {}));
    EXPECT_EQ("", KoApiURLEncoder::urlWithScheme("s", "h", "/p", {{"a", "b c"}}));
}

// A request URL needs a known host, a known path and a query; the first block drops or changes one
// of these at a time.
TEST_F(MessageUrlTest, IncomingUrls) {
    auto message = Converter::messageWithUrl("Ko0000007B://request_from_ko/pick?x=1");
    ASSERT_TRUE(message);
    EXPECT_EQ(3u, message->type);
    // A pick asks the game for content, so the message has a type but no object.
    EXPECT_FALSE(message->object);
    EXPECT_FALSE(Converter::messageWithUrl("Ko0000007B://request_from_ko/pick"));
    EXPECT_FALSE(Converter::messageWithUrl("Ko0000007B://request_from_ko/other?x=1"));
    EXPECT_FALSE(Converter::messageWithUrl("Ko0000007B://elsewhere/pick?x=1"));

    // A text share read back from its own URL.
    auto text = KoApiTextObject::objectWithText("héllo");
    text->title = "T";
    const std::string share = Url(text);
    // The part after the "?" of the outgoing URL is put behind the incoming host and path, which
    // shows that both directions use the same query format.
    message = Converter::messageWithUrl("Ko0000007B://request_from_ko/view?" + share.substr(share.find('?') + 1));
    ASSERT_TRUE(message && message->object);
    EXPECT_EQ(1u, message->type);
    auto back = std::dynamic_pointer_cast<KoApiTextObject>(message->object);
    ASSERT_TRUE(back);
    EXPECT_EQ("héllo", back->text);
    EXPECT_EQ("T", back->title);

    // The view URLs below carry no bytes; their data and preview picture come from this
    // dictionary.
    KoApiDatastore::instance()->setApiLargeData(PlistValue::NewDictionary(
        {{"file_data", PlistValue::Data({1, 2})}, {"previewimagedata", PlistValue::Data({3})}}));
    const std::string url = KoOpenApiUtility::base64EncodedStringWithUTF8String("https://v.invalid/");
    // Comparing type_info checks the exact class, so a news link read back as a plain URL object
    // would fail.
    struct Row {
        const char* fileType;
        const std::type_info& kind;
    } rows[] = {{"img", typeid(KoApiImageObject)},   {"image", typeid(KoApiImageObject)},
                {"file", typeid(KoApiExtendObject)}, {"audio", typeid(KoApiAudioObject)},
                {"video", typeid(KoApiVideoObject)}, {"news", typeid(KoApiNewsObject)},
                {"url", typeid(KoApiURLObject)}};
    for (const Row& row : rows) {
        message = Converter::messageWithUrl(std::string("Ko0000007B://request_from_ko/view?file_type=") + row.fileType +
                                            "&url=" + url);
        // Must stop the test on a null object, because the next line dereferences it to get its
        // dynamic type.
        ASSERT_TRUE(message && message->object) << row.fileType;
        EXPECT_EQ(row.kind, typeid(*message->object)) << row.fileType;
    }
    auto picture = std::dynamic_pointer_cast<KoApiImageObject>(
        Converter::messageWithUrl("Ko0000007B://request_from_ko/view?file_type=img")->object);
    // The bytes under file_data become the picture's data and those under previewimagedata its
    // preview.
    EXPECT_EQ((std::vector<uint8_t>{1, 2}), picture->data);
    EXPECT_EQ(std::vector<uint8_t>{3}, picture->previewImageData);
    EXPECT_EQ("https://v.invalid/",
              std::dynamic_pointer_cast<KoApiVideoObject>(
                  Converter::messageWithUrl("Ko0000007B://request_from_ko/view?file_type=video&url=" + url)->object)
                  ->url);
    // An unknown file type still gives a message, only without an object. So does "common" with
    // the two bytes that lie on the pasteboard as file_data.
    EXPECT_FALSE(Converter::messageWithUrl("Ko0000007B://request_from_ko/view?file_type=other")->object);
    EXPECT_FALSE(Converter::messageWithUrl("Ko0000007B://request_from_ko/view?file_type=common")->object);

    // The error code is plain text in the query, while its description is Base64 and so can hold
    // any UTF-8 text.
    message = Converter::messageWithUrl("Ko0000007B://response_from_ko/x?error=-4&error_description=" +
                                        KoOpenApiUtility::base64EncodedStringWithUTF8String("取消"));
    ASSERT_TRUE(message);
    EXPECT_EQ(6u, message->type);
    auto result = std::dynamic_pointer_cast<KoApiResultObject>(message->object);
    EXPECT_EQ("-4", result->error);
    EXPECT_EQ("取消", result->errorDescription);

    // Here the whole message lies on the clipboard and the URL only says whether to fetch it: with
    // NeedToGetData=false nothing is returned although a message was stored.
    KoApiDatastore::instance()->setApiMessage(KoApiMessage::messageWithObject(text, 4));
    EXPECT_EQ(4u, Converter::messageWithUrlUsedClipboard("Ko0000007B://x/y?NeedToGetData=true")->type);
    EXPECT_FALSE(Converter::messageWithUrlUsedClipboard("Ko0000007B://x/y?NeedToGetData=false"));
}

// Input is taken in groups of four counted characters, padding included. "YWJ" has three and gives
// null, as does empty input, while the line break in "YW\nJj" and the spaces in "Y Q = =" are
// skipped.
TEST(KoBase64, DecodeCountsOnlyTheAlphabet) {
    size_t length = 0;
    EXPECT_EQ(nullptr, base64_decode("YWJ", 3, &length));
    EXPECT_EQ(nullptr, base64_decode("", 0, &length));
    struct Row {
        const char* text;
        const char* bytes;
    } rows[] = {{"YWJj", "abc"}, {"YW\nJj", "abc"}, {"YWI=", "ab"}, {"YQ==", "a"}, {"Y Q = =", "a"}};
    for (const Row& row : rows) {
        // The result is a C buffer owned by the caller and released with free. Its size comes back
        // through length, which is therefore used to build the string rather than a closing zero.
        unsigned char* bytes = base64_decode(row.text, strlen(row.text), &length);
        ASSERT_NE(nullptr, bytes) << row.text;
        EXPECT_EQ(row.bytes, std::string(reinterpret_cast<char*>(bytes), length)) << row.text;
        free(bytes);
    }
    // Two bytes make one full group of four characters, the last of them padding.
    char* text = base64_encode(reinterpret_cast<const unsigned char*>("ab"), 2, &length);
    EXPECT_EQ("YWI=", std::string(text, length));
    free(text);
}
