#include "JqCommonMethods.h"

#include <cstdio>

#include "AnaDevicesUtil.h"
#include "AnalyticsInterface.h"
#include "AppConfiguration.h"
#include "AtomicFile.h"
#include "DeviceSettings.h"
#include "JqPlatform.h"
#include "KVClass.h"
#include "NamedNotificationCenter.h"
#include "NexoLogger.h"
#include "OpenApiCommon.h"
#include "PlistJson.h"
#include "RandomBytes.h"
#include "UrlCoding.h"
#include "UserDefaults.h"

namespace {

constexpr const char kGuidKey[] = "guidString";
constexpr const char kBackgroundKey[] = "backgroundTime";
constexpr int32_t kDefaultAdSeconds = 900;

void Log(const char* operation, const std::string& message) {
    NexoLogger::sharedInstance()->nexoLogText(std::string(operation) + "*** " + message);
}

Json::Value Info(const char* key) { return AppConfiguration::Get()->objectForInfoDictionaryKey(key); }

bool TruthOf(const Json::Value& value, bool fallback) {
    if (value.isBool()) return value.asBool();
    if (value.isNumeric()) return value.asDouble() != 0.0;
    if (value.isString()) return UserDefaults::TextBoolValue(value.asString());
    return fallback;
}

int32_t IntOf(const Json::Value& value) {
    if (value.isNumeric()) return value.asInt();
    if (value.isString()) return int32_t(std::strtol(value.asString().c_str(), nullptr, 10));
    return 0;
}

Json::Value AdConfig(const char* key) { return JqCommonMethods::getAdConfigData()[key]; }

bool ValidUtf8(const std::string& text) {
    size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 4;
        if (extra == 4 || i + extra >= text.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
        }
        i += extra + 1;
    }
    return true;
}

std::string RecordOpenId(int32_t* platform) {
    LoginRet record;
    *platform = JqPlatform::GetInstance()->JqGetLoginRecord(record);
    return record.open_id;
}

}  // namespace

std::map<std::string, std::string> JqCommonMethods::getKeyValueDictinonaryFromUrlString(const std::string& url) {
    std::map<std::string, std::string> pairs;
    const std::string::size_type question = url.find('?');
    if (question == std::string::npos || question == 0) return pairs;
    const std::string query = url.substr(question + 1);
    std::string::size_type start = 0;
    while (start <= query.size()) {
        std::string::size_type end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string piece = query.substr(start, end - start);
        const std::string::size_type equals = piece.find('=');
        if (equals != std::string::npos && equals > 0 && equals + 1 < piece.size()) {
            pairs[piece.substr(0, equals)] = piece.substr(equals + 1);
        }
        start = end + 1;
    }
    return pairs;
}

std::string JqCommonMethods::escapedString(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
            c == '_' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string JqCommonMethods::makeParamtersString(const std::map<std::string, std::string>& pairs) {
    std::string out;
    for (const auto& entry : pairs) {
        if (!out.empty()) out += '&';
        out += escapedString(entry.first) + "=" + escapedString(entry.second);
    }
    return out;
}

bool JqCommonMethods::replacingCFURLPercentEscapes(const std::string& text, std::string* decoded) {
    decoded->clear();
    if (text.empty()) return false;
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size()) return false;
        const int high = HexDigitValue(text[i + 1]);
        const int low = HexDigitValue(text[i + 2]);
        if (high < 0 || low < 0) return false;
        out += char(high * 16 + low);
        i += 2;
    }
    if (!ValidUtf8(out)) return false;
    *decoded = out;
    return true;
}

std::string JqCommonMethods::stringWithUUID() {
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    const std::string stored = defaults->stringForKey(kGuidKey);
    if (!stored.empty()) return stored;
    unsigned char raw[16];
    if (!SystemRandom::Fill(raw, sizeof raw)) return std::string();
    raw[6] = (raw[6] & 0x0F) | 0x40;  // version 4
    raw[8] = (raw[8] & 0x3F) | 0x80;  // variant 1
    char text[37];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", raw[0],
                  raw[1], raw[2], raw[3], raw[4], raw[5], raw[6], raw[7], raw[8], raw[9], raw[10], raw[11], raw[12],
                  raw[13], raw[14], raw[15]);
    defaults->setString(kGuidKey, text);
    defaults->synchronize();
    return text;
}

std::vector<KVPair> JqCommonMethods::getVectorFromDict(const Json::Value& dictionary) {
    std::vector<KVPair> pairs;
    if (!dictionary.isObject()) return pairs;
    for (const std::string& key : dictionary.getMemberNames()) {
        const Json::Value& value = dictionary[key];
        if (key.empty() || !value.isString() || value.asString().empty()) continue;
        KVPair pair;
        pair.key = key;
        pair.value = value.asString();
        pairs.push_back(pair);
    }
    return pairs;
}

Json::Value JqCommonMethods::getDictFromWakeUpRet(const WakeupRet& ret) {
    Json::Value dict(Json::objectValue);
    dict["open_id"] = ret.open_id;
    dict["media_tag_name"] = ret.media_tag_name;
    dict["desc"] = ret.desc;
    dict["lang"] = ret.lang;
    dict["country"] = ret.country;
    dict["messageExt"] = ret.messageExt;
    dict["flag"] = ret.flag;
    dict["platform"] = ret.platform;
    dict["vector_num"] = Json::UInt(ret.extInfo.size());
    for (size_t i = 0; i < ret.extInfo.size(); ++i) {
        const std::vector<uint8_t> archive =
            KVClass(ret.extInfo[i].key.c_str(), ret.extInfo[i].value.c_str()).archive();
        dict["vec" + std::to_string(i)] = std::string(archive.begin(), archive.end());
    }
    return dict;
}

WakeupRet JqCommonMethods::getWakeUpRetFromDict(const Json::Value& dict) {
    WakeupRet ret;
    if (!dict.isObject()) return ret;
    auto text = [&dict](const char* key) { return dict[key].isString() ? dict[key].asString() : std::string(); };
    ret.open_id = text("open_id");
    ret.media_tag_name = text("media_tag_name");
    ret.desc = text("desc");
    ret.lang = text("lang");
    ret.country = text("country");
    ret.messageExt = text("messageExt");
    ret.flag = IntOf(dict["flag"]);
    ret.platform = IntOf(dict["platform"]);
    const int32_t count = IntOf(dict["vector_num"]);
    for (int32_t i = 0; i < count; ++i) {
        const Json::Value& entry = dict["vec" + std::to_string(i)];
        KVClass pair;
        if (!entry.isString()) continue;
        const std::string bytes = entry.asString();
        if (!KVClass::unarchive(std::vector<uint8_t>(bytes.begin(), bytes.end()), &pair)) continue;
        KVPair kv;
        kv.key = pair.key;
        kv.value = pair.value;
        ret.extInfo.push_back(kv);
    }
    return ret;
}

bool JqCommonMethods::getNoticedFromInfo() {
    const bool on = TruthOf(Info("NeedNotice"), false);
    if (!on) Log("JqCommonMethods::getNoticedFromInfo", "公告未配置");
    return on;
}

int32_t JqCommonMethods::getNoticeTimeFromInfo() {
    const int32_t seconds = IntOf(Info("NoticeTime"));
    if (seconds == 0) Log("JqCommonMethods::getNoticeTimeFromInfo", "没有在info里面配置拉取公告时间");
    return seconds;
}

bool JqCommonMethods::shouldStartAutoRefreshJob() { return TruthOf(Info("AutoRefreshToken"), true); }

int32_t JqCommonMethods::getAdTimeFromInfo() {
    const int32_t seconds = IntOf(AdConfig("AdDataJobInternal"));
    if (seconds != 0) return seconds;
    Log("JqCommonMethods::getAdTimeFromInfo",
        "No AdDataJobInternal in info.plist,default:" + std::to_string(kDefaultAdSeconds));
    return kDefaultAdSeconds;
}

Json::Value JqCommonMethods::getAdConfigData() {
    std::string bundle = AppConfiguration::Get()->pathForResource("JqPlatformResources", "bundle");
    if (bundle.empty()) bundle = AppConfiguration::Get()->bundlePath();
    std::string bytes;
    Json::Value config;
    if (!ReadWholeFile(bundle + "/AdvertisementResources/AdvertisementConfig.plist", &bytes) ||
        !ParsePlist(bytes, &config) || !config.isObject()) {
        return Json::Value();
    }
    return config;
}

bool JqCommonMethods::shouldUpdateAdOrNot() {
    const bool on = TruthOf(AdConfig("NeedUpdateAd"), false);
    if (!on) Log("JqCommonMethods::shouldUpdateAdOrNot", "广告 未配置");
    return on;
}

std::string JqCommonMethods::getTypeStringWith(int32_t type) {
    switch (type) {
        case 1:
            return "text";
        case 2:
            return "image";
        case 3:
            return "video";
        case 4:
            return "link";
        default:
            return std::string();
    }
}

int32_t JqCommonMethods::getScreenDir() {
    const Json::Value list = Info("UISupportedInterfaceOrientations");
    bool landscape = false;
    bool portrait = false;
    if (list.isArray()) {
        for (const Json::Value& item : list) {
            const std::string name = item.isString() ? item.asString() : std::string();
            landscape = landscape || name == "UIInterfaceOrientationLandscapeLeft" ||
                        name == "UIInterfaceOrientationLandscapeRight";
            portrait = portrait || name == "UIInterfaceOrientationPortrait" ||
                       name == "UIInterfaceOrientationPortraitUpsideDown";
        }
    }
    if (portrait && !landscape) return 1;
    if (landscape && !portrait) return 2;
    return 0;
}

void JqCommonMethods::reportNoticeEvent(int32_t event, const std::string& msgId) {
    if (msgId.empty()) {
        Log("JqCommonMethods::reportNoticeEvent:msgId:", "msgId is nil");
        return;
    }
    int32_t platform = 0;
    const std::string openId = RecordOpenId(&platform);
    AnalyticsInterface::onDirectUserAction(
        "Nexo_NOTICE_" + std::to_string(event), true, 0, 0,
        {{"messageId", msgId}, {"accountType", std::to_string(platform)}, {"openid", openId}});
}

void JqCommonMethods::reportAdEvent(int32_t event, const std::string& adId) {
    if (adId.empty()) {
        Log("JqCommonMethods::reportAdEvent:adId:", "adId is nil");
        return;
    }
    int32_t platform = 0;
    const std::string openId = RecordOpenId(&platform);
    AnalyticsInterface::onDirectUserAction("Nexo_AD_" + std::to_string(event), true, 0, 0,
                                           {{"adid", adId}, {"adType", std::to_string(platform)}, {"openid", openId}});
}

std::string JqCommonMethods::getCurrentDeviceModel() {
    static const std::pair<const char*, const char*> kModels[] = {
        {"iPhone6,1", "iPhone5S"},  {"iPhone6,2", "iPhone5S"},  {"iPhone5,3", "iPhone5C"},  {"iPhone5,4", "iPhone5C"},
        {"iPhone5,1", "iPhone5"},   {"iPhone5,2", "iPhone5"},   {"iPhone4,1", "iPhone4S"},  {"iPhone3,1", "iPhone4"},
        {"iPhone3,2", "iPhone4"},   {"iPhone3,3", "iPhone4"},   {"iPad4,1", "iPad Air"},    {"iPad4,2", "iPad Air"},
        {"iPad4,4", "iPad Mini2"},  {"iPad4,5", "iPad Mini2"},  {"iPad2,5", "iPad Mini"},   {"iPad2,6", "iPad Mini"},
        {"iPad2,7", "iPad Mini"},   {"iPad3,4", "iPad4"},       {"iPad3,5", "iPad4"},       {"iPad3,6", "iPad4"},
        {"iPad3,1", "iPad3"},       {"iPad3,2", "iPad3"},       {"iPad3,3", "iPad3"},       {"iPad2,1", "iPad2"},
        {"iPad2,2", "iPad2"},       {"iPad2,3", "iPad2"},       {"iPad2,4", "iPad2"},       {"iPhone2,1", "iPhone3GS"},
        {"iPod5,1", "iPod Touch5"}, {"iPod4,1", "iPod Touch4"}, {"iPod3,1", "iPod Touch3"}, {"iPhone1,1", "iPhone2G"},
        {"iPhone1,2", "iPhone3G"},  {"iPod1,1", "iPod Touch1"}, {"iPod2,1", "iPod Touch2"}, {"iPad1,2", "iPad 3G"},
        {"iPad1,1", "iPad"},        {"i386", "Simulator"},      {"x86_64", "Simulator"},
    };
    const std::string machine = DeviceSettings::Get()->machine();
    for (const auto& entry : kModels) {
        if (machine == entry.first) return entry.second;
    }
    return machine;
}

Json::Value JqCommonMethods::getDeviceInfo() {
    Json::Value info(Json::objectValue);
    DeviceSettings* device = DeviceSettings::Get();
    info["mid"] = stringWithUUID();
    const Json::Value version = Info("CFBundleShortVersionString");
    if (version.isString()) info["appVersion"] = version.asString();
    info["osSystem"] = "ios";
    info["osVersion"] = device->systemVersion();
    info["deviceName"] = device->deviceName();
    info["deviceResolution"] =
        std::to_string(device->screenWidthPixels()) + "*" + std::to_string(device->screenHeightPixels());
    std::string apn;
    if (replacingCFURLPercentEscapes(AnaDevicesUtil::getAPN(), &apn) && !apn.empty()) info["deviceApn"] = apn;
    info["deviceTradeMark"] = getCurrentDeviceModel();

    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    const int64_t left = defaults->integerForKey(kBackgroundKey);
    const int64_t now = OpenApiCommon::Now();
    if (left != 0 && now - left > kLongBackgroundSeconds) {
        info["isFromBackground"] = true;
        info["pausedTime"] = Json::Int64(now - left);
        info["backgroundTime"] = Json::Int64(left);
        info["currentTime"] = Json::Int64(now);
    }
    defaults->setInteger(kBackgroundKey, 0);
    defaults->synchronize();
    return info;
}

void JqCommonMethods::registerBackgroundEvent() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    NamedNotificationCenter* center = NamedNotificationCenter::defaultCenter();
    center->addObserver(NamedNotificationCenter::kDidEnterBackground,
                        [](const NamedNotification&) { saveCurrentTime(); });
    center->addObserver(NamedNotificationCenter::kWillEnterForeground,
                        [](const NamedNotification&) { resetRegisterBackgroundEvent(); });
}

void JqCommonMethods::saveCurrentTime() {
    const int64_t now = OpenApiCommon::Now();
    Log("JqCommonMethods::saveCurrentTime", "currentTime = " + std::to_string(now));
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    defaults->setInteger(kBackgroundKey, now);
    if (!defaults->synchronize()) Log("JqCommonMethods::saveCurrentTime", "saveCurrentTime failed: not stored");
}

void JqCommonMethods::resetRegisterBackgroundEvent() {
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    // A short stay is forgotten; a long one waits for the next device information.
    if (OpenApiCommon::Now() - defaults->integerForKey(kBackgroundKey) < kLongBackgroundSeconds) {
        defaults->removeObjectForKey(kBackgroundKey);
        if (!defaults->synchronize()) {
            Log("JqCommonMethods::resetRegisterBackgroundEvent", "resetRegisterBackgroundEvent failed: not stored");
        }
    }
}

std::string JqCommonMethods::getPushReqAppID(const std::string& text) {
    if (!text.empty()) return OpenApiCommon::getAppIdByPlatform(JqPlatform::GetInstance()->GetCurrentPlatform());
    const std::string ko = OpenApiCommon::getAppIdByPlatform(ePlatform_KoApp);
    const std::string cp = OpenApiCommon::getAppIdByPlatform(ePlatform_CpApp);
    if (ko.empty()) return cp;
    if (!cp.empty()) return ko + "|" + cp;
    return ko;
}

void JqCommonMethods::nexoLogWith(const std::string& first, const std::string& second) {
    if (UserDefaults::standardUserDefaults()->boolForKey("nexoLogDisenabled")) {
        Log("JqCommonMethods::nexoLogWith:andValue:", first + " " + second);
    }
}
