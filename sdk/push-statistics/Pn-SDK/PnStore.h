#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <json/value.h>
#include <sqlite3.h>

#include "OqsValue.h"
#include "YbsStore.h"
#include "YbsTaskQueue.h"

// The registration record: the account the token was registered for, the registered flag and the
// local time of the last write ("yyyy-MM-dd HH:mm:ss").
struct PnRegisterModel {
    std::string Account;
    std::atomic<uint8_t> IsRegistered{0};
    std::string UpdateTime;

    PnRegisterModel() = default;
    PnRegisterModel(const PnRegisterModel& other)
        : Account(other.Account), IsRegistered(other.IsRegistered.load()), UpdateTime(other.UpdateTime) {}
};

// Keychain items of the push client: generic passwords whose service and account are both the
// service name, holding the keyed archive of a one-entry dictionary. Main thread.
class PnKeyChain {
public:
    static void save(const std::string& service, const Json::Value& data);
    // The unarchived value; null when there is no item or it does not unarchive (logged).
    static Json::Value load(const std::string& service);
    static void remove(const std::string& service);
};

// The push client's keychain values, one object per copy.
class PnStore {
public:
    static PnStore* getInstance();
    static PnStore* For(OqsCopy copy);

    // The token text: on a simulator the configured fixed token; without a token service name
    // (app copy before start) nothing.
    std::optional<std::string> getLocalToken();
    // Nothing for an empty text.
    void saveToken(const std::string& token);
    void delToken();
    std::optional<std::string> getLocalAppKey();
    void saveAppKey(const std::string& appKey);
    bool ifDeviceTokenRegistered();
    void saveDeviceTokenRegistered();
    int64_t getDeviceTokenRetryNum();
    void saveDeviceTokenRetryNum(int64_t count);
    // Always nothing.
    std::optional<std::string> getLocalDeviceID() { return std::nullopt; }

protected:
    explicit PnStore(OqsCopy copy) : mCopy(copy) {}

private:
    std::optional<std::string> TokenService();
    Json::Value Entry(const std::string& service, const char* entry);
    OqsCopy mCopy;
};

// The push client's table "register_tag_model" (the registration record, type 2, and the
// unregister status, type 3) in its copy's database file: the app copy's is the statistics store's
// file. Writes run in order on the copy's "StatStore" queue; reads on the caller's thread. Every
// statement is a constant with bound parameters and runs holding "__Ybs_LOCK__".
class PnSqlite {
public:
    static PnSqlite* getInstance();
    static PnSqlite* For(OqsCopy copy);
    ~PnSqlite();

    void initDB();
    sqlite3* getDB();
    void launch() { getDB(); }
    // Closes the connection; its kept statements go with it.
    void closeDB();
    void deleteDB();
    // -1 without a database; a corrupt database is deleted and made again.
    int updateDatabase(const char* sql, const std::vector<YbsSqlValue>& values);

    // Queued: replaces the type-2 row (a nil account stored as the empty text) at the current time.
    void storeRegisterModel(const PnRegisterModel& model);
    void storeRegisterModel(const std::optional<std::string>& account, uint8_t registered);
    // Queued: sets the type-2 row's flag.
    void updateRegisterStatus(uint8_t flag);
    std::shared_ptr<PnRegisterModel> loadRegisterModel();
    // Queued: replaces the type-3 row, then runs block on the queue (also without a database).
    void storeUnRegisterStatus(uint8_t flag, std::function<void()> block);
    // 0 or 1 from the type-3 row; 2 without a row or a database.
    uint8_t loadUnRegisterStatus();

    YbsTaskQueue& queue() { return mQueue; }
    // Tests: waits for queued writes, then closes (the next use opens the current data root's file).
    void resetForTests();

protected:
    explicit PnSqlite(OqsCopy copy);

private:
    void OpenLocked();
    void CloseLocked();
    void RunKept(sqlite3_stmt** kept, const char* sql, const std::vector<YbsSqlValue>& values,
                 const char* prepareFailure);
    std::vector<std::vector<std::string>> Query(const char* sql);

    OqsCopy mCopy;
    YbsTaskQueue mQueue;
    sqlite3* mDB = nullptr;
    sqlite3_stmt* mReplace = nullptr;  // kept for reuse; finalised with the connection
    sqlite3_stmt* mUpdate = nullptr;
};
