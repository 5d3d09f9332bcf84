#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Shared between a running transfer and its owner: the upload's progress, and a cancel flag that
// aborts the transfer (its callback then reports a connection error).
struct HttpTransferState {
    std::atomic<int64_t> bytesSent{0};
    std::atomic<int64_t> bytesExpected{0};
    std::atomic<bool> cancelled{false};
};

// One request of the URL-connection stand-in.
struct HttpRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    int32_t tag = 0;  // handed back with the response
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<uint8_t> body;  // sent with POST
    double timeoutSeconds = 60.0;
    // Bodies longer than this fail the transfer with kErrorBodyTooLarge; 0 takes the default.
    std::size_t maxBodyBytes = kDefaultMaxBodyBytes;
    std::shared_ptr<HttpTransferState> state;  // optional
    // Optional, for Send: finishes the request on the transfer's worker before it is sent (a signature, an
    // encrypted body), so that such work stays off the sender's thread. It must touch only what it
    // holds and thread-safe functions.
    std::function<void(HttpRequest&)> prepare;

    // The SDKs speak small JSON documents; a peer that streams more is refused long before this.
    static constexpr std::size_t kDefaultMaxBodyBytes = 16u * 1024u * 1024u;
};

// What came back. error is 0 when an answer (of any status) arrived.
struct HttpResponse {
    static constexpr int32_t kErrorConnection = 1;
    static constexpr int32_t kErrorTimeout = 2;
    static constexpr int32_t kErrorBodyTooLarge = 3;

    int32_t tag = 0;
    int32_t error = 0;
    std::string errorText;
    long status = 0;
    // Header names as they came, in order.
    std::vector<std::pair<std::string, std::string>> headers;
    std::vector<uint8_t> body;

    // The first header of that name, in any letter case; empty when absent.
    std::string header(const std::string& name) const;
};

// Stands in for the phone's asynchronous URL connections: each request runs on a libcurl worker
// thread with certificate checks on, and its callback runs on the main queue, in a later pump.
class HttpConnection {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // Starts request; false (and no callback) for an empty URL or a method other than GET or POST.
    static bool Send(const HttpRequest& request, Callback callback);
    // Requests started and not yet handed to the main queue (tests wait for 0).
    static int32_t InFlight();
    // The transfer itself, on the calling thread (the workers run it). The first one opens libcurl;
    // when it cannot be had, the transfer fails with kErrorConnection and the reason.
    static HttpResponse Perform(const HttpRequest& request);
};
