#include "YbsHelper.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include <json/writer.h>
#include <sys/utsname.h>
#include <zlib.h>

#include "AppConfiguration.h"
#include "DeviceIdentifier.h"
#include "DeviceSettings.h"
#include "Pasteboard.h"
#include "Ybs.h"
#include "YbsClock.h"
#include "YbsConfig.h"
#include "YbsStore.h"
#include "ubxDebug.h"

namespace {

std::mutex gInstanceLock;
std::unique_ptr<YbsHelper>& Instance() {
    static std::unique_ptr<YbsHelper> instance;
    return instance;
}

std::string SystemName() {
    struct utsname name;
    return uname(&name) == 0 ? std::string(name.sysname) : std::string();
}

// The first of the user's preferred languages.
std::string PreferredLanguage() {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        std::string first = value;
        first = first.substr(0, first.find(':'));
        first = first.substr(0, first.find('.'));
        std::replace(first.begin(), first.end(), '_', '-');
        if (!first.empty() && first != "C" && first != "POSIX") return first;
    }
    return "en";
}

std::string TimeZoneName() {
    const char* tz = std::getenv("TZ");
    if (tz != nullptr && *tz != '\0') return *tz == ':' ? std::string(tz + 1) : std::string(tz);
    std::ifstream in("/etc/timezone");
    std::string name;
    if (in && std::getline(in, name) && !name.empty()) return name;
    return "UTC";
}

int DayOfYear(int64_t seconds) {
    const time_t when = static_cast<time_t>(seconds);
    struct tm local;
    if (localtime_r(&when, &local) == nullptr) return -1;
    return local.tm_yday;
}

}  // namespace

YbsHelper* YbsHelper::getInstance() {
    std::lock_guard<std::mutex> guard(gInstanceLock);
    if (!Instance()) Instance().reset(new YbsHelper());
    return Instance().get();
}

void YbsHelper::ResetForTests() {
    YbsHelper* helper = getInstance();
    YbsEnv env = MakeEnv();
    std::lock_guard<std::mutex> guard(helper->mUserLock);
    helper->mEnv = env;
    helper->mUser.reset();
    helper->mEnableFlag = false;
}

YbsHelper::YbsHelper() : mEnv(MakeEnv()) {}

YbsEnv YbsHelper::MakeEnv() {
    YbsEnv env;
    DeviceSettings* device = DeviceSettings::Get();
    env.platform = SystemName();
    env.os_version = device->systemVersion();
    env.language = PreferredLanguage();
    char resolution[64];
    std::snprintf(resolution, sizeof resolution, "%.fx%.f", double(device->screenWidthPixels()),
                  double(device->screenHeightPixels()));
    env.resolution = resolution;
    env.deviceid = DeviceIdentifier::value(DeviceIdentifier::kDevice);
    env.mccmnc = device->carrierCode();
    env.timezone = TimeZoneName();
    AppConfiguration* bundle = AppConfiguration::Get();
    env.app_version = bundle->stringForKey("CFBundleShortVersionString");
    if (env.app_version.empty()) env.app_version = bundle->stringForKey("CFBundleVersion");
    if (env.app_version.empty()) env.app_version = "unknown";
    env.sdk_version = Ybs::kSDKVersion;
    env.devicename = device->machine();
    env.modulename = device->deviceName();
    if (Ybs::CompareVersions(env.os_version, "6.0") >= 0) env.ifv = DeviceIdentifier::value(DeviceIdentifier::kVendor);
    env.jailbroken = false;
    return env;
}

std::shared_ptr<YbsUser> YbsHelper::getUser() {
    bool held = false;
    {
        std::lock_guard<std::mutex> guard(mUserLock);
        held = mUser != nullptr;
    }
    if (!held) {
        // Loaded outside the lock: the store's queue renders events too, and would wait for it.
        std::shared_ptr<YbsUser> loaded = YbsStore::getInstance()->loadUser();
        if (!loaded) return nullptr;
        std::lock_guard<std::mutex> guard(mUserLock);
        if (!mUser) mUser = loaded;
    }
    std::lock_guard<std::mutex> guard(mUserLock);
    const int64_t now = YbsClock::Now();
    const int32_t before = mUser->userType;
    // Only the day of the year counts: the same day of another year keeps the type.
    if (now > int64_t(mUser->tagTime) && DayOfYear(now) != DayOfYear(mUser->tagTime)) mUser->userType = 1;
    if (mUser->appVer != mEnv.app_version) {
        mUser->userType |= 2;
        mUser->appVer = mEnv.app_version;
    }
    if (mUser->userType != before) {
        mUser->tagTime = static_cast<uint32_t>(now);
        YbsStore::getInstance()->storeUser(std::make_shared<YbsUser>(*mUser));
    }
    return std::make_shared<YbsUser>(*mUser);
}

std::string YbsHelper::getMacAddress() { return DeviceSettings::wifiMacAddress(); }

bool YbsHelper::isWiFiAvailable() { return DeviceSettings::Get()->reachability() == DeviceSettings::kReachableViaWiFi; }

std::string YbsHelper::fetchSSIDInfo() {
    const std::string name = DeviceSettings::wifiNetworkName();
    Json::Value info(Json::objectValue);
    info["ss"] = name.empty() ? "Not Found" : name;
    info["bs"] = "Not Found";
    return getJson(info);
}

size_t YbsHelper::TextLength(const std::string& text) {
    size_t units = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) ++units;  // a lead byte starts a character
        if (c >= 0xF0) ++units;           // outside the basic plane: two units
    }
    return units;
}

std::string YbsHelper::getJson(const Json::Value& value) {
    if (!value.isObject() && !value.isArray()) {
        ubxLog("error json format");
        return std::string();
    }
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

bool YbsHelper::checkYbsEnable() {
    const bool on = mEnableFlag;
    if (!on) YbsDebugLog("Ybs is not enabled , because of the online config");
    return on;
}

std::string YbsHelper::getMid() {
    const std::string mid = YbsPasteboard::get("pnDeviceToken");
    return mid.empty() ? "0" : mid;
}

void YbsHelper::saveMid(const std::string& mid) { YbsPasteboard::set("pnDeviceToken", mid); }

bool YbsHelper::HasCipherKey() {
    const std::string key = YbsConfig::getInstance()->statCipherKey();
    bool good = key.size() == 32;
    for (char c : key) good = good && ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'));
    return good;
}

bool YbsHelper::ChiperRC4(std::vector<uint8_t>& buffer) {
    if (!HasCipherKey()) {
        ubxLog("[ERROR]The statistics cipher key setting is missing or malformed.");
        return false;
    }
    ChiperRC4(buffer, YbsConfig::getInstance()->statCipherKey());
    return true;
}

void YbsHelper::ChiperRC4(std::vector<uint8_t>& buffer, const std::string& key) {
    if (buffer.empty() || key.empty()) return;
    uint8_t s[256];
    for (int i = 0; i < 256; ++i) s[i] = static_cast<uint8_t>(i);
    uint8_t j = 0;
    for (int i = 0; i < 256; ++i) {
        j = static_cast<uint8_t>(j + s[i] + static_cast<uint8_t>(key[size_t(i) % key.size()]));
        std::swap(s[i], s[j]);
    }
    uint8_t i = 0;
    j = 0;
    for (uint8_t& byte : buffer) {
        i = static_cast<uint8_t>(i + 1);
        j = static_cast<uint8_t>(j + s[i]);
        std::swap(s[i], s[j]);
        byte ^= s[static_cast<uint8_t>(s[i] + s[j])];
    }
}

int YbsHelper::GZip(const std::vector<uint8_t>& input, std::vector<uint8_t>* out) {
    if (input.empty() || out == nullptr) return -1;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK) return -1;
    std::vector<uint8_t> output(8192);
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    int status = Z_OK;
    do {
        if (stream.total_out >= output.size()) output.resize(output.size() + 8192);
        stream.next_out = output.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(output.size() - stream.total_out);
        status = deflate(&stream, Z_FINISH);
    } while (status == Z_OK || status == Z_BUF_ERROR);
    const uLong written = stream.total_out;
    deflateEnd(&stream);
    if (status != Z_STREAM_END) return -1;
    output.resize(written);
    *out = std::move(output);
    return 0;
}

int YbsHelper::GUnzip(const std::vector<uint8_t>& input, std::vector<uint8_t>* out) {
    if (input.empty() || out == nullptr) return -1;
    z_stream stream{};
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    if (inflateInit2(&stream, 47) != Z_OK) {
        ubxLog("Failed to init gunzip.");
        return -1;
    }
    const size_t step = input.size() / 2 + 1;
    std::vector<uint8_t> output(input.size() + step);
    int status = Z_OK;
    while (status == Z_OK) {
        if (stream.total_out >= output.size()) output.resize(output.size() + step);
        stream.next_out = output.data() + stream.total_out;
        stream.avail_out = static_cast<uInt>(output.size() - stream.total_out);
        status = inflate(&stream, Z_SYNC_FLUSH);
        // Out of room is not an end: grow and go on.
        if (status == Z_BUF_ERROR && stream.avail_out == 0) status = Z_OK;
    }
    const uLong written = stream.total_out;
    if (inflateEnd(&stream) != Z_OK) {
        ubxLog("Gunzip inflateEnd failed.");
        return -1;
    }
    if (status != Z_STREAM_END) {
        ubxLog("Gunzip failed with status == %d", status);
        return -1;
    }
    output.resize(written);
    *out = std::move(output);
    return 0;
}

std::string YbsPasteboard::CompanyDomainOf(const std::string& bundleIdentifier) {
    if (bundleIdentifier.find('.') == std::string::npos) return std::string();
    std::vector<std::string> parts;
    std::stringstream in(bundleIdentifier);
    std::string part;
    while (std::getline(in, part, '.')) parts.push_back(part);
    const std::string last = parts.empty() ? std::string() : parts.back();
    std::string domain;
    for (const std::string& component : parts) {
        if (component == last) {
            // The first component equal to the last ends the domain (dropping its trailing dot).
            if (!domain.empty()) domain.pop_back();
            break;
        }
        domain += component + ".";
    }
    return domain;
}

std::string YbsPasteboard::getCompanyDomain() {
    return CompanyDomainOf(AppConfiguration::Get()->stringForKey("CFBundleIdentifier"));
}

void YbsPasteboard::set(const std::string& key, const std::string& value) {
    Pasteboard* board = Pasteboard::pasteboardWithName(getCompanyDomain(), true);
    if (board == nullptr) return;
    // The stand-in keeps a persistent pasteboard in an owner-only file.
    board->setPersistent(true);
    board->setData(std::vector<uint8_t>(value.begin(), value.end()), key);
}

std::string YbsPasteboard::get(const std::string& key) {
    Pasteboard* board = Pasteboard::pasteboardWithName(getCompanyDomain(), true);
    if (board == nullptr) return std::string();
    const std::vector<uint8_t> data = board->dataForPasteboardType(key);
    return std::string(data.begin(), data.end());
}
