#include "HttpFactory.h"

#include <functional>
#include <map>
#include <string>

#include "PayChangeKey.h"
#include "PayDataReport.h"
#include "PayGetConfig.h"
#include "PayMallCommands.h"
#include "PayOrderCommands.h"

namespace Corvane {
namespace Tally {
namespace IAP {

namespace {

struct Pair {
    std::function<std::shared_ptr<BasePostHttp>(const std::shared_ptr<RequestInfo>&)> request;
    std::function<std::shared_ptr<BasePayResovle>()> resolver;
};

template <typename Request, typename Resolver>
Pair Make() {
    return Pair{[](const std::shared_ptr<RequestInfo>& info) { return std::make_shared<Request>(info); },
                [] { return std::make_shared<Resolver>(); }};
}

const std::map<std::string, Pair>& Table() {
    static const std::map<std::string, Pair> table = {
        {"order", Make<PayOrderRequest, PayOrderResovle>()},
        {"provide", Make<PayProvideRequest, PayProvideResovle>()},
        {"changekey", Make<PayChangeKeyRequest, PayChangeKeyResovle>()},
        {"report", Make<PayDataReportRequst, PayDataReportResolve>()},
        {"check", Make<PayCheckRequest, PayCheckResovle>()},
        {"mp", Make<PayMpRequst, PayMpResovle>()},
        {"get_username", Make<PayGetusernameRequest, PayGetusernameResovle>()},
        {"pay_goodsinfo", Make<PayGoodsRequest, PayGoodsResovle>()},
        {"pay_get_config", Make<PayGetConfigRequest, PayGetConfigResolve>()},
        {"report_record", Make<VqTallyReportRecordReq, VqTallyReportRecordResp>()},
    };
    return table;
}

}  // namespace

std::shared_ptr<BasePostHttp> HttpFactory::creatHttpByRequestInfo(const std::shared_ptr<RequestInfo>& info) {
    if (!info) return nullptr;
    auto found = Table().find(info->RequestKey);
    return found == Table().end() ? nullptr : found->second.request(info);
}

std::shared_ptr<BasePayResovle> HttpFactory::creatHttpResovleByRequstInfo(const std::shared_ptr<RequestInfo>& info) {
    if (!info) return nullptr;
    auto found = Table().find(info->RequestKey);
    if (found == Table().end()) return nullptr;
    auto resolver = found->second.resolver();
    resolver->Info = info;
    return resolver;
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
