#include "JqAuthRecord.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "AppConfiguration.h"
#include "JqCommonMethods.h"
#include "JqInterfaceImpl.h"
#include "JqPlatform.h"
#include "Keychain.h"
#include "NexoDBHelper.h"
#include "NexoLogger.h"
#include "PnqPush.h"
#include "RandomBytes.h"
#include "RbExtension.h"
#include "UserDefaults.h"

namespace {

constexpr const char kPfKeyItem[] = "Jq_PfKey";

constexpr const char kMigratedKey[] = "NexoguestImgrateFlag";
constexpr const char kAllDenyKey[] = "allPermissionDeny";
constexpr const char kGuestIdName[] = "NexoGuestID";
constexpr const char kGuestKeyName[] = "NexoGuestKey";
constexpr const char kGuestTokenName[] = "NexoGuestToken";
constexpr int64_t kGuestTokenSeconds = 86400;

// The current items are named after the app ids, so that games on one device keep apart.
std::string ItemName(const char* name) { return JqCommonMethods::getPushReqAppID(std::string()) + name; }

// The secret of a current item lives in its data; the service attribute names the item only.
std::string ItemData(const std::string& identifier) {
    Keychain::Attributes attributes;
    std::vector<uint8_t> data;
    if (!Keychain::Get()->item(identifier, &attributes, &data)) return std::string();
    return std::string(data.begin(), data.end());
}

bool WriteItemData(const std::string& identifier, const std::string& value) {
    const Keychain::Attributes attributes = {{"service", identifier}, {"account", identifier}};
    return Keychain::Get()->setItem(identifier, attributes, std::vector<uint8_t>(value.begin(), value.end()));
}

// Writes only a value that differs; a stored one is deleted first.
void SaveItem(const std::string& identifier, const std::string& value) {
    const std::string current = ItemData(identifier);
    if (current == value) return;
    if (!current.empty()) Keychain::Get()->deleteItem(identifier);
    if (!WriteItemData(identifier, value)) {
        NexoLogger::sharedInstance()->nexoLog("%s*** the keychain item cannot be written", __PRETTY_FUNCTION__);
    }
}

// Older versions kept the value in the item's service attribute.
std::string LegacyItemService(const char* identifier) {
    Keychain::Attributes attributes;
    std::vector<uint8_t> data;
    if (!Keychain::Get()->item(identifier, &attributes, &data)) return std::string();
    auto found = attributes.find("service");
    return found == attributes.end() ? std::string() : found->second;
}

std::string RowText(const Json::Value& row, const char* key) {
    return RbExtension::stringValueForKey(row, key, std::string(), 2);
}

int32_t RowInt(const Json::Value& row, const char* key) { return RbExtension::intValueForKey(row, key, 0); }

// A read logs none of the record: it is read whenever a caller asks for it, and its fields (tokens
// masked or not) have no place in the app log, which is uploaded. The rows are read one by one, so
// a spoiled row or a cut file costs only the rows it holds: the newest row that reads is the record
// (of rows stamped in the same second, the one stored first).
int32_t LoadFrom(NexoDBHelper* table, LoginRet& record) {
    std::vector<Json::Value> rows = table->dbHelper->readableRows(table->schema);
    std::stable_sort(rows.begin(), rows.end(), [](const Json::Value& a, const Json::Value& b) {
        return RbExtension::longLongValueForKey(a, "updateTime", 0) >
               RbExtension::longLongValueForKey(b, "updateTime", 0);
    });
    if (!rows.empty()) JqAuthRecord::dictToLoginInfo(rows[0], record);
    return record.platform;
}

// Tells the push client the account and registers the device, with the tags of the record's app.
// "JqPushNexo" is no switch of the permission row: the check always answers no, so the push
// switch of the app's configuration alone decides.
void RegisterPush(const LoginRet& record) {
    if (AppConfiguration::Get()->stringForKey("Nexo_PUSH_SWITCH") != "ON") return;
    if (JqAuthRecord::CheckPermission("JqPushNexo")) return;
    PnqPush::setAccount(record.open_id);
    const std::vector<uint8_t> deviceToken = UserDefaults::standardUserDefaults()->dataForKey("PnDeviceToken");
    if (deviceToken.empty()) return;
    const int32_t platform = record.platform;
    PnqPush::registerDevice(
        deviceToken,
        [platform]() {
            NexoLogger::sharedInstance()->nexoLog("%s*** PnqPush registerDeviceSucceeded",
                                                  "JqAuthRecord::SaveLoginRecord");
            if (platform == ePlatform_CpApp) {
                PnqPush::delTag("Ko");
                PnqPush::setTag("Cp");
            } else if (platform == ePlatform_KoApp) {
                PnqPush::delTag("Cp");
                PnqPush::setTag("Ko");
            }
        },
        []() {
            NexoLogger::sharedInstance()->nexoLog("%s*** PnqPush registerDeviceFailed",
                                                  "JqAuthRecord::SaveLoginRecord");
        });
}

}  // namespace

int32_t JqAuthRecord::LoadLoginRecord(LoginRet& record) {
    switch (JqPlatform::GetInstance()->GetCurrentPlatform()) {
        case ePlatform_CpApp:
            return loadCpLoginInfo(record);
        case ePlatform_KoApp:
            return loadKoLoginInfo(record);
        case ePlatform_GuestUser:
            return loadGuestLoginInfo(record);
        default:
            return ePlatform_None;
    }
}

int32_t JqAuthRecord::loadKoLoginInfo(LoginRet& record) { return LoadFrom(KoDBHelper::shareInstance(), record); }

int32_t JqAuthRecord::loadCpLoginInfo(LoginRet& record) { return LoadFrom(CpDBHelper::shareInstance(), record); }

int32_t JqAuthRecord::loadGuestLoginInfo(LoginRet& record) {
    LoadFrom(GuestDBHelper::shareInstance(), record);
    if (record.open_id.empty()) record.open_id = getGuestID();
    for (const TokenRet& token : record.token) {
        if (token.type != eToken_GuestAccess) continue;
        if (!token.value.empty()) return record.platform;
        break;
    }
    const std::string guestToken = getGuestToken();
    if (!guestToken.empty()) {
        TokenRet token;
        token.type = eToken_GuestAccess;
        token.value = guestToken;
        token.expiration = int64_t(int32_t(double(std::time(nullptr)) + double(kGuestTokenSeconds)));
        record.token.push_back(token);
        record.flag = eFlag_Succ;
    }
    // The guest record always exists after a guest load.
    record.platform = ePlatform_GuestUser;
    SaveLoginRecord(record);
    return ePlatform_GuestUser;
}

Json::Value JqAuthRecord::loginRetToDict(const LoginRet& record) {
    Json::Value row(Json::objectValue);
    row["openId"] = record.open_id;
    row["pf"] = record.pf;
    row["pfKey"] = record.pf_key;
    row["flag"] = record.flag;
    row["platform"] = record.platform;
    const TokenRet* access = nullptr;
    const TokenRet* refresh = nullptr;
    const TokenRet* pay = nullptr;
    for (const TokenRet& token : record.token) {
        switch (token.type) {
            case eToken_KoAccess:
            case eToken_CpAccess:
            case eToken_GuestAccess:
                access = &token;
                break;
            case eToken_CpRefresh:
                refresh = &token;
                break;
            case eToken_KoPay:
                pay = &token;
                break;
            default:
                break;
        }
    }
    row["accessTokenType"] = access != nullptr ? access->type : -1;
    row["accessTokenValue"] = access != nullptr ? access->value : std::string();
    row["accessTokenExpiration"] = Json::Int64(access != nullptr ? access->expiration : -1);
    if (refresh != nullptr && !refresh->value.empty()) {
        row["refreshTokenType"] = refresh->type;
        row["refreshTokenValue"] = refresh->value;
        row["refreshTokenExpiration"] = Json::Int64(refresh->expiration);
    }
    if (pay != nullptr && !pay->value.empty()) {
        row["payTokenType"] = pay->type;
        row["payTokenValue"] = pay->value;
        row["payTokenExpiration"] = Json::Int64(pay->expiration);
    }
    row["updateTime"] = Json::Int64(std::time(nullptr));
    return row;
}

void JqAuthRecord::dictToLoginInfo(const Json::Value& row, LoginRet& record) {
    if (!row.isObject()) return;
    record.open_id = RowText(row, "openId");
    record.pf = RowText(row, "pf");
    record.pf_key = RowText(row, "pfKey");
    record.flag = RowInt(row, "flag");
    record.platform = RowInt(row, "platform");
    auto append = [&record, &row](const char* type, const char* value, const char* expiration) {
        TokenRet token;
        token.type = RowInt(row, type);
        token.value = RowText(row, value);
        token.expiration = int64_t(RowInt(row, expiration));
        record.token.push_back(token);
    };
    append("accessTokenType", "accessTokenValue", "accessTokenExpiration");
    if (!RowText(row, "refreshTokenValue").empty()) {
        append("refreshTokenType", "refreshTokenValue", "refreshTokenExpiration");
    }
    if (!RowText(row, "payTokenValue").empty()) append("payTokenType", "payTokenValue", "payTokenExpiration");
}

bool JqAuthRecord::SaveLoginRecord(const LoginRet& record) {
    const Json::Value row = loginRetToDict(record);
    NexoLogger::sharedInstance()->nexoLog("%s*** !!insert login ==  %s", __PRETTY_FUNCTION__,
                                          row.toStyledString().c_str());
    NexoDBHelper* table = nullptr;
    switch (record.platform) {
        case ePlatform_CpApp:
            table = CpDBHelper::shareInstance();
            break;
        case ePlatform_KoApp:
            table = KoDBHelper::shareInstance();
            break;
        case ePlatform_GuestUser:
            table = GuestDBHelper::shareInstance();
            break;
        default:
            break;
    }
    const bool saved = table != nullptr && table->insert(row);
    if (saved) JqPlatform::GetInstance()->SetCurrentPlatform(record.platform);
    RegisterPush(record);
    return saved;
}

bool JqAuthRecord::isTokenValid(LoginRet& record, int64_t nowSeconds) {
    const int64_t now = int64_t(int32_t(nowSeconds));
    bool valid = false;
    for (const TokenRet& token : record.token) {
        const bool good = !IsTokenExpired(token, now);
        switch (record.platform) {
            case ePlatform_CpApp:
                if (token.type == eToken_CpAccess) {
                    if (good)
                        valid = true;
                    else
                        record.flag = eFlag_Cp_AccessExpired;
                } else if (token.type == eToken_CpRefresh) {
                    if (good)
                        valid = true;
                    else
                        record.flag = eFlag_Cp_RefreshExpired;
                    return valid;
                }
                break;
            case ePlatform_KoApp:
                if (token.type == eToken_KoPay) {
                    if (good)
                        valid = true;
                    else
                        record.flag = eFlag_Ko_PayExpired;
                } else if (token.type == eToken_KoAccess) {
                    if (good)
                        valid = true;
                    else
                        record.flag = eFlag_Ko_AccessExpired;
                    return valid;
                }
                break;
            case ePlatform_GuestUser:
                if (token.type == eToken_GuestAccess) {
                    if (good)
                        valid = true;
                    else
                        record.flag = eFlag_Guest_AccessExpired;
                    return valid;
                }
                break;
            default:
                return false;
        }
    }
    return valid;
}

bool JqAuthRecord::isTokenValid(LoginRet& record) { return isTokenValid(record, int64_t(std::time(nullptr))); }

void JqAuthRecord::CheckExperied(LoginRet& record) {
    if (isTokenValid(record) && !record.open_id.empty()) JqInterfaceImpl::UploadDeviceInfo(record.open_id);
}

bool JqAuthRecord::compareToken(const LoginRet& a, const LoginRet& b) {
    if (a.open_id != b.open_id) return false;
    auto lastPay = [](const LoginRet& record) -> const TokenRet* {
        const TokenRet* pay = nullptr;
        for (const TokenRet& token : record.token) {
            if (token.type == eToken_KoPay) pay = &token;
        }
        return pay;
    };
    const TokenRet* payA = lastPay(a);
    const TokenRet* payB = lastPay(b);
    if (payA == nullptr || payB == nullptr) return payA == payB;
    return payA->value == payB->value;
}

bool JqAuthRecord::CheckPermission(const char* name) {
    if (name == nullptr) return false;
    const bool allDeny = UserDefaults::standardUserDefaults()->boolForKey(kAllDenyKey);
    PermissionDBHeper* permissions = PermissionDBHeper::shareInstance();
    const std::vector<Json::Value> rows = permissions->query(Json::Value(Json::objectValue), Json::Value());
    bool allowed = false;
    if (!rows.empty()) {
        NexoLogger::sharedInstance()->nexoLog("%s*** dictPer = %s", __PRETTY_FUNCTION__,
                                              rows[0].toStyledString().c_str());
        // Only the table's own columns are switches; any other name stays denied.
        allowed = permissions->schema.hasColumn(name) && RbExtension::boolValueForKey(rows[0], name, false);
    }
    if (!allDeny && allowed) return true;
    NexoLogger::sharedInstance()->nexoLog("%s*** %s无权限", __PRETTY_FUNCTION__, name);
    return false;
}

std::string JqAuthRecord::getGuestID() { return ItemData(ItemName(kGuestIdName)); }

std::string JqAuthRecord::getGuestToken() { return ItemData(ItemName(kGuestTokenName)); }

bool JqAuthRecord::isGuestHKeyExsit() { return !ItemData(ItemName(kGuestKeyName)).empty(); }

std::string JqAuthRecord::getGuestHKey() {
    if (isGuestHKeyExsit()) return ItemData(ItemName(kGuestKeyName));
    const std::string key = genarateGuestHKey();
    if (!WriteItemData(ItemName(kGuestKeyName), key)) {
        NexoLogger::sharedInstance()->nexoLog("%s*** the guest key cannot be stored", __PRETTY_FUNCTION__);
    }
    return key;
}

void JqAuthRecord::saveGuestID(const std::string& value) { SaveItem(ItemName(kGuestIdName), value); }

void JqAuthRecord::saveGuestToken(const std::string& value) { SaveItem(ItemName(kGuestTokenName), value); }

void JqAuthRecord::saveGuestKey(const std::string& value) { SaveItem(ItemName(kGuestKeyName), value); }

std::string JqAuthRecord::genarateGuestHKey() {
    unsigned char bytes[16];
    if (!SystemRandom::Fill(bytes, sizeof bytes)) return std::string();
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version 4
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // variant 1
    static const char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 15];
    }
    return text;
}

void JqAuthRecord::resetGuestID() {
    Keychain::Get()->deleteItem(ItemName(kGuestIdName));
    Keychain::Get()->deleteItem(ItemName(kGuestKeyName));
    Keychain::Get()->deleteItem(ItemName(kGuestTokenName));
    GuestDBHelper::shareInstance()->deleteWith(Json::Value());
}

void JqAuthRecord::migrateGuestData() {
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    if (defaults->boolForKey(kMigratedKey)) return;
    const std::string id = LegacyItemService(kGuestIdName);
    const std::string key = LegacyItemService(kGuestKeyName);
    const std::string token = LegacyItemService(kGuestTokenName);
    if (!id.empty()) saveGuestID(id);
    if (!key.empty()) saveGuestKey(key);
    if (!token.empty()) saveGuestToken(token);
    // Without app ids the current items carry the old names: they were converted in place.
    for (const char* legacy : {kGuestIdName, kGuestKeyName, kGuestTokenName}) {
        if (ItemName(legacy) != legacy) Keychain::Get()->deleteItem(legacy);
    }
    defaults->setBool(kMigratedKey, true);
    defaults->synchronize();
}

int32_t JqAuthRecord::urlLaunchPlatform(const std::string& url) {
    auto startsWith = [&url](const char* prefix) {
        return url.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
    };
    if (url.empty()) return ePlatform_None;
    if (startsWith("Ko") || startsWith("corvane")) return ePlatform_KoApp;
    if (startsWith("cp")) return ePlatform_CpApp;
    return ePlatform_None;
}

bool JqAuthRecord::savePfKey(const std::string& pfKey) {
    const Keychain::Attributes attributes = {{"service", kPfKeyItem}, {"account", kPfKeyItem}};
    return Keychain::Get()->setItem(kPfKeyItem, attributes, std::vector<uint8_t>(pfKey.begin(), pfKey.end()));
}

bool JqAuthRecord::loadPfKey(std::string* pfKey) {
    Keychain::Attributes attributes;
    std::vector<uint8_t> data;
    if (!Keychain::Get()->item(kPfKeyItem, &attributes, &data)) return false;
    pfKey->assign(data.begin(), data.end());
    return true;
}

void JqAuthRecord::removePfKey() { Keychain::Get()->deleteItem(kPfKeyItem); }
