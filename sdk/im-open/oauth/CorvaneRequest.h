#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "HttpConnection.h"
#include "MainQueue.h"
#include "Picture.h"

// One parameter of a web request: a text, a picture (sent as JPEG) or bytes.
struct CorvaneParam {
    enum Kind { kText, kImage, kData };
    Kind kind = kText;
    std::string text;
    Picture image;
    std::vector<uint8_t> data;

    CorvaneParam() = default;
    // Texts are the usual parameters, so a text converts to one.
    CorvaneParam(const std::string& value) : text(value) {}
    CorvaneParam(const char* value) : text(value ? value : "") {}
    static CorvaneParam Image(const Picture& picture);
    static CorvaneParam Data(const std::vector<uint8_t>& bytes);
    bool isFile() const { return kind != kText; }
};
using CorvaneParams = std::map<std::string, CorvaneParam>;

// A failure: the service's errors have the domain "corvaneErrDomain" and the answer as userInfo;
// transport failures the domain "URLErrorDomain" with the system's URL error codes (-1001 timed out,
// -1004 cannot connect, -999 cancelled).
struct CorvaneError {
    static constexpr const char* kServiceDomain = "corvaneErrDomain";
    static constexpr const char* kURLDomain = "URLErrorDomain";
    std::string domain;
    int32_t code = 0;
    Json::Value userInfo;
    std::string localizedDescription;
};

class CorvaneRequest;

// Hears a request; every operation is optional. The delegate is not owned and must outlive the
// request or cancel it.
class CorvaneRequestDelegate {
public:
    virtual ~CorvaneRequestDelegate() = default;
    virtual void requestLoading(CorvaneRequest* request) { (void)request; }
    // The answer's head arrived.
    virtual void request(CorvaneRequest* request, const HttpResponse& response) {
        (void)request;
        (void)response;
    }
    // Upload progress: bytes since the last report, written so far, expected in all.
    virtual void request(CorvaneRequest* request, int64_t bytesWritten, int64_t totalBytesWritten,
                         int64_t totalBytesExpectedToWrite) {
        (void)request;
        (void)bytesWritten;
        (void)totalBytesWritten;
        (void)totalBytesExpectedToWrite;
    }
    // The raw answer.
    virtual void request(CorvaneRequest* request, const std::vector<uint8_t>& raw) {
        (void)request;
        (void)raw;
    }
    // The parsed answer (a null value when it did not parse) and the raw bytes.
    virtual void request(CorvaneRequest* request, const Json::Value& result, const std::vector<uint8_t>& raw) {
        (void)request;
        (void)result;
        (void)raw;
    }
    virtual void request(CorvaneRequest* request, const CorvaneError& error) {
        (void)request;
        (void)error;
    }
};

// One web request of the IM SDK: a GET with the parameters in the query, or a POST as a URL-encoded
// form, or as a multipart body when a parameter is a picture or bytes. The answer is parsed as JSON
// and the service's error keys become errors. Main thread; owned by whoever made it.
class CorvaneRequest {
public:
    static constexpr const char* kBoundary = "tp5KZ9uunwa251OR88kf8p70z0N6bCe7wL02ZHB8";
    static constexpr double kTimeoutSeconds = 60.0;
    static constexpr int64_t kStatusIntervalMicros = 250000;

    CorvaneRequest(const CorvaneParams& params, const std::string& httpMethod, CorvaneRequestDelegate* delegate,
                   const std::string& url);
    ~CorvaneRequest();
    CorvaneRequest(const CorvaneRequest&) = delete;
    CorvaneRequest& operator=(const CorvaneRequest&) = delete;

    static std::shared_ptr<CorvaneRequest> getRequestWithParams(const CorvaneParams& params,
                                                                const std::string& httpMethod,
                                                                CorvaneRequestDelegate* delegate,
                                                                const std::string& requestURL);
    // The base URL, "?" (or "&" when it has a query already) and the text parameters escaped.
    static std::string serializeURL(const std::string& base, const CorvaneParams& params,
                                    const std::string& httpMethod = "GET");

    void connect();
    bool loading() const { return static_cast<bool>(mConnection); }
    // Stops the progress timer and the transfer and forgets the delegate.
    void cancel();

    std::vector<uint8_t> generatePostBody() const;
    std::vector<uint8_t> generateOtherPostBody() const;
    // The answer as a dictionary or a list; false with *error for the service's error keys. A text
    // that is not JSON gives true and a null result.
    static bool parseJsonResponse(const std::vector<uint8_t>& data, Json::Value* result, CorvaneError* error);
    // The bytes as UTF-8 text, or converted from GB18030 when they are not UTF-8; empty when neither.
    static std::string DecodeText(const std::vector<uint8_t>& data);

    CorvaneParams params;
    CorvaneRequestDelegate* delegate = nullptr;
    std::string url;
    std::string httpMethod;
    std::vector<uint8_t> responseText;
    int64_t upTotalBytesWritten = 0;
    int64_t upTotalBytesExpectedToWrite = 0;
    int64_t uplastTotalBytesWritten = 0;
    MainQueue::TimerId statusTimer = 0;

private:
    struct Connection {
        CorvaneRequest* owner;
        std::shared_ptr<HttpTransferState> state = std::make_shared<HttpTransferState>();
    };
    void updateStatus();
    void Finish(const HttpResponse& response);
    void Release();

    std::shared_ptr<Connection> mConnection;
    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
