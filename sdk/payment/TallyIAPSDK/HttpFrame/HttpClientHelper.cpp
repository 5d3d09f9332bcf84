#include "HttpClientHelper.h"

#include <ctime>

#include "CommonUtility.h"
#include "DeviceSettings.h"
#include "HttpFactory.h"
#include "PayDataReport.h"
#include "PayTool.h"
#include "SingalHttpSubject.h"
#include "VqConfigManager.h"
#include "VqURLTool.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

// A value as the record writes it: "(null)" for an absent text.
std::string Value(const VqText& text) { return text ? VqURLTool::formValue(*text) : std::string("(null)"); }

}  // namespace

bool HttpClientHelper::startRequest(const std::shared_ptr<RequestInfo>& info) {
    auto http = HttpFactory::creatHttpByRequestInfo(info);
    auto resolver = HttpFactory::creatHttpResovleByRequstInfo(info);
    if (!http || !resolver) {
        PayTool::singleton()->AppleLog("no command for request key " + (info ? info->RequestKey : std::string()));
        return false;
    }
    VqSendExchange(http, resolver);
    return true;
}

void HttpClientHelper::pauseRequest(const std::shared_ptr<RequestInfo>& info) {
    if (!info) return;
    auto& table = SingalHttpSubject::getIntanceHttpSubject()->AllHttpDic;
    auto found = table.find(info->RequestKey);
    if (found != table.end() && found->second) found->second->pause();
}

std::string HttpClientHelper::eventRecord(const std::string& name, const VqText& from, const VqText& extends) {
    VqGlobalInfoManager* info = VqGlobalInfoManager::singleton();
    std::string record = "num = 1&record0=";
    record += "3=" + Value(info->OpenId);
    record += "|7=0";
    record += "|8=" + Value(extends);
    record += "|20=" + (from ? Value(from) : std::string("0"));
    record += "|13=" + std::to_string(VqConfigManager::sharedInstance()->logCountIncredment());
    record += "|21=" + Value(name);
    record += "|24=" + Value(info->OfferID());
    record += "|26=" + Value(info->PfStr);
    record += "|31=iphone_v" + Value(info->Version);
    record += "|42=" + Value(CommonUtility::platform()) + "-" + Value(DeviceSettings::Get()->systemVersion());
    record += "|38=" + std::to_string(static_cast<unsigned long long>(std::time(nullptr)));
    record += "|37=" + Value(info->SessionID);
    record += "|43=" + Value(info->SessionType);
    record += "|44=" + Value(info->productID);
    record += "|45=" + Value(info->amt);
    record += "|46=" + std::to_string(info->quantity);
    return record;
}

void HttpClientHelper::reportOneRequest(const std::string& name, const VqText& from, const VqText& extends) {
    auto report = std::make_shared<ReportRequestInfo>();
    report->RequestKey = "report";
    report->ReportBody = eventRecord(name, from, extends);
    startRequest(report);
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
