#include "YbsDataConfigHolder.h"

#include "DeviceSettings.h"
#include "SdkJson.h"
#include "Ybs.h"
#include "YbsConfig.h"
#include "YbsDispatcher.h"
#include "YbsEvent.h"
#include "YbsHelper.h"
#include "YbsLock.h"
#include "YbsStore.h"
#include "ubxDebug.h"

namespace {

std::mutex gInstanceLock;
YbsDataConfigHolder* gInstance = nullptr;

}  // namespace

YbsDataConfigHolder* YbsDataConfigHolder::initSingleton(const std::function<void()>& done) {
    YbsDataConfigHolder* holder = nullptr;
    bool made = false;
    {
        std::lock_guard<std::mutex> guard(gInstanceLock);
        if (gInstance == nullptr) {
            gInstance = new YbsDataConfigHolder();  // lives for the whole run
            made = true;
        }
        holder = gInstance;
    }
    if (made) {
        YbsStore::getInstance()->loadConfig(
            [holder](const std::shared_ptr<YbsDataConfig>& config) { holder->setConfig(config); });
    }
    if (done) done();
    return holder;
}

YbsDataConfigHolder* YbsDataConfigHolder::getInstance() {
    std::lock_guard<std::mutex> guard(gInstanceLock);
    return gInstance;
}

YbsDataConfigHolder::YbsDataConfigHolder() : mQueue("StatStore") {}

void YbsDataConfigHolder::EncodeVersions(Json::Value& object) {
    if (YbsDataConfigHolder* holder = getInstance()) {
        holder->encode(object);
        return;
    }
    Json::Value cfg(Json::objectValue);
    cfg["1"] = Json::Value(Json::objectValue);
    cfg["2"] = Json::Value(Json::objectValue);
    object["cfg"] = cfg;
}

void YbsDataConfigHolder::encode(Json::Value& object) {
    Json::Value cfg(Json::objectValue);
    std::lock_guard<std::mutex> guard(mLock);
    cfg["1"] = Json::Value(Json::objectValue);
    cfg["2"] = Json::Value(Json::objectValue);
    if (mSdkCfg) mSdkCfg->encodeWithNoContent(cfg["1"]);
    if (mAppCfg) mAppCfg->encodeWithNoContent(cfg["2"]);
    object["cfg"] = cfg;
}

Json::Value YbsDataConfigHolder::getAppProperty(const std::string& key) {
    std::lock_guard<std::mutex> guard(mLock);
    return mAppProperties.isObject() && mAppProperties.isMember(key) ? mAppProperties[key] : Json::Value();
}

std::shared_ptr<YbsDataConfig> YbsDataConfigHolder::getConfig(uint32_t type) {
    std::lock_guard<std::mutex> guard(mLock);
    return type == 1 ? mSdkCfg : type == 2 ? mAppCfg : nullptr;
}

void YbsDataConfigHolder::updateOnlineConfig(const Json::Value& reply) {
    if (!reply.isObject() || reply.isMember("mid")) return;
    const Json::Value& cfg = reply["cfg"];
    if (!cfg.isObject()) return;
    if (cfg["1"].isObject()) updateConfig(cfg["1"], 1);
    if (cfg["2"].isObject()) updateConfig(cfg["2"], 2);
}

void YbsDataConfigHolder::updateConfig(const Json::Value& object, uint32_t type) {
    YbsDebugLog("Start update configuration from Ybs's reponse content");
    auto remote = std::make_shared<YbsDataConfig>();
    if (!remote->decode(object)) {
        ubxLog("[ERROR]Failed to decode config for %s", YbsHelper::getJson(object).c_str());
        return;
    }
    remote->type = type;
    std::shared_ptr<YbsDataConfig> local = getConfig(type);
    const uint32_t localVersion = local ? local->version : 0;
    if (localVersion < remote->version) {
        setConfig(remote);
        YbsStore::getInstance()->storeConfig(remote);
    } else {
        YbsDebugLog("[WARN]Local has version:%u for config:%u, while remote has version:%u", localVersion, type,
                    remote->version);
    }
}

void YbsDataConfigHolder::setConfig(const std::shared_ptr<YbsDataConfig>& config) {
    if (!config) return;
    Json::Value parsed;
    std::string errors;
    if (!SdkJson::Parse(config->content, &parsed, &errors)) {
        const std::string text = "Decode response config JSON error :" + errors;
        ubxLog("%s", text.c_str());
        Ybs::trackError(text);
        return;
    }
    if (!parsed.isObject()) {
        const std::string text =
            "Not NSDictionary for decoded response config object:" + std::string(parsed.isArray() ? "array" : "value");
        ubxLog("%s", text.c_str());
        Ybs::trackError(text);
        return;
    }
    if (config->type == 1) {
        {
            std::lock_guard<std::mutex> guard(mLock);
            mSdkCfg = config;
        }
        ApplySdkConfig(parsed);
    } else if (config->type == 2) {
        std::lock_guard<std::mutex> guard(mLock);
        mAppCfg = config;
        mAppProperties = parsed;
    }
}

void YbsDataConfigHolder::ApplySdkConfig(const Json::Value& object) {
    YbsConfig* config = YbsConfig::getInstance();
    const Json::Value& rs = object["rs"];
    if (rs.isNumeric() && !rs.isBool() && rs.asDouble() > 0) config->setReportStrategy(rs.asInt());
    // Both switches only ever turn statistics off; a newer configuration without them lifts them.
    const Json::Value& hibernate = object["__HIBERNATE__"];
    if (hibernate.isString() && Ybs::CompareVersions(hibernate.asString(), Ybs::kSDKVersion) >= 0)
        config->setStatEnable(false);
    const Json::Value& kill = object["__Ybs_KILL__"];
    if (kill.isObject()) {
        const YbsEnv& env = YbsHelper::getInstance()->getEnv();
        const struct {
            const char* key;
            const std::string& value;
        } checks[] = {{"sv", env.sdk_version}, {"md", env.modulename}, {"av", env.app_version}};
        for (const auto& check : checks) {
            const Json::Value& value = kill[check.key];
            if (value.isString() && value.asString() == check.value) YbsHelper::getInstance()->setYbsEnableFlag(false);
        }
    }
    const Json::Value& speed = object["__Ybs_TEST_SPEED__"];
    if (!speed.isString() || speed.asString().empty()) {
        ubxLog("__Ybs_TEST_SPEED_ is not found");
        return;
    }
    // The server may name any host and port: connecting there runs only where a setting allows it.
    if (!config->speedTestAllowed()) {
        ubxLog("[WARN]The server asked for a speed test to \"%s\"; speed tests are not allowed here.",
               speed.asString().c_str());
        return;
    }
    const std::string targets = speed.asString();
    mQueue.async([this, targets]() { RunSpeedTest(targets); });
}

void YbsDataConfigHolder::RunSpeedTest(const std::string& targets) {
    if (DeviceSettings::Get()->reachability() == DeviceSettings::kNotReachable) {
        ubxLog("taSocket event since no active network.");
        return;
    }
    YbsDispatcher::getInstance()->speedTest(targets);
    YbsConfig* config = YbsConfig::getInstance();
    auto event = std::make_shared<YbsTestSpeedEvent>();
    event->sp = config->sp();
    event->op = config->op();
    event->cn = config->cn();
    const std::string text = event->toJsonString();
    const size_t length = YbsHelper::TextLength(text);
    if (length > config->maxReportEventLength()) {
        ubxLog("[ERROR]Too large event content length to report:%u", unsigned(length));
        return;
    }
    InsertEvent(text, event->ts);
}

bool YbsDataConfigHolder::InsertEvent(const std::string& content, uint32_t ts) {
    std::lock_guard<std::recursive_mutex> guard(YbsLock());
    if (mDB == nullptr) mDB = YbsStore::OpenDatabaseFile();
    if (mDB == nullptr) return false;
    return YbsStore::RunKeptStatement(mDB, &mInsert, YbsStore::kInsertEventSql,
                                      {content, int64_t(YbsStore::kWaiting), int64_t(0), int64_t(ts)},
                                      "Failed to prepare insert events", "Failed to exec satement to insert events.");
}

YbsDataConfigHolder::~YbsDataConfigHolder() {
    std::lock_guard<std::recursive_mutex> sql(YbsLock());
    if (mInsert) sqlite3_finalize(mInsert);
    if (mDB) sqlite3_close(mDB);
}

void YbsDataConfigHolder::DestroyForTests() {
    YbsDataConfigHolder* holder = nullptr;
    {
        std::lock_guard<std::mutex> guard(gInstanceLock);
        holder = gInstance;
        gInstance = nullptr;
    }
    delete holder;  // its queue finishes what it holds first
}
