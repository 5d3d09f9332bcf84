#include "YbsDataConfig.h"

#include "YbsHelper.h"
#include "ubxDebug.h"

bool YbsDataConfig::decode(const Json::Value& object) {
    if (!object.isObject() || !object.isMember("c") || !object.isMember("v") || !object.isMember("m")) return false;
    const Json::Value& c = object["c"];
    const Json::Value& v = object["v"];
    const Json::Value& m = object["m"];
    if (!c.isObject()) {
        ubxLog("Not NSDictionary for decoded config content:%s", YbsHelper::getJson(object).c_str());
        return false;
    }
    if (!v.isNumeric() || v.isBool()) {
        ubxLog("Not NSDictionary for decoded config version:%s", v.toStyledString().c_str());
        return false;
    }
    if (!m.isString()) {
        ubxLog("Not NSDictionary for decoded config md5:%s", m.toStyledString().c_str());
        return false;
    }
    md5 = m.asString();
    content = YbsHelper::getJson(c);
    version = static_cast<uint32_t>(v.asLargestInt());
    return true;
}

void YbsDataConfig::encodeWithNoContent(Json::Value& object) const { object["v"] = Json::UInt(version); }
