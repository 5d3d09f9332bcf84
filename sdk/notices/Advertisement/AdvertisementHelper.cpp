#include "AdvertisementHelper.h"

#include <mutex>

#include "AdvertisementInfo.h"
#include "AdvertisementPosInfo.h"
#include "JqCommonMethods.h"
#include "NexoDBHelper.h"
#include "NexoJobManger.h"
#include "NexoLogger.h"
#include "OpenApiCommon.h"
#include "OpenApiHttp.h"
#include "PushHelper.h"
#include "RbExtension.h"
#include "UserDefaults.h"

namespace {

constexpr auto Log = &NexoLogger::LogLine;

}  // namespace

AdvertisementHelper* AdvertisementHelper::sharedInstance() {
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    static AdvertisementHelper* instance = new AdvertisementHelper();  // lives for the whole run
    return instance;
}

Json::Value AdvertisementHelper::advertiseQuery(const std::string& openId) {
    Json::Value query(Json::objectValue);
    PushHelper::AddDeviceFields(openId, &query);
    Json::Value stored(Json::arrayValue);
    for (const AdvertisementInfo& ad : AdvertisementDBHelper::getAllAdInfo()) {
        Json::Value entry(Json::objectValue);
        entry["adid"] = ad.adID;
        entry["timestamp"] = ad.timestamp;
        stored.append(entry);
    }
    if (!stored.empty()) query["adInfoList"] = stored;
    query["adVersion"] = 1;
    query["rptType"] = 2;
    query["noticeVersion"] = 10;
    query["nexoVersion"] = OpenApiCommon::kProtocolVersion;
    query["screenDir"] = JqCommonMethods::getScreenDir();
    const std::string token = UserDefaults::standardUserDefaults()->stringForKey("nexoDeviceToken");
    if (!token.empty()) query["iosDeviceToken"] = token;
    return query;
}

void AdvertisementHelper::getAdvertiseData(const std::string& openId) {
    if (!JqCommonMethods::shouldUpdateAdOrNot()) return;
    const Json::Value query = advertiseQuery(openId);
    Json::Value shown = query;
    if (shown.isMember("iosDeviceToken")) shown["iosDeviceToken"] = "[MASKED]";  // a device credential
    Log("AdvertisementHelper::getAdvertiseData:", "dict = " + NexoLogger::CompactJson(shown));
    OpenApiHttp::sharedInstance()->queryAdvertiseData(query);
}

void AdvertisementHelper::parserAdvertiseData(const Json::Value& reply) {
    if (reply.isNull()) {
        Log("AdvertisementHelper::parserAdvertiseData:", "parserAdvertiseData == nil");
        return;
    }
    const bool success = RbExtension::stringValueForKey(reply, "msg", std::string(), 2) == "success" &&
                         RbExtension::intValueForKey(reply, "ret", -1) == 0;
    if (success) {
        // Ads first, so that the positions' relation rows find them.
        const Json::Value& ads = reply["adInfoList"];
        if (ads.isArray()) {
            for (const Json::Value& ad : ads) {
                if (ad.isObject()) AdvertisementInfo::getInfoByDict(ad).saveToDB();
            }
        }
        const Json::Value& positions = reply["adPosList"];
        if (positions.isArray()) {
            for (const Json::Value& position : positions) {
                if (position.isObject()) AdvertisementPosInfo::getInfoByDict(position).saveToDB();
            }
        }
    }
    NexoJobManger::sharedInstance()->addJob(std::make_unique<NexoAdvertisementJob>());
}

void AdvertisementHelper::cleanAdData() { AdvertisementDBHelper::shareInstance()->cleanAdData(); }
