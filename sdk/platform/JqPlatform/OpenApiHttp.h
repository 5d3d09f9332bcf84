#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <json/value.h>

#include "HttpConnection.h"
#include "JqPlatformRecords.h"

// The platform server's client: builds signed POST requests whose bodies are enciphered JSON, and
// routes each reply or failure to the handlers of the request's tag, on the main thread. It keeps
// no table of pending requests; the tag is the only routing.
class OpenApiHttp {
public:
    // What a tag does with a status-200 reply (its plain bytes), with any other status or a reply
    // that does not decipher, and with a transport failure (no URL, no connection, time-out).
    struct TagHandlers {
        std::function<void(const std::vector<uint8_t>& body)> onSuccess;
        std::function<void(long status)> onOtherStatus;
        std::function<void()> onTransportFailure;
        // In place of onTransportFailure when set: with the failure's code (1 no connection or no
        // URL, 2 time-out).
        std::function<void(int32_t error)> onTransportError;
    };

    static constexpr double kDefaultTimeoutSeconds = 15.0;

    static OpenApiHttp* sharedInstance();

    // A request for "Nexo_URL" + path signed for platform, with the percent-encoded extension text
    // under "nexoExtInfo" when it is not empty. An empty URL means it could not be formed.
    HttpRequest getHttpRequestWith(const std::string& path, int32_t tag, int32_t platform, const std::string& extInfo);
    // Compact JSON of dictionary, then as below.
    void sendQueryWithRequest(HttpRequest request, const Json::Value& dictionary);
    // Adds the two cipher headers and the enciphered body and starts it; a request without a URL
    // goes to its tag's transport failure at the next pump.
    void sendQueryWithRequest(HttpRequest request, const std::vector<uint8_t>& bytes);
    // The common fields of the log-in and token commands.
    void setCommonRequestInfoOnDict(Json::Value* dictionary, int32_t platform);

    // The device information; its reply (6004) is the notice list.
    void sendDeviceInfoWithDict(const Json::Value& dictionary);
    void sendPushDeviceInfoWithDict(const Json::Value& dictionary);
    void queryAdvertiseData(const Json::Value& dictionary);

    // Push-server reports, posted to the push server's URL itself: the badge was cleared (6020),
    // a push message arrived (6021; nothing for a null dictionary).
    void cleanAPNSBadgeNumber(const Json::Value& dictionary);
    void reportReceivedMsg(const Json::Value& dictionary);
    // The notice list (plain reply of 6004): stores its notices, deletes the invalid ones, clears
    // the expired ones and re-arms the notice job; a list whose "ret" is not 0 or that has no
    // "sendTime" changes nothing.
    void parserMSGDataWithData(const std::vector<uint8_t>& body);
    void setMsgDataWithArray(const Json::Value& list, int64_t updateTime, const std::string& appId);
    void setInvalidMsgDataWithArray(const Json::Value& list);

    // Log-in and token commands. Each sends at once or logs why not; the outcome reaches the
    // observer once, through OnLoginNotify or faileNotifyWithPlatform.
    // The IM log-in info after an IM log-in was saved (6001).
    void sendQueryKoLoginInfo();
    // Trades the chat app's authorisation code for tokens (6002); an empty code sends nothing.
    void sendQueryCpFirstLoginInfoWithCpCode(const std::string& code);
    // Refreshes the chat tokens of the stored record (6003, answered with 2005).
    void sendQueryCpExpiredLoginInfo();
    // The timed refresh of the start-up log-in (tag 6015, retried once as 6016).
    void updateCpTokenWithRefresh(int32_t tag);
    // Checks the stored chat (6031) or IM (6032) log-in; other platforms send nothing.
    void checkNexoToken();
    // Asks for the pf and pf key of the stored log-in (6005).
    void sendUpdatePfAndPfKeyQuery();

    // Guest identity commands: registration (6022) and log-in (6023, a registration when no guest
    // id is stored). Both answer true.
    bool sendGuestReg();
    bool sendGuestLogin();
    // The guest key's request id: the first 32 bits of its SHA-256, big-endian, in decimal; the
    // same on every run.
    static std::string GuestKeyHash(const std::string& guestKey);

    // Profile and game-friend queries of the stored log-in (6006 and 6007 on the IM app, 6036 and
    // 6009 on the chat app). Each answers whether it went out; the answer reaches OnRelationNotify
    // once. Nothing goes out when the stored log-in is of another platform or has no open id, or
    // (IM) the IM app id is missing.
    bool sendRelationKoProfileQuery();
    bool sendRelationKoFriendsQuery();
    bool sendRelationCpProfileQuery();
    bool sendRelationCpFriendsQuery();
    // Reply handlers: a relation reply (6006, 6007, 6009), the chat profile (6036), one person
    // appended to ret (also the nearby players' parser), the chat profile's own person, and the
    // failure answer (-1, "Query失败").
    void parserRelationResultWithDict(const Json::Value& reply);
    void parserCpUserInfoInfoWithDict(const Json::Value& reply);
    static void parserPersonInfoWithDict(const Json::Value& person, RelationRet& ret);
    static void parserCpUserInfoInfoWithDict(const Json::Value& person, RelationRet& ret);
    void relationFailedCallBack();

    // Location commands of the stored log-in: the nearby players around the position of the
    // nearby text (6014), the position report (6025), and the clearing of the stored position
    // (6017). Each answers whether it went out.
    bool sendNearbyFriendsQuery(const std::string& locationText);
    bool sendSetLocationQuery(const std::string& locationText);
    bool clearLocationInfo();
    // A nearby or clear reply: the persons, or the server's code, through OnLocationNotify.
    void parserLocationResultWithDict(const Json::Value& reply);
    void locationFailedCallBack(int32_t flag, const std::string& desc);

    // Game messages through the platform server: to IM friends (6011), to a chat friend (6012), a
    // card to a chat friend's game centre (6019); the outcome reaches OnShareNotify once. Absent
    // optional texts are null pointers.
    bool sendShareToKoQuery(const std::string& title, const char* summary, const char* picUrl, const char* targetUrl,
                            const std::vector<std::string>& openIds, const char* preview, const char* gameTag,
                            int32_t act, const char* extInfo);
    bool sendShareToCpQuery(const std::string& title, const char* desc, const char* mediaTag,
                            const std::string& friendOpenId, const char* mediaId, const char* messageExt,
                            const char* extNexoInfo);
    bool SendMessageToCpGameCenter(const std::string& friendOpenId, const std::string& title,
                                   const std::string& content, const std::string& messageType, const char* typeInfo,
                                   const char* action, const char* extInfo);
    // The player's feedback for the stored log-in (6018); the outcome reaches OnFeedbackNotify
    // once. Answers whether it went out; context is not used, an empty text sends no question.
    bool sendFeedBack(const std::string& context, const std::string& text);
    // Reply handlers of the shares (platform: the request's), and of the feedback.
    void parserShareResultWithData(const std::vector<uint8_t>& body, int32_t platform);
    void shareFailedCallBack(int32_t platform);
    void parseFeedbackResultWithDict(const Json::Value& reply);
    void feedbackFailedCallBack(const std::string& desc);

    // The first token of record whose kind is one of types, or null.
    static const TokenRet* FirstToken(const LoginRet& record, std::initializer_list<int32_t> types);
    // Sets key of body to the value of that token; nothing when there is none.
    static void AddToken(const LoginRet& record, std::initializer_list<int32_t> types, const char* key,
                         Json::Value* body);
    // record := the stored log-in (expiry marks applied); whether it is of platform and has an open
    // id, logging which is missing under operation otherwise.
    static bool StoredLoginOn(const char* operation, int32_t platform, LoginRet* record);

    // Reply handlers of the commands above (plain reply bytes, status 200).
    void setKoInfoWith(const std::vector<uint8_t>& body);
    void setChirPixInfoWith(const std::vector<uint8_t>& body, int32_t flag);
    void setCheckCpTokenInfo(const std::vector<uint8_t>& body);
    void setCheckKoTokenInfo(const std::vector<uint8_t>& body);
    void updatePfPfkeyAndRegisiterChannel(const std::vector<uint8_t>& body);
    void parseGuestRegisterResultWithDict(const Json::Value& reply);
    void parseGuestLoginResultWithDict(const Json::Value& reply);

    // The seven switches of this SDK reset to 0, then the server's dictionary; a value that is not
    // a dictionary stores nothing.
    void setPermissionWithDict(const Json::Value& permissions);
    // The reply's "funcs" and then "otherFuncs" entries (the latter wins on equal keys).
    static Json::Value getPermission(const Json::Value& reply);
    // A null or non-text value is logged and ignored.
    void setRegisterChannelIdWithString(const Json::Value& channel);
    // Writes pf and pf key into the platform's log-in table and the keychain; either missing (null
    // or not text) writes nothing.
    void setPlatform(int32_t platform, const Json::Value& pf, const Json::Value& pfKey);
    // Moves the stored IM pay token's expiry to the server's validity (seconds; 0 or less: two days).
    void setPaytokenExpiredTime(int64_t seconds);

    void requestFinished(const HttpResponse& response);
    void requestFailed(const HttpResponse& response);
    // Tells the observer that a log-in step failed; the current platform is cleared unless flag is
    // -2, which keeps the stored log-in usable.
    void faileNotifyWithPlatform(int32_t platform, int32_t flag);

    // Joins tag to the routing table (replacing its entry); a tag without one logs and does nothing.
    void setTagHandlers(int32_t tag, const TagHandlers& handlers);
    void removeTagHandlers(int32_t tag);
    // The time-out of every request (a setting; tests shorten it).
    void setTimeoutSeconds(double seconds);
    double timeoutSeconds();

    // Whether bytes parse as a JSON object.
    static bool ParseJsonObject(const std::vector<uint8_t>& bytes, Json::Value* object);

private:
    OpenApiHttp();
    // Joins the log-in, token and guest commands' tags to the routing table.
    void joinLoginTags();
    void joinGuestTags();
    void joinNoticeTags();
    void joinRelationTags();
    // The IM profile or friends query (the IM app id is required).
    bool sendKoRelationQuery(const char* operation, const char* path, int32_t tag,
                             std::initializer_list<int32_t> tokenTypes);
    void joinShareTags();
    // The statistics of a timed chat refresh reply (6015 or 6016) with its return code.
    void reportRefreshStat(int32_t tag, int32_t returnCode);
    bool Handlers(int32_t tag, TagHandlers* handlers);
    HttpRequest NewRequest(const std::string& url, int32_t tag);

    std::mutex mLock;
    std::map<int32_t, TagHandlers> mTags;
    double mTimeout = kDefaultTimeoutSeconds;
    // Start times (whole seconds) of the timed chat refreshes 6015 and 6016; 0 when none runs.
    // Main thread.
    int64_t mRefreshStart6015 = 0;
    int64_t mRefreshStart6016 = 0;
};
