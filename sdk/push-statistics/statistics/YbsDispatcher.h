#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <json/value.h>

#include "YbsEvent.h"
#include "YbsTaskQueue.h"

// The result of the speed test for one target.
struct YbsTestSpeed {
    std::string dm;   // host
    int64_t pt = -1;  // port; -1 unset
    std::string rip;  // resolved IPv4 address
    int64_t st = -1;  // 0 connected, -1 failed
    int64_t ts = -1;  // start, seconds since 1970
    int64_t tm = -1;  // resolution and connection in hundredths of a second; -1 unset

    Json::Value toJson() const;
    std::string description() const;
};

// Uploads statistics events, one at a time on the "HttpDispatcher" queue: the event texts as one
// JSON array, gzipped from 256 bytes on (behind a 4-byte big-endian plain length), RC4-enciphered
// with the shared key and POSTed to the report URL. A reply with "ret" 0 is a delivery, and its
// configuration goes to the configuration holder. Also runs the server-ordered speed test.
class YbsDispatcher {
public:
    using Callback = std::function<void(bool delivered)>;
    static constexpr uint32_t kGzipFrom = 256;
    static constexpr double kTimeoutSeconds = 10.0;

    static YbsDispatcher* getInstance();
    void close() {}

    // The single-event path: an event text over maxReportEventLength (error events aside) is
    // discarded as delivered.
    void sendEvent(const YbsEventPtr& event, Callback callback);
    // The batch path: returns at once; the callback runs on the dispatcher's queue. An empty list
    // is ignored without a callback.
    void send(const std::vector<std::string>& texts, Callback callback);
    // One synchronous exchange on the calling thread; reply gets the (deciphered) reply bytes.
    bool nsRequest(const std::vector<uint8_t>& body, std::vector<uint8_t>* reply);
    // The request buffer before enciphering: the body as it is below 256 bytes, else length and
    // gzip stream. False when gzip fails.
    static bool BuildPlainBuffer(const std::vector<uint8_t>& body, std::vector<uint8_t>* buffer,
                                 std::string* contentEncoding);

    // Measures every target of the list and fills sp, cn and op of the configuration.
    void speedTest(const std::string& targets);
    // "hostA,8080;;hostB" gives "http://hostA:8080" and "http://hostB".
    static std::vector<std::string> splitSpeedString(const std::string& targets);
    YbsTestSpeed taSocket(const std::string& url);
    // Now as "yyyy/MM/dd HH:mm:ss:SSS" in local time.
    static std::string GetCurTime();
    // The first IPv4 address of host in dotted form; empty on failure or after the time limit.
    static std::string timeGethostbyname(const std::string& host, int timeoutMillis = 10000);

    YbsTaskQueue& queue() { return mQueue; }

private:
    YbsDispatcher() : mQueue("HttpDispatcher") {}

    YbsTaskQueue mQueue;
};
