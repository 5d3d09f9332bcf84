#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "ZoObjectRef.h"
#include "ubxThread.h"

// Downloads one URL at a time with an HTTP GET on a detached worker thread.
//
// The owner starts `HttpGet`, may poll `ContentReceived` for progress, and waits for the callback,
// which runs on the worker thread, not on the main thread: whatever it touches must be safe to
// touch from there. A client is reused only after `ResetData`. Each request has a generation: the
// worker of an earlier request never changes the state of a later one, and `HttpGet`, `ResetData`
// and the destructor wait for the last worker to end (from the worker's own thread, inside the
// callback, `HttpGet` refuses instead and `ResetData` does not wait).
class ZoHTTPClient : public ZoObjectRef {
public:
    static const ZoRTTI sRTTI;

    // result is 0 for a whole body received with a 2xx status, 1 for any failure (then data is null
    // and size 0). data points into the client's body (followed by a NUL byte) and stays valid
    // until the owner resets or deletes the client. Runs on the worker thread.
    using Callback = void (*)(unsigned long result, void* data, unsigned long size, void* userData);

    static constexpr uint32_t kStateIdle = 0;
    static constexpr uint32_t kStateGetting = 2;

    // Whole-request and connect time-outs of a new client, in milliseconds.
    static constexpr uint32_t kDefaultTimeoutMs = 120000;
    static constexpr uint32_t kDefaultConnectTimeoutMs = 15000;
    // The largest body a new client accepts, in bytes; a longer one fails the request.
    static constexpr size_t kDefaultMaxBodyBytes = 128u * 1024 * 1024;
    // The most response header bytes a request accepts (all responses of a redirect together).
    static constexpr size_t kMaxHeaderBytes = 1024 * 1024;
    // Redirects followed per request; only http and https, and only to the same host.
    static constexpr int kMaxRedirects = 2;

    ZoHTTPClient();
    // Waits for a running worker to end; never delete the client from inside its own callback.
    ~ZoHTTPClient() override;

    const ZoRTTI* GetRTTI() const override;

    // Empties url, body (its memory freed, from inside the callback once the callback returns),
    // header text, headers and extra text; idle; status 0; no callback; sizes 0. The time-outs and the body limit are
    // settings of the client and stay. Waits for a running worker first, except when called from that worker (inside
    // the callback).
    void ResetData();

    // Starts a GET of url on a new detached worker. False, changing nothing, while a request runs
    // or, from inside the callback, while its worker has not ended; false as well when the worker
    // cannot be started (the callback is then not called). Waits for an ending worker whose
    // request is over. extra may be null; it is stored and not sent.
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
    // The HTTP status of the response that arrived whole for the last request (after any redirect
    // it followed, an error status included); 0 while it runs, when it failed without one (no
    // answer, a time-out, a cut or oversized response, a refused redirect) and after `ResetData`.
    uint32_t GetStatus() const { return mStatus; }
    const std::string& GetUrl() const { return mUrl; }
    // Raw header lines of every response of the last request (redirects included), in order.
    std::string GetHeaderText();

    // Time-outs of later requests in milliseconds; 0 leaves that one unchanged.
    void SetTimeout(uint32_t totalMs, uint32_t connectMs);
    // Body limit of later requests in bytes; 0 leaves it unchanged.
    void SetMaxBodySize(size_t bytes);

private:
    static void* WorkerMain(void* client);
    static size_t ReceiveHeader(char* data, size_t size, size_t count, void* client);
    static size_t ReceiveBody(char* data, size_t size, size_t count, void* client);

    void RunTransfer(uint32_t generation);
    // Calls back, then ends the worker's use of the client; the state goes idle only when no later
    // request has started.
    void Finish(uint32_t generation, unsigned long result);
    // Until the last worker has ended; the caller holds guard on mLock.
    void WaitForWorker(std::unique_lock<std::mutex>& guard);
    bool OnWorkerThread();
    // Whether target (an absolute URL a redirect names) is http or https on the host of from.
    static bool SameHostRedirect(const std::string& from, const std::string& target);
    // Whether the header text holds a whole header block and the body matches a Content-Length.
    bool ResponseComplete(void* handle);  // the library's easy handle
    // Fills the headers map from the header text; the caller holds the lock.
    void ParseHeaders();
    // Makes room for at least capacity body bytes and the NUL after them; false when the memory
    // cannot be had. The caller holds the lock.
    bool ReserveBody(size_t capacity);
    // Forgets the running transfer's handle, then cleans it up.
    void EndTransfer(void* handle);  // the library's easy handle
    void FreeBody();

    std::string mUrl;
    // The body, held once: grown in place by realloc (large blocks move without a copy) or sized
    // at once by an announced length, never kept twice on the way to the cap.
    char* mBody;
    size_t mBodySize;
    size_t mBodyCapacity;
    void* mTransfer;              // the library's easy handle while a transfer runs
    bool mRefusalLogged;          // a receiver refused the response with a line of its own
    bool mFreeBodyAfterCallback;  // reset inside the callback: the body's memory goes once it returns
    std::string mHeaderText;
    std::map<std::string, std::string> mHeaders;
    std::atomic<uint32_t> mStatus;
    Callback mCallback;
    void* mUserData;
    std::string mExtra;
    std::atomic<uint32_t> mState;
    // Guards the body, the header text and the headers map against the owner's queries, and the
    // worker bookkeeping below.
    std::mutex mLock;
    std::condition_variable mWorkerEnded;
    bool mWorkerActive;
    std::thread::id mWorkerId;
    uint32_t mGeneration;
    ubxthread_t mThread;
    double mDownloadSize;
    uint32_t mRequestSize;
    uint32_t mHeaderSize;
    uint32_t mTimeoutMs;
    uint32_t mConnectTimeoutMs;
    size_t mMaxBodyBytes;
};
