#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <json/value.h>

// The device and app facts every statistics event carries, gathered once when the helper is made.
// Texts are empty when the fact is unknown.
struct YbsEnv {
    std::string platform;
    std::string os_version;
    std::string language;
    std::string resolution;  // "<width>x<height>" in pixels
    std::string deviceid;    // the app's own stable device id
    std::string mccmnc;      // empty without a carrier
    std::string timezone;
    std::string app_version;
    std::string sdk_version;
    std::string devicename;   // the hardware machine name
    std::string modulename;   // the device model name
    std::string ifa;          // never filled
    std::string ifv;          // the vendor identifier, from system version 6.0 on
    bool jailbroken = false;  // always false
    std::string wf;           // never filled
};

// The statistics user. userType bit 0: first seen on an earlier day; bit 1: the app version changed.
struct YbsUser {
    std::string uid;
    int32_t userType = 0;
    std::string appVer;
    uint32_t tagTime = 0;  // seconds since 1970
};

// Facts, the user, JSON text and the wire helpers of the statistics client, and the server enable
// flag that the kill switch clears. Process-wide; thread-safe.
class YbsHelper {
public:
    static YbsHelper* getInstance();

    const YbsEnv& getEnv() const { return mEnv; }
    // The user, loaded from the store on first use and brought up to date (day and app version);
    // null when the store has none to give.
    std::shared_ptr<YbsUser> getUser();
    // The Wi-Fi hardware address text: the device facts' fixed placeholder.
    static std::string getMacAddress();
    static bool isWiFiAvailable();
    // {"ss": network name, "bs": base-station id}, both "Not Found" when there is no network.
    static std::string fetchSSIDInfo();
    // The length of UTF-8 text in characters as the limits count them (UTF-16 units).
    static size_t TextLength(const std::string& text);
    // Compact JSON text; the empty text (and a log line) when value is not an object or array.
    static std::string getJson(const Json::Value& value);
    // The server enable flag; false logs why in debug mode.
    bool checkYbsEnable();
    void setYbsEnableFlag(bool on) { mEnableFlag = on; }
    bool ybsEnableFlag() const { return mEnableFlag; }
    // The push token kept on the company pasteboard; "0" when missing or empty. Unused here.
    std::string getMid();
    void saveMid(const std::string& mid);

    // Whether the key setting has its form: 32 lower-case hexadecimal characters.
    static bool HasCipherKey();
    // RC4 in place with the configured key (ciphering and deciphering alike); false, buffer left
    // alone, when the key setting is not 32 lower-case hexadecimal characters.
    static bool ChiperRC4(std::vector<uint8_t>& buffer);
    // RC4 in place with that key, its characters used as the key bytes; an empty key or buffer
    // leaves the buffer alone.
    static void ChiperRC4(std::vector<uint8_t>& buffer, const std::string& key);
    // gzip of input into *out: 0, or -1 for an empty input, no out place or a zlib failure.
    static int GZip(const std::vector<uint8_t>& input, std::vector<uint8_t>* out);
    // gzip or zlib stream of input unpacked into *out: 0, or -1 on any failure.
    static int GUnzip(const std::vector<uint8_t>& input, std::vector<uint8_t>* out);

    // Tests: facts gathered again, the user forgotten, the enable flag off.
    static void ResetForTests();

private:
    YbsHelper();
    static YbsEnv MakeEnv();

    YbsEnv mEnv;
    std::mutex mUserLock;
    std::shared_ptr<YbsUser> mUser;
    std::atomic<bool> mEnableFlag{false};
};

// Small values on the pasteboard shared by the maker's apps of one company domain.
class YbsPasteboard {
public:
    static void set(const std::string& key, const std::string& value);
    // Empty when absent.
    static std::string get(const std::string& key);
    // The bundle identifier up to its last component: "a.b.c" gives "a.b"; no dot gives "".
    static std::string getCompanyDomain();
    static std::string CompanyDomainOf(const std::string& bundleIdentifier);
};
