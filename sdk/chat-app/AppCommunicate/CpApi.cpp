#include "CpApi.h"

#include <cstdlib>

#include "AppCommunicate.h"
#include "AppCommunicateData.h"
#include "ChirpyApiUtil.h"
#include "DqApiRegister.h"
#include "UrlOpener.h"

namespace {

std::string gAppId;
std::string gAccount;

bool Open(const std::string& url) {
    gAccount.clear();
    return !url.empty() && UrlOpener::Get()->openURL(url, ChirpyApiUtil::bundleIdentifier());
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// The query of a URL: after "?" and before "#".
std::string QueryOf(const std::string& url) {
    const std::string::size_type mark = url.find('?');
    if (mark == std::string::npos) return std::string();
    const std::string::size_type hash = url.find('#', mark);
    return url.substr(mark + 1, hash == std::string::npos ? std::string::npos : hash - mark - 1);
}

std::string Param(const std::map<std::string, std::string>& params, const char* key) {
    const auto found = params.find(key);
    return found == params.end() ? std::string() : found->second;
}

std::string PackMessage(AppCommunicateData* data, const char* command) {
    if (!AppCommunicate::setAppCommunicateData(*data, gAppId)) return std::string();
    gAccount.clear();
    return ChirpyApiUtil::getChirpyUrl(gAppId, command);
}

}  // namespace

std::string CpApi::registeredAppId() { return gAppId; }

std::string CpApi::conversationAccount() { return gAccount; }

void CpApi::ResetForTests() {
    gAppId.clear();
    gAccount.clear();
}

bool CpApi::registerApp(const std::string& appId) { return registerApp(appId, std::string()); }

bool CpApi::registerApp(const std::string& appId, const std::string& description) {
    if (appId.empty()) return false;
    gAppId = appId;
    return DqApiRegister::registerApp(appId, description);
}

bool CpApi::isCpAppInstalled() {
    return !gAppId.empty() && UrlOpener::Get()->canOpenURL(ChirpyApiUtil::getChirpyUrl(gAppId));
}

bool CpApi::isCpAppSupportApi() { return ChirpyApiUtil::isCpAppSupportApi(); }

std::string CpApi::getCpAppInstallUrl() {
    const char* setting = std::getenv("VEYGAME_CHIRPY_INSTALL_URL");
    if (setting != nullptr && *setting != '\0') return setting;
    return "https://" + UrlOpener::StoreHost() + "/app/chirpy";
}

bool CpApi::openCpApp() {
    if (gAppId.empty()) {
        gAccount.clear();
        return false;
    }
    return Open(ChirpyApiUtil::getChirpyUrl(gAppId));
}

std::map<std::string, std::string> CpApi::parseURLParams(const std::string& query) {
    std::map<std::string, std::string> params;
    std::string::size_type start = 0;
    while (start <= query.size()) {
        std::string::size_type end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string part = query.substr(start, end - start);
        const std::string::size_type equals = part.find('=');
        if (equals != std::string::npos) {
            const std::string::size_type next = part.find('=', equals + 1);
            params[part.substr(0, equals)] =
                part.substr(equals + 1, next == std::string::npos ? std::string::npos : next - equals - 1);
        }
        start = end + 1;
    }
    return params;
}

std::string CpApi::packReq(const BaseReq& request) {
    AppCommunicateData data;
    data.conversationAccount = gAccount;
    if (!data.ReqToData(request)) return std::string();
    return PackMessage(&data, "sendreq/?");
}

std::string CpApi::packResp(const BaseResp& response) {
    AppCommunicateData data;
    data.conversationAccount = gAccount;
    data.returnFromApp = true;
    data.result = response.errCode;
    if (!data.RespToData(response)) return std::string();
    return PackMessage(&data, "sendresp/?");
}

bool CpApi::sendReq(const BaseReq& request) {
    const std::string url = packReq(request);
    return !url.empty() && UrlOpener::Get()->openURL(url, ChirpyApiUtil::bundleIdentifier());
}

bool CpApi::sendResp(const BaseResp& response) {
    const std::string url = packResp(response);
    return !url.empty() && UrlOpener::Get()->openURL(url, ChirpyApiUtil::bundleIdentifier());
}

bool CpApi::safeSendReq(const BaseReq& request) {
    if (auto authRequest = dynamic_cast<const SendAuthReq*>(&request)) return auth(*authRequest);
    if (auto payRequest = dynamic_cast<const PayReq*>(&request)) return pay(*payRequest);
    return false;
}

bool CpApi::auth(const SendAuthReq& request) {
    if (gAppId.empty()) return false;
    if (!ChirpyApiUtil::isiOS7plus()) return sendReq(request);
    if (request.scope.empty()) return false;
    return Open(ChirpyApiUtil::getChirpyUrl(gAppId, "auth/?scope=" + ChirpyApiUtil::escapeQueryArgument(request.scope) +
                                                        "&state=" + ChirpyApiUtil::escapeQueryArgument(request.state)));
}

bool CpApi::pay(const PayReq& request) {
    if (gAppId.empty() || request.package.empty() || request.partnerId.empty() || request.prepayId.empty() ||
        request.sign.empty() || request.nonceStr.empty()) {
        return false;
    }
    using Util = ChirpyApiUtil;
    return Open(Util::getChirpyUrl(gAppId, "pay/?nonceStr=" + Util::escapeQueryArgument(request.nonceStr) +
                                               "&package=" + Util::escapeQueryArgument(request.package) +
                                               "&partnerId=" + Util::escapeQueryArgument(request.partnerId) +
                                               "&prepayId=" + Util::escapeQueryArgument(request.prepayId) +
                                               "&timeStamp=" + std::to_string(request.timeStamp) +
                                               "&sign=" + Util::escapeQueryArgument(request.sign) + "&signType=SHA1"));
}

bool CpApi::handleAuthOpenUrl(const std::string& url, CpApiDelegate* delegate) {
    if (delegate == nullptr || gAppId.empty() || !StartsWith(url, gAppId + "://oauth")) return false;
    const std::map<std::string, std::string> params = parseURLParams(QueryOf(url));
    SendAuthResp response;
    const auto code = params.find("code");
    if (code == params.end()) {
        response.errCode = -1;
    } else if (code->second == "authdeny") {
        response.errCode = -4;
    } else {
        response.errCode = 0;
        response.code = code->second;
    }
    response.errStr = Param(params, "reason");
    response.state = Param(params, "state");
    response.lang = Param(params, "lang");
    response.country = Param(params, "country");
    delegate->onResp(response);
    return true;
}

bool CpApi::handlePayOpenUrl(const std::string& url, CpApiDelegate* delegate) {
    if (delegate == nullptr || gAppId.empty()) return false;
    const std::string prefix = gAppId + "://pay/";
    if (!StartsWith(url, prefix) || url.size() == prefix.size()) return false;
    const std::map<std::string, std::string> params = parseURLParams(QueryOf(url));
    PayResp response;
    response.returnKey = Param(params, "returnKey");
    response.errCode = int32_t(std::strtol(Param(params, "ret").c_str(), nullptr, 10));
    response.errStr = Param(params, "notifyStr");
    delegate->onResp(response);
    return true;
}

bool CpApi::handleOpenURL(const std::string& url, CpApiDelegate* delegate) {
    if (delegate == nullptr || gAppId.empty()) return false;
    if (handleAuthOpenUrl(url, delegate) || handlePayOpenUrl(url, delegate)) return true;
    if (!ChirpyApiUtil::isAppOpenUrl(url, gAppId)) return false;
    std::unique_ptr<AppCommunicateData> data = AppCommunicate::appCommunicateDataForAppID(gAppId);
    if (!data) return false;
    gAccount = data->conversationAccount;
    switch (data->command) {
        case AppCommunicateData::kMediaMessage:
        case AppCommunicateData::kGetMessageRequest:
        case AppCommunicateData::kLaunchRequest: {
            std::shared_ptr<BaseReq> request = data->DataToReq();
            const bool expected =
                (data->command == AppCommunicateData::kMediaMessage &&
                 dynamic_cast<ShowMessageFromCpReq*>(request.get())) ||
                (data->command == AppCommunicateData::kGetMessageRequest &&
                 dynamic_cast<GetMessageFromCpReq*>(request.get())) ||
                (data->command == AppCommunicateData::kLaunchRequest && dynamic_cast<LaunchFromCpReq*>(request.get()));
            if (!expected) return false;
            delegate->onReq(*request);
            return true;
        }
        case AppCommunicateData::kShareResponseWithLanguage:
        case AppCommunicateData::kShareResponse:
        case AppCommunicateData::kAuthResponse: {
            std::shared_ptr<BaseResp> response = data->DataToResp();
            const bool expected = data->command == AppCommunicateData::kAuthResponse
                                      ? dynamic_cast<SendAuthResp*>(response.get()) != nullptr
                                      : dynamic_cast<SendMessageToCpResp*>(response.get()) != nullptr;
            if (!expected) return false;
            delegate->onResp(*response);
            return true;
        }
        default:
            // A kind this SDK does not know is taken without delivery.
            return true;
    }
}
