/*
 * Converts message objects into the URLs that open the IM app, and incoming URLs back into
 * messages. On the way out, urlWithMessage checks the common limits and picks a builder by the
 * object's dynamic type; the builder fills a query map, which one of the urlWithQueryItem
 * functions encodes under its own scheme. Texts travel in the URL as base64, while file bytes and
 * previews go to the large-data payload kept by KoApiDatastore. On the way in, the host tells
 * requests from responses, and getObjectByUrl reads the same query keys and payload. Failure is
 * reported as an empty string or a null pointer.
 */
#include "KoApiMessageAndUrlConverter.h"

#include <cinttypes>
#include <cstdio>
#include <typeinfo>

#include "AppConfiguration.h"
#include "KeyedArchiver.h"
#include "KoApiDatastore.h"
#include "KoApiLog.h"
#include "KoOpenApiUtility.h"
#include "KoWebViewKit.h"

namespace {

using Converter = KoApiMessageAndUrlConverter;
using Query = Converter::Query;

// Set through SetThreadCurrentObject and read by urlWithQueryItem for the cflag parameter. A value
// set on one thread is not seen on another, so it has to be set on the thread that builds the URL.
// The shared pointer keeps the object alive until a later call on that thread replaces it or
// passes null, or the thread ends.
thread_local std::shared_ptr<KoApiObject> tCurrentObject;

std::string B64(const std::string& text) { return KoOpenApiUtility::base64EncodedStringWithUTF8String(text); }

// Title, description, text and link limits are compared with this count, while the data and
// preview limits compare bytes.
size_t Chars(const std::string& text) { return KoOpenApiUtility::CharacterCount(text); }

// Values written into the URL as they are must not add parameters or cut the URL short.
bool Verbatim(const std::string& value, const char* name) {
    // The unsigned type matters: where plain char is signed, UTF-8 bytes of 0x80 and up would be
    // negative, fall below 0x20 and be refused. As written they pass, so "é1" is accepted while "a
    // b" and "a&b" are not.
    for (unsigned char c : value) {
        if (c < 0x20 || c == 0x7F || c == ' ' || c == '&' || c == '#' || c == '?') {
            KOAPI_LOG("param error: %s holds a character a URL cannot carry", name);
            return false;
        }
    }
    return true;
}

// Adds a verbatim value when present; false when it cannot be carried.
bool PutVerbatim(const std::string& value, const char* name, Query* query) {
    // An empty value counts as success and adds no key, which suits optional fields. A required
    // field such as OrderNo or uin must therefore be tested for emptiness by the caller first.
    if (value.empty()) return true;
    if (!Verbatim(value, name)) return false;
    (*query)[name] = value;
    return true;
}

// "CFBundleDisplayName" of the localized information, else of the information dictionary.
std::string DisplayName() { return AppConfiguration::Get()->stringForKey("CFBundleDisplayName"); }

void PutCallback(Query* query, bool withSource) {
    const std::string& scheme = KoApiDatastore::instance()->scheme;
    // Without a registered scheme the query stays untouched, src_type and version included.
    if (scheme.empty()) return;
    (*query)["callback_type"] = "scheme";
    (*query)["callback_name"] = scheme;
    if (withSource) {
        (*query)["src_type"] = "app";
        (*query)["version"] = "1";
    }
}

// Maps targetContentType to the file_type that getObjectByUrl compares on the way back. The
// factories in KoApiObject.cpp use 1 for audio, 2 for video and 3 for news, so the numbers must
// change together. Another value such as 4 gives "unknown", for which getObjectByUrl returns null.
const char* LinkFileType(int32_t type) {
    switch (type) {
        case 0:
            return "url";
        case 1:
            return "audio";
        case 2:
            return "video";
        case 3:
            return "news";
        default:
            return "unknown";
    }
}

// The path selects the request: "/pick" gives type 3 without an object, "/view" gives type 1 with
// the object read from the query and the payload. For "/view" that object can be null, when
// file_type is missing or not recognised, so code handling the message has to test it. Another
// path gives null instead of a message.
std::shared_ptr<KoApiMessage> RequestFromKo(const KoApiURLDecoder& decoder) {
    if (decoder.path == "/pick") return KoApiMessage::messageWithObject(nullptr, 3);
    if (decoder.path == "/view") return KoApiMessage::messageWithObject(Converter::getObjectByUrl(decoder), 1);
    return nullptr;
}

// Builds a type 6 result whatever the path is. An absent parameter leaves its field at the
// default, so a response without "error" still yields a message.
std::shared_ptr<KoApiMessage> ResponseFromKo(const KoApiURLDecoder& decoder) {
    auto result = std::make_shared<KoApiResultObject>();
    // Returns a pointer into decoder.queryItem, so a missing parameter (null) differs from one
    // that is present but empty. The pointer must not outlive the decoder.
    auto value = [&decoder](const char* name) -> const std::string* {
        auto found = decoder.queryItem.find(name);
        return found == decoder.queryItem.end() ? nullptr : &found->second;
    };
    // The error is taken as it stands, while the two texts after it arrive as base64 and have to
    // be decoded.
    if (const std::string* error = value("error")) result->error = *error;
    if (const std::string* text = value("error_description")) {
        result->errorDescription = KoOpenApiUtility::UTF8StringWithBase64String(*text);
    }
    if (const std::string* text = value("error_extend_info")) {
        result->extendInfo = KoOpenApiUtility::UTF8StringWithBase64String(*text);
    }
    return KoApiMessage::messageWithObject(result, 6);
}

// A value that is not binary data counts as no bytes, so callers need not test the shape of what
// they got from the pasteboard.
std::vector<uint8_t> LargeBytes(const PlistValue& payload, const char* key) {
    const PlistValue& value = payload[key];
    return value.type() == PlistValue::kData ? value.data() : std::vector<uint8_t>();
}

}  // namespace

void KoApiMessageAndUrlConverter::SetThreadCurrentObject(const std::shared_ptr<KoApiObject>& object) {
    tCurrentObject = object;
}

std::shared_ptr<KoApiObject> KoApiMessageAndUrlConverter::ThreadCurrentObject() { return tCurrentObject; }

// Entry point for outgoing messages of every kind. The limits checked here are inclusive: a title
// of 128 characters passes, one of 129 gives an empty string. Calling a builder directly skips
// these two checks, apart from the title check that urlWithCommonContentObject repeats.
std::string KoApiMessageAndUrlConverter::urlWithMessage(const std::shared_ptr<KoApiMessage>& message) {
    if (!message) return std::string();
    if (!message->object) {
        KOAPI_LOG("param error: object is nil");
        return std::string();
    }
    const KoApiObject& object = *message->object;
    if (Chars(object.title) > kTitleLimit) {
        KOAPI_LOG("param error: title is too long");
        return std::string();
    }
    if (Chars(object.description) > kDescriptionLimit) {
        KOAPI_LOG("param error: description is too long");
        return std::string();
    }
    // Applied to a reference, typeid gives the dynamic type, and the exact match is what makes
    // each static_cast below valid. A class derived from, say, KoApiTextObject would not match its
    // parent's branch and needs one of its own.
    const std::type_info& kind = typeid(object);
    const uint32_t type = message->type;
    if (kind == typeid(KoApiTextObject)) return urlWithTextObject(static_cast<const KoApiTextObject&>(object), type);
    if (kind == typeid(KoApiExtendObject))
        return urlWithExtendObject(static_cast<const KoApiExtendObject&>(object), type);
    if (kind == typeid(KoApiImageObject)) return urlWithImageObject(static_cast<const KoApiImageObject&>(object), type);
    // A dynamic_cast instead of typeid, so that derived link kinds such as audio and video reach
    // the same builder.
    if (auto link = dynamic_cast<const KoApiURLObject*>(&object)) return urlWithURLObject(*link, type);
    if (kind == typeid(KoApiCommonContentObject)) {
        return urlWithCommonContentObject(static_cast<const KoApiCommonContentObject&>(object), type);
    }
    if (kind == typeid(KoApiPayObject)) return urlWithPayObject(static_cast<const KoApiPayObject&>(object), type);
    if (kind == typeid(KoApiRpaObject)) return urlWithRpaObject(static_cast<const KoApiRpaObject&>(object), type);
    if (kind == typeid(KoApiAddFriendObject)) {
        return urlWithAddFriendObject(static_cast<const KoApiAddFriendObject&>(object), type);
    }
    if (kind == typeid(KoApiGameBindingGroupObject)) {
        return urlWithApiGameConsortiumBindingGroupObject(static_cast<const KoApiGameBindingGroupObject&>(object),
                                                          type);
    }
    // Kinds without a builder, such as KoApiResultObject, end here.
    return std::string();
}

// The text itself goes into file_data in the URL, so this share has no objectlocation and does not
// write the large-data payload.
std::string KoApiMessageAndUrlConverter::urlWithTextObject(const KoApiTextObject& object, uint32_t type) {
    if (object.text.empty()) {
        KOAPI_LOG("param error: text is nil");
        return std::string();
    }
    if (Chars(object.text) > kTextLimit) {
        KOAPI_LOG("param error: text is too long");
        return std::string();
    }
    Query query{{"file_type", "text"}, {"file_data", B64(object.text)}};
    setTitle(object.title, object.description, KoApiDatastore::instance()->appName, &query);
    return urlWithQueryItem(query, type);
}

namespace {

// Shared by files and pictures, which differ in file_type and log texts. Data is required, the
// preview is optional, and both limits are inclusive: 5242880 bytes of data pass, 5242881 are
// refused.
std::string FileShare(const KoApiExtendObject& object, uint32_t type, const char* fileType, const char* nilText,
                      const char* bigText) {
    if (object.data.empty()) {
        KOAPI_LOG("%s", nilText);
        return std::string();
    }
    if (object.data.size() > Converter::kDataLimit) {
        KOAPI_LOG("%s", bigText);
        return std::string();
    }
    if (object.previewImageData.size() > Converter::kPreviewLimit) {
        KOAPI_LOG("param error: preview image data is too big");
        return std::string();
    }
    Query query{{"file_type", fileType}, {"objectlocation", "pasteboard"}};
    Converter::setTitle(object.title, object.description, KoApiDatastore::instance()->appName, &query);
    // Comes after the size checks, so a refused object leaves the payload as it was. It also comes
    // before the URL is built, so an empty result from urlWithQueryItem can follow a payload that
    // has already been written.
    Converter::setPasteBoardPrevImageData(object.previewImageData, object.data);
    return Converter::urlWithQueryItem(query, type);
}

}  // namespace

std::string KoApiMessageAndUrlConverter::urlWithExtendObject(const KoApiExtendObject& object, uint32_t type) {
    return FileShare(object, type, "file", "param error: data is nil", "param error: data is too big");
}

std::string KoApiMessageAndUrlConverter::urlWithImageObject(const KoApiImageObject& object, uint32_t type) {
    return FileShare(object, type, "img", "param error: image data is nil", "param error: image data is too big");
}

// The file_type comes from targetContentType, not from the class: a plain KoApiURLObject with 3 is
// sent as "news" and read back as a KoApiNewsObject. Title and url are required here, whereas
// files and pictures can be sent without a title.
std::string KoApiMessageAndUrlConverter::urlWithURLObject(const KoApiURLObject& object, uint32_t type) {
    if (object.previewImageData.size() > kPreviewLimit) {
        KOAPI_LOG("param error: preview image data is too big");
        return std::string();
    }
    if (object.title.empty()) {
        KOAPI_LOG("param error: title is nil");
        return std::string();
    }
    if (object.url.empty()) {
        KOAPI_LOG("param error: url is nil");
        return std::string();
    }
    // Counts the address before encoding. In the finished URL it is longer: 512 ASCII characters
    // take 684 in padded base64.
    if (Chars(object.url) > kURLLimit) {
        KOAPI_LOG("param error: url is too long");
        return std::string();
    }
    Query query{{"file_type", LinkFileType(object.targetContentType)}, {"objectlocation", "pasteboard"}};
    setTitle(object.title, object.description, KoApiDatastore::instance()->appName, &query);
    setURL(object.url, "url", &query);
    setURL(object.previewImageURL, "previewimageUrl", &query);
    if (auto music = dynamic_cast<const KoApiAudioObject*>(&object)) setURL(music->flashURL, "flashurl", &query);
    if (auto video = dynamic_cast<const KoApiVideoObject*>(&object)) setURL(video->flashURL, "flashurl", &query);
    // Links have no file bytes, so the payload written here carries the preview at most.
    setPasteBoardPrevImageData(object.previewImageData, {});
    return urlWithQueryItem(query, type);
}

// Needs a preview and at least one text or picture, and takes at most one of each: one text plus
// one picture passes, two texts are refused.
std::string KoApiMessageAndUrlConverter::urlWithCommonContentObject(const KoApiCommonContentObject& object,
                                                                    uint32_t type) {
    if (object.previewImageData.empty() || (object.textArray.empty() && object.pictureDataArray.empty())) {
        KOAPI_LOG("param error: image data is nil");
        return std::string();
    }
    if (object.previewImageData.size() > kPreviewLimit) {
        KOAPI_LOG("param error: preview image data is too big");
        return std::string();
    }
    // The title check also covers direct calls that did not pass through urlWithMessage.
    if (Chars(object.title) > kTitleLimit || object.textArray.size() > 1 || object.pictureDataArray.size() > 1) {
        return std::string();
    }
    for (const std::string& text : object.textArray) {
        if (Chars(text) > kTextLimit) return std::string();
    }
    for (const auto& picture : object.pictureDataArray) {
        if (picture.size() > kDataLimit) return std::string();
    }
    Query query{{"file_type", "common"}, {"objectlocation", "pasteboard"}};
    setTitle(object.title, object.description, KoApiDatastore::instance()->appName, &query);
    // Here file_data is an archived dictionary with the layout, texts and pictures, where file and
    // picture shares store the raw bytes. Since toDictionary includes the preview, the payload
    // holds it twice.
    setPasteBoardPrevImageData(object.previewImageData,
                               KeyedArchiver::archivedDataWithRootObject(object.toDictionary()));
    return urlWithQueryItem(query, type);
}

// Pay links do not pass through urlWithQueryItem, so the source and callback parameters have to be
// set here, and openId, uin and cflag are not part of them. The order number is written unencoded;
// one containing a space gives an empty result.
std::string KoApiMessageAndUrlConverter::urlWithPayObject(const KoApiPayObject& object, uint32_t type) {
    if (object.OrderNo.empty()) {
        KOAPI_LOG("param error: PayID is nil");
        return std::string();
    }
    Query query{{"src_type", "app"}, {"version", "1"}, {"callback_type", "scheme"}};
    if (!PutVerbatim(object.OrderNo, "order_no", &query)) return std::string();
    const std::string& scheme = KoApiDatastore::instance()->scheme;
    if (!scheme.empty()) query["callback_name"] = scheme;
    setTitle(object.title, object.description, KoApiDatastore::instance()->appName, &query);
    return urlWithQueryItemForPay(query, type);
}

std::string KoApiMessageAndUrlConverter::urlWithRpaObject(const KoApiRpaObject& object, uint32_t type) {
    if (object.uin.empty()) {
        KOAPI_LOG("param error: uin is nil");
        return std::string();
    }
    Query query{{"chat_type", "rpa"}, {"src_type", "app"}, {"version", "1"}};
    if (!PutVerbatim(object.uin, "uin", &query)) return std::string();
    // The false keeps src_type and version out of the helper's work: the query above already has
    // them, with or without a registered scheme.
    PutCallback(&query, false);
    const std::string name = DisplayName();
    // An empty name is replaced by a fixed text, so this parameter is present in every such link;
    // setString would have dropped the key.
    query["thirdAppDisplayName"] = B64(name.empty() ? "返回" : name);
    // The overload without an app name, which leaves the thirdAppDisplayName set above alone.
    setTitle(object.title, object.description, &query);
    return urlWithQueryItemForRpa(query, type);
}

// Two identifiers are involved: the object's openID becomes addfriend_to_openid and is required,
// while "openId" is the one stored in KoApiDatastore and is left out when empty, as are subID,
// remark and the display name.
std::string KoApiMessageAndUrlConverter::urlWithAddFriendObject(const KoApiAddFriendObject& object, uint32_t type) {
    if (object.openID.empty()) {
        KOAPI_LOG("urlWithAddFriendObject param error: openID is nil");
        return std::string();
    }
    Query query;
    // The chain stops at the first value that cannot be carried. The partly filled query is local
    // and is discarded with the return.
    if (!PutVerbatim(object.openID, "addfriend_to_openid", &query) ||
        !PutVerbatim(object.subID, "addfriend_sourceid", &query) ||
        !PutVerbatim(KoApiDatastore::instance()->openId, "openId", &query)) {
        return std::string();
    }
    setString(object.remark, "addfriend_remark", &query);
    PutCallback(&query, true);
    setString(DisplayName(), "addfriend_displayname", &query);
    setTitle(object.title, object.description, &query);
    return urlWithQueryItemForAddFriend(query, type);
}

// No field is tested for emptiness here: empty ones are left out, and only a value that Verbatim
// refuses stops the link.
std::string KoApiMessageAndUrlConverter::urlWithApiGameConsortiumBindingGroupObject(
    const KoApiGameBindingGroupObject& object, uint32_t type) {
    Query query;
    KoApiDatastore* store = KoApiDatastore::instance();
    if (!PutVerbatim(store->openId, "openId", &query) || !PutVerbatim(store->appId, "appid", &query) ||
        !PutVerbatim(object.signature, "signature", &query) || !PutVerbatim(object.unionid, "unionid", &query) ||
        !PutVerbatim(object.zoneID, "zoneid", &query)) {
        return std::string();
    }
    // A name given on the object wins over the app's own display name.
    setString(object.appDisplayName.empty() ? DisplayName() : object.appDisplayName, "displayName", &query);
    PutCallback(&query, true);
    setTitle(object.title, object.description, &query);
    return urlWithQueryItemForGameBindingGroup(query, type);
}

// Last step of the text, file, picture, link and common content shares. The query is a copy, so
// nothing added here reaches the builder's map, and keys set here replace equal ones. The stored
// openId and uin are written unencoded, and one that Verbatim refuses makes the result empty.
std::string KoApiMessageAndUrlConverter::urlWithQueryItem(Query query, uint32_t type) {
    KoApiDatastore* store = KoApiDatastore::instance();
    query["src_type"] = "app";
    query["version"] = "1";
    query["callback_type"] = "scheme";
    if (!store->scheme.empty()) query["callback_name"] = store->scheme;
    // The type affects the share URL only here; types other than 4 produce the same URL.
    if (type == 4) query["messagetype"] = "responsefromapp";
    if (!PutVerbatim(store->openId, "openId", &query) || !PutVerbatim(store->uin, "uin", &query)) return std::string();
    if (KoApiDatastore::isKoSupportApiGeneralPastboard()) query["generalpastboard"] = "1";
    // The cflag belongs to the thread's current object, which need not be the one being converted;
    // with none set the parameter is absent. The buffer suffices, as the largest uint64_t has 20
    // digits plus the terminator.
    if (std::shared_ptr<KoApiObject> current = ThreadCurrentObject()) {
        char flag[32];
        std::snprintf(flag, sizeof flag, "%" PRIu64, current->cflag);
        query["cflag"] = flag;
    }
    return KoApiURLEncoder::urlWithScheme("rvoapi", "share", "/to_fri", query);
}

// Adds only the type 4 mark, so urlWithPayObject has to supply the rest of the query.
std::string KoApiMessageAndUrlConverter::urlWithQueryItemForPay(Query query, uint32_t type) {
    if (type == 4) query["messagetype"] = "responsefromapp";
    return KoApiURLEncoder::urlWithScheme("rvoapiwallet", "wallet", "/pay", query);
}

// As in the two functions that follow, the type is ignored: a type 4 message yields the same URL
// as a type 5 one.
std::string KoApiMessageAndUrlConverter::urlWithQueryItemForRpa(const Query& query, uint32_t type) {
    (void)type;
    return KoApiURLEncoder::urlWithScheme("rvorpa", "im", "/chat", query);
}

std::string KoApiMessageAndUrlConverter::urlWithQueryItemForAddFriend(const Query& query, uint32_t type) {
    (void)type;
    return KoApiURLEncoder::urlWithScheme("rvoopensdkfriend", "friend", "/addfriend", query);
}

std::string KoApiMessageAndUrlConverter::urlWithQueryItemForGameBindingGroup(const Query& query, uint32_t type) {
    (void)type;
    return KoApiURLEncoder::urlWithScheme("rvogamebindinggroup", "game", "/bindinggroup", query);
}

void KoApiMessageAndUrlConverter::setTitle(const std::string& title, const std::string& description,
                                           const std::string& appName, Query* query) {
    setTitle(title, description, query);
    setString(appName, "thirdAppDisplayName", query);
}

void KoApiMessageAndUrlConverter::setTitle(const std::string& title, const std::string& description, Query* query) {
    setString(title, "title", query);
    setString(description, "description", query);
}

// Puts the bytes into the URL itself, about a third longer as base64, whereas
// setPasteBoardPrevImageData keeps them out of it.
void KoApiMessageAndUrlConverter::setPreviewImageData(const std::vector<uint8_t>& bytes, Query* query) {
    if (!bytes.empty()) (*query)["previewimageData"] = KoOpenApiUtility::base64EncodedStringWithData(bytes);
}

// An empty text adds no key, and does not remove one already there. Encoding lets through
// characters that Verbatim would refuse: "a b" becomes "YSBi".
void KoApiMessageAndUrlConverter::setString(const std::string& text, const std::string& key, Query* query) {
    if (!text.empty() && !key.empty()) (*query)[key] = B64(text);
}

void KoApiMessageAndUrlConverter::setURL(const std::string& url, const std::string& key, Query* query) {
    if (!url.empty() && !key.empty()) (*query)[key] = B64(url);
}

// Starts from a new dictionary on each call and leaves out empty parts. getObjectByUrl looks up
// the same two key names, so they must change together.
void KoApiMessageAndUrlConverter::setPasteBoardPrevImageData(const std::vector<uint8_t>& preview,
                                                             const std::vector<uint8_t>& fileData) {
    PlistValue payload = PlistValue::NewDictionary();
    if (!preview.empty()) payload.set("previewimagedata", PlistValue::Data(preview));
    if (!fileData.empty()) payload.set("file_data", PlistValue::Data(fileData));
    KoApiDatastore::instance()->setApiLargeData(payload);
}

// Does not look at the message pasteboard; messageWithUrlUsedClipboard does that. A "/view"
// request may still read the large-data payload.
std::shared_ptr<KoApiMessage> KoApiMessageAndUrlConverter::messageWithUrl(const std::string& url) {
    return messageWithUrlNoClipboard(url);
}

std::shared_ptr<KoApiMessage> KoApiMessageAndUrlConverter::messageWithUrlNoClipboard(const std::string& url) {
    // Tested before decoding, because KoWebViewKit takes the whole URL and the host rules below do
    // not apply to it.
    if (KoWebViewKit::canHanleOpenUrlFromSafari(url)) return KoWebViewKit::messageWithSafariUrl(url);
    std::unique_ptr<KoApiURLDecoder> decoder = KoApiURLDecoder::decoderWithUrl(url);
    // A URL without parameters is dropped, even for "/pick", which reads none.
    if (!decoder || decoder->host.empty() || decoder->queryItem.empty()) return nullptr;
    if (decoder->host == "request_from_ko") return RequestFromKo(*decoder);
    if (decoder->host == "response_from_ko") return ResponseFromKo(*decoder);
    return nullptr;
}

std::shared_ptr<KoApiMessage> KoApiMessageAndUrlConverter::messageWithUrlUsedClipboard(const std::string& url) {
    if (KoWebViewKit::canHanleOpenUrlFromSafari(url)) return KoWebViewKit::messageWithSafariUrl(url);
    std::unique_ptr<KoApiURLDecoder> decoder = KoApiURLDecoder::decoderWithUrl(url);
    if (!decoder) return nullptr;
    // Only the exact value "true" leads to the pasteboard; "1" or "True" gives null. Host and path
    // play no part.
    auto need = decoder->queryItem.find("NeedToGetData");
    if (need == decoder->queryItem.end() || need->second != "true") return nullptr;
    return KoApiDatastore::instance()->getApiMessage();
}

// Rebuilds an object from the query and the payload. Text and a missing file_type are settled
// before the payload is read, so a text message does not depend on the pasteboard.
std::shared_ptr<KoApiObject> KoApiMessageAndUrlConverter::getObjectByUrl(const KoApiURLDecoder& decoder) {
    auto item = [&decoder](const char* name) {
        auto found = decoder.queryItem.find(name);
        return found == decoder.queryItem.end() ? std::string() : found->second;
    };
    const std::string fileType = item("file_type");
    // An absent parameter is decoded as an empty string, so a missing title and an empty one come
    // out the same.
    const std::string title = KoOpenApiUtility::UTF8StringWithBase64String(item("title"));
    const std::string description = KoOpenApiUtility::UTF8StringWithBase64String(item("description"));
    const std::string url = KoOpenApiUtility::UTF8StringWithBase64String(item("url"));
    if (fileType == "text") {
        auto text = KoApiTextObject::objectWithText(KoOpenApiUtility::UTF8StringWithBase64String(item("file_data")));
        text->title = title;
        text->description = description;
        return text;
    }
    if (fileType.empty()) return nullptr;
    const PlistValue payload = KoApiDatastore::instance()->getApiLargeData();
    const std::vector<uint8_t> preview = LargeBytes(payload, "previewimagedata");
    // The sending side writes "img"; "image" is accepted as well.
    if (fileType == "img" || fileType == "image") {
        return KoApiImageObject::objectWithData(LargeBytes(payload, "file_data"), preview, title, description);
    }
    if (fileType == "file") {
        return KoApiExtendObject::objectWithData(LargeBytes(payload, "file_data"), preview, title, description);
    }
    if (fileType == "audio") return KoApiAudioObject::objectWithURL(url, title, description, preview);
    if (fileType == "video") return KoApiVideoObject::objectWithURL(url, title, description, preview);
    if (fileType == "news") return KoApiNewsObject::objectWithURL(url, title, description, preview);
    // The 0 is the value LinkFileType maps to "url", so the object keeps its kind if it is sent
    // on.
    if (fileType == "url") return KoApiURLObject::objectWithURL(url, title, description, preview, 0);
    if (fileType == "common") return KoApiCommonContentObject::objectWithDictionary(payload);
    return nullptr;
}
