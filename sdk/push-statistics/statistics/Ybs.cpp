#include "Ybs.h"

#include <cstdlib>
#include <sstream>

#include "YbsConfig.h"
#include "ubxDebug.h"

namespace {

std::mutex gLock;
bool gStarted = false;
std::vector<Ybs::Record> gRecords;

}  // namespace

int Ybs::CompareVersions(const std::string& a, const std::string& b) {
    std::istringstream left(a);
    std::istringstream right(b);
    std::string x;
    std::string y;
    while (true) {
        const bool hasX = static_cast<bool>(std::getline(left, x, '.'));
        const bool hasY = static_cast<bool>(std::getline(right, y, '.'));
        if (!hasX && !hasY) return 0;
        const long vx = hasX ? std::strtol(x.c_str(), nullptr, 10) : 0;
        const long vy = hasY ? std::strtol(y.c_str(), nullptr, 10) : 0;
        if (vx != vy) return vx < vy ? -1 : 1;
    }
}

std::string Ybs::DefaultAppKey() {
    const std::string keys = YbsConfig::getInstance()->appKey();
    return keys.substr(0, keys.find('|'));
}

void Ybs::Keep(const Record& record) {
    std::lock_guard<std::mutex> guard(gLock);
    gRecords.push_back(record);
}

void Ybs::startWithAppkey(const std::string& appKey) {
    YbsConfig* config = YbsConfig::getInstance();
    if (!config->statisticsEnabled()) return;
    if (appKey.empty()) {
        ubxLog("Ybs: the app key is empty; statistics are not started");
        return;
    }
    const std::string stored = config->appKey();
    config->setAppKey(stored.empty() ? appKey : stored + "|" + appKey);
    Record record;
    record.kind = Record::kStart;
    record.appKey = appKey;
    {
        std::lock_guard<std::mutex> guard(gLock);
        gStarted = true;
    }
    Keep(record);
}

bool Ybs::startWithAppkey(const std::string& appKey, const std::string& version) {
    if (CompareVersions(version, kSDKVersion) > 0) {
        ubxLog("Ybs: version %s is asked for, this client is %s; statistics are switched off", version.c_str(),
               kSDKVersion);
        YbsConfig::getInstance()->setStatisticsEnabled(false);
        return false;
    }
    startWithAppkey(appKey);
    return true;
}

void Ybs::trackCustomKeyValueEvent(const std::string& eventId, const std::map<std::string, std::string>& props) {
    if (!YbsConfig::getInstance()->statisticsEnabled()) return;
    if (eventId.empty()) {
        ubxLog("Ybs: a custom event without an id is dropped");
        return;
    }
    Record record;
    record.kind = Record::kCustomEvent;
    record.appKey = DefaultAppKey();
    record.name = eventId;
    record.props = props;
    Keep(record);
}

void Ybs::reportKo(const std::string& account) {
    if (!YbsConfig::getInstance()->statisticsEnabled()) return;
    Record record;
    record.kind = Record::kKoAccount;
    record.appKey = DefaultAppKey();
    record.name = account;
    Keep(record);
}

void Ybs::reportAppMonitorStat(const YbsAppMonitorStat* stat) {
    if (!started() || !YbsConfig::getInstance()->statisticsEnabled()) return;
    if (stat == nullptr || stat->interface().empty()) {
        ubxLog("Ybs: an invalid monitor record is dropped");
        return;
    }
    Record record;
    record.kind = Record::kMonitorStat;
    record.appKey = DefaultAppKey();
    record.name = stat->interface();
    record.consumedMilliseconds = stat->consumedMilliseconds();
    record.returnCode = stat->returnCode();
    Keep(record);
}

bool Ybs::started() {
    std::lock_guard<std::mutex> guard(gLock);
    return gStarted;
}

std::vector<Ybs::Record> Ybs::records() {
    std::lock_guard<std::mutex> guard(gLock);
    return gRecords;
}

void Ybs::ResetForTests() {
    {
        std::lock_guard<std::mutex> guard(gLock);
        gStarted = false;
        gRecords.clear();
    }
    YbsConfig::getInstance()->reset();
}
