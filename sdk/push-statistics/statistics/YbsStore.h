#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "YbsEvent.h"
#include "YbsHelper.h"
#include "YbsTaskQueue.h"

class YbsDataConfig;

// One loaded row of the events table.
struct YbsStoreEvent {
    uint32_t eventId = 0;
    std::string content;
    uint32_t status = 0;
    uint32_t sendCount = 0;
    uint32_t ts = 0;
};

// A value bound to a statement parameter.
struct YbsSqlValue {
    YbsSqlValue(int64_t value) : number(value) {}                         // NOLINT: plain values read best in the lists
    YbsSqlValue(const std::string& value) : isText(true), text(value) {}  // NOLINT
    bool isText = false;
    int64_t number = 0;
    std::string text;
};

// The statistics store: the events not sent at once (waiting or being sent, with their failed
// uploads), the statistics user and the server's configurations, in the SQLite file
// "Documents/.corvane_analysis.db" under the data root. Writes run in order on the "StatStore"
// queue; the reads callers use run on their own thread. Every statement is a constant with bound
// parameters and runs holding "__Ybs_LOCK__".
class YbsStore {
public:
    static constexpr uint32_t kWaiting = 1;
    static constexpr uint32_t kSending = 2;
    using Rows = std::vector<std::vector<std::string>>;

    static YbsStore* getInstance();
    // The database file's path under the current data root; empty without one.
    static std::string DatabasePath();
    // Opens a connection to that file, first moving a file of the visible name "corvane_analysis.db"
    // to the hidden one; null when it can't be opened.
    static sqlite3* OpenDatabaseFile();
    // The same for another file of the Documents folder (the push stores' files): a file of the
    // visible name is moved to the hidden one first (replacing it); null when it can't be opened.
    static sqlite3* OpenDatabaseFile(const std::string& hiddenName, const std::string& visibleName);
    // The path of a file of the Documents folder under the current data root; empty without one.
    static std::string DocumentsPath(const std::string& name);
    // Runs one statement on db holding "__Ybs_LOCK__"; rows (when given) get every result row whose
    // first column is not NULL. -1 without a connection; failures are logged.
    static int ExecuteOn(sqlite3* db, const char* sql, const std::vector<YbsSqlValue>& values, Rows* rows);

    // Opens the database (moving a visible-named file to the hidden name), sets "Ybs_SDK_DB_VER"
    // and makes the tables.
    void initDB();
    // The connection, opened on first use; null when the file can't be opened.
    sqlite3* getDB();
    void closeDB();
    void close() { closeDB(); }
    void deleteDB();

    void launch();
    uint32_t getStoredEventsNum();
    uint32_t storedEventCount() const { return mNumStoredEvents; }
    void storeEvent(const YbsEventPtr& event, std::function<void()> completion);
    void sendCachedEvents(int32_t count);
    void loadCachedEvents(std::vector<YbsStoreEvent>* list);
    void updateEvents(const std::vector<YbsStoreEvent>& list, uint32_t status);
    // Deletes the sent events of list; callback runs once all of them are gone. Those that cannot
    // be deleted (a full disk) are kept as sent: they are not loaded or sent again, and deleting
    // them is retried by later sends after a back-off that doubles up to kMaxForgetBackoff, with
    // one log line when it starts. Sending waits meanwhile.
    void deleteEvents(const std::vector<YbsStoreEvent>& list, std::function<void()> callback);
    static constexpr int64_t kFirstForgetBackoff = 2;  // seconds
    static constexpr int64_t kMaxForgetBackoff = 300;  // seconds
    void updateSendFailedEvents(const std::vector<YbsStoreEvent>& list);
    // Runs on the queue while the caller waits; makes and stores a new user on the first run. Null
    // without a connection, on a failed query or when the table holds more than one row.
    std::shared_ptr<YbsUser> loadUser();
    void storeUser(const std::shared_ptr<YbsUser>& user);
    std::string getStoredUid();
    void storeConfig(const std::shared_ptr<YbsDataConfig>& config);
    void loadConfig(const std::function<void(const std::shared_ptr<YbsDataConfig>&)>& callback);

    // Runs a statement kept prepared in *kept for reuse (prepared when null), holding
    // "__Ybs_LOCK__"; after a failed step it is finalised and forgotten. False on failure, with the
    // log lines named.
    static bool RunKeptStatement(sqlite3* db, sqlite3_stmt** kept, const char* sql,
                                 const std::vector<YbsSqlValue>& values, const char* prepareFailure,
                                 const char* stepFailure);
    static constexpr const char* kInsertEventSql =
        "insert into events(content, status, send_count,ts) values(@CONTENT, @STATUS, @SENDCOUNT, @TS)";

    // Runs one changing statement; a corrupt database (code 11) is deleted and made anew.
    int updateDatabase(const char* sql, const std::vector<YbsSqlValue>& values);
    // Runs one statement; rows (when given) get every result row whose first column is not NULL.
    int execute(const char* sql, const std::vector<YbsSqlValue>& values, Rows* rows);

    YbsTaskQueue& queue() { return mQueue; }
    // Tests: closes the database (the next use opens the file of the current data root) and
    // forgets the count.
    void resetForTests();

private:
    YbsStore();
    void OpenLocked();
    void CloseLocked();
    void CreateTables();
    void Recount();
    // Runs the statement for each row in one transaction, then once more in a second for the rows
    // whose statement failed; returns the rows whose statement failed twice.
    std::vector<YbsStoreEvent> RunInTransactions(const std::vector<YbsStoreEvent>& list,
                                                 const std::function<int(const YbsStoreEvent&)>& statement);
    // The sent events not yet deleted: true once every one of them is gone (at once when there
    // are none); false within their back-off or when a delete fails again.
    bool ForgetSentEvents();
    bool InsertEvent(const std::string& content, uint32_t ts);

    YbsTaskQueue mQueue;
    sqlite3* mDB = nullptr;
    sqlite3_stmt* mInsertEvent = nullptr;
    sqlite3_stmt* mReplaceConfig = nullptr;
    std::atomic<uint32_t> mNumStoredEvents{0};
    // Ids of events delivered whose rows could not be deleted, and when deleting them is tried
    // again; held under "__Ybs_LOCK__".
    std::set<uint32_t> mSentUnforgotten;
    int64_t mForgetBackoff = 0;
    int64_t mForgetRetryAt = 0;
};
