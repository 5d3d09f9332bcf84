#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <json/value.h>

// The records, enumerations and flags through which the game and the platform SDK talk. Plain
// values with member-wise copy; records handed to an observer are valid only during the call.

enum _ePlatform : int32_t {
    ePlatform_None = 0,
    ePlatform_CpApp = 1,
    ePlatform_KoApp = 2,
    ePlatform_GuestUser = 5,
};

enum _eChirpyScene : int32_t {
    ChirpyScene_Chat = 0,
    ChirpyScene_Feed = 1,
};

// Passed on as the IM message's control flag.
enum _eKoScene : int32_t {
    KoScene_Space = 1,
    KoScene_Chat = 2,
};

// The notice kinds of the notice calls: pop-ups, the scrolling line, or both (queries only).
enum _eMSG_NOTICETYPE : int32_t {
    eMSG_NOTICETYPE_POPUP = 0,
    eMSG_NOTICETYPE_LINE = 1,
    eMSG_NOTICETYPE_BOTH = 2,
};

// Ad position type; accepted by the facade and not read.
enum _eADType : int32_t {};

enum eTokenType : int32_t {
    eToken_KoAccess = 1,
    eToken_KoPay = 2,
    eToken_CpAccess = 3,
    eToken_CpCode = 4,
    eToken_CpRefresh = 5,
    eToken_GuestAccess = 6,
};

// One value space for the flag of every record.
enum eFlag : int32_t {
    eFlag_Succ = 0,
    eFlag_Error = -1,
    eFlag_NoValidLogin = -2,
    eFlag_LocateFailed = -4,
    eFlag_LocationCallFailed = -5,
    eFlag_Guest_ShareUnavailable = -7,
    eFlag_Ko_NoToken = 1000,
    eFlag_Ko_Cancelled = 1001,
    eFlag_Ko_LoginFailed = 1002,
    eFlag_Ko_NetworkError = 1003,
    eFlag_Ko_NotInstalled = 1004,
    eFlag_Ko_ApiUnsupported = 1005,
    eFlag_Ko_AccessExpired = 1006,
    eFlag_Ko_PayExpired = 1007,
    eFlag_Ko_ShareRefused6 = 1008,
    eFlag_Ko_ShareRefused3 = 1009,
    eFlag_Ko_ShareRefused4 = 1010,
    eFlag_Ko_ShareRefused5 = 1011,
    eFlag_Cp_NotInstalled = 2000,
    eFlag_Cp_ApiUnsupported = 2001,
    eFlag_Cp_Cancelled = 2002,
    eFlag_Cp_Denied = 2003,
    eFlag_Cp_LoginFailed = 2004,
    eFlag_Cp_Refreshed = 2005,
    eFlag_Cp_RefreshFailed = 2006,
    eFlag_Cp_AccessExpired = 2007,
    eFlag_Cp_RefreshExpired = 2008,
    eFlag_UrlLogin_Invalid = 3001,
    eFlag_UrlLogin_Adopted = 3002,
    eFlag_UrlLogin_OtherAccount = 3003,
    eFlag_UrlLogin_SameAccount = 3004,
    eFlag_Guest_AccessExpired = 4001,
    eFlag_Guest_LoginFailed = 4002,
    eFlag_Guest_RegisterFailed = 4003,
};

struct TokenRet {
    int32_t type = 0;  // eTokenType
    std::string value;
    // Whole seconds since 1970-01-01 UTC.
    int64_t expiration = 0;
};

// Expired when the expiry lies before nowSeconds or the value is empty; a token expiring in the
// current second is still good.
bool IsTokenExpired(const TokenRet& token, int64_t nowSeconds);

typedef struct loginRet_ {
    int32_t flag = eFlag_Error;  // -1 in a prepared record
    std::string desc;
    int32_t platform = ePlatform_None;
    std::string open_id;
    std::vector<TokenRet> token;
    std::string user_id;  // left empty by the SDK
    std::string pf;
    std::string pf_key;
} LoginRet;

struct ShareRet {
    int32_t platform = ePlatform_None;
    int32_t flag = eFlag_Succ;
    std::string desc;
    std::string extInfo;
};

struct KVPair {
    std::string key;
    std::string value;
};

struct WakeupRet {
    int32_t flag = eFlag_Succ;
    int32_t platform = ePlatform_None;
    std::string media_tag_name;
    std::string open_id;
    std::string desc;
    std::string lang;
    std::string country;
    std::string messageExt;
    std::vector<KVPair> extInfo;
};

// The dictionary form kept in the user defaults: the field names as keys, "vector_num" for the
// number of pairs and "vec%d" for each pair (a dictionary with "key" and "value").
Json::Value WakeupRetToDictionary(const WakeupRet& wakeup);
// Reads what WakeupRetToDictionary wrote; missing keys leave the fields at their defaults.
WakeupRet WakeupRetFromDictionary(const Json::Value& dictionary);

// One picture of a notice: 1 for portrait screens, 2 for landscape ones; its local file.
struct PicInfo {
    int32_t screen_dir = 0;
    std::string pic_path;
    std::string hash_value;
};

// A stored notice as the game reads it; times are decimal texts of seconds.
struct NoticeInfo {
    std::string msg_id;
    std::string open_id;
    std::string msg_url;
    int32_t notice_type = eMSG_NOTICETYPE_POPUP;
    std::string msg_scene;
    std::string start_time;
    std::string end_time;
    int32_t content_type = 0;  // 0 text, 1 picture, 2 web page
    std::string content_url;
    std::vector<PicInfo> pic_list;
    std::string msg_title;
    std::string msg_content;
};

struct PersonInfo {
    std::string nickName;
    std::string openId;
    std::string gender;
    std::string pictureSmall;
    std::string pictureMiddle;
    std::string pictureLarge;
    std::string provice;
    std::string city;
    bool isFriend = false;
    int32_t distance = 0;
    std::string lang;
    std::string country;
    std::string gpsCity;
};

struct RelationRet {
    int32_t flag = eFlag_Succ;
    std::string desc;
    std::vector<PersonInfo> persons;
    std::string extInfo;
};

struct LocationRet {
    int32_t flag = eFlag_Succ;
    std::string desc;
    double longitude = 0.0;
    double latitude = 0.0;
};
