#include "DBHelper.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <set>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "NexoLogger.h"
#include "ubxFile.h"

bool NexoSchema::hasColumn(const std::string& name) const {
    for (const auto& column : structure) {
        if (column.first == name) return true;
    }
    return false;
}

namespace {

std::mutex gSharedLock;
std::vector<std::unique_ptr<DBHelper>> gHelpers;  // every helper handed out lives for the run
DBHelper* gShared = nullptr;
uint64_t gGeneration = 0;

// One check or put-aside of a file at a time, whichever helper makes it; and the paths whose
// spoiled file was put aside in this run, so that their tables are made again as they are written.
std::mutex gFileLock;
std::set<std::string> gStartedAnew;

std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

bool Bind(sqlite3_stmt* statement, const std::vector<Json::Value>& arguments) {
    const int slots = sqlite3_bind_parameter_count(statement);
    for (int i = 0; i < slots && size_t(i) < arguments.size(); ++i) {
        const Json::Value& value = arguments[size_t(i)];
        int rc = SQLITE_OK;
        if (value.isNull()) {
            rc = sqlite3_bind_null(statement, i + 1);
        } else if (value.isBool()) {
            rc = sqlite3_bind_int64(statement, i + 1, value.asBool() ? 1 : 0);
        } else if (value.isInt64() || value.isUInt64()) {
            rc = sqlite3_bind_int64(statement, i + 1, value.isInt64() ? value.asInt64() : int64_t(value.asUInt64()));
        } else if (value.isDouble()) {
            rc = sqlite3_bind_double(statement, i + 1, value.asDouble());
        } else if (value.isString()) {
            const std::string text = value.asString();
            rc = sqlite3_bind_text(statement, i + 1, text.data(), int(text.size()), SQLITE_TRANSIENT);
        } else {
            rc = sqlite3_bind_null(statement, i + 1);  // lists and dictionaries are not stored
        }
        if (rc != SQLITE_OK) return false;
    }
    return true;
}

Json::Value ColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER:
            return Json::Value(Json::Int64(sqlite3_column_int64(statement, column)));
        case SQLITE_FLOAT:
            return Json::Value(sqlite3_column_double(statement, column));
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const char* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            const int length = sqlite3_column_bytes(statement, column);
            return Json::Value(bytes == nullptr ? std::string() : std::string(bytes, size_t(length)));
        }
        default:
            return Json::Value();
    }
}

// One statement on an open connection. rows (when given) collects the result rows.
bool Run(sqlite3* db, const std::string& sql, const std::vector<Json::Value>& arguments,
         std::vector<Json::Value>* rows) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return false;
    }
    bool ok = Bind(statement, arguments);
    while (ok) {
        const int rc = sqlite3_step(statement);
        if (rc == SQLITE_DONE) break;
        if (rc != SQLITE_ROW) {
            ok = false;
            break;
        }
        if (rows == nullptr) continue;
        Json::Value row(Json::objectValue);
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            row[sqlite3_column_name(statement, c)] = ColumnValue(statement, c);
        }
        rows->push_back(row);
    }
    sqlite3_finalize(statement);
    return ok;
}

void LogFailure(const char* where, const std::string& sql, sqlite3* db) {
    NexoLogger::sharedInstance()->nexoLog("%s*** sql is %s and database errorMessage = %s", where, sql.c_str(),
                                          db != nullptr ? sqlite3_errmsg(db) : "cannot open the database");
}

bool IsOrderType(const std::string& type) { return type == "asc" || type == "desc"; }

std::string CreateStatement(const NexoSchema& schema) {
    std::vector<std::string> definitions;
    for (const auto& column : schema.structure) definitions.push_back(column.first + " " + column.second);
    std::string sql = "CREATE TABLE IF NOT EXISTS " + schema.tableName;
    if (schema.primaryKey.empty()) return sql + "(" + Join(definitions, ", ") + ")";
    return sql + "(" + Join(definitions, ", ") + ", PRIMARY KEY(" + Join(schema.primaryKey, ",") + "))";
}

// The clauses of a condition, joined by " AND ": "column = ?" for a value, and with lists allowed
// "(column like ? OR ...)" for a list of patterns. False for a key that is not a column.
bool ConditionClauses(const NexoSchema& schema, const Json::Value& condition, bool lists, const char* where,
                      std::string* sql, std::vector<Json::Value>* arguments) {
    std::vector<std::string> clauses;
    for (const std::string& key : condition.getMemberNames()) {
        if (!schema.hasColumn(key)) {
            NexoLogger::sharedInstance()->nexoLog("%s*** %s is not a column of %s", where, key.c_str(),
                                                  schema.tableName.c_str());
            return false;
        }
        const Json::Value& value = condition[key];
        if (lists && value.isArray()) {
            std::vector<std::string> likes;
            for (const Json::Value& pattern : value) {
                likes.push_back(key + " like ?");
                arguments->push_back(pattern);
            }
            clauses.push_back("(" + Join(likes, " OR ") + ")");
        } else {
            clauses.push_back(key + " = ?");
            arguments->push_back(value);
        }
    }
    *sql += Join(clauses, " AND ");
    return true;
}

}  // namespace

DBHelper* DBHelper::shareInstance() {
    const std::string path = DefaultPath();
    std::lock_guard<std::mutex> guard(gSharedLock);
    if (gShared == nullptr || gShared->path() != path) {
        gHelpers.push_back(std::make_unique<DBHelper>(path));
        gShared = gHelpers.back().get();
        ++gGeneration;
    }
    return gShared;
}

uint64_t DBHelper::Generation() {
    std::lock_guard<std::mutex> guard(gSharedLock);
    return gGeneration;
}

void DBHelper::ResetShared() {
    {
        std::lock_guard<std::mutex> guard(gSharedLock);
        gShared = nullptr;
        ++gGeneration;
    }
    std::lock_guard<std::mutex> files(gFileLock);
    gStartedAnew.clear();
}

std::string DBHelper::DefaultPath() {
    char documents[1024];
    if (ubxGetAppDirectory("/Documents", nullptr, documents, sizeof documents) != 0) return std::string();
    return std::string(documents) + "/NexoINFO.sqlite";
}

DBHelper::DBHelper(const std::string& path) : mPath(path) {}

namespace {

// Opens the connection on a file that only its owner may read, as its folder.
sqlite3* Open(const std::string& path) {
    if (path.empty()) return nullptr;
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) {
        const std::string folder = path.substr(0, slash);
        if (ubxCreateDirectories(folder.c_str()) != 0) return nullptr;
        chmod(folder.c_str(), 0700);
    }
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return nullptr;
    fchmod(fd, 0600);
    close(fd);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

}  // namespace

namespace {

// Empty when the file passes the database's quick check; else what it says, or why it does not run.
std::string SpoiledBy(const std::string& path) {
    sqlite3* db = Open(path);
    std::vector<Json::Value> rows;
    const bool ran = db != nullptr && Run(db, "PRAGMA quick_check", {}, &rows);
    std::string why;
    if (!ran) {
        why = db != nullptr ? sqlite3_errmsg(db) : "cannot open the database";
    } else if (rows.size() != 1 || !rows[0]["quick_check"].isString()) {
        why = rows.empty() ? "no answer" : "more than one answer";
    } else if (rows[0]["quick_check"].asString() != "ok") {
        why = rows[0]["quick_check"].asString();
    }
    if (db != nullptr) sqlite3_close(db);
    return why;
}

}  // namespace

bool DBHelper::mayWrite(const NexoSchema* rowsOf) {
    std::lock_guard<std::mutex> files(gFileLock);
    struct stat info {};
    if (stat(mPath.c_str(), &info) != 0) {
        mSoundness = Soundness::Unknown;  // a new database, checked when it has been made
        return true;
    }
    FileMark now;
    now.device = uint64_t(info.st_dev);
    now.inode = uint64_t(info.st_ino);
    now.size = int64_t(info.st_size);
    now.changed = int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    const bool sameFile = now.device == mChecked.device && now.inode == mChecked.inode;
    // A sound file stays sound as it is written; a spoiled one, which nothing writes, is checked
    // again once it changed.
    if (mSoundness == Soundness::Sound && sameFile) return true;
    if (mSoundness != Soundness::Spoiled || !sameFile || now.size != mChecked.size || now.changed != mChecked.changed) {
        mSpoiledBy = now.size == 0 ? std::string() : SpoiledBy(mPath);
        mSoundness = mSpoiledBy.empty() ? Soundness::Sound : Soundness::Spoiled;
        mChecked = now;
        if (mSoundness == Soundness::Sound) return true;
        if (rowsOf == nullptr) {
            NexoLogger::sharedInstance()->nexoLog(
                "%s*** the database %s does not read back whole (%s); nothing is written to it until a row is "
                "stored",
                __PRETTY_FUNCTION__, mPath.c_str(), mSpoiledBy.c_str());
        }
    }
    if (rowsOf == nullptr) return false;
    // The spoiled file keeps its bytes under a name of its own, with its journal, and the
    // database starts anew in its place, so that what is stored from now on is kept.
    const std::string aside = mPath + kSpoiledSuffix;
    if (std::rename(mPath.c_str(), aside.c_str()) != 0) {
        NexoLogger::sharedInstance()->nexoLog(
            "%s*** the database %s does not read back whole (%s) and cannot be kept as %s (%s); nothing is "
            "written to it",
            __PRETTY_FUNCTION__, mPath.c_str(), mSpoiledBy.c_str(), aside.c_str(), std::strerror(errno));
        return false;
    }
    for (const char* companion : {"-journal", "-wal", "-shm"}) {
        std::remove((aside + companion).c_str());
        std::rename((mPath + companion).c_str(), (aside + companion).c_str());
    }
    NexoLogger::sharedInstance()->nexoLog(
        "%s*** the database %s does not read back whole (%s); it is kept as %s and a new one is started",
        __PRETTY_FUNCTION__, mPath.c_str(), mSpoiledBy.c_str(), aside.c_str());
    gStartedAnew.insert(mPath);
    mSoundness = Soundness::Unknown;
    mSpoiledBy.clear();
    return true;
}

std::vector<Json::Value> DBHelper::sqlQueryOperation(const std::string& sql,
                                                     const std::vector<Json::Value>& arguments) {
    std::vector<Json::Value> rows;
    std::lock_guard<std::mutex> guard(mQueue);
    sqlite3* db = Open(mPath);
    if (db == nullptr) return rows;
    if (!Run(db, sql, arguments, &rows)) rows.clear();
    sqlite3_close(db);
    return rows;
}

bool DBHelper::sqlUpdateOperation(const std::string& sql, const std::vector<Json::Value>& arguments) {
    return write(nullptr, sql, arguments);
}

bool DBHelper::write(const NexoSchema* rowsOf, const std::string& sql, const std::vector<Json::Value>& arguments) {
    std::lock_guard<std::mutex> guard(mQueue);
    if (!mayWrite(rowsOf)) return false;
    sqlite3* db = Open(mPath);
    if (db == nullptr) {
        LogFailure(__PRETTY_FUNCTION__, sql, nullptr);
        return false;
    }
    bool startedAnew = false;
    if (rowsOf != nullptr) {
        std::lock_guard<std::mutex> files(gFileLock);
        startedAnew = gStartedAnew.count(mPath) != 0;
    }
    // On a file started anew in this run, a table is made as it is first written.
    const std::string create = startedAnew ? CreateStatement(*rowsOf) : std::string();
    if (startedAnew && !Run(db, create, {}, nullptr)) LogFailure(__PRETTY_FUNCTION__, create, db);
    const bool ok = Run(db, sql, arguments, nullptr);
    if (!ok) LogFailure(__PRETTY_FUNCTION__, sql, db);
    sqlite3_close(db);
    return ok;
}

std::vector<Json::Value> DBHelper::query(const std::string& sql) { return sqlQueryOperation(sql, {}); }

std::vector<Json::Value> DBHelper::readableRows(const NexoSchema& schema) {
    std::vector<Json::Value> rows;
    if (schema.tableName.empty()) return rows;
    std::lock_guard<std::mutex> guard(mQueue);
    sqlite3* db = Open(mPath);
    if (db == nullptr) return rows;
    // Reads only. With the schema writable the database takes the file's own length for its
    // length, so the pages before a cut still read; and the row ids come from the table itself,
    // not from an index, whose pages may be the spoiled ones.
    Run(db, "PRAGMA writable_schema=ON", {}, nullptr);
    std::vector<int64_t> ids;
    sqlite3_stmt* scan = nullptr;
    const std::string scanSql = "SELECT rowid FROM " + schema.tableName + " NOT INDEXED ORDER BY rowid";
    if (sqlite3_prepare_v2(db, scanSql.c_str(), int(scanSql.size()), &scan, nullptr) == SQLITE_OK) {
        while (sqlite3_step(scan) == SQLITE_ROW) ids.push_back(sqlite3_column_int64(scan, 0));
    }
    sqlite3_finalize(scan);
    size_t lost = 0;
    const std::string rowSql = "SELECT * FROM " + schema.tableName + " WHERE rowid = ?";
    for (int64_t id : ids) {
        std::vector<Json::Value> one;
        if (Run(db, rowSql, {Json::Value(Json::Int64(id))}, &one) && one.size() == 1) {
            rows.push_back(one[0]);
        } else {
            ++lost;
        }
    }
    if (lost > 0) {
        NexoLogger::sharedInstance()->nexoLog("%s*** %zu of the %zu rows of %s cannot be read; the others are used",
                                              __PRETTY_FUNCTION__, lost, ids.size(), schema.tableName.c_str());
    }
    sqlite3_close(db);
    return rows;
}

std::string DBHelper::tableSql(const std::string& tableName) {
    if (tableName.empty()) return std::string();
    const std::vector<Json::Value> rows =
        sqlQueryOperation("select sql from sqlite_master where tbl_name=? and type='table'", {Json::Value(tableName)});
    if (rows.empty() || !rows[0]["sql"].isString()) return std::string();
    return rows[0]["sql"].asString();
}

std::vector<std::string> DBHelper::tableColumns(const std::string& tableName) {
    std::vector<std::string> columns;
    if (tableName.empty()) return columns;
    for (const Json::Value& row :
         sqlQueryOperation("select name from pragma_table_info(?)", {Json::Value(tableName)})) {
        if (row["name"].isString()) columns.push_back(row["name"].asString());
    }
    return columns;
}

bool DBHelper::createTable(const NexoSchema& schema) {
    const std::vector<std::string> stored = tableColumns(schema.tableName);
    if (stored.empty()) return sqlUpdateOperation(CreateStatement(schema), {});
    // Columns the schema gained since the table was made; old rows hold NULL in them.
    for (const auto& column : schema.structure) {
        if (std::find(stored.begin(), stored.end(), column.first) != stored.end()) continue;
        sqlUpdateOperation("ALTER TABLE " + schema.tableName + " ADD " + column.first + " " + column.second, {});
    }
    return true;
}

bool DBHelper::insert(const NexoSchema& schema, const Json::Value& row) {
    std::vector<std::string> columns;
    std::vector<std::string> marks;
    std::vector<Json::Value> arguments;
    if (row.isObject()) {
        for (const auto& column : schema.structure) {
            if (!row.isMember(column.first)) continue;
            columns.push_back(column.first);
            marks.push_back("?");
            arguments.push_back(row[column.first]);
        }
    }
    return write(
        &schema,
        "INSERT OR REPLACE INTO " + schema.tableName + "(" + Join(columns, ",") + ") VALUES (" + Join(marks, ",") + ")",
        arguments);
}

std::vector<Json::Value> DBHelper::query(const NexoSchema& schema, const Json::Value& condition,
                                         const Json::Value& order) {
    std::string sql = "SELECT * FROM " + schema.tableName + " ";
    std::vector<Json::Value> arguments;
    if (condition.isObject() && !condition.empty()) {
        sql += "WHERE ";
        if (!ConditionClauses(schema, condition, true, __PRETTY_FUNCTION__, &sql, &arguments)) return {};
    }
    if (order.isObject() && order.isMember("by")) {
        const std::string by = order["by"].isString() ? order["by"].asString() : std::string();
        const std::string type = order["type"].isString() ? order["type"].asString() : std::string();
        if (!schema.hasColumn(by) || (order.isMember("type") && !IsOrderType(type))) {
            NexoLogger::sharedInstance()->nexoLog("%s*** refused order of %s", __PRETTY_FUNCTION__,
                                                  schema.tableName.c_str());
            return {};
        }
        sql += " ORDER BY " + by;
        if (!type.empty()) sql += " " + type;
    }
    return sqlQueryOperation(sql, arguments);
}

bool DBHelper::update(const NexoSchema& schema, const Json::Value& newData, const Json::Value& condition) {
    if (!newData.isObject() || !condition.isObject() || condition.empty()) return false;
    std::vector<std::string> sets;
    std::vector<Json::Value> arguments;
    for (const auto& column : schema.structure) {
        if (!newData.isMember(column.first)) continue;
        sets.push_back(column.first + " = ?");
        arguments.push_back(newData[column.first]);
    }
    if (sets.empty()) return false;
    std::string sql = "UPDATE " + schema.tableName + " SET " + Join(sets, ",") + " WHERE ";
    if (!ConditionClauses(schema, condition, false, __PRETTY_FUNCTION__, &sql, &arguments)) return false;
    return write(&schema, sql, arguments);
}

bool DBHelper::deleteRows(const NexoSchema& schema, const Json::Value& condition) {
    std::string sql = "DELETE FROM " + schema.tableName;
    std::vector<Json::Value> arguments;
    if (condition.isObject() && !condition.empty()) {
        sql += " WHERE ";
        if (!ConditionClauses(schema, condition, false, __PRETTY_FUNCTION__, &sql, &arguments)) return false;
    }
    return write(&schema, sql, arguments);
}

bool DBHelper::migrateTable(const NexoSchema& schema) {
    const std::vector<std::string> oldColumns = tableColumns(schema.tableName);
    std::vector<std::string> shared;
    for (const auto& column : schema.structure) {
        if (std::find(oldColumns.begin(), oldColumns.end(), column.first) != oldColumns.end()) {
            shared.push_back(column.first);
        }
    }
    const std::string old = schema.tableName + "_old";
    std::vector<std::string> steps = {"BEGIN", "ALTER TABLE " + schema.tableName + " RENAME TO " + old,
                                      CreateStatement(schema)};
    if (!shared.empty()) {
        const std::string columns = Join(shared, ",");
        steps.push_back("INSERT INTO " + schema.tableName + "(" + columns + ") SELECT " + columns + " FROM " + old);
    }
    steps.push_back("DROP TABLE " + old);
    steps.push_back("COMMIT");

    std::lock_guard<std::mutex> guard(mQueue);
    if (!mayWrite(nullptr)) return false;
    sqlite3* db = Open(mPath);
    if (db == nullptr) {
        LogFailure(__PRETTY_FUNCTION__, steps[1], nullptr);
        return false;
    }
    bool ok = true;
    for (const std::string& step : steps) {
        if (Run(db, step, {}, nullptr)) continue;
        LogFailure(__PRETTY_FUNCTION__, step, db);
        if (step != "BEGIN") Run(db, "ROLLBACK", {}, nullptr);
        ok = false;
        break;
    }
    sqlite3_close(db);
    return ok;
}
