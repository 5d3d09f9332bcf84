#include "PnStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "Keychain.h"
#include "KeyedArchive.h"
#include "PnConfig.h"
#include "PnHelper.h"
#include "PnqStore.h"
#include "UserDefaults.h"
#include "YbsLock.h"
#include "ubxDebug.h"

namespace {

constexpr const char kReplaceSql[] =
    "replace into register_tag_model(type,account,is_registered,update_time) "
    "values(@type,@account,@is_registered,@update_time)";
constexpr const char kUpdateSql[] = "update register_tag_model set is_registered = @is_registered where type = @type";
constexpr const char kStepFailure[] = "Failed to exec satement to insert configs.";

Keychain::GenericPassword Item(const std::string& service) {
    Keychain::GenericPassword item;
    item.service = service;
    item.account = service;
    item.accessible = "AfterFirstUnlock";
    return item;
}

}  // namespace

// ---- PnKeyChain ----

void PnKeyChain::save(const std::string& service, const Json::Value& data) {
    Keychain::Get()->deleteGenericPassword(Item(service));
    Keychain::Get()->setGenericPassword(Item(service), KeyedArchive::archivedDataWithRootObject(data));
}

Json::Value PnKeyChain::load(const std::string& service) {
    Keychain::GenericPassword item = Item(service);
    std::vector<uint8_t> bytes;
    if (!Keychain::Get()->genericPassword(&item, &bytes)) return Json::Value();
    Json::Value value;
    if (!KeyedArchive::unarchiveObjectWithData(bytes, &value)) {
        ubxLog("Unarchive of %s failed: %s", service.c_str(), "not a keyed archive");
        return Json::Value();
    }
    return value;
}

void PnKeyChain::remove(const std::string& service) { Keychain::Get()->deleteGenericPassword(Item(service)); }

// ---- PnStore ----

PnStore* PnStore::getInstance() {
    static PnStore* instance = new PnStore(OqsCopy::kApp);  // lives for the whole run
    return instance;
}

PnqStore* PnqStore::getInstance() {
    static PnqStore* instance = new PnqStore();  // lives for the whole run
    return instance;
}

PnStore* PnStore::For(OqsCopy copy) {
    return copy == OqsCopy::kApp ? getInstance() : static_cast<PnStore*>(PnqStore::getInstance());
}

std::optional<std::string> PnStore::TokenService() {
    const PnCopyNames& names = PnNames(mCopy);
    if (names.tokenService) return std::string(names.tokenService);
    std::optional<std::string> key = PnConfig::For(mCopy)->keyForKeyChain();
    if (!key || key->empty()) return std::nullopt;
    return key;
}

Json::Value PnStore::Entry(const std::string& service, const char* entry) {
    const Json::Value value = PnKeyChain::load(service);
    return value.isObject() ? value[entry] : Json::Value();
}

std::optional<std::string> PnStore::getLocalToken() {
    if (PnHelper::IsSimulatorDevice()) return PnConfig::For(mCopy)->simulatorToken();
    const std::optional<std::string> service = TokenService();
    if (!service) return std::nullopt;
    const Json::Value token = Entry(*service, PnNames(mCopy).tokenEntry);
    if (!token.isString()) return std::nullopt;
    return token.asString();
}

void PnStore::saveToken(const std::string& token) {
    const std::optional<std::string> service = TokenService();
    if (token.empty() || !service) return;
    Json::Value entry(Json::objectValue);
    entry[PnNames(mCopy).tokenEntry] = token;
    PnKeyChain::save(*service, entry);
}

void PnStore::delToken() {
    if (const std::optional<std::string> service = TokenService()) PnKeyChain::remove(*service);
}

std::optional<std::string> PnStore::getLocalAppKey() {
    const Json::Value key = Entry(PnNames(mCopy).appKeyService, PnNames(mCopy).appKeyEntry);
    if (!key.isString()) return std::nullopt;
    return key.asString();
}

void PnStore::saveAppKey(const std::string& appKey) {
    if (appKey.empty()) return;
    Json::Value entry(Json::objectValue);
    entry[PnNames(mCopy).appKeyEntry] = appKey;
    PnKeyChain::save(PnNames(mCopy).appKeyService, entry);
}

bool PnStore::ifDeviceTokenRegistered() {
    return !Entry(PnNames(mCopy).registeredService, PnNames(mCopy).registeredEntry).isNull();
}

void PnStore::saveDeviceTokenRegistered() {
    Json::Value entry(Json::objectValue);
    entry[PnNames(mCopy).registeredEntry] = "1";
    PnKeyChain::save(PnNames(mCopy).registeredService, entry);
}

int64_t PnStore::getDeviceTokenRetryNum() {
    const Json::Value count = Entry(PnNames(mCopy).retryService, PnNames(mCopy).retryEntry);
    return count.isNumeric() ? count.asInt64() : 0;
}

void PnStore::saveDeviceTokenRetryNum(int64_t count) {
    Json::Value entry(Json::objectValue);
    entry[PnNames(mCopy).retryEntry] = Json::Int64(count);
    PnKeyChain::save(PnNames(mCopy).retryService, entry);
}

// ---- PnSqlite ----

PnSqlite::PnSqlite(OqsCopy copy) : mCopy(copy), mQueue("StatStore") { initDB(); }

PnSqlite::~PnSqlite() { closeDB(); }

PnSqlite* PnSqlite::getInstance() {
    static PnSqlite* instance = new PnSqlite(OqsCopy::kApp);  // lives for the whole run
    return instance;
}

PnqSqlite* PnqSqlite::getInstance() {
    static PnqSqlite* instance = new PnqSqlite();  // lives for the whole run
    return instance;
}

PnSqlite* PnSqlite::For(OqsCopy copy) {
    return copy == OqsCopy::kApp ? getInstance() : static_cast<PnSqlite*>(PnqSqlite::getInstance());
}

void PnSqlite::OpenLocked() {
    if (mDB) return;
    const PnCopyNames& names = PnNames(mCopy);
    mDB = YbsStore::OpenDatabaseFile(names.databaseFile, names.visibleDatabaseFile);
    if (!mDB) return;
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    if (defaults->integerForKey("Ybs_SDK_DB_VER") == 0) {
        defaults->setInteger("Ybs_SDK_DB_VER", 1);
        defaults->synchronize();
    }
    YbsStore::ExecuteOn(mDB,
                        "create table if not exists register_tag_model(type INTEGER,account TEXT,is_registered "
                        "INTEGER,update_time TEXT,PRIMARY KEY(type))",
                        {}, nullptr);
}

void PnSqlite::CloseLocked() {
    if (mReplace) sqlite3_finalize(mReplace);
    if (mUpdate) sqlite3_finalize(mUpdate);
    mReplace = nullptr;
    mUpdate = nullptr;
    if (mDB) sqlite3_close(mDB);
    mDB = nullptr;
}

sqlite3* PnSqlite::getDB() {
    std::lock_guard<std::recursive_mutex> guard(YbsLock());
    OpenLocked();
    return mDB;
}

void PnSqlite::initDB() {
    if (!getDB()) ubxLog("NULL database to init table.");
}

void PnSqlite::closeDB() {
    std::lock_guard<std::recursive_mutex> guard(YbsLock());
    CloseLocked();
}

void PnSqlite::deleteDB() {
    std::lock_guard<std::recursive_mutex> guard(YbsLock());
    CloseLocked();
    const std::string path = YbsStore::DocumentsPath(PnNames(mCopy).databaseFile);
    if (!path.empty() && std::remove(path.c_str()) != 0 && errno != ENOENT)
        ubxLog("Delete database failed reason:%s", std::strerror(errno));
}

int PnSqlite::updateDatabase(const char* sql, const std::vector<YbsSqlValue>& values) {
    std::lock_guard<std::recursive_mutex> guard(YbsLock());
    OpenLocked();
    if (!mDB) return -1;
    const int code = YbsStore::ExecuteOn(mDB, sql, values, nullptr);
    if (code == SQLITE_CORRUPT) {
        deleteDB();
        initDB();
    }
    return code;
}

void PnSqlite::RunKept(sqlite3_stmt** kept, const char* sql, const std::vector<YbsSqlValue>& values,
                       const char* prepareFailure) {
    std::lock_guard<std::recursive_mutex> guard(YbsLock());
    OpenLocked();
    YbsStore::RunKeptStatement(mDB, kept, sql, values, prepareFailure, kStepFailure);
}

void PnSqlite::storeRegisterModel(const PnRegisterModel& model) {
    storeRegisterModel(model.Account, model.IsRegistered.load());
}

void PnSqlite::storeRegisterModel(const std::optional<std::string>& account, uint8_t registered) {
    const std::string text = account.value_or(std::string());
    mQueue.async([this, text, registered]() {
        RunKept(&mReplace, kReplaceSql, {int64_t(2), text, int64_t(registered), PnHelper::getCurrentTime()},
                "Failed to prepare replace register_tag_model");
    });
}

void PnSqlite::updateRegisterStatus(uint8_t flag) {
    mQueue.async([this, flag]() {
        RunKept(&mUpdate, kUpdateSql, {int64_t(flag), int64_t(2)}, "Failed to prepare update register_tag_model");
    });
}

std::vector<std::vector<std::string>> PnSqlite::Query(const char* sql) {
    std::lock_guard<std::recursive_mutex> guard(YbsLock());
    OpenLocked();
    YbsStore::Rows rows;
    if (!mDB || YbsStore::ExecuteOn(mDB, sql, {}, &rows) != SQLITE_OK) return {};
    return rows;
}

std::shared_ptr<PnRegisterModel> PnSqlite::loadRegisterModel() {
    for (const auto& row : Query("select account,is_registered,update_time from register_tag_model where type = 2;")) {
        if (row.size() != 3) continue;
        auto model = std::make_shared<PnRegisterModel>();
        model->Account = row[0];
        model->IsRegistered = static_cast<uint8_t>(std::strtoll(row[1].c_str(), nullptr, 10));
        model->UpdateTime = row[2];
        return model;
    }
    return nullptr;
}

void PnSqlite::storeUnRegisterStatus(uint8_t flag, std::function<void()> block) {
    mQueue.async([this, flag, block]() {
        RunKept(&mReplace, kReplaceSql, {int64_t(3), std::string(), int64_t(flag), PnHelper::getCurrentTime()},
                "Failed to prepare replace register_tag_model");
        if (block) block();
    });
}

uint8_t PnSqlite::loadUnRegisterStatus() {
    for (const auto& row : Query("select account,is_registered,update_time from register_tag_model where type = 3;")) {
        if (row.size() == 3) return static_cast<uint8_t>(std::strtoll(row[1].c_str(), nullptr, 10));
    }
    return 2;
}

void PnSqlite::resetForTests() {
    mQueue.sync([]() {});
    closeDB();
}
