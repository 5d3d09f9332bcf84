#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <json/value.h>

#include "JqPlatformRecords.h"

// The platform SDK's shared helpers: URL pairs and percent coding, the device GUID, the
// device-information and wake-up dictionaries, the configured switches and intervals, the screen
// direction, notice and ad event reports, the background clock and the app id for push.
// Dictionaries are JSON objects; archived data sits in a string of its bytes.
class JqCommonMethods {
public:
    // The query pairs of url: after the first "?" (none when it is missing or first), pieces split
    // at "&", each cut at its first "="; pieces without key, value or "=" are skipped; nothing is
    // decoded and a later key wins.
    static std::map<std::string, std::string> getKeyValueDictinonaryFromUrlString(const std::string& url);
    // Every byte but ASCII letters, digits and "-._~" as "%XX" (UTF-8).
    static std::string escapedString(const std::string& text);
    // Escaped "key=value" pairs joined by "&"; empty for an empty dictionary.
    static std::string makeParamtersString(const std::map<std::string, std::string>& pairs);
    // Every "%XX" decoded; false (decoded left empty) for an empty text, a broken escape or bytes
    // that are not UTF-8.
    static bool replacingCFURLPercentEscapes(const std::string& text, std::string* decoded);

    // The device GUID, made once and kept in the user default "guidString".
    static std::string stringWithUUID();
    // One pair per entry whose key and value are non-empty texts, in the dictionary's order.
    static std::vector<KVPair> getVectorFromDict(const Json::Value& dictionary);
    static Json::Value getDictFromWakeUpRet(const WakeupRet& ret);
    static WakeupRet getWakeUpRetFromDict(const Json::Value& dictionary);

    static bool getNoticedFromInfo();
    static int32_t getNoticeTimeFromInfo();
    static bool shouldStartAutoRefreshJob();
    // "AdDataJobInternal" of the ad configuration; 900 when 0 or absent.
    static int32_t getAdTimeFromInfo();
    static bool shouldUpdateAdOrNot();
    // "AdvertisementConfig.plist" of the SDK bundle's ad folder as a dictionary; null when the file
    // is missing or no dictionary.
    static Json::Value getAdConfigData();
    // "text", "image", "video", "link" for 1 to 4; empty otherwise.
    static std::string getTypeStringWith(int32_t type);
    // 1 portrait only, 2 landscape only, 0 both or neither.
    static int32_t getScreenDir();
    static void reportNoticeEvent(int32_t event, const std::string& msgId);
    static void reportAdEvent(int32_t event, const std::string& adId);
    // The machine name as a model name; unknown names as they are.
    static std::string getCurrentDeviceModel();
    static Json::Value getDeviceInfo();

    // Hooks saveCurrentTime and resetRegisterBackgroundEvent to the background and foreground
    // notifications, once.
    static void registerBackgroundEvent();
    static void saveCurrentTime();
    static void resetRegisterBackgroundEvent();

    // A non-empty text: the app id of the facade's platform; empty: "IM|chat", or the one present.
    static std::string getPushReqAppID(const std::string& text);
    static void nexoLogWith(const std::string& first, const std::string& second);

    // Seconds of background stay beyond which the next device information reports it.
    static constexpr int64_t kLongBackgroundSeconds = 600;
};
