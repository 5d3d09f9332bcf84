#include "AdvertisementInfo.h"

#include <sys/stat.h>

#include "NexoDBHelper.h"
#include "NexoImgManger.h"
#include "RbExtension.h"

namespace {

// Texts count only when the value is text.
std::string TextOnly(const Json::Value& dictionary, const char* key) {
    const Json::Value& value = dictionary[key];
    return value.isString() ? value.asString() : std::string();
}

}  // namespace

AdvertisementInfo AdvertisementInfo::getInfoByDict(const Json::Value& dictionary) {
    AdvertisementInfo info;
    if (!dictionary.isObject()) return info;
    info.adID = RbExtension::stringValueForKey(dictionary, "adid", std::string(), 2);
    info.timestamp = RbExtension::doubleValueForKey(dictionary, "timestamp", 0.0);
    info.beginTime = RbExtension::doubleValueForKey(dictionary, "beginTime", 0.0);
    info.endTime = RbExtension::doubleValueForKey(dictionary, "endTime", 0.0);
    info.adJumpUrl = TextOnly(dictionary, "jumpUrl");
    info.adPicHashVal = TextOnly(dictionary, "hashValue");
    info.adPicUrl = TextOnly(dictionary, "picUrl");
    if (!info.adPicUrl.empty()) {
        Json::Value picture(Json::objectValue);
        picture["picUrl"] = info.adPicUrl;
        picture["hashValue"] = info.adPicHashVal;
        Json::Value list(Json::arrayValue);
        list.append(picture);
        NexoImgManger::sharedImgManger()->addList(list, "ad_" + info.adID);
    }
    return info;
}

Json::Value AdvertisementInfo::toDict() const {
    Json::Value row(Json::objectValue);
    row["adid"] = adID;
    row["jumpUrl"] = adJumpUrl;
    row["hashValue"] = adPicHashVal;
    row["picUrl"] = adPicUrl;
    row["timestamp"] = timestamp;
    row["beginTime"] = beginTime;
    row["endTime"] = endTime;
    return row;
}

bool AdvertisementInfo::saveToDB() const { return AdvertisementDBHelper::shareInstance()->saveAdInfo(toDict()); }

std::string AdvertisementInfo::getPicLocalPath() const {
    if (adPicUrl.empty()) return std::string();
    // A URL is registered from the start of its download: the file tells whether it arrived.
    const std::string path = NexoImgManger::sharedImgManger()->getPathForUrl(adPicUrl);
    struct stat info;
    return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? path : std::string();
}
