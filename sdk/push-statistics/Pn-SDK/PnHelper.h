#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <json/value.h>

#include "OqsValue.h"

// The device facts gathered once when the helper is made. No operation of the push client reads
// them; they are offered to callers.
struct PnEnv {
    std::string platform;
    std::string os_version;
    std::string language;
    std::string resolution;  // "<width>x<height>" in pixels
    std::string mccmnc;
    std::string timezone;
    std::string app_name;
    std::string app_version;
    std::string sdk_version;  // "2.3"; the platform copy's "1.0.0"
    std::string devicename;
    std::string modulename;
    std::string ifv;
    int8_t jailbroken = 0;
};

// The push client's utilities: digests, app and network facts, JSON text, local time texts and
// gzip. One object per copy; the class functions need none.
class PnHelper {
public:
    static PnHelper* getInstance();
    static PnHelper* For(OqsCopy copy);

    const PnEnv& getEnv() const { return mEnv; }

    // MD5 of the text's UTF-8 bytes, 32 lower-case hexadecimal digits.
    static std::string md5(const std::string& text);
    // "CFBundleShortVersionString", else "CFBundleVersion", else "unknown".
    static std::string getAppVersion();
    // "SSID" and "BSSID" of the current Wi-Fi network; both "Not Found" without one. The names of
    // this machine's networks are never read.
    static std::map<std::string, std::string> fetchSSIDInfo();
    // The device facts' placeholder hardware address; the machine's own is never read.
    static std::string getMacAddress();
    // The first of the user defaults' "AppleLanguages" (app copy); empty without one.
    static std::string getLanguage();
    // The bundle identifier without its last component (app copy).
    static std::string getCompanyDomain();
    // Compact JSON of an object or array. Otherwise "error json format" and: the empty text (app
    // copy) or nothing (platform copy, which logs the text it made).
    std::optional<std::string> getJson(const Json::Value& object) const;
    // A dictionary or array parsed from the text; null on failure.
    static Json::Value json2Obj(const std::string& text);
    // Now, local time, "yyyy-MM-dd HH:mm:ss" (the statistics clock, which tests set).
    static std::string getCurrentTime();
    static std::string timeToStr(int64_t secondsSince1970);
    // Seconds since 1970 of a local time text; nothing when it does not parse.
    static std::optional<int64_t> strToTime(const std::string& text);
    static int32_t secondsBetweenTimes(int64_t start, int64_t end);
    static std::string DeviceTypeName();
    static bool IsSimulatorDevice();
    static bool isWiFiAvailable();
    // 0, or -1 for empty input, no out place or a zlib failure.
    static int GZip(const std::vector<uint8_t>& input, std::vector<uint8_t>* out);
    static int GUnzip(const std::vector<uint8_t>& input, std::vector<uint8_t>* out);

protected:
    explicit PnHelper(OqsCopy copy);

private:
    OqsCopy mCopy;
    PnEnv mEnv;
};
