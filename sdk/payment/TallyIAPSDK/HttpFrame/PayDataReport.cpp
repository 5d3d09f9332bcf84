#include "PayDataReport.h"

#include "VqGlobalInfoManager.h"
#include "VqURLTool.h"

namespace Corvane {
namespace Tally {
namespace IAP {

std::string PayDataReportRequst::ReportUrl() {
    VqGlobalInfoManager* info = VqGlobalInfoManager::singleton();
    const std::string& environment = info->CurrentSetting();
    const std::string host = info->hostForEnvironment(environment);
    if (host.empty()) return std::string();
    const char* segment = environment == "release" ? "/v1/800/" : "/v1/r/";
    return info->scheme() + "://" + host + segment + info->OfferID() + "/log_data";
}

void PayDataReportRequst::modifyUrl() { mUrl = ReportUrl(); }

void PayDataReportRequst::setBody() {
    const auto* report = dynamic_cast<const ReportRequestInfo*>(Info.get());
    if (report) body += report->ReportBody;
}

void VqTallyReportRecordReq::setBody() {
    body += "action=report_record";
    body += "&openid=" + Form(VqGlobalInfoManager::singleton()->OpenId);
    body += "&format=json&key_len=newkey";
    body += "&key_time=" + KeyTime();
}

bool VqTallyReportRecordReq::EncryptBody() {
    VqGlobalInfoManager* info = VqGlobalInfoManager::singleton();
    std::string part = "openid=" + Form(info->OpenId);
    part += "&openkey=" + Form(info->OpenKey);
    part += "&pf=" + Form(info->PfStr);
    part += "&pfkey=" + Form(info->PfKeyStr);
    part += "&session_id=" + Form(info->SessionID);
    part += "&session_type=" + Form(info->SessionType);
    part += "&iossdkversion=" + Form(info->Version);
    part += "&offer_id=" + Form(info->OfferID());
    extraEncBody(&part);
    contextBody(&part);
    return encToReqBody(part);
}

void VqTallyReportRecordReq::contextBody(std::string* part) const {
    if (!part || !Info || !Info->context.isObject()) return;
    for (const std::string& key : Info->context.getMemberNames()) {
        const Json::Value& value = Info->context[key];
        if (!value.isString()) continue;
        const std::string encoded = VqURLTool::urlEncode(value.asString(), 1);
        if (!encoded.empty()) *part += "&" + key + "=" + encoded;
    }
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
