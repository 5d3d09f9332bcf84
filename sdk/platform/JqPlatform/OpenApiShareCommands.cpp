// The server-side shares, the game-centre card and the feedback of the platform server client.
#include <cstdlib>
#include <string>

#include <json/writer.h>

#include "JqAuthRecord.h"
#include "JqPlatform.h"
#include "NexoLogger.h"
#include "OpenApiCommon.h"
#include "OpenApiHttp.h"
#include "RbExtension.h"
#include "TextCoding.h"

namespace {

constexpr auto Log = &NexoLogger::LogLine;

JqPlatformObserver* Observer() { return JqPlatform::GetInstance()->GetObserver(); }

void SetIfGiven(Json::Value* body, const char* key, const char* value) {
    if (value != nullptr) (*body)[key] = value;
}

void SetIfNotEmpty(Json::Value* body, const char* key, const char* value) {
    if (value != nullptr && *value != '\0') (*body)[key] = value;
}

// The friends as the peer wants them: the text of a pretty-printed array of {"openid", "type": 0}.
std::string FriendList(const std::vector<std::string>& openIds) {
    Json::Value list(Json::arrayValue);
    for (const std::string& openId : openIds) {
        Json::Value entry(Json::objectValue);
        entry["openid"] = openId;
        entry["type"] = 0;
        list.append(entry);
    }
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "  ";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, list);
}

}  // namespace

void OpenApiHttp::joinShareTags() {
    // The share reply carries no platform; the request's is known by its tag.
    const std::pair<int32_t, int32_t> shares[] = {
        {6011, ePlatform_KoApp}, {6012, ePlatform_CpApp}, {6019, ePlatform_CpApp}};
    for (const auto& share : shares) {
        const int32_t platform = share.second;
        TagHandlers handlers;
        handlers.onSuccess = [this, platform](const std::vector<uint8_t>& body) {
            parserShareResultWithData(body, platform);
        };
        handlers.onOtherStatus = [this, platform](long) { shareFailedCallBack(platform); };
        handlers.onTransportFailure = [this, platform]() { shareFailedCallBack(platform); };
        mTags[share.first] = handlers;
    }
    TagHandlers feedback;
    feedback.onSuccess = [this](const std::vector<uint8_t>& body) {
        Json::Value reply;
        if (!ParseJsonObject(body, &reply)) reply = Json::Value();
        parseFeedbackResultWithDict(reply);
    };
    feedback.onOtherStatus = [this](long) { feedbackFailedCallBack("反馈消息接口失败"); };
    feedback.onTransportFailure = [this]() { feedbackFailedCallBack("反馈接口返回的数据错误"); };
    mTags[6018] = feedback;
}

bool OpenApiHttp::sendShareToKoQuery(const std::string& title, const char* summary, const char* picUrl,
                                     const char* targetUrl, const std::vector<std::string>& openIds,
                                     const char* preview, const char* gameTag, int32_t act, const char* extInfo) {
    const char* operation =
        "-[OpenApiHttp sendShareToKoQuery:summary:picUrl:targetUrl:openids:preview:game_tag:andAct:extInfo:]";
    LoginRet record;
    if (!StoredLoginOn(operation, ePlatform_KoApp, &record)) return false;
    const std::string ext = extInfo != nullptr ? extInfo : "";
    HttpRequest request = getHttpRequestWith("/share/ko/", 6011, ePlatform_KoApp, ext);
    const std::string appId = OpenApiCommon::getAppIdByPlatform(ePlatform_KoApp);
    if (appId.empty()) {
        Log(operation, "~ appid 为空");
        return false;
    }
    // The IM message is the one body whose app id is a number.
    const Json::Int64 numericAppId = std::strtoll(appId.c_str(), nullptr, 10);
    Json::Value body(Json::objectValue);
    body["act"] = act;
    body["openid"] = record.open_id;
    AddToken(record, {eToken_KoAccess}, "access_token", &body);
    body["appid"] = numericAppId;
    body["oauth_consumer_key"] = numericAppId;
    body["dst"] = 1001;
    body["flag"] = 1;
    SetIfGiven(&body, "image_url", picUrl);
    body["src"] = 0;
    SetIfGiven(&body, "summary", summary);
    SetIfGiven(&body, "target_url", targetUrl);
    body["title"] = title;
    SetIfGiven(&body, "nexoExtInfo", extInfo);
    body["fopenids"] = FriendList(openIds);
    SetIfGiven(&body, "previewText", preview);
    SetIfGiven(&body, "game_tag", gameTag);
    Log(operation, "sendShareToKoQuery dict == " + NexoLogger::CompactJson(body));
    sendQueryWithRequest(std::move(request), body);
    return true;
}

bool OpenApiHttp::sendShareToCpQuery(const std::string& title, const char* desc, const char* mediaTag,
                                     const std::string& friendOpenId, const char* mediaId, const char* messageExt,
                                     const char* extNexoInfo) {
    const char* operation = "-[OpenApiHttp sendShareToCpQuery:desc:mediaTag:fopenid:mediaId:andExtinfo:extNexoInfo:]";
    LoginRet record;
    if (!StoredLoginOn(operation, ePlatform_CpApp, &record)) return false;
    const std::string ext = extNexoInfo != nullptr ? extNexoInfo : "";
    HttpRequest request = getHttpRequestWith("/share/cp/", 6012, ePlatform_CpApp, ext);
    Json::Value body(Json::objectValue);
    body["openid"] = record.open_id;
    body["fopenid"] = friendOpenId;
    AddToken(record, {eToken_CpAccess}, "access_token", &body);
    SetIfGiven(&body, "extinfo", messageExt);
    body["title"] = title;
    SetIfGiven(&body, "description", desc);
    SetIfGiven(&body, "media_tag_name", mediaTag);
    SetIfGiven(&body, "thumb_media_id", mediaId);
    SetIfNotEmpty(&body, "nexoExtInfo", extNexoInfo);
    sendQueryWithRequest(std::move(request), body);
    return true;
}

bool OpenApiHttp::SendMessageToCpGameCenter(const std::string& friendOpenId, const std::string& title,
                                            const std::string& content, const std::string& messageType,
                                            const char* typeInfo, const char* action, const char* extInfo) {
    const char* operation =
        "-[OpenApiHttp SendMessageToCpGameCenter:title:content:messageType:typeInfo:action:extInfo:]";
    LoginRet record;
    if (!StoredLoginOn(operation, ePlatform_CpApp, &record)) return false;
    const std::string ext = extInfo != nullptr ? extInfo : "";
    HttpRequest request = getHttpRequestWith("/share/cpgame", 6019, ePlatform_CpApp, ext);
    const std::string appId = OpenApiCommon::getAppIdByPlatform(ePlatform_CpApp);
    if (appId.empty()) return false;
    Json::Value body(Json::objectValue);
    body["openid"] = record.open_id;
    AddToken(record, {eToken_CpAccess}, "access_token", &body);
    body["appid"] = appId;
    body["touser"] = friendOpenId;
    body["title"] = title;
    body["content"] = content;
    if (!messageType.empty()) body["msgtype"] = messageType;
    SetIfNotEmpty(&body, "type_info", typeInfo);
    SetIfNotEmpty(&body, "nexoExtInfo", extInfo);
    SetIfGiven(&body, "button", action);
    sendQueryWithRequest(std::move(request), body);
    return true;
}

bool OpenApiHttp::sendFeedBack(const std::string& context, const std::string& text) {
    (void)context;
    const char* operation = "-[OpenApiHttp sendFeedBack:text:]";
    LoginRet record;
    const int32_t platform = JqAuthRecord::LoadLoginRecord(record);
    if (platform == ePlatform_None) return false;
    HttpRequest request = getHttpRequestWith("/feedback/views/", 6018, platform, std::string());
    if (record.open_id.empty()) {
        Log(operation, "r~~~~~et.open_id ==empty");
        return false;
    }
    const std::string appId = OpenApiCommon::getAppIdByPlatform(platform);
    if (appId.empty()) {
        Log(operation, "~ appid 为空");
        return false;
    }
    Json::Value body(Json::objectValue);
    body["openid"] = record.open_id;
    AddToken(record, {eToken_KoAccess, eToken_CpAccess}, "accessToken", &body);
    body["platID"] = std::atoi(OpenApiCommon::getPlatStrByType(platform).c_str());
    body["appid"] = appId;
    if (!text.empty() && TextCoding::IsValidUtf8(reinterpret_cast<const uint8_t*>(text.data()), text.size())) {
        body["question"] = text;
    }
    body["device"] = "ios";
    sendQueryWithRequest(std::move(request), body);
    return true;
}

void OpenApiHttp::parserShareResultWithData(const std::vector<uint8_t>& body, int32_t platform) {
    Json::Value reply;
    const bool object = ParseJsonObject(body, &reply);
    Log("-[OpenApiHttp parserShareResultWithData:]",
        "parserShareResult dict ==" + (object ? NexoLogger::CompactJson(reply) : std::string("(null)")));
    if (!object) {
        shareFailedCallBack(platform);
        return;
    }
    JqPlatformObserver* observer = Observer();
    if (observer == nullptr) return;
    ShareRet ret;
    ret.platform = platform;
    ret.flag = RbExtension::intValueForKey(reply, "ret", eFlag_Error);
    ret.desc = RbExtension::stringValueForKey(reply, "msg", std::string(), 2);
    ret.extInfo = RbExtension::stringValueForKey(reply, "nexoExtInfo", std::string(), 2);
    observer->OnShareNotify(ret);
}

void OpenApiHttp::shareFailedCallBack(int32_t platform) {
    JqPlatformObserver* observer = Observer();
    if (observer == nullptr) return;
    ShareRet ret;
    ret.platform = platform;
    ret.flag = eFlag_Error;
    ret.desc = "分享失败";
    observer->OnShareNotify(ret);
}

void OpenApiHttp::parseFeedbackResultWithDict(const Json::Value& reply) {
    if (!reply.isObject()) {
        feedbackFailedCallBack("反馈接口返回的数据错误");
        return;
    }
    if (JqPlatformObserver* observer = Observer()) {
        observer->OnFeedbackNotify(RbExtension::intValueForKey(reply, "ret", eFlag_Error),
                                   RbExtension::stringValueForKey(reply, "msg", std::string(), 2));
    }
}

void OpenApiHttp::feedbackFailedCallBack(const std::string& desc) {
    if (JqPlatformObserver* observer = Observer()) observer->OnFeedbackNotify(eFlag_Error, desc);
}
