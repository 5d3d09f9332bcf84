#include "AdvertisementPosInfo.h"

#include "NexoDBHelper.h"
#include "RbExtension.h"

AdvertisementPosInfo AdvertisementPosInfo::getInfoByDict(const Json::Value& dictionary) {
    AdvertisementPosInfo info;
    if (!dictionary.isObject()) return info;
    info.posID = RbExtension::stringValueForKey(dictionary, "posid", std::string(), 2);
    info.loopInternal = RbExtension::doubleValueForKey(dictionary, "pLooptime", 0.0);
    const Json::Value& url = dictionary["adUrl"];
    if (url.isString()) info.adPosUrl = url.asString();
    const Json::Value& ids = dictionary["adids"];
    if (ids.isArray()) {
        for (const Json::Value& id : ids) {
            if (id.isString()) info.adIds.push_back(id.asString());
            if (id.isNumeric() && !id.isBool()) info.adIds.push_back(RbExtension::NumberText(id));
        }
    }
    return info;
}

Json::Value AdvertisementPosInfo::toDict() const {
    Json::Value row(Json::objectValue);
    row["posid"] = posID;
    row["adUrl"] = adPosUrl;
    row["pLooptime"] = loopInternal;
    return row;
}

bool AdvertisementPosInfo::saveToDB() const {
    AdvertisementDBHelper* tables = AdvertisementDBHelper::shareInstance();
    bool saved = tables->saveAdPos(toDict());
    for (const std::string& id : adIds) {
        Json::Value relation(Json::objectValue);
        relation["adid"] = id;
        relation["posid"] = posID;
        saved = tables->saveAdRelation(relation) && saved;
    }
    return saved;
}
