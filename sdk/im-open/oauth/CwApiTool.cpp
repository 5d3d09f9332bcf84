#include "CwApiTool.h"

#include <cstdio>
#include <cstdlib>

#include <openssl/rand.h>

#include "AppConfiguration.h"
#include "DeviceSettings.h"

std::map<std::string, std::string> CwApiTool::SDKInfo() {
    const std::string system = DeviceSettings::Get()->systemVersion();
    char major[16];
    std::snprintf(major, sizeof major, "%d", std::atoi(system.c_str()));
    return {{"sdkv", "2.51"},
            {"sdkp", "i"},
            {"status_os", system},
            {"status_machine", CwOSDKdeviceMachine()},
            {"status_version", major}};
}

std::string CwApiTool::CwOSDKdeviceMachine() {
    const std::string machine = DeviceSettings::Get()->machine();
    return machine.empty() ? "i386" : machine;
}

bool CwApiTool::isRegistSchemeInfoPlistFile(const std::string& scheme) {
    if (scheme.empty()) return false;
    const Json::Value types = AppConfiguration::Get()->objectForInfoDictionaryKey("CFBundleURLTypes");
    if (!types.isArray()) return false;
    for (const Json::Value& type : types) {
        if (!type.isObject() || !type["CFBundleURLSchemes"].isArray()) continue;
        for (const Json::Value& name : type["CFBundleURLSchemes"]) {
            if (name.isString() && name.asString() == scheme) return true;
        }
    }
    return false;
}

Json::Value CwApiTool::getAppDefinePath() {
    const Json::Value value = AppConfiguration::Get()->objectForInfoDictionaryKey("corvaneSDKResource");
    return value.isObject() ? value : Json::Value();
}

std::string CwApiTool::random16Str() {
    // The key masks a token in a URL: it comes from the system's random bytes, not a seeded generator.
    uint8_t bytes[17];
    if (RAND_bytes(bytes, sizeof bytes) != 1) return std::string();
    const int length = 2 * (bytes[0] % 8) + 2;
    std::string key;
    char digit[4];
    for (int i = 0; i < length; ++i) {
        std::snprintf(digit, sizeof digit, "%x", bytes[1 + i] % 16);
        key += digit;
    }
    return key;
}

std::string CwApiTool::encryAccessToken(const std::string& token, const std::string& key) {
    if (token.empty() || key.empty()) return std::string();
    std::string out;
    char pair[4];
    for (size_t i = 0; i < token.size(); ++i) {
        const unsigned value = static_cast<unsigned char>(token[i] ^ key[i % key.size()]);
        std::snprintf(pair, sizeof pair, "%02x", value);
        out += pair;
    }
    return out;
}

int32_t CwApiTool::NSString16toNSNumber(const std::string& text) {
    if (text.size() != 2) return 0;
    int32_t value = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return 0;
        }
        value = value * 16 + digit;
    }
    return value;
}

std::string CwApiTool::decodeAccessToken(const std::string& token, const std::string& key) {
    if (token.empty() || key.empty() || token.size() % 2 != 0) return std::string();
    std::string out;
    for (size_t i = 0; i < token.size() / 2; ++i) {
        const int32_t value = NSString16toNSNumber(token.substr(2 * i, 2));
        out += static_cast<char>(value ^ static_cast<unsigned char>(key[i % key.size()]));
    }
    return out;
}
