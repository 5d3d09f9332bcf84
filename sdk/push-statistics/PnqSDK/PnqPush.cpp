#include "PnqPush.h"

#include "ApplicationState.h"
#include "PnConfig.h"
#include "PnPushClient.h"
#include "PnqConfig.h"

namespace {

PnPushClient& Platform() { return PnPushClient::For(OqsCopy::kPlatform); }

}  // namespace

void PnqPush::startAppForNexo(uint32_t appId, const std::string& appKey, const std::string& host) {
    Platform().startAppForNexo(appId, appKey, host.empty() ? std::nullopt : std::optional<std::string>(host));
}
void PnqPush::startAppForNexo(uint32_t appId, const std::string& appKey) { Platform().startAppForNexo(appId, appKey); }
void PnqPush::startApp(uint32_t accessId, const std::string& appKey) { Platform().startApp(accessId, appKey); }
void PnqPush::initForReregister(const Callback& block) { Platform().initForReregister(block); }
void PnqPush::registerPush() { Platform().registerPush(); }
void PnqPush::handleLaunching(const Options& options, const Callback& onSuccess, const Callback& onError) {
    Platform().handleLaunching(options, onSuccess, onError);
}
void PnqPush::handleLaunching(const Options& options) { handleLaunching(options, nullptr, nullptr); }
std::string PnqPush::registerDevice(const std::vector<uint8_t>& token) {
    return registerDevice(token, nullptr, nullptr);
}
std::string PnqPush::registerDevice(const std::vector<uint8_t>& token, const Callback& onSuccess,
                                    const Callback& onError) {
    return Platform().registerDevice(token, onSuccess, onError);
}
void PnqPush::setAccount(const std::string& account) { Platform().setAccount(account); }
void PnqPush::unRegisterDevice(const Callback& onSuccess, const Callback& onError) {
    Platform().unRegisterDevice(onSuccess, onError);
}
void PnqPush::setTag(const std::string& tag) { setTag(tag, nullptr, nullptr); }
void PnqPush::setTag(const std::string& tag, const Callback& onSuccess, const Callback& onError) {
    Platform().setTag(tag, 1, onSuccess, onError);
}
void PnqPush::delTag(const std::string& tag) { delTag(tag, nullptr, nullptr); }
void PnqPush::delTag(const std::string& tag, const Callback& onSuccess, const Callback& onError) {
    Platform().setTag(tag, 2, onSuccess, onError);
}
NotificationValue PnqPush::getBid(const Options& userInfo) { return PnPushClient::getBid(userInfo); }
void PnqPush::handleReceiveNotification(const Options& userInfo, const Callback& onSuccess, const Callback& onError,
                                        const Callback& completion) {
    Platform().handleReceiveNotification(userInfo, onSuccess, onError, completion);
}
uint32_t PnqPush::getAccessID() { return Platform().getAccessID(); }

void PnqPush::setAccessIdRanges(const std::vector<AccessIdRange>& ranges) {
    std::vector<PnPushClient::AccessIdRange> mapped;
    for (const AccessIdRange& range : ranges)
        mapped.push_back({range.firstAppId, range.lastAppId, range.firstAccessId});
    Platform().setAccessIdRanges(mapped);
}

void PnqPush::setApplicationActive(bool active) {
    ApplicationState::setApplicationState(active ? ApplicationState::kActive : ApplicationState::kInactive);
}

bool PnqPush::started() { return PnqConfig::getInstance()->appId() != 0 && PnqConfig::getInstance()->appkey(); }
std::string PnqPush::reportHost() { return PnqConfig::getInstance()->REPORT_STAT_URL().value_or(std::string()); }
std::string PnqPush::account() { return PnqConfig::getInstance()->account().value_or(std::string()); }

std::vector<PnqPush::Record> PnqPush::records() {
    std::vector<Record> records;
    for (const PnPushClient::Started& started : Platform().started()) {
        Record record;
        record.text = started.text;
        record.accessId = started.accessId;
        if (started.kind == "register")
            record.kind = Record::kRegisterDevice;
        else if (started.kind == "settag")
            record.kind = Record::kSetTag;
        else if (started.kind == "deltag")
            record.kind = Record::kDelTag;
        else if (started.kind == "click")
            record.kind = started.text == "2" ? Record::kReceiveReport : Record::kClickReport;
        else
            continue;
        records.push_back(record);
    }
    return records;
}

void PnqPush::ResetForTests() {
    Platform().resetForTests();
    ApplicationState::setApplicationState(ApplicationState::kActive);
}
