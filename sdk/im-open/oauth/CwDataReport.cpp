#include "CwDataReport.h"

#include <cstdio>
#include <memory>

#include "ConfigManager.h"
#include "CorvaneRequest.h"
#include "CwSettings.h"
#include "Ybs.h"
#include "YbsConfig.h"
#include "ubxDebug.h"

namespace {

class YbsSink : public CwStatisticsSink {
public:
    void configure(uint32_t sendPeriodMinutes, int32_t reportStrategy, const std::string& channel) override {
        YbsConfig* config = YbsConfig::getInstance();
        config->setSendPeriodMinutes(sendPeriodMinutes);
        config->setReportStrategy(reportStrategy);
        config->setChannel(channel);
    }
    void startWithAppkey(const std::string& appKey) override { Ybs::startWithAppkey(appKey); }
    void setStatEnable(bool on) override { YbsConfig::getInstance()->setStatEnable(on); }
    void trackCustomEvent(const std::string& eventId, const std::vector<std::string>& args) override {
        Ybs::trackCustomEvent(eventId, args);
    }
    void reportKo(const std::string& openId) override { Ybs::reportKo(openId); }
};

CwStatisticsSink* gTestSink = nullptr;

CwStatisticsSink* Statistics() {
    static YbsSink sink;
    return gTestSink ? gTestSink : &sink;
}

// Reports are fire-and-forget: each request is kept until its transfer ends.
std::vector<std::shared_ptr<CorvaneRequest>>& Running() {
    static std::vector<std::shared_ptr<CorvaneRequest>> running;
    return running;
}

}  // namespace

bool CwDataReport::Send(const std::string& action, const std::string& appid, const std::string& ver,
                        const char* elapsed) {
    if (action.empty()) return false;
    const std::string host = CwSettings::ReportHost();
    if (host.empty()) {
        ubxLog("KoConnect: no usage-report host is set; report %s not sent", action.c_str());
        return false;
    }
    CorvaneParams params{
        {"strValue", appid}, {"nValue", action}, {"qver", ver.empty() ? "ios.SDK.1.5" : ver}, {"tag", "0"}};
    if (elapsed) params["elt"] = elapsed;
    auto& running = Running();
    for (auto it = running.begin(); it != running.end();) it = (*it)->loading() ? it + 1 : running.erase(it);
    auto request = CorvaneRequest::getRequestWithParams(params, "GET", nullptr, host + "/report/report");
    request->connect();
    running.push_back(request);
    return true;
}

bool CwDataReport::reportData(bool skip, const std::string& action, const std::string& appid, const std::string& ver) {
    return skip ? true : reportBonuliData(action, appid, ver);
}

bool CwDataReport::reportDataWithTime(bool skip, const std::string& action, const std::string& appid,
                                      double timeInterval, const std::string& ver) {
    return skip ? true : reportBonuliDataWithTime(action, appid, timeInterval, ver);
}

bool CwDataReport::reportBonuliData(const std::string& action, const std::string& appid, const std::string& ver) {
    return Send(action, appid, ver, nullptr);
}

bool CwDataReport::reportBonuliDataWithTime(const std::string& action, const std::string& appid, double timeInterval,
                                            const std::string& ver) {
    char elapsed[24];
    std::snprintf(elapsed, sizeof elapsed, "%d", static_cast<int>(timeInterval));
    return Send(action, appid, ver, elapsed);
}

void CwDataReport::ybsStart(const std::string& appid) {
    if (ConfigManager::GetInstance()->isDataReportEnable()) start4KoConnect(appid);
}

void CwDataReport::start4KoConnect(const std::string& appid) {
    Statistics()->configure(1440, 5, "KoConnect");
    Statistics()->startWithAppkey(CwSettings::StatisticsKeyPrefix() + appid);
}

void CwDataReport::ybsSetEnable(bool on) { Statistics()->setStatEnable(on); }

void CwDataReport::ybsReportApi(const std::string& apiName) {
    ConfigManager::GetInstance()->updateConfig();
    if (ConfigManager::GetInstance()->isDataReportEnable()) Statistics()->trackCustomEvent("requireApi", {apiName});
}

void CwDataReport::ybsSetAccount(const std::string& openId) {
    if (ConfigManager::GetInstance()->isDataReportEnable()) Statistics()->reportKo(openId);
}

void CwDataReport::SetStatisticsForTests(CwStatisticsSink* sink) { gTestSink = sink; }
