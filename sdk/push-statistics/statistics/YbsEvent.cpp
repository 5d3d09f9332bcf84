#include "YbsEvent.h"

#include <atomic>
#include <sstream>

#include "DeviceSettings.h"
#include "YbsClock.h"
#include "YbsConfig.h"
#include "YbsDataConfigHolder.h"
#include "YbsHelper.h"

namespace {

std::atomic<uint64_t> gSeq{1};

// What stands in a debug line for a credential's value (the platform SDK's logs write the same).
constexpr const char* kLogMask = "[MASKED]";

void PutIfSet(Json::Value& object, const char* key, const std::string& value) {
    if (!value.empty()) object[key] = value;
}

int32_t UserType() {
    std::shared_ptr<YbsUser> user = YbsHelper::getInstance()->getUser();
    return user ? user->userType : 0;
}

// "WIFI", "CellNetwork" or empty without a connection.
std::string NetworkKind() {
    switch (DeviceSettings::Get()->reachability()) {
        case DeviceSettings::kReachableViaWiFi:
            return "WIFI";
        case DeviceSettings::kReachableViaWWAN:
            return "CellNetwork";
        default:
            return std::string();
    }
}

// The environment's keys shared by the session event's "ev" and the error event's "errkv".
void PutEnvironment(Json::Value& object) {
    const YbsEnv& env = YbsHelper::getInstance()->getEnv();
    PutIfSet(object, "pl", env.platform);
    PutIfSet(object, "tz", env.timezone);
    PutIfSet(object, "ov", env.os_version);
    object["av"] = env.app_version;
    object["os"] = 2;
    object["sv"] = env.sdk_version;
    object["lg"] = env.language;
    object["sr"] = env.resolution;
    PutIfSet(object, "op", env.mccmnc);
    object["md"] = env.devicename;
    object["mf"] = env.modulename;
    PutIfSet(object, "ch", YbsConfig::getInstance()->channel());
    PutIfSet(object, "cn", NetworkKind());
}

}  // namespace

YbsEvent::YbsEvent() : ts(static_cast<uint32_t>(YbsClock::Now())) {}

uint64_t YbsEvent::CurrentSequence() { return gSeq.load(); }

void YbsEvent::ResetSequenceForTests() { gSeq = 1; }

Json::Value YbsEvent::toJsonValue(bool advance) const {
    YbsConfig* config = YbsConfig::getInstance();
    const YbsEnv& env = YbsHelper::getInstance()->getEnv();
    const std::string key = appkey.empty() ? config->appkey() : appkey;
    const uint64_t seq = advance ? ++gSeq : gSeq.load();
    Json::Value object(Json::objectValue);
    object["ts"] = Json::UInt(ts);
    object["si"] = Json::UInt(sid);
    object["idx"] = Json::UInt64(seq);
    if (getType() != 2) {
        PutIfSet(object, "sv", env.sdk_version);
        object["ut"] = UserType();
        PutIfSet(object, "ch", config->channel());
        PutIfSet(object, "av", env.app_version);
    }
    PutIfSet(object, "mc", YbsHelper::getMacAddress());
    PutIfSet(object, "cui", config->customerUserID());
    PutIfSet(object, "cav", config->customerAppVersion());
    PutIfSet(object, "ui", env.deviceid);
    PutIfSet(object, "ifa", config->ifa());
    const std::string mid = config->pushDeviceToken();
    object["mid"] = mid.empty() ? "none" : mid;
    PutIfSet(object, "ifv", env.ifv);
    object["et"] = Json::UInt(getType());
    PutIfSet(object, "ky", key);
    encode(object);
    return object;
}

std::string YbsEvent::toJsonString(bool advance) const { return YbsHelper::getJson(toJsonValue(advance)); }

std::string YbsEvent::toLogString() const {
    Json::Value object = toJsonValue(true);
    for (const char* secret : {"mid", "ko", "acc", "errkv"}) object.removeMember(secret);
    // The app keys stay in the record, masked as the app logs mask a credential.
    if (object.isMember("ky")) object["ky"] = kLogMask;
    return YbsHelper::getJson(object);
}

void YbsPageView::encode(Json::Value& object) const {
    object["pi"] = page;
    object["du"] = Json::UInt(duration);
    if (hasRefer) object["rf"] = refer == page ? std::string("-") : refer;
}

void YbsSessionEnv::encode(Json::Value& object) const {
    Json::Value ev(Json::objectValue);
    PutEnvironment(ev);
    ev["wf"] = YbsHelper::fetchSSIDInfo();
    object["ev"] = ev;
    object["ut"] = UserType();
    // "jb" would mark a jailbroken device; this client never reports one.
    YbsDataConfigHolder::EncodeVersions(object);
}

void YbsErrorEvent::encode(Json::Value& object) const {
    std::istringstream in(error);
    std::string line;
    std::string kept;
    size_t lines = 0;
    while (lines < kMaxLines && std::getline(in, line)) {
        if (lines > 0) kept += '\n';
        kept += line;
        ++lines;
    }
    object["er"] = kept;
    object["ea"] = Json::UInt(attr);
    object["ut"] = UserType();
    YbsConfig* config = YbsConfig::getInstance();
    const YbsEnv& env = YbsHelper::getInstance()->getEnv();
    Json::Value kv(Json::objectValue);
    PutEnvironment(kv);
    PutIfSet(kv, "cui", config->customerUserID());
    PutIfSet(kv, "ui", env.deviceid);
    PutIfSet(kv, "ko", config->account());
    PutIfSet(kv, "ko", config->ko());
    PutIfSet(kv, "pcn", processName);
    PutIfSet(kv, "fram", availableMemory);
    PutIfSet(kv, "from", freeDiskSpace);
    object["errkv"] = YbsHelper::getJson(kv);
}

void YbsCustomEvent::encode(Json::Value& object) const {
    object["ei"] = eventID;
    if (hasArgs) {
        Json::Value list(Json::arrayValue);
        for (const std::string& arg : args) list.append(arg);
        object["ar"] = list;
    }
    if (hasKvs) {
        Json::Value map(Json::objectValue);
        for (const auto& entry : kvs) map[entry.first] = entry.second;
        object["kv"] = map;
    }
    if (duration != 0) object["du"] = Json::UInt(duration);
}

void YbsAdditionEvent::encode(Json::Value& object) const { PutIfSet(object, "ko", YbsConfig::getInstance()->ko()); }

void YbsAccountEvent::encode(Json::Value& object) const {
    YbsConfig* config = YbsConfig::getInstance();
    const std::string account = config->account();
    PutIfSet(object, "ko", account);
    Json::Value acc(Json::objectValue);
    PutIfSet(acc, "a", account);
    acc["t"] = Json::Int(config->accountType());
    PutIfSet(acc, "e", config->accountExt());
    object["acc"] = acc;
}

void YbsMonitorStatEvent::encode(Json::Value& object) const {
    if (!stat || stat->interface().empty()) return;
    if (stat->sampling() == 0) stat->setSampling(1);
    object["na"] = stat->interface();
    object["rq"] = Json::UInt(stat->requestPackageSize());
    object["rp"] = Json::UInt(stat->responsePackageSize());
    object["tm"] = Json::Int(static_cast<int32_t>(stat->consumedMilliseconds()));
    object["rc"] = Json::Int(stat->returnCode());
    object["sp"] = Json::UInt(stat->sampling());
    object["rt"] = Json::Int(stat->resultType());
    PutIfSet(object, "op", YbsHelper::getInstance()->getEnv().mccmnc);
    PutIfSet(object, "cn", NetworkKind());
}

void YbsGameUserEvent::encode(Json::Value& object) const {
    PutIfSet(object, "gid", uid);
    PutIfSet(object, "wod", world);
    PutIfSet(object, "lev", level);
}

void YbsTestSpeedEvent::encode(Json::Value& object) const {
    PutIfSet(object, "sp", sp);
    PutIfSet(object, "op", op);
    PutIfSet(object, "cn", cn);
}
