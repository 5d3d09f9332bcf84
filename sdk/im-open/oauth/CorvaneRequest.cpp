#include "CorvaneRequest.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <iconv.h>

#include "SdkJson.h"
#include "TextCoding.h"

namespace {

bool IsUtf8(const std::vector<uint8_t>& data) {
    size_t i = 0;
    while (i < data.size()) {
        const uint8_t c = data[i];
        size_t extra;
        if (c < 0x80) {
            extra = 0;
        } else if ((c & 0xE0) == 0xC0 && c >= 0xC2) {
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
        } else if ((c & 0xF8) == 0xF0 && c <= 0xF4) {
            extra = 3;
        } else {
            return false;
        }
        if (extra > 0 && i + extra >= data.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            if ((data[i + k] & 0xC0) != 0x80) return false;
        }
        i += extra + 1;
    }
    return true;
}

CorvaneError ServiceError(int32_t code, const Json::Value& info) {
    CorvaneError error;
    error.domain = CorvaneError::kServiceDomain;
    error.code = code;
    error.userInfo = info;
    char text[96];
    std::snprintf(text, sizeof text, "%s error %d", CorvaneError::kServiceDomain, code);
    error.localizedDescription = text;
    return error;
}

void Append(std::vector<uint8_t>* body, const std::string& text) {
    body->insert(body->end(), text.begin(), text.end());
}

}  // namespace

CorvaneParam CorvaneParam::Image(const Picture& picture) {
    CorvaneParam param;
    param.kind = kImage;
    param.image = picture;
    return param;
}

CorvaneParam CorvaneParam::Data(const std::vector<uint8_t>& bytes) {
    CorvaneParam param;
    param.kind = kData;
    param.data = bytes;
    return param;
}

CorvaneRequest::CorvaneRequest(const CorvaneParams& params, const std::string& httpMethod,
                               CorvaneRequestDelegate* delegate, const std::string& url)
    : params(params), delegate(delegate), url(url), httpMethod(httpMethod) {}

CorvaneRequest::~CorvaneRequest() {
    *mAlive = false;
    if (mConnection) {
        mConnection->owner = nullptr;
        mConnection->state->cancelled = true;
    }
    if (statusTimer) MainQueue::Get()->cancelTimer(statusTimer);
}

std::shared_ptr<CorvaneRequest> CorvaneRequest::getRequestWithParams(const CorvaneParams& params,
                                                                     const std::string& httpMethod,
                                                                     CorvaneRequestDelegate* delegate,
                                                                     const std::string& requestURL) {
    return std::make_shared<CorvaneRequest>(params, httpMethod, delegate, requestURL);
}

std::string CorvaneRequest::serializeURL(const std::string& base, const CorvaneParams& params,
                                         const std::string& httpMethod) {
    (void)httpMethod;
    const char* separator = base.find('?') != std::string::npos ? "&" : "?";
    std::string pairs;
    for (const auto& param : params) {
        if (param.second.isFile()) continue;
        if (!pairs.empty()) pairs += "&";
        pairs += param.first + "=" + TextCoding::PercentEncode(param.second.text);
    }
    return base + separator + pairs;
}

void CorvaneRequest::connect() {
    if (delegate) delegate->requestLoading(this);
    if (mConnection) {
        mConnection->owner = nullptr;
        mConnection->state->cancelled = true;
        mConnection.reset();
    }
    HttpRequest request;
    request.method = httpMethod;
    request.url = httpMethod == "GET" ? serializeURL(url, params, httpMethod) : url;
    request.timeoutSeconds = kTimeoutSeconds;
    request.headers.emplace_back("User-Agent", "CorvaneConnect");
    auto skey = params.find("skey");
    auto uin = params.find("uin");
    if (skey != params.end() && uin != params.end() && !skey->second.isFile() && !uin->second.isFile() &&
        !skey->second.text.empty() && !uin->second.text.empty()) {
        const std::string& s = skey->second.text;
        const std::string& u = uin->second.text;
        request.headers.emplace_back("Cookie", "_uin=" + u + ";_oskey=" + s + ";uin=" + u + ";skey=" + s + ";");
    }
    auto connection = std::make_shared<Connection>();
    connection->owner = this;
    request.state = connection->state;
    if (httpMethod == "POST") {
        bool multipart = false;
        for (const auto& param : params) multipart = multipart || param.second.isFile();
        if (multipart) {
            request.headers.emplace_back("Content-Type", std::string("multipart/form-data; boundary=") + kBoundary);
            request.body = generatePostBody();
        } else {
            request.body = generateOtherPostBody();
        }
        upTotalBytesWritten = upTotalBytesExpectedToWrite = uplastTotalBytesWritten = 0;
        if (statusTimer) MainQueue::Get()->cancelTimer(statusTimer);
        statusTimer =
            MainQueue::Get()->addTimer(kStatusIntervalMicros, kStatusIntervalMicros, [this]() { updateStatus(); });
    }
    mConnection = connection;
    if (!HttpConnection::Send(request, [connection](const HttpResponse& response) {
            if (connection->owner) connection->owner->Finish(response);
        })) {
        HttpResponse failed;
        failed.error = HttpResponse::kErrorConnection;
        failed.errorText = "unsupported URL";
        MainQueue::Get()->post([connection, failed]() {
            if (connection->owner) connection->owner->Finish(failed);
        });
    }
}

void CorvaneRequest::cancel() {
    if (!mConnection) return;
    Release();
    delegate = nullptr;
}

void CorvaneRequest::Release() {
    if (statusTimer) MainQueue::Get()->cancelTimer(statusTimer);
    statusTimer = 0;
    if (mConnection) {
        mConnection->owner = nullptr;
        mConnection->state->cancelled = true;
        mConnection.reset();
    }
}

void CorvaneRequest::updateStatus() {
    if (!mConnection) return;
    upTotalBytesWritten = mConnection->state->bytesSent;
    upTotalBytesExpectedToWrite = mConnection->state->bytesExpected;
    if (upTotalBytesWritten == 0 || upTotalBytesExpectedToWrite == 0) return;
    const int64_t sinceLast = upTotalBytesWritten - uplastTotalBytesWritten;
    uplastTotalBytesWritten = upTotalBytesWritten;
    if (delegate) delegate->request(this, sinceLast, upTotalBytesWritten, upTotalBytesExpectedToWrite);
}

void CorvaneRequest::Finish(const HttpResponse& response) {
    // A delegate may let go of this request from any of its callbacks: each step checks that it
    // still lives and still has a delegate.
    std::shared_ptr<bool> alive = mAlive;
    Release();
    responseText.clear();
    if (response.error != 0) {
        CorvaneError error;
        error.domain = CorvaneError::kURLDomain;
        error.code = response.error == HttpResponse::kErrorTimeout ? -1001 : -1004;
        error.localizedDescription = response.errorText;
        if (delegate) delegate->request(this, error);
        return;
    }
    if (delegate) delegate->request(this, response);
    if (!*alive) return;
    responseText = response.body;
    const std::vector<uint8_t> raw = responseText;
    responseText.clear();
    if (delegate) delegate->request(this, raw);
    if (!*alive || !delegate) return;
    Json::Value result;
    CorvaneError error;
    if (parseJsonResponse(raw, &result, &error)) {
        delegate->request(this, result, raw);
    } else {
        delegate->request(this, error);
    }
}

std::vector<uint8_t> CorvaneRequest::generatePostBody() const {
    std::vector<uint8_t> body;
    const std::string separator = std::string("\r\n--") + kBoundary + "\r\n";
    Append(&body, std::string("--") + kBoundary + "\r\n");
    std::string fileName;
    auto named = params.find("filename");
    if (named != params.end() && !named->second.isFile()) fileName = named->second.text;
    if (fileName.empty()) fileName = "picture";
    bool first = true;
    for (const auto& param : params) {
        if (param.second.isFile() || param.first == "filename") continue;
        if (!first) Append(&body, separator);
        first = false;
        Append(&body, "Content-Disposition: form-data; name=\"" + param.first + "\"\r\n\r\n");
        Append(&body, param.second.text);
    }
    for (const auto& param : params) {
        if (!param.second.isFile()) continue;
        if (!first) Append(&body, separator);
        first = false;
        Append(&body,
               "Content-Disposition: form-data; name=\"" + param.first + "\"; filename=\"" + fileName + "\"\r\n");
        Append(&body, "Content-Type: image/jpeg\r\n\r\n");
        if (param.second.kind == CorvaneParam::kImage) {
            std::vector<uint8_t> jpeg;
            param.second.image.EncodeJPEG(0.4f, &jpeg);
            body.insert(body.end(), jpeg.begin(), jpeg.end());
        } else {
            body.insert(body.end(), param.second.data.begin(), param.second.data.end());
        }
    }
    Append(&body, std::string("\r\n--") + kBoundary + "--\r\n");
    return body;
}

std::vector<uint8_t> CorvaneRequest::generateOtherPostBody() const {
    std::string form;
    for (const auto& param : params) {
        if (!form.empty()) form += "&";
        form += param.first + "=" + TextCoding::PercentEncode(param.second.text);
    }
    return std::vector<uint8_t>(form.begin(), form.end());
}

std::string CorvaneRequest::DecodeText(const std::vector<uint8_t>& data) {
    if (IsUtf8(data)) return std::string(data.begin(), data.end());
    iconv_t convert = iconv_open("UTF-8", "GB18030");
    if (convert == reinterpret_cast<iconv_t>(-1)) return std::string();
    std::string in(data.begin(), data.end());
    std::string out(in.size() * 4 + 4, '\0');
    char* inPtr = &in[0];
    size_t inLeft = in.size();
    char* outPtr = &out[0];
    size_t outLeft = out.size();
    const size_t done = iconv(convert, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(convert);
    if (done == static_cast<size_t>(-1)) return std::string();
    out.resize(out.size() - outLeft);
    return out;
}

bool CorvaneRequest::parseJsonResponse(const std::vector<uint8_t>& data, Json::Value* result, CorvaneError* error) {
    *result = Json::Value();
    const std::string text = DecodeText(data);
    if (text == "true") {
        (*result)["result"] = "true";
        return true;
    }
    if (text == "false") {
        Json::Value info;
        info["error_msg"] = "This operation can not be completed";
        *error = ServiceError(10000, info);
        return false;
    }
    Json::Value parsed;
    if (!SdkJson::Parse(text, &parsed)) return true;
    if (parsed.isObject()) {
        if (parsed.isMember("error")) {
            *error = ServiceError(10000, parsed);
            return false;
        }
        if (parsed.isMember("error_code")) {
            const Json::Value& code = parsed["error_code"];
            const int32_t number =
                code.isIntegral() ? code.asInt() : (code.isString() ? std::atoi(code.asString().c_str()) : 0);
            *error = ServiceError(number, parsed);
            return false;
        }
        if (parsed.isMember("error_msg") || parsed.isMember("error_reason")) {
            *result = parsed;
            *error = ServiceError(10000, parsed);
            return false;
        }
    }
    *result = parsed;
    return true;
}
