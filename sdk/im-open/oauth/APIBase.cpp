#include "APIBase.h"

#include <atomic>

#include "CwApiTool.h"
#include "URLTools.h"

namespace {

std::atomic<int32_t> gSeq{1000};

}  // namespace

APIBase::APIBase(APIBaseTarget* target, Selector selector, const std::string& httpMethod, const Json::Value& userData)
    : APIBase(target, std::move(selector), httpMethod, nullptr, userData) {}

APIBase::APIBase(APIBaseTarget* target, Selector selector, const std::string& httpMethod, APIBaseDelegate* delegate,
                 const Json::Value& userData)
    : mHttpMethod(httpMethod),
      mUserData(userData),
      mDelegate(delegate),
      mSeq(getApiBaseSeq()),
      mSelector(std::move(selector)),
      mTarget(target) {}

APIBase::~APIBase() {
    if (mRequest) mRequest->cancel();
}

int32_t APIBase::getApiBaseSeq() { return ++gSeq; }

CorvaneRequest* APIBase::openUrl(const std::string& url, const std::string& token, const std::string& openid,
                                 const std::string& appid, CorvaneParams params) {
    std::vector<std::pair<std::string, std::string>> credentials;
    if (!token.empty()) credentials.emplace_back("access_token", token);
    if (!openid.empty()) credentials.emplace_back("openid", openid);
    return Start(url, appid, std::move(params), credentials);
}

CorvaneRequest* APIBase::openUrlBySkey(const std::string& url, const std::string& skey, const std::string& uin,
                                       const std::string& appid, CorvaneParams params) {
    std::vector<std::pair<std::string, std::string>> credentials;
    if (!skey.empty()) credentials.emplace_back("skey", skey);
    if (!uin.empty()) credentials.emplace_back("uin", uin);
    return Start(url, appid, std::move(params), credentials);
}

CorvaneRequest* APIBase::Start(const std::string& url, const std::string& appid, CorvaneParams params,
                               const std::vector<std::pair<std::string, std::string>>& credentials) {
    auto user = params.find("userData");
    if (user != params.end()) {
        mUserData = user->second.text;
        params.erase(user);
    }
    for (const auto& info : CwApiTool::SDKInfo()) params[info.first] = info.second;
    params["format"] = "json";
    if (!appid.empty()) params["oauth_consumer_key"] = appid;
    for (const auto& credential : credentials) params[credential.first] = credential.second;
    if (mRequest) mRequest->cancel();
    mRequest = CorvaneRequest::getRequestWithParams(params, mHttpMethod, this, url);
    mRequest->connect();
    return mRequest.get();
}

void APIBase::cancel() {
    if (mRequest) mRequest->cancel();
}

void APIBase::request(CorvaneRequest* request, int64_t bytesWritten, int64_t totalBytesWritten,
                      int64_t totalBytesExpectedToWrite) {
    (void)request;
    if (mDelegate) mDelegate->apiBase(this, bytesWritten, totalBytesWritten, totalBytesExpectedToWrite);
}

void APIBase::request(CorvaneRequest* request, const Json::Value& result, const std::vector<uint8_t>& raw) {
    (void)request;
    APIResponse response;
    response.seq = mSeq;
    response.message = CorvaneRequest::DecodeText(raw);
    response.userData = mUserData;
    if (result.isObject() && !result.empty()) {
        response.retCode = 0;
        response.jsonResponse = result;
    } else {
        response.retCode = 1;
        response.errorMsg = "服务器返回内容不正确";
    }
    Deliver(response, result);
}

void APIBase::request(CorvaneRequest* request, const CorvaneError& error) {
    (void)request;
    APIResponse response;
    response.retCode = 1;
    response.errorMsg = error.localizedDescription;
    response.seq = mSeq;
    response.userData = mUserData;
    Deliver(response, Json::Value());
}

void APIBase::Deliver(const APIResponse& response, const Json::Value& result) {
    if (mTarget && mRequest && result.isObject() && result["ret"].isIntegral() &&
        result["ret"].asInt64() == kNeedIncrAuthRet) {
        std::string permission = mRequest->url;
        const char* kTrimmed = "/ \t\r\n";
        const std::string::size_type end = permission.find_last_not_of(kTrimmed);
        permission = end == std::string::npos ? std::string() : permission.substr(0, end + 1);
        const std::string::size_type start = permission.find_first_not_of(kTrimmed);
        permission = start == std::string::npos ? std::string() : permission.substr(start);
        const std::string::size_type slash = permission.rfind('/');
        if (slash != std::string::npos) permission = permission.substr(slash + 1);
        if (!permission.empty() && !mTarget->corvaneNeedPerformIncrAuth(this, {permission})) return;
    }
    // The selector may let go of this call.
    Selector selector = mSelector;
    if (selector) selector(response);
}
