#include "OpenApiCommon.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

#include "AppConfiguration.h"
#include "JqCommonMethods.h"
#include "JqInterfaceImpl.h"
#include "LogMask.h"
#include "Md5.h"
#include "NSDataURLCoding.h"
#include "NexoLogger.h"
#include "TeaCipher.h"

namespace {

std::mutex gKeyLock;

std::string& Key() {
    static std::string key = []() {
        const char* setting = std::getenv("VEYGAME_NEXO_BODY_KEY");
        const std::string chosen =
            setting && std::string(setting).size() >= 16 ? setting : OpenApiCommon::kDefaultBodyKey;
        LogMask::AddSecret(chosen);
        return chosen;
    }();
    return key;
}

std::mutex gClockLock;
std::function<int64_t()> gClock;

// Info.plist texts are used as they stand, untrimmed.
std::string InfoText(const std::string& key) {
    const Json::Value value = AppConfiguration::Get()->objectForInfoDictionaryKey(key);
    return value.isString() ? value.asString() : std::string();
}

std::string Setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::string(value) : std::string(fallback);
}

void Log(const char* operation, const std::string& message) {
    NexoLogger::sharedInstance()->nexoLogText(std::string(operation) + "*** " + message);
}

}  // namespace

int64_t OpenApiCommon::Now() {
    std::lock_guard<std::mutex> guard(gClockLock);
    return gClock ? gClock() : int64_t(std::time(nullptr));
}

void OpenApiCommon::SetClockForTests(std::function<int64_t()> clock) {
    std::lock_guard<std::mutex> guard(gClockLock);
    gClock = std::move(clock);
}

std::string OpenApiCommon::NoticeAppId() { return Setting("VEYGAME_NEXO_NOTICE_APPID", kDefaultNoticeAppId); }

std::string OpenApiCommon::NoticeKey() {
    const std::string key = Setting("VEYGAME_NEXO_NOTICE_KEY", kDefaultNoticeKey);
    LogMask::AddSecret(key);
    return key;
}

std::string OpenApiCommon::md5HexDigest(const std::string& text) {
    const Md5::Bytes digest = Md5::Of(text.c_str(), std::strlen(text.c_str()));
    return NSDataURLCoding::toHexString(std::vector<uint8_t>(digest.begin(), digest.end()));
}

std::string OpenApiCommon::getNexoServerUrlFromInfo() {
    const std::string url = InfoText("Nexo_URL");
    if (url.empty()) Log("OpenApiCommon::getNexoServerUrlFromInfo", "没有在info里面配置nexo Server URL，不能访问");
    return url;
}

std::string OpenApiCommon::getPushServerUrlFromInfo() {
    const std::string url = InfoText("Nexo_PUSH_URL");
    if (url.empty()) Log("OpenApiCommon::getPushServerUrlFromInfo", "没有在info里面配置Push Server URL，不能访问");
    return url;
}

std::string OpenApiCommon::getZMSServerUrlFromInfo() {
    std::string url = InfoText("ZMS_URL");
    const std::string::size_type first = url.find_first_not_of(" \t");
    url = first == std::string::npos ? std::string() : url.substr(first, url.find_last_not_of(" \t") - first + 1);
    if (url.empty()) {
        Log("OpenApiCommon::getZMSServerUrlFromInfo", "没有在info里面配置nexo Server URL，返回默认值");
        return kDefaultZmsUrl;
    }
    return url;
}

std::string OpenApiCommon::getAppKeyByPlatform(int32_t platform) {
    std::string key;
    const char* name = nullptr;
    switch (platform) {
        case 1:
            name = "CpAppKey";
            break;
        case 2:
            name = "KoAppKey";
            break;
        case 5:
            key = InfoText("KoAppKey");
            if (key.empty()) key = InfoText("CpAppKey");
            LogMask::AddSecret(key);
            return key;
        default:
            return std::string();
    }
    key = InfoText(name);
    if (key.empty()) {
        Log("OpenApiCommon::getAppKeyByPlatform:", std::string("你的工程没有配置") + name + ",这可能导致协议通讯失败");
    }
    LogMask::AddSecret(key);
    return key;
}

std::string OpenApiCommon::getAppIdByPlatform(int32_t platform) {
    if (platform == 0) return std::string();
    JqInterfaceImpl* backEnd = JqInterfaceImpl::getLoginInstance(platform);
    return backEnd != nullptr ? backEnd->appID() : std::string();
}

std::string OpenApiCommon::getInfoValueWithKey(const std::string& key) {
    if (key.empty()) {
        Log("OpenApiCommon::getInfoValueWithKey:", "key == nil , error");
        return std::string();
    }
    const std::string value = InfoText(key);
    return value.empty() ? getAppIdByPlatform(2) : value;
}

std::string OpenApiCommon::getPlatStrByType(int32_t platform) {
    switch (platform) {
        case 2:
            return "2";
        case 5:
            return "3";
        case 0:
            Log("OpenApiCommon::getPlatStrByType:", "没有登录");
            return std::string();
        default:
            return "1";
    }
}

std::string OpenApiCommon::getCommonUrlStringByUrl(const std::string& url, int32_t platform,
                                                   const std::string& algorithm) {
    const int64_t timestamp = Now();
    Log("OpenApiCommon::getCommonUrlStringByUrl:platform:algorithm:", "timestamp == " + std::to_string(timestamp));
    const std::string key = getAppKeyByPlatform(platform);
    const std::string appId = getAppIdByPlatform(platform);
    if (url.empty() || key.empty() || appId.empty()) return std::string();
    const std::string sig = md5HexDigest(key + std::to_string(timestamp));
    // Every value is escaped so that no value can add or change a parameter; the plain ones stay.
    auto esc = [](const std::string& value) { return JqCommonMethods::escapedString(value); };
    return url + (url.find('?') == std::string::npos ? "?" : "&") + "appid=" + esc(appId) +
           "&version=" + esc(kProtocolVersion) + "&timestamp=" + std::to_string(timestamp) + "&sig=" + sig +
           "&encode=1&algorithm=" + esc(algorithm.empty() ? kDefaultAlgorithm : algorithm) +
           "&user-agent=" + esc(kUserAgent);
}

std::string OpenApiCommon::createUrlByAction(const std::string& path, int32_t platform) {
    const std::string base = getNexoServerUrlFromInfo();
    if (base.empty()) return std::string();
    return getCommonUrlStringByUrl(base + path, platform, std::string());
}

OpenApiCommon::UnsignedUrl OpenApiCommon::nexoPushUrlToSign(const std::string& appId, const std::string& key) {
    const int64_t timestamp = Now();
    Log("OpenApiCommon::createNexoPushUrlByAction:platform:", "timestamp == " + std::to_string(timestamp));
    const std::string base = getNexoServerUrlFromInfo();
    if (appId.empty() || key.empty() || base.empty()) return UnsignedUrl();
    UnsignedUrl url;
    url.head = base + "/notice/gather_data/?appid=" + JqCommonMethods::escapedString(appId) +
               "&version=" + kProtocolVersion + "&timestamp=" + std::to_string(timestamp) + "&sig=";
    url.signedText = key + std::to_string(timestamp);
    url.tail = "&encode=1&noticeVersion=" + std::to_string(kNoticeVersion);
    return url;
}

std::string OpenApiCommon::createNexoPushUrlByAction(const std::string& appId, const std::string& key) {
    const UnsignedUrl url = nexoPushUrlToSign(appId, key);
    if (url.head.empty()) return std::string();
    return url.head + md5HexDigest(url.signedText) + url.tail;
}

std::mutex& OpenApiCommon::ClientLock() {
    static std::mutex lock;
    return lock;
}

std::string OpenApiCommon::BodyKey() {
    std::lock_guard<std::mutex> guard(gKeyLock);
    return Key();
}

bool OpenApiCommon::SetBodyKey(const std::string& key) {
    if (key.size() < 16) return false;
    std::lock_guard<std::mutex> guard(gKeyLock);
    Key() = key;
    LogMask::AddSecret(key);
    return true;
}

bool OpenApiCommon::cryptData(const std::vector<uint8_t>& bytes, const std::string& key, std::vector<uint8_t>* out) {
    if (bytes.empty() || key.empty()) return false;
    std::lock_guard<std::mutex> guard(ClientLock());
    const std::vector<uint8_t> copy = bytes;
    std::vector<uint8_t> buffer(copy.size() + 20);
    int32_t length = 0;
    if (!tea_symmetry_encrypt2(copy.data(), int32_t(copy.size()), key.c_str(), buffer.data(), &length)) return false;
    buffer.resize(size_t(length));
    *out = buffer;
    return true;
}

bool OpenApiCommon::cryptData(const std::vector<uint8_t>& bytes, std::vector<uint8_t>* out) {
    return cryptData(bytes, BodyKey(), out);
}
