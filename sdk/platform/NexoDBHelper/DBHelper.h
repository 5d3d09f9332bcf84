#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <json/value.h>

// What a table helper hands to DBHelper: the table, its columns in order with their SQL types
// ("text" or "integer"), its primary key and extra clauses.
struct NexoSchema {
    std::string tableName;
    std::vector<std::pair<std::string, std::string>> structure;
    std::vector<std::string> primaryKey;
    std::vector<std::string> addtion;

    bool hasColumn(const std::string& name) const;
};

// The SDK's database: one SQLite file, every statement run alone through one serial queue that
// opens the connection, runs the statement with bound values and closes it again. Rows are JSON
// objects (column name -> value, NULL as a JSON null). Table and column names come only from a
// schema; outside values are always bound. Thread-safe: callers wait for their statement.
class DBHelper {
public:
    // What a spoiled file's name takes when it is put aside for a new database.
    static constexpr const char* kSpoiledSuffix = ".spoiled";

    // The helper on "NexoINFO.sqlite" in Documents of the current data root; a new data root gets a
    // new helper (and the table helpers set their tables up again).
    static DBHelper* shareInstance();
    // Bumped whenever shareInstance hands out a new helper.
    static uint64_t Generation();
    // Tests: the next shareInstance starts as at a new run (with no file started anew in it).
    static void ResetShared();
    static std::string DefaultPath();

    // initWithDBPath: the file and its folder are made owner-only (they hold tokens).
    explicit DBHelper(const std::string& path);
    DBHelper(const DBHelper&) = delete;
    DBHelper& operator=(const DBHelper&) = delete;

    const std::string& path() const { return mPath; }

    // Creates the table, or adds the schema's columns that the stored table lacks. Refused on a
    // spoiled file, which it leaves as it is (see mayWrite).
    bool createTable(const NexoSchema& schema);
    // The table's stored creation statement; empty when there is no such table.
    std::string tableSql(const std::string& tableName);
    // The stored table's column names in order; empty when there is no such table.
    std::vector<std::string> tableColumns(const std::string& tableName);
    // Insert-or-replace of the row's values for the schema's columns; other keys are ignored.
    // insert, update and deleteRows are the row writes: on a spoiled file they first put it aside
    // (see mayWrite).
    bool insert(const NexoSchema& schema, const Json::Value& row);
    std::vector<Json::Value> query(const std::string& sql);
    // Rows of the table. condition: column -> value ("= ?") or list of patterns ("like ?" joined by
    // OR); order: {"by": column, "type": "asc"|"desc"}. A key that is not a column, or another
    // order type, is refused with an empty answer.
    std::vector<Json::Value> query(const NexoSchema& schema, const Json::Value& condition, const Json::Value& order);
    // Sets newData's columns on the rows matching condition, which must not be empty.
    bool update(const NexoSchema& schema, const Json::Value& newData, const Json::Value& condition);
    // Deletes the rows matching condition (column -> value), every row for a null or empty one.
    bool deleteRows(const NexoSchema& schema, const Json::Value& condition);
    // Rebuilds the table under schema in one transaction, copying the columns the old and the new
    // table share by name; at the first failing step nothing changes. Refused on a spoiled file.
    bool migrateTable(const NexoSchema& schema);

    // Every row of the table that can still be read, in the order they were stored: each row is
    // read by a statement of its own, so a spoiled row, or pages cut off the file's end, cost only
    // the rows they hold (one line says how many).
    std::vector<Json::Value> readableRows(const NexoSchema& schema);

    std::vector<Json::Value> sqlQueryOperation(const std::string& sql, const std::vector<Json::Value>& arguments);
    // Refused (false, nothing written) on a file that does not read back whole; see mayWrite.
    bool sqlUpdateOperation(const std::string& sql, const std::vector<Json::Value>& arguments);

private:
    // A write statement; rowsOf is the schema of a row write (insert, update, deleteRows), null for
    // any other statement.
    bool write(const NexoSchema* rowsOf, const std::string& sql, const std::vector<Json::Value>& arguments);

    // Whether a statement may write to the file: a missing or empty one, or one that passes the
    // database's quick check, which reads every page and writes nothing. A write to a spoiled file
    // may cut it short or overwrite rows that can still be read, so no statement writes to it: the
    // set-up of tables is refused, leaving it as it is, byte for byte (one line), while the reads
    // go on with the rows that still read. A row write (rowsOf given) puts it aside first: the file
    // is renamed to its name with kSpoiledSuffix (an older copy replaced, one line) and a new
    // database starts in its place; when it cannot be renamed nothing is written (one line).
    // The check is kept for the file it was made on only (another helper on the path may put it
    // aside). Called with mQueue held.
    bool mayWrite(const NexoSchema* rowsOf);

    enum class Soundness { Unknown, Sound, Spoiled };
    // The file at the path: which one it is, and its length and time of change.
    struct FileMark {
        uint64_t device = 0;
        uint64_t inode = 0;
        int64_t size = -1;
        int64_t changed = 0;
    };

    std::mutex mQueue;  // the serial queue: one statement at a time
    std::string mPath;
    Soundness mSoundness = Soundness::Unknown;
    FileMark mChecked;       // the file as it was when mSoundness was decided
    std::string mSpoiledBy;  // what the quick check said of a spoiled file
};
