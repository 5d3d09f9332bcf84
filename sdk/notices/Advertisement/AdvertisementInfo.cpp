#include "AdvertisementInfo.h"

#include <sys/stat.h>

#include "NexoDBHelper.h"
#include "RbExtension.h"
#include "SafeFileName.h"
#include "ubxFile.h"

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

std::string AdvertisementInfo::PictureCacheFolder() {
    char caches[1024];
    if (ubxGetAppDirectory("/Library/Caches", nullptr, caches, sizeof caches) != 0) return std::string();
    return std::string(caches) + "/NexoPictures";
}

std::string AdvertisementInfo::getPicLocalPath() const {
    if (adPicUrl.empty()) return std::string();
    // A picture is local once the picture table marks its download done and its file exists.
    Json::Value condition(Json::objectValue);
    condition["picUrl"] = adPicUrl;
    condition["picStatus"] = "success";
    const std::vector<Json::Value> rows = PicDBHelper::shareInstance()->query(condition, Json::Value());
    const std::string folder = PictureCacheFolder();
    for (const Json::Value& row : rows) {
        const std::string name = RbExtension::stringValueForKey(row, "picName", std::string(), 2);
        // The name comes from the server: it reaches the path only through the safe-name helper.
        const std::string safe = SafeFileName(name);
        if (safe.empty() || folder.empty()) continue;
        const std::string path = folder + "/" + safe;
        struct stat info;
        if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return path;
    }
    return std::string();
}
