#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "RequestInfo.h"

struct HttpResponse;

namespace Corvane {
namespace Tally {
namespace IAP {

class BaseHttp;

// Life-cycle events of one exchange; every operation is optional.
class HttpDelegate {
public:
    virtual void onReady(BaseHttp*) {}
    virtual void onStart(BaseHttp*) {}
    virtual void onPause(BaseHttp*) {}
    virtual void onError(BaseHttp*) {}
    virtual void onFinish(BaseHttp*) {}

protected:
    ~HttpDelegate() = default;
};

// One exchange with the payment server: the request built from its record, sent through the
// URL-connection stand-in, with a time-out on the main queue's clock and retries on time-out.
// Every event reaches the delegate on the main thread. Destroying the exchange cancels it without
// any further event.
class BaseHttp : public std::enable_shared_from_this<BaseHttp> {
public:
    static constexpr int64_t kTimeoutMicros = 30 * 1000000LL;
    static constexpr int kRetriesOnTimeout = 3;
    // Codes of errorCode() after the error event.
    static constexpr int kErrorNetwork = 1;
    static constexpr int kErrorTimeout = 2;
    static constexpr int kErrorNotSent = 3;  // no URL, or the body could not be enciphered

    explicit BaseHttp(std::shared_ptr<RequestInfo> info);
    virtual ~BaseHttp();
    BaseHttp(const BaseHttp&) = delete;
    BaseHttp& operator=(const BaseHttp&) = delete;

    std::shared_ptr<RequestInfo> Info;
    HttpDelegate* httpDelegate = nullptr;  // the resolver; not owned
    std::vector<std::pair<std::string, std::string>> ReponseHeaderDic;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string method = "GET";
    std::string body;

    // Builds the request and starts it; the ready event comes at once, the others later.
    void connect();
    // Cancels a running exchange, which ends with the pause event.
    void pause();

    const std::string& url() const { return mUrl; }
    long status() const { return mStatus; }
    const VqBytes& responseData() const { return mResponse; }
    int errorCode() const { return mErrorCode; }
    // Sends that went out (one plus the retries).
    int attempts() const { return mAttempts; }

protected:
    virtual void modifyUrl() {}
    virtual void setHeader() {}
    virtual void setBody() {}
    // False when the enciphered part could not be made: the request is then not sent.
    virtual bool EncryptBody() { return true; }
    // Whether a time-out may send the request again: never for "order", since each repeat may
    // open a bill; its time-out is a network failure.
    virtual bool retriesOnTimeout() const { return !Info || Info->RequestKey != "order"; }

    std::string mUrl;

private:
    void initHttpClient();
    void send();
    void onResponse(uint64_t generation, const HttpResponse& response);
    void onTimeout(uint64_t generation);
    void fail(int code);
    void stopTimer();

    bool mBuilt = false;
    bool mRunning = false;
    bool mSendable = false;
    uint64_t mGeneration = 0;  // answers of an earlier send are ignored
    uint64_t mTimer = 0;
    int mAttempts = 0;
    int mTimeouts = 0;
    long mStatus = 0;
    VqBytes mResponse;
    int mErrorCode = 0;
};

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
