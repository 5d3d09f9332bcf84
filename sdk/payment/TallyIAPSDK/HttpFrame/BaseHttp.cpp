/*
 * Runs one HTTP request and tells its delegate how it went. connect builds the request on first
 * use, announces it and sends it; a response, a failure or a pause then ends the run. Each send
 * takes a new generation number, and answers carrying an older one are dropped. The object must be
 * owned by a shared_ptr, because the callbacks hold weak references to it.
 */
#include "BaseHttp.h"

#include "HttpConnection.h"
#include "MainQueue.h"
#include "PayTool.h"

namespace Corvane {
namespace Tally {
namespace IAP {

BaseHttp::BaseHttp(std::shared_ptr<RequestInfo> info) : Info(std::move(info)) {}

BaseHttp::~BaseHttp() { stopTimer(); }

void BaseHttp::stopTimer() {
    if (mTimer != 0) MainQueue::Get()->cancelTimer(mTimer);
    mTimer = 0;
}

// The order matters: Info's URL is used only if modifyUrl left none, and the body is set before it
// is enciphered. A failed encipherment or an empty URL makes connect end in onError instead of
// sending.
void BaseHttp::initHttpClient() {
    mBuilt = true;
    modifyUrl();
    if (mUrl.empty() && Info) mUrl = Info->Url;
    setHeader();
    setBody();
    mSendable = EncryptBody();
    if (!mSendable) PayTool::singleton()->AppleLog("request not sent: its body could not be enciphered");
    if (mUrl.empty()) {
        PayTool::singleton()->AppleLog("request not sent: no URL for " + (Info ? Info->RequestKey : std::string()));
        mSendable = false;
    }
}

// A later connect sends the request as first built, with a new count of time-outs.
void BaseHttp::connect() {
    if (mRunning) return;
    if (!mBuilt) initHttpClient();
    mRunning = true;
    mTimeouts = 0;
    if (httpDelegate) httpDelegate->onReady(this);
    if (!mRunning) return;  // paused from the ready event
    if (!mSendable) {
        // Ends like a failed transfer, in a later pump as the transfer's answers come.
        const uint64_t generation = ++mGeneration;
        std::weak_ptr<BaseHttp> weak = shared_from_this();
        MainQueue::Get()->post([weak, generation] {
            auto self = weak.lock();
            if (self && self->mRunning && self->mGeneration == generation) self->fail(kErrorNotSent);
        });
        return;
    }
    send();
}

void BaseHttp::send() {
    const uint64_t generation = ++mGeneration;
    ++mAttempts;
    HttpRequest request;
    request.method = method;
    request.url = mUrl;
    request.headers = headers;
    if (method == "POST") request.body.assign(body.begin(), body.end());
    // The main queue's clock decides the time-out; the transfer's own limit is only a backstop.
    request.timeoutSeconds = double(kTimeoutMicros) / 1e6 + 5.0;
    std::weak_ptr<BaseHttp> weak = shared_from_this();
    const bool started = HttpConnection::Send(request, [weak, generation](const HttpResponse& response) {
        if (auto self = weak.lock()) self->onResponse(generation, response);
    });
    if (!started) {
        MainQueue::Get()->post([weak, generation] {
            auto self = weak.lock();
            if (self && self->mRunning && self->mGeneration == generation) self->fail(kErrorNetwork);
        });
        return;
    }
    stopTimer();
    mTimer = MainQueue::Get()->addTimer(kTimeoutMicros, 0, [weak, generation] {
        if (auto self = weak.lock()) self->onTimeout(generation);
    });
}

void BaseHttp::onTimeout(uint64_t generation) {
    if (!mRunning || generation != mGeneration) return;
    mTimer = 0;
    // With kRetriesOnTimeout at N, a request is sent up to N + 1 times before the time-out is
    // reported.
    if (retriesOnTimeout() && mTimeouts < kRetriesOnTimeout) {
        ++mTimeouts;
        send();
        return;
    }
    // Makes a response that still arrives after the last time-out count as outdated.
    ++mGeneration;
    fail(kErrorTimeout);
}

void BaseHttp::onResponse(uint64_t generation, const HttpResponse& response) {
    if (!mRunning || generation != mGeneration) return;
    stopTimer();
    // The transfer's own time-out takes the same path as the timer, retries included.
    if (response.error == HttpResponse::kErrorTimeout) {
        mTimer = 0;
        onTimeout(generation);
        return;
    }
    if (response.error != 0) {
        fail(kErrorNetwork);
        return;
    }
    // Keeps the object alive if the delegate drops its last owner during a callback.
    auto keep = shared_from_this();
    mStatus = response.status;
    ReponseHeaderDic = response.headers;
    mResponse.assign(response.body.begin(), response.body.end());
    if (httpDelegate) httpDelegate->onStart(this);
    if (!mRunning) return;
    // Any HTTP status ends here, so the delegate must check it. The flag is cleared first, which
    // lets onFinish call connect again.
    mRunning = false;
    if (httpDelegate) httpDelegate->onFinish(this);
}

void BaseHttp::fail(int code) {
    auto keep = shared_from_this();
    stopTimer();
    mRunning = false;
    mErrorCode = code;
    if (httpDelegate) httpDelegate->onError(this);
}

void BaseHttp::pause() {
    if (!mRunning) return;
    auto keep = shared_from_this();
    // The transfer itself is not stopped; its answer is dropped because its generation is now old.
    ++mGeneration;
    stopTimer();
    mRunning = false;
    if (httpDelegate) httpDelegate->onPause(this);
}

}  // namespace IAP
}  // namespace Tally
}  // namespace Corvane
