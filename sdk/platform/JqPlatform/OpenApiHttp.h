#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <json/value.h>

#include "HttpConnection.h"

// The platform server's client: builds signed POST requests whose bodies are enciphered JSON, and
// routes each reply or failure to the handlers of the request's tag, on the main thread. It keeps
// no table of pending requests; the tag is the only routing.
class OpenApiHttp {
public:
    // What a tag does with a status-200 reply (its plain bytes), with any other status or a reply
    // that does not decipher, and with a transport failure (no URL, no connection, time-out).
    struct TagHandlers {
        std::function<void(const std::vector<uint8_t>& body)> onSuccess;
        std::function<void(long status)> onOtherStatus;
        std::function<void()> onTransportFailure;
    };

    static constexpr double kDefaultTimeoutSeconds = 15.0;

    static OpenApiHttp* sharedInstance();

    // A request for "Nexo_URL" + path signed for platform, with the percent-encoded extension text
    // under "nexoExtInfo" when it is not empty. An empty URL means it could not be formed.
    HttpRequest getHttpRequestWith(const std::string& path, int32_t tag, int32_t platform, const std::string& extInfo);
    // Compact JSON of dictionary, then as below.
    void sendQueryWithRequest(HttpRequest request, const Json::Value& dictionary);
    // Adds the two cipher headers and the enciphered body and starts it; a request without a URL
    // goes to its tag's transport failure at the next pump.
    void sendQueryWithRequest(HttpRequest request, const std::vector<uint8_t>& bytes);
    // The common fields of the log-in and token commands.
    void setCommonRequestInfoOnDict(Json::Value* dictionary, int32_t platform);

    void sendDeviceInfoWithDict(const Json::Value& dictionary);
    void sendPushDeviceInfoWithDict(const Json::Value& dictionary);
    void queryAdvertiseData(const Json::Value& dictionary);

    void requestFinished(const HttpResponse& response);
    void requestFailed(const HttpResponse& response);
    // Tells the observer that a log-in step failed; the current platform is cleared unless flag is
    // -2, which keeps the stored log-in usable.
    void faileNotifyWithPlatform(int32_t platform, int32_t flag);

    // Joins tag to the routing table (replacing its entry); a tag without one logs and does nothing.
    void setTagHandlers(int32_t tag, const TagHandlers& handlers);
    void removeTagHandlers(int32_t tag);
    // The time-out of every request (a setting; tests shorten it).
    void setTimeoutSeconds(double seconds);
    double timeoutSeconds();

    // Whether bytes parse as a JSON object.
    static bool ParseJsonObject(const std::vector<uint8_t>& bytes, Json::Value* object);

private:
    OpenApiHttp();
    bool Handlers(int32_t tag, TagHandlers* handlers);
    HttpRequest NewRequest(const std::string& url, int32_t tag);

    std::mutex mLock;
    std::map<int32_t, TagHandlers> mTags;
    double mTimeout = kDefaultTimeoutSeconds;
};
