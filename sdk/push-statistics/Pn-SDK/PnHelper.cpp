#include "PnHelper.h"

#include <ctime>

#include <json/writer.h>

#include "AppConfiguration.h"
#include "DeviceSettings.h"
#include "PnConfig.h"
#include "PnqHelper.h"
#include "SdkJson.h"
#include "TextCoding.h"
#include "UserDefaults.h"
#include "YbsClock.h"
#include "YbsHelper.h"
#include "ubxDebug.h"

namespace {

constexpr const char kNotFound[] = "Not Found";

}  // namespace

PnHelper::PnHelper(OqsCopy copy) : mCopy(copy) {
    DeviceSettings* device = DeviceSettings::Get();
    mEnv.platform = "Linux";
    mEnv.os_version = device->systemVersion();
    mEnv.language = getLanguage();
    mEnv.resolution = std::to_string(device->screenWidthPixels()) + "x" + std::to_string(device->screenHeightPixels());
    mEnv.mccmnc = device->carrierCode();
    const char* tz = std::getenv("TZ");
    mEnv.timezone = tz ? tz : "";
    mEnv.app_name = AppConfiguration::Get()->stringForKey("CFBundleIdentifier");
    mEnv.app_version = getAppVersion();
    mEnv.sdk_version = PnNames(copy).sdkVersion;
    mEnv.devicename = DeviceTypeName();
    mEnv.modulename = device->deviceName();
    if (std::atof(device->systemVersion().c_str()) >= 6.0) mEnv.ifv = device->vendorIdentifier();
}

PnHelper* PnHelper::getInstance() {
    static PnHelper* instance = new PnHelper(OqsCopy::kApp);  // lives for the whole run
    return instance;
}

PnqHelper* PnqHelper::getInstance() {
    static PnqHelper* instance = new PnqHelper();  // lives for the whole run
    return instance;
}

PnHelper* PnHelper::For(OqsCopy copy) {
    return copy == OqsCopy::kApp ? getInstance() : static_cast<PnHelper*>(PnqHelper::getInstance());
}

std::string PnHelper::md5(const std::string& text) { return TextCoding::Md5Hex(text); }

std::string PnHelper::getAppVersion() {
    AppConfiguration* app = AppConfiguration::Get();
    std::string version = app->stringForKey("CFBundleShortVersionString");
    if (version.empty()) version = app->stringForKey("CFBundleVersion");
    return version.empty() ? "unknown" : version;
}

std::map<std::string, std::string> PnHelper::fetchSSIDInfo() {
    const std::string name = DeviceSettings::wifiNetworkName();
    if (name.empty()) return {{"SSID", kNotFound}, {"BSSID", kNotFound}};
    return {{"SSID", name}};
}

std::string PnHelper::getMacAddress() { return DeviceSettings::wifiMacAddress(); }

std::string PnHelper::getLanguage() {
    const Json::Value languages = UserDefaults::standardUserDefaults()->objectForKey("AppleLanguages");
    if (languages.isArray() && !languages.empty() && languages[0].isString()) return languages[0].asString();
    return std::string();
}

std::string PnHelper::getCompanyDomain() {
    return YbsPasteboard::CompanyDomainOf(AppConfiguration::Get()->stringForKey("CFBundleIdentifier"));
}

std::optional<std::string> PnHelper::getJson(const Json::Value& object) const {
    if (!object.isObject() && !object.isArray()) {
        ubxLog("error json format");
        if (mCopy == OqsCopy::kApp) return std::string();
        return std::nullopt;
    }
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    const std::string text = Json::writeString(builder, object);
    if (mCopy == OqsCopy::kPlatform) ubxLog("jsonStr is %s", text.c_str());
    return text;
}

Json::Value PnHelper::json2Obj(const std::string& text) {
    Json::Value value;
    if (!SdkJson::Parse(text, &value)) return Json::Value();
    ubxLog("Successfully deserialized...");
    if (value.isObject()) {
        ubxLog("Dersialized JSON Dictionary = %s", text.c_str());
        return value;
    }
    if (value.isArray()) {
        ubxLog("Dersialized JSON Array = %s", text.c_str());
        return value;
    }
    ubxLog("An error happened while deserializing the JSON data.");
    return Json::Value();
}

std::string PnHelper::getCurrentTime() { return timeToStr(YbsClock::Now()); }

std::string PnHelper::timeToStr(int64_t secondsSince1970) {
    const time_t t = static_cast<time_t>(secondsSince1970);
    struct tm local;
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::optional<int64_t> PnHelper::strToTime(const std::string& text) {
    struct tm local = {};
    const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &local);
    if (!end || *end != '\0') return std::nullopt;
    local.tm_isdst = -1;
    return static_cast<int64_t>(mktime(&local));
}

int32_t PnHelper::secondsBetweenTimes(int64_t start, int64_t end) { return static_cast<int32_t>(end - start); }

std::string PnHelper::DeviceTypeName() { return DeviceSettings::Get()->machine(); }

bool PnHelper::IsSimulatorDevice() {
    const std::string machine = DeviceTypeName();
    return machine == "x86_64" || machine == "i386" || machine == "i586";
}

bool PnHelper::isWiFiAvailable() { return DeviceSettings::Get()->reachability() == DeviceSettings::kReachableViaWiFi; }

int PnHelper::GZip(const std::vector<uint8_t>& input, std::vector<uint8_t>* out) { return YbsHelper::GZip(input, out); }

int PnHelper::GUnzip(const std::vector<uint8_t>& input, std::vector<uint8_t>* out) {
    return YbsHelper::GUnzip(input, out);
}
