#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// The platform server client's shared operations: signed command URLs, the keys and app ids of
// the platforms, the configuration of the server addresses, the body key and the body cipher.
// Texts that are absent come back empty.
class OpenApiCommon {
public:
    static constexpr const char* kDefaultBodyKey = "qorvqorvqorvqorv";
    static constexpr const char* kProtocolVersion = "2.3.4i";
    static constexpr const char* kUserAgent = "ios_sdk";
    static constexpr const char* kDefaultAlgorithm = "v1";
    static constexpr int32_t kNoticeVersion = 190;
    static constexpr const char* kDefaultNoticeAppId = "nexo_notice_game";
    static constexpr const char* kDefaultNoticeKey = "nexonoticegather1";
    static constexpr const char* kDefaultZmsUrl = "http://game.nexo.invalid/zms/ame/gac.php?returntype=html";

    // "Nexo_URL" + path, signed for platform with the "v1" label; empty when it cannot be formed.
    static std::string createUrlByAction(const std::string& path, int32_t platform);
    // url with the identification and the md5(app key + time) signature in its query ("?" or "&"
    // as url has none or one); every value percent-encoded. Empty without an app key or app id.
    static std::string getCommonUrlStringByUrl(const std::string& url, int32_t platform, const std::string& algorithm);
    // The device-info upload URL of the notice service, signed with key; empty without either.
    static std::string createNexoPushUrlByAction(const std::string& appId, const std::string& key);
    // That URL in parts, its signature not yet taken: head + md5HexDigest(signed) + tail. All empty
    // when it cannot be formed.
    struct UnsignedUrl {
        std::string head;
        std::string signedText;
        std::string tail;
    };
    static UnsignedUrl nexoPushUrlToSign(const std::string& appId, const std::string& key);
    static std::string getNexoServerUrlFromInfo();
    static std::string getPushServerUrlFromInfo();
    // Trimmed of spaces and tabs; the built-in page when not configured.
    static std::string getZMSServerUrlFromInfo();
    // 1 "CpAppKey", 2 "KoAppKey", 5 "KoAppKey" or else "CpAppKey"; empty for other platforms.
    static std::string getAppKeyByPlatform(int32_t platform);
    // The app id of the platform's back-end; empty for platform 0.
    static std::string getAppIdByPlatform(int32_t platform);
    // The Info.plist text of key, or the IM app id when it has none.
    static std::string getInfoValueWithKey(const std::string& key);
    // 32 lower-case hexadecimal digits of the MD5 of text (up to its first zero byte).
    static std::string md5HexDigest(const std::string& text);
    // "2" for 2, "3" for 5, "" for 0, "1" otherwise.
    static std::string getPlatStrByType(int32_t platform);

    // The notice service's app id and signing key: settings (VEYGAME_NEXO_NOTICE_APPID,
    // VEYGAME_NEXO_NOTICE_KEY) with the defaults above.
    static std::string NoticeAppId();
    static std::string NoticeKey();
    // Whole seconds since 1970; tests set a clock (an empty function restores the real one).
    static int64_t Now();
    static void SetClockForTests(std::function<int64_t()> clock);

    // The key of every request and reply body; must equal the platform server's. A setting
    // (VEYGAME_NEXO_BODY_KEY) with the default above; keys under 16 bytes are refused.
    static std::string BodyKey();
    static bool SetBodyKey(const std::string& key);

    // bytes enciphered under key; false for empty bytes or a key the cipher refuses.
    static bool cryptData(const std::vector<uint8_t>& bytes, const std::string& key, std::vector<uint8_t>* out);
    // The same under the body key.
    static bool cryptData(const std::vector<uint8_t>& bytes, std::vector<uint8_t>* out);

    // The lock that serialises enciphering (the server client's lock).
    static std::mutex& ClientLock();
};
