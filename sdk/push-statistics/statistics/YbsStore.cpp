/*
 * Keeps statistics events, the user row and server configurations in one SQLite file, and uploads
 * the waiting events in batches. An event is inserted as kWaiting and becomes kSending when a
 * batch takes it; delivery deletes the row, while a failed upload puts it back to kWaiting until
 * the retry limit is reached. Queued tasks run in order on mQueue, and the connection, the kept
 * statements and the ids in mSentUnforgotten are shared under YbsLock, which has to be recursive
 * because methods holding it call one another. The connection opens on demand, so a closed or
 * deleted database comes back with the next statement. mNumStoredEvents caches the number of
 * waiting rows and is recounted after bulk changes.
 */
#include "YbsStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

#include "UserDefaults.h"
#include "YbsClock.h"
#include "YbsConfig.h"
#include "YbsDataConfig.h"
#include "YbsDispatcher.h"
#include "YbsLock.h"
#include "ubxDebug.h"
#include "ubxFile.h"

namespace {

// The type column is the primary key, so a replace overwrites the earlier row of that type. Values
// are bound by position, so the list in storeConfig must keep the order of the names here.
constexpr const char* kReplaceConfig =
    "replace into config(type, content, md5sum, version) values(@TYPE, @CONTENT, @MD5, @VER)";

// A stat that fails for whatever reason counts as a missing file.
bool FileExists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// Stops at the first failed bind, leaving the error on the connection for the caller to read.
bool BindAll(sqlite3_stmt* statement, const std::vector<YbsSqlValue>& values) {
    for (size_t i = 0; i < values.size(); ++i) {
        // SQLite numbers parameters from 1, the vector from 0: values[0] goes to parameter 1.
        const int index = int(i) + 1;
        // SQLITE_TRANSIENT makes SQLite copy the text, so the values may be destroyed while a kept
        // statement lives on.
        const int code = values[i].isText ? sqlite3_bind_text(statement, index, values[i].text.c_str(),
                                                              int(values[i].text.size()), SQLITE_TRANSIENT)
                                          : sqlite3_bind_int64(statement, index, values[i].number);
        if (code != SQLITE_OK) return false;
    }
    return true;
}

// A database file goes together with its write-ahead log and its journal: a log left behind would
// be replayed into whatever file takes the name next.
int RemoveDatabaseFiles(const std::string& path) {
    for (const char* companion : {"-wal", "-shm", "-journal"}) std::remove((path + companion).c_str());
    // The main file goes last so that the result and errno are its own: the companions are often
    // absent, and deleteDB inspects errno to let ENOENT pass.
    return std::remove(path.c_str());
}

// Text without leading digits, such as the empty text of a NULL column, gives 0. Larger numbers
// keep their low 32 bits: "4294967297" gives 1.
uint32_t ToUnsigned(const std::string& text) { return static_cast<uint32_t>(std::strtoull(text.c_str(), nullptr, 10)); }

}  // namespace

YbsStore* YbsStore::getInstance() {
    static YbsStore* instance = new YbsStore();  // lives for the whole run
    return instance;
}

// The file is opened here, so the first getInstance call does the disk work on its own thread.
YbsStore::YbsStore() : mQueue("StatStore") { initDB(); }

std::string YbsStore::DocumentsPath(const std::string& name) {
    char path[1024];
    if (ubxGetAppDirectory(("/Documents/" + name).c_str(), nullptr, path, sizeof path) != 0) return std::string();
    return path;
}

// Must name the same file as the hidden name in OpenDatabaseFile below, since deleteDB removes
// this path and expects the connection's file to be there.
std::string YbsStore::DatabasePath() { return DocumentsPath(".corvane_analysis.db"); }

sqlite3* YbsStore::OpenDatabaseFile() { return OpenDatabaseFile(".corvane_analysis.db", "corvane_analysis.db"); }

sqlite3* YbsStore::OpenDatabaseFile(const std::string& hiddenName, const std::string& visibleName) {
    const std::string hidden = DocumentsPath(hiddenName);
    if (hidden.empty()) return nullptr;
    const std::string folder = hidden.substr(0, hidden.rfind('/'));
    // SQLite creates a missing file but not a missing folder, so the folder has to exist before
    // the open.
    ubxCreateDirectories(folder.c_str());
    const std::string visible = folder + "/" + visibleName;
    if (FileExists(visible)) {
        if (FileExists(hidden)) RemoveDatabaseFiles(hidden);
        // A failed rename is only logged; the open below goes on under the hidden name.
        if (std::rename(visible.c_str(), hidden.c_str()) != 0) ubxLog("Unable to move file: %s", std::strerror(errno));
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(hidden.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        ubxLog("Failed to open the database %s: %s", hiddenName.c_str(), db ? sqlite3_errmsg(db) : "no memory");
        // SQLite usually hands out a connection even when the open fails. It holds the error text
        // and still has to be closed; it is null only when memory ran out.
        if (db) sqlite3_close(db);
        return nullptr;
    }
    // Another connection to the same file may hold its lock; statements then wait up to 2000 ms
    // before they fail with SQLITE_BUSY.
    sqlite3_busy_timeout(db, 2000);
    // The log and its index take the database file's mode when made: owner-only first.
    chmod(hidden.c_str(), 0600);
    // Every statement runs under the statistics lock, and the main thread takes it too (at start
    // among others). With a write-ahead log a commit appends to the log and syncs nothing, so the
    // lock is never held across a disk sync: the log is synced when it is copied back into the
    // database (a checkpoint). A commit survives the program ending or crashing at once; only a
    // power loss may drop the last ones, and never damages the file.
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr);
    return db;
}

// The caller holds YbsLock. A failed open leaves mDB null, so the next statement tries again.
void YbsStore::OpenLocked() {
    if (mDB != nullptr) return;
    mDB = OpenDatabaseFile();
    if (mDB == nullptr) return;
    UserDefaults* defaults = UserDefaults::standardUserDefaults();
    // The key lives in the user defaults, outside the database, so it outlasts deleteDB and is
    // left alone on later opens.
    if (!defaults->hasKey("Ybs_SDK_DB_VER")) {
        defaults->setInteger("Ybs_SDK_DB_VER", 1);
        defaults->synchronize();
    }
    // mDB must be set by now: CreateTables goes through execute, which calls OpenLocked again and
    // relies on its early return.
    CreateTables();
}

// The caller holds YbsLock. Statements are finalised first because sqlite3_close refuses to close
// a connection that still has some. The null pointers make the next use open and prepare anew.
void YbsStore::CloseLocked() {
    // Kept statements belong to the connection: they go with it.
    if (mInsertEvent) sqlite3_finalize(mInsertEvent);
    if (mReplaceConfig) sqlite3_finalize(mReplaceConfig);
    mInsertEvent = nullptr;
    mReplaceConfig = nullptr;
    if (mDB) sqlite3_close(mDB);
    mDB = nullptr;
}

// The lock ends with the call, so the pointer is good only until the database is closed or
// deleted. The methods here merely test it for null and run their SQL through execute.
sqlite3* YbsStore::getDB() {
    std::lock_guard<std::recursive_mutex> guard(YbsLock());
    OpenLocked();
    return mDB;
}

void YbsStore::initDB() {
    // Opening sets the version key and makes the tables, also when the file is opened again later.
    if (getDB() == nullptr) ubxLog("NULL database to init table.");
}

// Runs at each open, hence "if not exists". It uses execute and not updateDatabase, which answers
// corruption with deleteDB and initDB and would lead back here. AUTOINCREMENT keeps the id of a
// deleted event from being given to a later one in the same file.
void YbsStore::CreateTables() {
    execute(
        "create table if not exists events(event_id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, content TEXT, "
        "status INTEGER, send_count INTEGER, ts INTEGER)",
        {}, nullptr);
    execute("create table if not exists user(uid TEXT, user_type INTEGER, app_ver TEXT, ts INTEGER, PRIMARY KEY(uid))",
            {}, nullptr);
    execute(
        "create table if not exists config(type INTEGER, content TEXT, md5sum TEXT, version INTEGER, "
        "PRIMARY KEY(type))",
        {}, nullptr);
}

void YbsStore::closeDB() {
    std::lock_guard<std::recursive_mutex> guard(YbsLock());
    CloseLocked();
}

// Leaves mNumStoredEvents as it was, so a caller that goes on using the store has to recount, as
// updateDatabase does.
void YbsStore::deleteDB() {
    std::lock_guard<std::recursive_mutex> guard(YbsLock());
    CloseLocked();
    const std::string path = DatabasePath();
    if (!path.empty() && RemoveDatabaseFiles(path) != 0 && errno != ENOENT)
        ubxLog("Delete database failed reason:%s", std::strerror(errno));
    // Their rows went with the file.
    mSentUnforgotten.clear();
    // A new file numbers its events from 1 again, so old ids left in the set would hide new events
    // from loadCachedEvents. mForgetRetryAt can stay: it is read only when the set has ids, and
    // deleteEvents sets it whenever it adds some.
    mForgetBackoff = 0;
}

void YbsStore::resetForTests() {
    // The queue is serial, so this empty task returns only after the tasks queued before it have
    // run.
    mQueue.sync([]() {});
    closeDB();
    mNumStoredEvents = 0;
    std::lock_guard<std::recursive_mutex> guard(YbsLock());
    mSentUnforgotten.clear();
    mForgetBackoff = 0;
    mForgetRetryAt = 0;
}

int YbsStore::execute(const char* sql, const std::vector<YbsSqlValue>& values, Rows* rows) {
    std::lock_guard<std::recursive_mutex> guard(YbsLock());
    OpenLocked();
    return ExecuteOn(mDB, sql, values, rows);
}

int YbsStore::ExecuteOn(sqlite3* db, const char* sql, const std::vector<YbsSqlValue>& values, Rows* rows) {
    // Held to the end so that the error code and message read below belong to this statement and
    // not to another one run meanwhile through the store.
    std::lock_guard<std::recursive_mutex> guard(YbsLock());
    if (db == nullptr) return -1;
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code == SQLITE_OK && !BindAll(statement, values)) code = sqlite3_errcode(db);
    // Skipped when preparing or binding failed. SQLITE_DONE leaves code at SQLITE_OK, so callers
    // compare with SQLITE_OK alone.
    while (code == SQLITE_OK) {
        const int step = sqlite3_step(statement);
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) {
            code = step;
            break;
        }
        if (rows == nullptr || sqlite3_column_type(statement, 0) == SQLITE_NULL) continue;
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const unsigned char* text = sqlite3_column_text(statement, i);
            // A NULL column becomes empty text, so a row has one entry for each selected column
            // and callers can index by position.
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        rows->push_back(std::move(row));
    }
    if (code != SQLITE_OK) ubxLog("Failed to execute sql:%s for reason:%s", sql, sqlite3_errmsg(db));
    // Does nothing on the null statement left by a failed prepare. It comes after the log line,
    // which needs the error message of the failed step.
    sqlite3_finalize(statement);
    return code;
}

// A rebuild loses all stored events, the user and the configurations. The statement is not run
// again on the new file, and the caller still gets SQLITE_CORRUPT.
int YbsStore::updateDatabase(const char* sql, const std::vector<YbsSqlValue>& values) {
    std::lock_guard<std::recursive_mutex> guard(YbsLock());
    const int code = execute(sql, values, nullptr);
    if (code == SQLITE_CORRUPT) {
        deleteDB();
        initDB();
        Recount();
    }
    return code;
}

// Rows in kSending are not counted. A failed query gives 0, which makes sendCachedEvents return
// early.
uint32_t YbsStore::getStoredEventsNum() {
    Rows rows;
    if (execute("select count(*) from events where status=?", {int64_t(kWaiting)}, &rows) != SQLITE_OK || rows.empty())
        return 0;
    const uint32_t count = ToUnsigned(rows[0][0]);
    YbsDebugLog("%u unsent events.", count);
    return count;
}

void YbsStore::Recount() { mNumStoredEvents = getStoredEventsNum(); }

void YbsStore::launch() {
    mQueue.async([this]() {
        if (getDB() == nullptr) return;
        // Rows still in kSending belong to a run that ended during an upload; loadCachedEvents
        // selects only kWaiting and would pass them over. Call this before any sending starts,
        // since it would also put back rows whose upload is under way.
        updateDatabase("update events set status=?  where status = ?", {int64_t(kWaiting), int64_t(kSending)});
        Recount();
    });
}

// Meant for statements that return no rows: a step giving SQLITE_ROW counts as a failure. The
// caller passes a connection and a kept statement that belong together, and should hold YbsLock
// from reading them on.
bool YbsStore::RunKeptStatement(sqlite3* db, sqlite3_stmt** kept, const char* sql,
                                const std::vector<YbsSqlValue>& values, const char* prepareFailure,
                                const char* stepFailure) {
    std::lock_guard<std::recursive_mutex> guard(YbsLock());
    if (db == nullptr) return false;
    if (*kept == nullptr && sqlite3_prepare_v2(db, sql, -1, kept, nullptr) != SQLITE_OK) {
        ubxLog("%s", prepareFailure);
        *kept = nullptr;
        return false;
    }
    if (BindAll(*kept, values) && sqlite3_step(*kept) == SQLITE_DONE) {
        // Clearing frees the copied texts at once instead of at the next bind; without the reset,
        // SQLite would refuse to bind new values.
        sqlite3_clear_bindings(*kept);
        sqlite3_reset(*kept);
        return true;
    }
    sqlite3_finalize(*kept);
    *kept = nullptr;
    ubxLog("%s", stepFailure);
    return false;
}

// The lock spans the open and the insert, so closeDB cannot finalise mInsertEvent in between. The
// values follow the order of the names in kInsertEventSql.
bool YbsStore::InsertEvent(const std::string& content, uint32_t ts) {
    std::lock_guard<std::recursive_mutex> guard(YbsLock());
    OpenLocked();
    return RunKeptStatement(mDB, &mInsertEvent, kInsertEventSql, {content, int64_t(kWaiting), int64_t(0), int64_t(ts)},
                            "Failed to prepare insert events", "Failed to exec satement to insert events.");
}

void YbsStore::storeEvent(const YbsEventPtr& event, std::function<void()> completion) {
    mQueue.async([this, event, completion]() {
        if (event) {
            YbsConfig* config = YbsConfig::getInstance();
            if (mNumStoredEvents >= config->maxStoreEventCount()) {
                ubxLog("Too many events stored in db, erase oldest event");
                // All rows sharing the smallest ts go, whatever their status: with ts 10, 10 and
                // 12 two rows are deleted. That is why the number is counted anew and not lowered
                // by one.
                updateDatabase("delete from events where ts in (select min(ts) from events)", {});
                Recount();
            }
            const std::string text = event->toJsonString(false);
            const size_t length = YbsHelper::TextLength(text);
            // A text exactly at the limit is still stored; a longer one is dropped unless its type
            // is 3.
            if (length > config->maxReportEventLength() && event->getType() != 3) {
                ubxLog("[ERROR]Too large event content length to report:%lu", static_cast<unsigned long>(length));
            } else if (InsertEvent(text, event->ts)) {
                ++mNumStoredEvents;
            }
        }
        // Runs on the queue in every case, also for a null event and for one dropped or not
        // inserted, so it does not tell that the event was stored.
        if (completion) completion();
    });
}

// Appends to the list, oldest first, without clearing it. Rows passed over as already delivered
// still use up the query's limit, so fewer events than the limit may come back while more are
// waiting.
void YbsStore::loadCachedEvents(std::vector<YbsStoreEvent>* list) {
    if (list == nullptr) return;
    Rows rows;
    execute("select event_id, content, status, send_count,ts from events where status = ? order by ts limit ?",
            {int64_t(kWaiting), int64_t(YbsConfig::getInstance()->maxLoadEventCount())}, &rows);
    std::lock_guard<std::recursive_mutex> guard(YbsLock());
    for (const auto& row : rows) {
        if (row.size() != 5) continue;
        YbsStoreEvent event;
        event.eventId = ToUnsigned(row[0]);
        // Delivered already; only its deletion is owed.
        if (mSentUnforgotten.count(event.eventId) != 0) continue;
        event.content = row[1];
        event.status = ToUnsigned(row[2]);
        event.sendCount = ToUnsigned(row[3]);
        event.ts = ToUnsigned(row[4]);
        list->push_back(std::move(event));
    }
}

// A negative count goes on batch after batch until nothing waits, 0 sends a single batch, and a
// positive count asks for further batches as worked out at the end.
void YbsStore::sendCachedEvents(int32_t count) {
    mQueue.async([this, count]() {
        YbsConfig* config = YbsConfig::getInstance();
        if (!config->statEnable() || mNumStoredEvents == 0) return;
        // Without a server or its key nothing leaves the machine: the events stay waiting, and no
        // upload is counted against them.
        if (config->reportURL().empty() || !YbsHelper::HasCipherKey()) {
            YbsDebugLog("No statistics server or key is set; %u events stay stored.", unsigned(mNumStoredEvents));
            return;
        }
        // Events sent but not yet deleted go first: until they are gone nothing is sent, since
        // what is sent now could not be deleted either.
        if (!ForgetSentEvents()) return;
        std::vector<YbsStoreEvent> list;
        loadCachedEvents(&list);
        // Queued before the upload starts, so kSending is written ahead of whatever the answer
        // queues. With an empty list it merely recounts, which corrects a cached number that was
        // too high.
        updateEvents(list, kSending);
        if (list.empty()) return;
        std::vector<std::string> texts;
        for (const YbsStoreEvent& event : list) texts.push_back(event.content);
        YbsDispatcher::getInstance()->send(texts, [this, list, count](bool delivered) {
            if (!delivered) {
                updateSendFailedEvents(list);
                return;
            }
            const uint32_t sent = static_cast<uint32_t>(list.size());
            // Runs after deleteEvents has recounted, and only if all rows are gone. With count 50
            // and 20 sent, a batch for the remaining 30 is queued; if 50 or more still wait, one
            // for 50 is queued too. With count 10 and 20 sent, another follows only while at least
            // 10 wait.
            deleteEvents(list, [this, sent, count]() {
                if (count < 0) sendCachedEvents(-1);
                if (count >= 1 && uint32_t(count) > sent) sendCachedEvents(count - int32_t(sent));
                if (count >= 1 && mNumStoredEvents >= uint32_t(count)) sendCachedEvents(count);
            });
        });
    });
}

// The lock is held over both rounds, so no other thread's statement slips into an open
// transaction. One transaction for the list commits once instead of once a row. A statement that
// matches no row still returns SQLITE_OK, so an event already gone counts as done.
std::vector<YbsStoreEvent> YbsStore::RunInTransactions(const std::vector<YbsStoreEvent>& list,
                                                       const std::function<int(const YbsStoreEvent&)>& statement) {
    std::lock_guard<std::recursive_mutex> guard(YbsLock());
    std::vector<YbsStoreEvent> pending = list;
    for (int round = 0; round < 2 && !pending.empty(); ++round) {
        std::vector<YbsStoreEvent> failed;
        updateDatabase("BEGIN TRANSACTION", {});
        for (const YbsStoreEvent& event : pending) {
            if (statement(event) != SQLITE_OK) failed.push_back(event);
        }
        updateDatabase("END TRANSACTION", {});
        pending.swap(failed);
    }
    return pending;
}

void YbsStore::updateEvents(const std::vector<YbsStoreEvent>& list, uint32_t status) {
    mQueue.async([this, list, status]() {
        RunInTransactions(list, [this, status](const YbsStoreEvent& event) {
            return updateDatabase("update events set status = ? where event_id = ?",
                                  {int64_t(status), int64_t(event.eventId)});
        });
        // Moving rows between kWaiting and kSending changes what the cached number counts.
        Recount();
    });
}

void YbsStore::deleteEvents(const std::vector<YbsStoreEvent>& list, std::function<void()> callback) {
    mQueue.async([this, list, callback]() {
        const std::vector<YbsStoreEvent> kept = RunInTransactions(list, [this](const YbsStoreEvent& event) {
            return updateDatabase("delete from events where event_id = ?", {int64_t(event.eventId)});
        });
        Recount();
        if (kept.empty()) {
            if (callback) callback();
            return;
        }
        std::lock_guard<std::recursive_mutex> guard(YbsLock());
        for (const YbsStoreEvent& event : kept) mSentUnforgotten.insert(event.eventId);
        // Zero means no back-off is running. Further failures during one add their ids but neither
        // log again nor reset the delay to its first value.
        if (mForgetBackoff == 0) {
            mForgetBackoff = kFirstForgetBackoff;
            ubxLog(
                "Statistics: %zu sent events cannot be deleted from the store (is the disk full?); they are not "
                "sent again, and sending waits until they are deleted",
                mSentUnforgotten.size());
        }
        mForgetRetryAt = YbsClock::Now() + mForgetBackoff;
    });
}

// Clears the owed deletions before new uploads. Such rows may still be kWaiting, since the disk
// that refused the delete may have refused the change to kSending as well; hence the id check in
// loadCachedEvents and the recount at the end.
bool YbsStore::ForgetSentEvents() {
    std::lock_guard<std::recursive_mutex> guard(YbsLock());
    if (mSentUnforgotten.empty()) return true;
    if (YbsClock::Now() < mForgetRetryAt) return false;
    // One failed statement is enough to tell the disk is still full.
    while (!mSentUnforgotten.empty()) {
        const uint32_t id = *mSentUnforgotten.begin();
        if (updateDatabase("delete from events where event_id = ?", {int64_t(id)}) != SQLITE_OK) {
            // Starting from 2 seconds the delay goes 4, 8, 16 and on to 256; the next doubling,
            // 512, is cut to 300.
            mForgetBackoff = std::min(mForgetBackoff * 2, kMaxForgetBackoff);
            mForgetRetryAt = YbsClock::Now() + mForgetBackoff;
            return false;
        }
        // Reached only after a successful delete. A corrupt database makes updateDatabase empty
        // this set, but it also returns a failure, so the set still holds the id here.
        mSentUnforgotten.erase(mSentUnforgotten.begin());
    }
    mForgetBackoff = 0;
    Recount();
    return true;
}

void YbsStore::updateSendFailedEvents(const std::vector<YbsStoreEvent>& list) {
    mQueue.async([this, list]() {
        const uint32_t limit = YbsConfig::getInstance()->maxSendRetryCount();
        // The count lives in the list: a row retried in the second transaction counts once more.
        std::vector<YbsStoreEvent> counted = list;
        std::lock_guard<std::recursive_mutex> guard(YbsLock());
        for (int round = 0; round < 2 && !counted.empty(); ++round) {
            std::vector<YbsStoreEvent> failed;
            updateDatabase("BEGIN TRANSACTION", {});
            for (YbsStoreEvent& event : counted) {
                // Counted before the comparison, so the limit is the total number of uploads: with
                // limit 3 the first and second failures put the event back to kWaiting, and the
                // third deletes it.
                ++event.sendCount;
                const int code =
                    event.sendCount < limit
                        ? updateDatabase("update events set status=?,send_count=? where event_id = ?",
                                         {int64_t(kWaiting), int64_t(event.sendCount), int64_t(event.eventId)})
                        : updateDatabase("delete from events where event_id = ?", {int64_t(event.eventId)});
                if (code != SQLITE_OK) failed.push_back(event);
            }
            updateDatabase("END TRANSACTION", {});
            counted.swap(failed);
        }
        Recount();
    });
}

// Do not call it from another thread while holding YbsLock: it waits for the queue, whose tasks
// may be waiting for that lock.
std::shared_ptr<YbsUser> YbsStore::loadUser() {
    std::shared_ptr<YbsUser> user;
    mQueue.sync([this, &user]() {
        Rows rows;
        if (getDB() == nullptr || execute("select uid,user_type,app_ver,ts from user", {}, &rows) != SQLITE_OK) return;
        if (rows.empty()) {
            const YbsEnv& env = YbsHelper::getInstance()->getEnv();
            user = std::make_shared<YbsUser>();
            user->uid = env.deviceid;
            user->userType = 0;
            user->appVer = env.app_version;
            user->tagTime = static_cast<uint32_t>(YbsClock::Now());
            // The insert names no columns, so the values must keep the column order of
            // CreateTables. The new user is returned whether or not the insert succeeds.
            updateDatabase("insert into user values(?, ?, ?, ?)",
                           {user->uid, int64_t(0), user->appVer, int64_t(user->tagTime)});
            return;
        }
        if (rows.size() != 1 || rows[0].size() != 4) return;
        user = std::make_shared<YbsUser>();
        user->uid = rows[0][0];
        user->userType = static_cast<int32_t>(std::strtol(rows[0][1].c_str(), nullptr, 10));
        user->appVer = rows[0][2];
        user->tagTime = ToUnsigned(rows[0][3]);
    });
    return user;
}

// Only updates: without a row of this uid nothing is stored, and loadUser is what creates one. The
// fields are read when the task runs, so changes made to the shared user before then are stored
// too.
void YbsStore::storeUser(const std::shared_ptr<YbsUser>& user) {
    if (!user) return;
    mQueue.async([this, user]() {
        updateDatabase("update user set user_type=?, app_ver=?, ts=? where uid=?",
                       {int64_t(user->userType), user->appVer, int64_t(user->tagTime), user->uid});
    });
}

// Reads on the calling thread without waiting for the queue, so it is empty until loadUser has
// inserted the row.
std::string YbsStore::getStoredUid() {
    Rows rows;
    if (execute("select uid from user limit 1", {}, &rows) != SQLITE_OK || rows.empty()) return std::string();
    return rows[0][0];
}

void YbsStore::storeConfig(const std::shared_ptr<YbsDataConfig>& config) {
    if (!config) return;
    mQueue.async([this, config]() {
        // Covers the open and the statement together, as in InsertEvent.
        std::lock_guard<std::recursive_mutex> guard(YbsLock());
        OpenLocked();
        RunKeptStatement(mDB, &mReplaceConfig, kReplaceConfig,
                         {int64_t(config->type), config->content, config->md5, int64_t(config->version)},
                         "Failed to prepare replace configs", "Failed to exec satement to insert configs.");
    });
}

// The callback runs on the calling thread, once for each stored row, after execute has released
// its lock. A failed query leads to no calls.
void YbsStore::loadConfig(const std::function<void(const std::shared_ptr<YbsDataConfig>&)>& callback) {
    Rows rows;
    execute("select type, content, md5sum, version from config;", {}, &rows);
    for (const auto& row : rows) {
        if (row.size() != 4) continue;
        auto config = std::make_shared<YbsDataConfig>();
        config->type = ToUnsigned(row[0]);
        config->content = row[1];
        config->md5 = row[2];
        config->version = ToUnsigned(row[3]);
        if (callback) callback(config);
    }
}
