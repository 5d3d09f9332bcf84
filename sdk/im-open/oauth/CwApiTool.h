#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <json/value.h>

#include "URLTools.h"

// Device, bundle and token helpers of the IM SDK.
class CwApiTool {
public:
    static std::string GetURLWithParam(const std::string& base, const URLTools::Params& params) {
        return URLTools::GetURLWithParam(base, params);
    }
    // "sdkv" "2.51", "sdkp" "i", "status_os" (the system version), "status_machine" (the device
    // model), "status_version" (the system's major version).
    static std::map<std::string, std::string> SDKInfo();
    // The hardware model, "i386" when it cannot be read.
    static std::string CwOSDKdeviceMachine();
    // Whether one of the bundle's URL types lists the scheme.
    static bool isRegistSchemeInfoPlistFile(const std::string& scheme);
    // The bundle's "corvaneSDKResource" dictionary; null when it is not one.
    static Json::Value getAppDefinePath();

    // A key of 2, 4, ..., 16 random lower-case hexadecimal digits, from the system's random bytes.
    static std::string random16Str();
    // Each byte of the token XORed with the key byte at the same index modulo the key's length, as two
    // lower-case hexadecimal digits; empty for an empty token or key.
    static std::string encryAccessToken(const std::string& token, const std::string& key);
    // The reverse; empty for an empty token or key or a token of odd length.
    static std::string decodeAccessToken(const std::string& token, const std::string& key);
    // Two hexadecimal digits (either case) as their value; 0 for anything else.
    static int32_t NSString16toNSNumber(const std::string& text);
};
