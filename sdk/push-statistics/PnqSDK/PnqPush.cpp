#include "PnqPush.h"

#include "DeviceSettings.h"
#include "ubxDebug.h"

namespace {

constexpr const char kDefaultHost[] = "pnq.push.invalid";

struct State {
    bool started = false;
    bool active = true;
    uint32_t accessId = 0;
    std::string appKey;
    std::string host = kDefaultHost;
    std::string account;
    std::vector<PnqPush::AccessIdRange> ranges{{1u, 0xFFFFFFFFu, 1u}};
    std::vector<PnqPush::Record> records;
};

State& Get() {
    static State state;
    return state;
}

void Keep(PnqPush::Record::Kind kind, const std::string& text, uint32_t accessId = 0) {
    PnqPush::Record record;
    record.kind = kind;
    record.text = text;
    record.accessId = accessId;
    Get().records.push_back(record);
}

bool Reachable() { return DeviceSettings::Get()->reachability() != DeviceSettings::kNotReachable; }

bool Ready(const char* what) {
    if (!Get().started || !Reachable()) {
        ubxLog("PnqPush: %s skipped: the client is not started or the network is unreachable", what);
        return false;
    }
    return true;
}

std::string Hex(const std::vector<uint8_t>& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

}  // namespace

void PnqPush::startAppForNexo(uint32_t appId, const std::string& appKey, const std::string& host) {
    if (!host.empty()) Get().host = host;
    startAppForNexo(appId, appKey);
}

void PnqPush::startAppForNexo(uint32_t appId, const std::string& appKey) {
    for (const AccessIdRange& range : Get().ranges) {
        if (appId < range.firstAppId || appId > range.lastAppId) continue;
        Get().accessId = range.firstAccessId + (appId - range.firstAppId);
        Get().appKey = appKey;
        Get().started = true;
        Keep(Record::kStart, appKey, Get().accessId);
        return;
    }
    ubxLog("PnqPush: app id %u lies outside every push range; push is not started", appId);
}

void PnqPush::initForReregister(const Callback& block) {
    Keep(Record::kReregister, std::string());
    if (block) block();
}

void PnqPush::handleLaunching(const Options& options, const Callback& onSuccess, const Callback& onError) {
    (void)onError;
    if (!Ready("launch click report")) return;
    if (options.count(kServicePartKey) == 0) {
        ubxLog("PnqPush: the launch holds no notification of the push service");
        return;
    }
    Keep(Record::kClickReport, options.at(kServicePartKey));
    if (onSuccess) onSuccess();
}

std::string PnqPush::registerDevice(const std::vector<uint8_t>& token) { return registerDevice(token, nullptr, nullptr); }

std::string PnqPush::registerDevice(const std::vector<uint8_t>& token, const Callback& onSuccess,
                                    const Callback& onError) {
    (void)onError;
    const std::string text = Hex(token);
    if (!Ready("device registration")) return text;
    Keep(Record::kRegisterDevice, text, Get().accessId);
    if (onSuccess) onSuccess();
    return text;
}

void PnqPush::setAccount(const std::string& account) {
    Get().account = account;
    Keep(Record::kAccount, account);
}

void PnqPush::setTag(const std::string& tag) {
    if (Ready("set tag")) Keep(Record::kSetTag, tag);
}

void PnqPush::delTag(const std::string& tag) {
    if (Ready("delete tag")) Keep(Record::kDelTag, tag);
}

void PnqPush::handleReceiveNotification(const Options& userInfo, const Callback& onSuccess, const Callback& onError,
                                        const Callback& completion) {
    (void)onError;
    if (!Ready("notification report") || userInfo.count(kServicePartKey) == 0) return;
    Keep(Record::kReceiveReport, Get().active ? "received" : "clicked");
    if (onSuccess) onSuccess();
    if (completion) completion();
}

void PnqPush::setAccessIdRanges(const std::vector<AccessIdRange>& ranges) { Get().ranges = ranges; }
void PnqPush::setApplicationActive(bool active) { Get().active = active; }
bool PnqPush::started() { return Get().started; }
std::string PnqPush::reportHost() { return Get().host; }
std::string PnqPush::account() { return Get().account; }
std::vector<PnqPush::Record> PnqPush::records() { return Get().records; }
void PnqPush::ResetForTests() { Get() = State(); }
