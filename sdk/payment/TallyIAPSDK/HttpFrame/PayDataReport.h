#pragma once

#include <string>

#include "BaseHttpResovle.h"
#include "BasePostHttp.h"

namespace Corvane {
namespace Tally {
namespace IAP {

// A usage event's record: one line of numbered fields.
class ReportRequestInfo : public RequestInfo {
public:
    uint8_t IsAllReport = 0;  // carried, never set
    std::string SType;        // carried, never set
    std::string ReportBody;
};

// An event report: the record sent as it is, not enciphered, to the environment's log address.
class PayDataReportRequst : public BasePostHttp {
public:
    using BasePostHttp::BasePostHttp;

    // The log address of an environment; empty for an unknown one.
    static std::string ReportUrl();

protected:
    void modifyUrl() override;
    void setBody() override;
    bool EncryptBody() override { return true; }
};

class PayDataReportResolve : public BasePayResovle {};

// The device-information upload ("report_record"), enciphered like a command.
class VqTallyReportRecordReq : public BasePostHttp {
public:
    using BasePostHttp::BasePostHttp;

protected:
    void setBody() override;
    bool EncryptBody() override;
    // Appends "&key=value" for each text of the record's context, the value encoded once.
    void contextBody(std::string* part) const;
};

class VqTallyReportRecordResp : public BasePayResovle {};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
