#pragma once

#include <map>
#include <string>
#include <vector>

#include "PlistValue.h"

// The chat-app SDK's small services: its URLs, the property-list coding of the exchange, and the
// system facts it depends on. Main thread. Operations given an empty app id answer false or empty.
class ChirpyApiUtil {
public:
    static constexpr const char* kSDKVersion = "1.4.3";
    static constexpr const char* kSupportScheme = "chirpy://";
    static constexpr const char* kSDKInfoPasteboard = "chirpy_sdk_infomation";

    // Whether the system's version is 7 or later; read once and kept (the device settings).
    static bool isiOS7plus();
    // Whether the main screen has double scale; decided once.
    static bool is2xScreen();
    // Tests: forgets the kept system facts.
    static void ResetForTests();

    // Any property-list format; none for bytes that are not one.
    static PlistValue propertyListFromData(const std::vector<uint8_t>& bytes);
    // The binary property list; empty for none.
    static std::vector<uint8_t> dataFromPropertyList(const PlistValue& value);

    // "chirpix://app/<app id>/".
    static std::string getChirpyUrl(const std::string& appId);
    // The same with extra appended when it is not empty.
    static std::string getChirpyUrl(const std::string& appId, const std::string& extra);
    // "<app id>://": the scheme on which the chat app calls the app back.
    static std::string getAppUrl(const std::string& appId);
    static bool isAppOpenUrl(const std::string& url, const std::string& appId);
    static bool isAppInstalledWithCatchException(const std::string& appId);
    static bool isAppInstalledWithoutCatchException(const std::string& appId);
    // Opens the app's own URL; the system's answer.
    static bool launchApp(const std::string& appId);
    // "<app id>://platformId=chirpy", and "/" with otherArgs when that is not empty.
    static std::string getAppUrlWithPlatformId(const std::string& appId);
    static std::string getAppUrlWithPlatformId(const std::string& appId, const std::string& otherArgs);
    // Whether the system can open "chirpy://".
    static bool isCpAppSupportApi();
    // The "version" of the chat app's SDK information pasteboard; empty without one.
    static std::string _internal_getSDKVersion();
    // That version; else "1.0" when the chat app supports the interface; else empty.
    static std::string getSDKVersion();

    // Percent escapes of a URL query argument: every byte but letters, digits, "-", ".", "_" and
    // "~" becomes "%" and two upper-case hexadecimal digits.
    static std::string escapeQueryArgument(const std::string& text);
    // "+" becomes a blank, "\x" (either case) "%", then percent escapes are undone.
    static std::string stringByDecodingJsonAndUrlEscapes(const std::string& text);
    // The app's bundle identifier, sent as the source of the URLs it opens.
    static std::string bundleIdentifier();
    // The number of UTF-16 units of a UTF-8 text, the "characters" of the exchange's limits.
    static size_t characterCount(const std::string& text);
    // The leading decimal integer of a text (after blanks and a sign), or a number value's; 0 else.
    static long long integerValue(const PlistValue& value);
};
