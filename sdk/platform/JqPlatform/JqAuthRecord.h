#pragma once

#include <cstdint>
#include <string>

#include <json/value.h>

#include "JqPlatformRecords.h"

// The SDK's memory of who is logged in: one database table per log-in platform (a save replaces
// the row of the same open id, a load takes the newest), the token validity and its failure flags,
// the guest identity in the keychain (it outlives the database), and the per-API permission check
// that the platform server configures. No state of its own.
class JqAuthRecord {
public:
    // record := the newest row of the facade's current platform's table (appended to what the
    // record holds); returns the record's platform, 0 when the current platform is none of 1, 2, 5.
    // A guest load always leaves a saved guest row behind.
    static int32_t LoadLoginRecord(LoginRet& record);
    static int32_t loadKoLoginInfo(LoginRet& record);
    static int32_t loadCpLoginInfo(LoginRet& record);
    static int32_t loadGuestLoginInfo(LoginRet& record);
    // Stores the record in its platform's table; false (nothing written) for another platform. On
    // success the facade's platform becomes the record's.
    static bool SaveLoginRecord(const LoginRet& record);
    // The stored row of a record: the last access (1, 3 or 6), refresh (5) and pay (2) token.
    static Json::Value loginRetToDict(const LoginRet& record);
    // Appends a stored row's fields and tokens to record.
    static void dictToLoginInfo(const Json::Value& row, LoginRet& record);
    // Whether the record's tokens still hold at nowSeconds (Unix); an expired token sets its flag
    // (1006, 1007, 2007, 2008, 4001); the flag is never reset to 0 here.
    static bool isTokenValid(LoginRet& record, int64_t nowSeconds);
    static bool isTokenValid(LoginRet& record);
    // isTokenValid, and for a valid record with an open id the once-per-open-id device upload.
    static void CheckExperied(LoginRet& record);
    // Same open id and the same last pay token (or none in both).
    static bool compareToken(const LoginRet& a, const LoginRet& b);
    // Whether the API name is switched on in the permission row; no for a null name, a name that is
    // not a column, an empty table, a failed query, or while "allPermissionDeny" is set.
    static bool CheckPermission(const char* name);

    static std::string getGuestID();
    static std::string getGuestToken();
    // The guest key, made (a new UUID) and stored the first time it is asked for.
    static std::string getGuestHKey();
    // Each writes only when the value differs from the stored one.
    static void saveGuestID(const std::string& value);
    static void saveGuestToken(const std::string& value);
    static void saveGuestKey(const std::string& value);
    static bool isGuestHKeyExsit();
    // A new upper-case UUID text.
    static std::string genarateGuestHKey();
    // Forgets the guest identity and the guest rows: the next guest log-in registers a new guest.
    static void resetGuestID();
    // Moves the guest items of older versions into the current ones, once per installation.
    static void migrateGuestData();

    // Keeps the pf key, which signs payments, in the keychain item "Jq_PfKey" (never in the plain
    // defaults file); false when the keychain refuses it.
    static bool savePfKey(const std::string& pfKey);
    // The kept pf key; false when there is none.
    static bool loadPfKey(std::string* pfKey);
    static void removePfKey();
    // The platform whose app opened the game by url: 2 for "Ko"/"corvane", 1 for "cp", else 0
    // (case-sensitive prefixes).
    static int32_t urlLaunchPlatform(const std::string& url);
};
