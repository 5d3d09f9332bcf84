// The push-server reports and the notice list of the platform server client.
#include "AdvertisementHelper.h"
#include "NexoDBHelper.h"
#include "NexoImgManger.h"
#include "NexoJobManger.h"
#include "NexoLogger.h"
#include "OpenApiCommon.h"
#include "OpenApiHttp.h"
#include "PushHelper.h"
#include "RbExtension.h"

namespace {

constexpr auto Log = &NexoLogger::LogLine;

constexpr auto Compact = &NexoLogger::CompactJson;

std::string Text(const Json::Value& dictionary, const char* key) {
    return RbExtension::stringValueForKey(dictionary, key, std::string(), 2);
}

}  // namespace

void OpenApiHttp::joinNoticeTags() {
    TagHandlers notices;
    notices.onSuccess = [this](const std::vector<uint8_t>& body) { parserMSGDataWithData(body); };
    mTags[6004] = notices;
    // The ad reply replaces the stored ads; another status changes nothing.
    TagHandlers ads;
    ads.onSuccess = [](const std::vector<uint8_t>& body) {
        AdvertisementHelper* helper = AdvertisementHelper::sharedInstance();
        helper->cleanAdData();
        Json::Value reply;
        helper->parserAdvertiseData(ParseJsonObject(body, &reply) ? reply : Json::Value());
    };
    mTags[6035] = ads;
}

void OpenApiHttp::cleanAPNSBadgeNumber(const Json::Value& dictionary) {
    const std::string url = OpenApiCommon::getPushServerUrlFromInfo();
    Log("OpenApiHttp::cleanAPNSBadgeNumber:", "~~url = " + url);
    sendQueryWithRequest(NewRequest(url, 6020), dictionary);
}

void OpenApiHttp::reportReceivedMsg(const Json::Value& dictionary) {
    if (dictionary.isNull()) {
        Log("OpenApiHttp::reportReceivedMsg:", "reportReceivedMsg = nil");
        return;
    }
    const std::string url = OpenApiCommon::getPushServerUrlFromInfo();
    Log("OpenApiHttp::reportReceivedMsg:", "~~url = " + url);
    sendQueryWithRequest(NewRequest(url, 6021), dictionary);
}

void OpenApiHttp::parserMSGDataWithData(const std::vector<uint8_t>& body) {
    Json::Value list;
    if (!ParseJsonObject(body, &list)) return;
    Log("OpenApiHttp::parserMSGDataWithData:", "从服务器收到的公告消息内容 ==" + Compact(list));
    const bool hasSendTime = list.isMember("sendTime") && !list["sendTime"].isNull();
    const std::string appId = Text(list, "appid");
    if (RbExtension::intValueForKey(list, "ret", -1) != 0 || !hasSendTime) return;
    const int64_t sendTime = RbExtension::longLongValueForKey(list, "sendTime", 0);
    NexoJobManger::sharedInstance()->addJob(std::make_unique<NexoAnnouncementJob>());
    setMsgDataWithArray(list["list"], sendTime, appId);
    setInvalidMsgDataWithArray(list["invalidMsgid"]);
    PushHelper::sharedInstance()->cleanExpiredMSGWithCurrentTime(sendTime);
}

void OpenApiHttp::setMsgDataWithArray(const Json::Value& list, int64_t updateTime, const std::string& appId) {
    if (!list.isArray() || list.empty()) return;
    MessageDBHelper* table = MessageDBHelper::shareInstance();
    for (const Json::Value& notice : list) {
        if (!notice.isObject() || notice.empty()) continue;
        Json::Value row(Json::objectValue);
        const std::string ownAppId = Text(notice, "appid");
        row["appid"] = ownAppId.empty() ? appId : ownAppId;
        row["messageId"] = Text(notice, "msgid");
        row["messageContent"] = Text(notice, "msgContent");
        row["messageUrl"] = Text(notice, "msgUrl");
        row["messageTitle"] = Text(notice, "title");
        row["noticeType"] = RbExtension::intValueForKey(notice, "noticeType", -1);
        row["beginTime"] = Json::Int64(RbExtension::longLongValueForKey(notice, "beginTime", 0));
        row["endTime"] = Json::Int64(RbExtension::longLongValueForKey(notice, "endTime", 0));
        row["updateTime"] = Json::Int64(updateTime);
        row["openId"] = Text(notice, "openid");
        row["scene"] = Text(notice, "scene");
        row["contentType"] = RbExtension::intValueForKey(notice, "contentType", 0);
        row["contentUrl"] = Text(notice, "contentUrl");
        Log("OpenApiHttp::setMsgDataWithArray:andUpdataTime:andAppid:", "msg insert dictData ==" + Compact(row));
        const Json::Value& pictures = notice["picUrlList"];
        if (row["contentType"].asInt() == 1 && pictures.isArray() && !pictures.empty()) {
            NexoImgManger::sharedImgManger()->addList(pictures, Text(notice, "msgid"));
        }
        if (!table->insert(row)) {
            Log("OpenApiHttp::setMsgDataWithArray:andUpdataTime:andAppid:", "messagedbhelper insert dictdata failed");
        }
    }
}

void OpenApiHttp::setInvalidMsgDataWithArray(const Json::Value& list) {
    if (!list.isArray() || list.empty()) return;
    MessageDBHelper* table = MessageDBHelper::shareInstance();
    for (const Json::Value& element : list) {
        if (!element.isObject()) continue;
        NexoImgManger::sharedImgManger()->cleanPicInfo(element);
        Json::Value condition(Json::objectValue);
        condition["messageId"] = Text(element, "invalidMsgid");
        if (!table->deleteWith(condition)) {
            Log("OpenApiHttp::setInvalidMsgDataWithArray:", "messagedbhelper delete msgid failed");
        }
    }
}
