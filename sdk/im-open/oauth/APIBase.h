#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "APIResponse.h"
#include "CorvaneRequest.h"

class APIBase;

// The object an open API call answers to. The OAuth client is asked first when an answer lacks a
// permission; any other target keeps every answer. Not owned by the call.
class APIBaseTarget {
public:
    virtual ~APIBaseTarget() = default;
    // False drops the answer (an incremental authorisation of the permissions takes its place).
    virtual bool corvaneNeedPerformIncrAuth(APIBase* call, const std::vector<std::string>& permissions) {
        (void)call;
        (void)permissions;
        return true;
    }
};

// Hears the upload progress of a call.
class APIBaseDelegate {
public:
    virtual ~APIBaseDelegate() = default;
    virtual void apiBase(APIBase* call, int64_t bytesWritten, int64_t totalBytesWritten,
                         int64_t totalBytesExpectedToWrite) = 0;
};

// One numbered open API call: adds the common parameters, runs a CorvaneRequest and hands the answer
// as an APIResponse to its selector. Main thread.
class APIBase : public CorvaneRequestDelegate {
public:
    using Selector = std::function<void(const APIResponse& response)>;
    // The service's answer to a call that lacks a permission.
    static constexpr int32_t kNeedIncrAuthRet = 100030;

    // Each takes the next call number. target may be null.
    APIBase(APIBaseTarget* target, Selector selector, const std::string& httpMethod, const Json::Value& userData);
    APIBase(APIBaseTarget* target, Selector selector, const std::string& httpMethod, APIBaseDelegate* delegate,
            const Json::Value& userData);
    ~APIBase() override;
    APIBase(const APIBase&) = delete;
    APIBase& operator=(const APIBase&) = delete;

    // The process-wide call counter: starts at 1000, so the first call is 1001.
    static int32_t getApiBaseSeq();

    // Start the call with a token and open id, or with skey and uin (each pair only when given); a
    // "userData" parameter becomes the call's user data. Returns the running request.
    CorvaneRequest* openUrl(const std::string& url, const std::string& token, const std::string& openid,
                            const std::string& appid, CorvaneParams params);
    CorvaneRequest* openUrlBySkey(const std::string& url, const std::string& skey, const std::string& uin,
                                  const std::string& appid, CorvaneParams params);
    void cancel();

    using CorvaneRequestDelegate::request;
    void request(CorvaneRequest* request, int64_t bytesWritten, int64_t totalBytesWritten,
                 int64_t totalBytesExpectedToWrite) override;
    void request(CorvaneRequest* request, const Json::Value& result, const std::vector<uint8_t>& raw) override;
    void request(CorvaneRequest* request, const CorvaneError& error) override;

    CorvaneRequest* currentRequest() const { return mRequest.get(); }
    int32_t seq() const { return mSeq; }
    const std::string& httpMethod() const { return mHttpMethod; }

private:
    CorvaneRequest* Start(const std::string& url, const std::string& appid, CorvaneParams params,
                          const std::vector<std::pair<std::string, std::string>>& credentials);
    void Deliver(const APIResponse& response, const Json::Value& result);

    std::shared_ptr<CorvaneRequest> mRequest;
    std::string mHttpMethod;
    Json::Value mUserData;
    APIBaseDelegate* mDelegate = nullptr;
    int32_t mSeq = 0;
    Selector mSelector;
    APIBaseTarget* mTarget = nullptr;
};
