#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "ZoObjectRef.h"
#include "ubxThread.h"

// Downloads one URL at a time with an HTTP GET on a detached worker thread.
//
// The owner starts `HttpGet`, may poll `ContentReceived` for progress, and waits for the callback,
// which runs on the worker thread. A client is reused only after `ResetData` and is deleted only
// while idle (`GetState() == kStateIdle`).
class ZoHTTPClient : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;

    // result is 0 for a body received with a 2xx status, 1 for any failure (then data is null and
    // size 0). data points into the client's body and stays valid until the owner resets or deletes
    // the client. Runs on the worker thread.
    using Callback = void (*)(unsigned long result, void* data, unsigned long size, void* userData);

    static constexpr uint32_t kStateIdle = 0;
    static constexpr uint32_t kStateGetting = 2;

    // Whole-request and connect time-outs of a new client, in milliseconds.
    static constexpr uint32_t kDefaultTimeoutMs = 120000;
    static constexpr uint32_t kDefaultConnectTimeoutMs = 15000;

    ZoHTTPClient();
    // The client must be idle.
    ~ZoHTTPClient() override;

    const ZoRTTI* GetRTTI() const override;

    // Empties url, body, header text, headers and extra text; idle; status 200; no callback;
    // sizes 0. The time-outs are settings of the client and stay.
    void ResetData();

    // Starts a GET of url on a new detached worker. False, changing nothing, while a request runs;
    // false as well when the worker cannot be started (the callback is then not called).
    // extra may be null; it is stored and not sent.
    bool HttpGet(const std::string& url, Callback callback, void* userData, const char* extra);

    // Body bytes received so far while a request runs; 0 when idle.
    size_t ContentReceived();

    // value := the first value received for exactly that name (case-sensitive); left unchanged
    // when there is none.
    void GetHeader(const std::string& name, std::string& value);

    // Sizes the library reported for the last successful transfer: body bytes, header bytes and
    // request bytes.
    double GetContextSize() const { return mDownloadSize; }
    uint32_t GetHeaderSize() const { return mHeaderSize; }
    uint32_t GetRequestSize() const { return mRequestSize; }

    // kStateIdle or kStateGetting.
    uint32_t GetState() const { return mState.load(); }
    // The last response's HTTP status, or 200 when no response has arrived since `ResetData`.
    uint32_t GetStatus() const { return mStatus; }
    const std::string& GetUrl() const { return mUrl; }
    // Raw header lines of every response of the last request (redirects included), in order.
    std::string GetHeaderText();

    // Time-outs of later requests in milliseconds; 0 leaves that one unchanged.
    void SetTimeout(uint32_t totalMs, uint32_t connectMs);

private:
    static void* WorkerMain(void* client);
    static size_t ReceiveHeader(char* data, size_t size, size_t count, void* client);
    static size_t ReceiveBody(char* data, size_t size, size_t count, void* client);

    void RunTransfer();
    void Finish(unsigned long result);
    // Fills the headers map from the header text; the caller holds the lock.
    void ParseHeaders();

    std::string mUrl;
    std::string mBody;
    std::string mHeaderText;
    std::map<std::string, std::string> mHeaders;
    uint32_t mStatus;
    Callback mCallback;
    void* mUserData;
    std::string mExtra;
    std::atomic<uint32_t> mState;
    // Guards the body, the header text and the headers map against the owner's queries.
    std::mutex mLock;
    ubxthread_t mThread;
    double mDownloadSize;
    uint32_t mRequestSize;
    uint32_t mHeaderSize;
    uint32_t mTimeoutMs;
    uint32_t mConnectTimeoutMs;
};
