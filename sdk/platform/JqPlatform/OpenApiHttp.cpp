#include "OpenApiHttp.h"

#include <json/writer.h>

#include "JqCommonMethods.h"
#include "JqPlatform.h"
#include "MainQueue.h"
#include "NexoLogger.h"
#include "OpenApiCommon.h"
#include "SdkJson.h"
#include "TeaCipher.h"
#include "UserDefaults.h"

namespace {

constexpr const char kCipherName[] = "nexotea";

void Log(const char* operation, const std::string& message) {
    NexoLogger::sharedInstance()->nexoLogText(std::string(operation) + "*** " + message);
}

std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// The push commands only log their answer, whatever its status.
OpenApiHttp::TagHandlers Logging(const char* label) {
    OpenApiHttp::TagHandlers handlers;
    const std::string text = label;
    handlers.onSuccess = [text](const std::vector<uint8_t>& body) {
        Log("OpenApiHttp::requestFinished:", text + Text(body));
    };
    handlers.onOtherStatus = [text](long status) {
        Log("OpenApiHttp::requestFinished:", text + "(status " + std::to_string(status) + ")");
    };
    return handlers;
}

}  // namespace

OpenApiHttp* OpenApiHttp::sharedInstance() {
    static OpenApiHttp* instance = new OpenApiHttp();  // lives for the whole run
    return instance;
}

OpenApiHttp::OpenApiHttp() {
    mTags[5990] = Logging("push push push nexopush2_device dict ==");
    mTags[6020] = Logging("push push push clean_badge_number dict =");
    mTags[6020].onTransportFailure = [] { Log("OpenApiHttp::requestFailed:", "failed"); };
    mTags[6021] = Logging("push report dict =");
    joinLoginTags();
    joinNoticeTags();
    joinRelationTags();
    joinShareTags();
}

void OpenApiHttp::setTagHandlers(int32_t tag, const TagHandlers& handlers) {
    std::lock_guard<std::mutex> guard(mLock);
    mTags[tag] = handlers;
}

void OpenApiHttp::removeTagHandlers(int32_t tag) {
    std::lock_guard<std::mutex> guard(mLock);
    mTags.erase(tag);
}

bool OpenApiHttp::Handlers(int32_t tag, TagHandlers* handlers) {
    std::lock_guard<std::mutex> guard(mLock);
    auto found = mTags.find(tag);
    if (found == mTags.end()) return false;
    *handlers = found->second;
    return true;
}

void OpenApiHttp::setTimeoutSeconds(double seconds) {
    std::lock_guard<std::mutex> guard(mLock);
    mTimeout = seconds > 0.0 ? seconds : kDefaultTimeoutSeconds;
}

double OpenApiHttp::timeoutSeconds() {
    std::lock_guard<std::mutex> guard(mLock);
    return mTimeout;
}

HttpRequest OpenApiHttp::NewRequest(const std::string& url, int32_t tag) {
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.tag = tag;
    request.timeoutSeconds = timeoutSeconds();
    return request;
}

HttpRequest OpenApiHttp::getHttpRequestWith(const std::string& path, int32_t tag, int32_t platform,
                                            const std::string& extInfo) {
    std::string url = OpenApiCommon::createUrlByAction(path, platform);
    // The extension is escaped, so that it cannot add parameters of its own.
    if (!url.empty() && !extInfo.empty()) url += "&nexoExtInfo=" + JqCommonMethods::escapedString(extInfo);
    Log("OpenApiHttp::getHttpRequestWith:CMD:andPlatform:extInfo:", "~~url = " + url);
    return NewRequest(url, tag);
}

void OpenApiHttp::sendQueryWithRequest(HttpRequest request, const Json::Value& dictionary) {
    std::vector<uint8_t> bytes;
    if (dictionary.isObject()) {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        builder["emitUTF8"] = true;
        const std::string json = Json::writeString(builder, dictionary);
        bytes.assign(json.begin(), json.end());
    }
    sendQueryWithRequest(std::move(request), bytes);
}

void OpenApiHttp::sendQueryWithRequest(HttpRequest request, const std::vector<uint8_t>& bytes) {
    request.headers.emplace_back("Accept-Encrypt", kCipherName);
    request.headers.emplace_back("Content-Encrypt", kCipherName);
    request.body.clear();
    if (!bytes.empty()) {
        // The cipher's first use sets up the crypto library: on the transfer's worker, not here. The
        // key is taken now, as it stands when the request is made.
        const std::function<void(HttpRequest&)> before = std::move(request.prepare);
        const std::string key = OpenApiCommon::BodyKey();
        request.prepare = [before, bytes, key](HttpRequest& ready) {
            if (before) before(ready);
            if (!OpenApiCommon::cryptData(bytes, key, &ready.body)) ready.body.clear();
        };
    }
    const int32_t tag = request.tag;
    auto onAnswer = [this](const HttpResponse& response) {
        if (response.error != 0) {
            requestFailed(response);
        } else {
            requestFinished(response);
        }
    };
    if (request.url.empty() || !HttpConnection::Send(request, onAnswer)) {
        HttpResponse failure;
        failure.tag = tag;
        failure.error = HttpResponse::kErrorConnection;
        failure.errorText = "no URL";
        DispatchMainAsync([this, failure]() { requestFailed(failure); });
        return;
    }
    Log("OpenApiHttp::requestStarted:", "~~~~requestStarted request.url =" + request.url);
}

bool OpenApiHttp::ParseJsonObject(const std::vector<uint8_t>& bytes, Json::Value* object) {
    const std::string text = Text(bytes);
    Json::Value parsed;
    if (!SdkJson::Parse(text, &parsed) || !parsed.isObject()) return false;
    *object = parsed;
    return true;
}

void OpenApiHttp::requestFinished(const HttpResponse& response) {
    std::vector<uint8_t> body = response.body;
    bool readable = true;
    if (response.header("Content-Encrypt") == kCipherName) {
        // A reply that does not decipher is refused whole: no zero-filled or half-plain bytes.
        std::vector<uint8_t> plain(body.size());
        int32_t length = int32_t(plain.size());
        const std::string key = OpenApiCommon::BodyKey();
        readable = !body.empty() &&
                   tea_symmetry_decrypt2(body.data(), int32_t(body.size()), key.c_str(), plain.data(), &length) == 1;
        plain.resize(readable ? size_t(length) : 0);
        body = plain;
        Log("OpenApiHttp::requestFinished:", readable ? "outputoi1 =" + Text(body) : "the reply does not decipher");
    }
    TagHandlers handlers;
    if (!Handlers(response.tag, &handlers)) {
        Log("OpenApiHttp::requestFinished:", "requestFinished ~~~~~responseString error =" + response.errorText);
        return;
    }
    if (response.status == 200 && readable) {
        if (handlers.onSuccess) handlers.onSuccess(body);
    } else if (handlers.onOtherStatus) {
        handlers.onOtherStatus(response.status);
    }
}

void OpenApiHttp::requestFailed(const HttpResponse& response) {
    Log("OpenApiHttp::requestFailed:", "requestFailed ~~~~~responseString =" + response.errorText);
    TagHandlers handlers;
    if (!Handlers(response.tag, &handlers)) return;
    if (handlers.onTransportError) {
        handlers.onTransportError(response.error);
    } else if (handlers.onTransportFailure) {
        handlers.onTransportFailure();
    }
}

void OpenApiHttp::faileNotifyWithPlatform(int32_t platform, int32_t flag) {
    JqPlatform* facade = JqPlatform::GetInstance();
    if (flag != eFlag_NoValidLogin) facade->SetCurrentPlatform(ePlatform_None);
    JqPlatformObserver* observer = facade->GetObserver();
    if (observer == nullptr) return;
    LoginRet ret;
    ret.flag = flag;
    ret.platform = platform;
    ret.desc = "Nexo数据失败";
    observer->OnLoginNotify(ret);
}

void OpenApiHttp::setCommonRequestInfoOnDict(Json::Value* dictionary, int32_t platform) {
    const std::string appId = OpenApiCommon::getAppIdByPlatform(platform);
    if (appId.empty()) {
        Log("OpenApiHttp::setCommonRequestInfoOnDict:andPlatform:", "~ appid 为空");
        return;
    }
    JqPlatform* facade = JqPlatform::GetInstance();
    (*dictionary)["appid"] = appId;
    (*dictionary)["channel"] = facade->JqGetChannelId();
    (*dictionary)["offerid"] = OpenApiCommon::getInfoValueWithKey("Nexo_OfferId");
    std::string name = UserDefaults::standardUserDefaults()->stringForKey("Jq_PlatformId");
    if (name.empty()) name = "desktop_m";
    LoginRet record;
    switch (facade->JqGetLoginRecord(record)) {
        case ePlatform_CpApp:
            name += "_cp";
            break;
        case ePlatform_GuestUser:
            name += "_guest";
            break;
        case ePlatform_KoApp:
            name += "_ko";
            break;
        default:
            break;
    }
    (*dictionary)["platform"] = name;
    (*dictionary)["os"] = "iap";
}

void OpenApiHttp::sendDeviceInfoWithDict(const Json::Value& dictionary) {
    if (dictionary.isNull()) {
        Log("OpenApiHttp::sendDeviceInfoWithDict:", "deviceinfo == nil");
        return;
    }
    Log("OpenApiHttp::sendDeviceInfoWithDict:", "devieinfo = " + dictionary.toStyledString());
    // Signed on the transfer's worker: the digest's first use sets up the crypto library.
    const OpenApiCommon::UnsignedUrl url =
        OpenApiCommon::nexoPushUrlToSign(OpenApiCommon::NoticeAppId(), OpenApiCommon::NoticeKey());
    HttpRequest request = NewRequest(url.head.empty() ? std::string() : url.head + url.tail, 6004);
    if (!url.head.empty()) {
        request.prepare = [url](HttpRequest& ready) {
            ready.url = url.head + OpenApiCommon::md5HexDigest(url.signedText) + url.tail;
        };
    }
    sendQueryWithRequest(std::move(request), dictionary);
}

void OpenApiHttp::sendPushDeviceInfoWithDict(const Json::Value& dictionary) {
    if (dictionary.isNull()) {
        Log("OpenApiHttp::sendPushDeviceInfoWithDict:", "deviceinfo == nil");
        return;
    }
    sendQueryWithRequest(NewRequest(OpenApiCommon::getPushServerUrlFromInfo(), 5990), dictionary);
}

void OpenApiHttp::queryAdvertiseData(const Json::Value& dictionary) {
    if (dictionary.isNull()) {
        Log("OpenApiHttp::queryAdvertiseData:", "queryAdvertiseData == nil");
        return;
    }
    LoginRet record;
    const int32_t platform = JqPlatform::GetInstance()->JqGetLoginRecord(record);
    sendQueryWithRequest(getHttpRequestWith("/notice/gather_data/", 6035, platform, std::string()), dictionary);
}
