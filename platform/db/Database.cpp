#include "platform/db/Database.h"

#include "kit/system/Paths.h"
#include "kit/system/SafeFile.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>

namespace Sim {

namespace {

// A crash record is two numbers on a line.
constexpr size_t MaxCrashRecordSize = 256;

const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS power_down (id INTEGER PRIMARY KEY CHECK (id = 1), status INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS system_log (id INTEGER PRIMARY KEY AUTOINCREMENT, time INTEGER NOT NULL, "
    "code INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS record_log (id INTEGER PRIMARY KEY AUTOINCREMENT, timer_id INTEGER NOT NULL, "
    "start_text TEXT NOT NULL DEFAULT '', from_standby INTEGER NOT NULL DEFAULT 0, open INTEGER NOT NULL DEFAULT 1)",
    "CREATE TABLE IF NOT EXISTS channel_logo (medium INTEGER NOT NULL, major INTEGER NOT NULL, minor INTEGER NOT "
    "NULL, logo INTEGER NOT NULL, PRIMARY KEY (medium, major, minor))",
    "CREATE TABLE IF NOT EXISTS timer_slot (id INTEGER PRIMARY KEY CHECK (id BETWEEN 0 AND 31), "
    "checked_out INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS scheduled (key INTEGER PRIMARY KEY AUTOINCREMENT, timer_id INTEGER NOT NULL, "
    "record_word0 INTEGER NOT NULL, active INTEGER NOT NULL, start INTEGER NOT NULL, duration INTEGER NOT NULL, "
    "days INTEGER NOT NULL, source INTEGER NOT NULL, major INTEGER NOT NULL, minor INTEGER NOT NULL, "
    "volume INTEGER NOT NULL, times_type INTEGER NOT NULL, record_word80 INTEGER NOT NULL, "
    "source_type INTEGER NOT NULL, map_id INTEGER NOT NULL, tuner INTEGER NOT NULL, station TEXT NOT NULL, "
    "title TEXT NOT NULL, description TEXT NOT NULL, status INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS timer (id INTEGER PRIMARY KEY CHECK (id BETWEEN 0 AND 31), record BLOB NOT NULL)",
    "CREATE TABLE IF NOT EXISTS recorded (id INTEGER PRIMARY KEY AUTOINCREMENT, major INTEGER NOT NULL, "
    "minor INTEGER NOT NULL, tuner INTEGER NOT NULL, start INTEGER NOT NULL, stop INTEGER NOT NULL, "
    "duration INTEGER NOT NULL, station TEXT NOT NULL, title TEXT NOT NULL, description TEXT NOT NULL, "
    "rating TEXT NOT NULL, path TEXT NOT NULL, status INTEGER NOT NULL, position INTEGER NOT NULL DEFAULT 0, "
    "captions INTEGER NOT NULL DEFAULT 0, in_history INTEGER NOT NULL DEFAULT 1, "
    "map_id INTEGER NOT NULL DEFAULT 0)",
    // A disk's recordings are listed newest first or by title, and a file's
    // recording is found by its path: thousands of them, neither sorted nor
    // scanned at each question.
    "CREATE INDEX IF NOT EXISTS recorded_by_start ON recorded (start)",
    "CREATE INDEX IF NOT EXISTS recorded_by_title ON recorded (title)",
    "CREATE INDEX IF NOT EXISTS recorded_by_path ON recorded (path)",
};

// Columns added to a table after databases with that table were written:
// such a database gets them, with their default, when it is opened.
struct AddedColumn {
    const char* Table;
    const char* Column;
    const char* Definition;
};
constexpr AddedColumn kAddedColumns[] = {
    {"recorded", "captions", "INTEGER NOT NULL DEFAULT 0"},
    {"recorded", "in_history", "INTEGER NOT NULL DEFAULT 1"},
    {"recorded", "map_id", "INTEGER NOT NULL DEFAULT 0"},
};

// Indexes over added columns, made once the columns are there: the
// recording history is listed newest first from thousands of recordings.
const char* const kLaterIndexes[] = {
    "CREATE INDEX IF NOT EXISTS recorded_history_by_start ON recorded (in_history, start)",
};

bool HasColumn(sqlite3* handle, const std::string& table, const std::string& column)
{
    sqlite3_stmt* statement = nullptr;
    const std::string sql = "PRAGMA table_info(" + table + ")";
    bool found = false;
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK)
        while (!found && sqlite3_step(statement) == SQLITE_ROW) {
            const auto* name = sqlite3_column_text(statement, 1);
            found = name && column == reinterpret_cast<const char*>(name);
        }
    sqlite3_finalize(statement);
    return found;
}

}  // namespace

Database& Database::Instance()
{
    static Database* database = new Database;
    return *database;
}

std::string Database::Path()
{
    return Kit::ResolvePath("/mnt/persistent/velk/records.db");
}

bool Database::Open()
{
    std::lock_guard lock(Lock_);
    const std::string path = Path();
    if (Handle_ && OpenPath_ == path)
        return true;
    Close();
    Kit::MakeDirectories(path.substr(0, path.rfind('/')));
    // A FIFO or a device in the database's place would hold its first read
    // for good, and a link would lead elsewhere: only a regular file (or
    // none yet) is opened.
    struct stat found {};
    if (::lstat(path.c_str(), &found) == 0 && !S_ISREG(found.st_mode)) {
        std::fprintf(stderr, "db: %s is not a regular file; the set keeps no records\n", path.c_str());
        return false;
    }
    // SQLite opens its journal beside the database by name, without asking
    // what it is: a FIFO there would hold the first transaction for good, a
    // link would have the journal written elsewhere. Anything but a regular
    // file at those names is no journal of ours and is removed.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const std::string side = path + suffix;
        if (::lstat(side.c_str(), &found) != 0 || S_ISREG(found.st_mode))
            continue;
        if (::unlink(side.c_str()) != 0) {
            std::fprintf(stderr, "db: %s is not a regular file and cannot be removed; the set keeps no records\n",
                         side.c_str());
            return false;
        }
        std::fprintf(stderr, "db: %s was not a regular file; removed\n", side.c_str());
    }
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(path.c_str(), &handle,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX | SQLITE_OPEN_NOFOLLOW,
                        nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "db: cannot open %s: %s\n", path.c_str(), handle ? sqlite3_errmsg(handle) : "no memory");
        sqlite3_close(handle);
        return false;
    }
    Handle_ = handle;
    OpenPath_ = path;
    sqlite3_busy_timeout(Handle_, 2000);
    if (!CreateTables()) {
        std::fprintf(stderr, "db: cannot prepare the tables of %s: %s\n", path.c_str(), sqlite3_errmsg(Handle_));
        Close();
        return false;
    }
    TakeCrashRecord();
    return true;
}

void Database::TakeCrashRecord()
{
    // Left by the crash handler of an earlier run (see CrashRecord.h).
    const std::string path = Kit::ResolvePath("/mnt/persistent/velk/crash.record");
    std::string text;
    const Kit::FileRead read = Kit::ReadRegularFile(path, MaxCrashRecordSize, text);
    if (read == Kit::FileRead::Missing)
        return;
    std::istringstream in(text);
    int status = 0;
    int code = 0;
    if (read == Kit::FileRead::Read && in >> status >> code) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(Handle_,
                               "INSERT INTO power_down (id, status) VALUES (1, ?) "
                               "ON CONFLICT (id) DO UPDATE SET status = excluded.status",
                               -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_int(statement, 1, status);
            sqlite3_step(statement);
        }
        sqlite3_finalize(statement);
        statement = nullptr;
        if (sqlite3_prepare_v2(Handle_, "INSERT INTO system_log (time, code) VALUES (strftime('%s','now'), ?)", -1,
                               &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_int(statement, 1, code);
            sqlite3_step(statement);
        }
        sqlite3_finalize(statement);
        // What the crashed run's recordings left open is closed now.
        sqlite3_exec(Handle_, "UPDATE record_log SET open = 0 WHERE open = 1", nullptr, nullptr, nullptr);
    } else {
        std::fprintf(stderr, "db: ignoring an unreadable crash record %s\n", path.c_str());
    }
    std::remove(path.c_str());
}

void Database::Close()
{
    std::lock_guard lock(Lock_);
    EndReadRows();
    for (const auto& [sql, statement] : KeptStatements_)
        sqlite3_finalize(statement);
    KeptStatements_.clear();
    if (Handle_)
        sqlite3_close(Handle_);
    Handle_ = nullptr;
    OpenPath_.clear();
}

bool Database::CreateTables()
{
    // One transaction for the whole schema: a new database waits for the
    // disk once, not once a table.
    if (sqlite3_exec(Handle_, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    for (const char* sql : kSchema)
        if (sqlite3_exec(Handle_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_exec(Handle_, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    for (const AddedColumn& added : kAddedColumns) {
        if (HasColumn(Handle_, added.Table, added.Column))
            continue;
        const std::string sql =
            std::string("ALTER TABLE ") + added.Table + " ADD COLUMN " + added.Column + " " + added.Definition;
        if (sqlite3_exec(Handle_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_exec(Handle_, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    }
    for (const char* sql : kLaterIndexes)
        if (sqlite3_exec(Handle_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
            sqlite3_exec(Handle_, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
    return sqlite3_exec(Handle_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

void Database::ReadRows(int rows)
{
    std::lock_guard lock(Lock_);
    EndReadRows();
    // Inside a transaction of the caller's the reads already share it.
    if (rows <= 0 || !Open() || sqlite3_get_autocommit(Handle_) == 0)
        return;
    if (sqlite3_exec(Handle_, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK) {
        ReadingRows_ = true;
        RowsToRead_ = rows;
    }
}

void Database::EndReadRows()
{
    if (!ReadingRows_)
        return;
    ReadingRows_ = false;
    RowsToRead_ = 0;
    // Nothing was written in it: its end cannot fail short of the handle.
    if (Handle_)
        sqlite3_exec(Handle_, "COMMIT", nullptr, nullptr, nullptr);
}

bool Database::Transaction(const std::function<bool()>& work)
{
    std::lock_guard lock(Lock_);
    EndReadRows();
    if (!Open())
        return false;
    // Inside another transaction the work is a savepoint of it: undone alone
    // when it fails, written with the outer one when it succeeds.
    const bool nested = sqlite3_get_autocommit(Handle_) == 0;
    if (sqlite3_exec(Handle_, nested ? "SAVEPOINT work" : "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    if (!work()) {
        sqlite3_exec(Handle_, nested ? "ROLLBACK TO work; RELEASE work" : "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return sqlite3_exec(Handle_, nested ? "RELEASE work" : "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

int64_t Database::LastInsertId() const
{
    return Handle_ ? sqlite3_last_insert_rowid(Handle_) : 0;
}

int Database::Changes() const
{
    return Handle_ ? sqlite3_changes(Handle_) : 0;
}

Database::Statement::Statement(Database& database, const char* sql)
{
    std::lock_guard lock(database.Lock_);
    // A statement of any other kind may write, or read what it wants anew.
    database.EndReadRows();
    if (!database.Open())
        return;
    if (sqlite3_prepare_v2(database.Handle_, sql, -1, &Statement_, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "db: cannot prepare a statement: %s\n", sqlite3_errmsg(database.Handle_));
        Statement_ = nullptr;
    }
}

Database::Statement::Statement(Database& database, const char* sql, Kept)
    : Lock_(database.Lock_), Kept_(true), Database_(&database)
{
    if (!database.Open())
        return;
    for (const auto& [text, statement] : database.KeptStatements_)
        if (text == sql) {
            Statement_ = statement;
            return;
        }
    if (sqlite3_prepare_v3(database.Handle_, sql, -1, SQLITE_PREPARE_PERSISTENT, &Statement_, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "db: cannot prepare a statement: %s\n", sqlite3_errmsg(database.Handle_));
        sqlite3_finalize(Statement_);
        Statement_ = nullptr;
        return;
    }
    database.KeptStatements_.emplace_back(sql, Statement_);
}

Database::Statement::~Statement()
{
    if (!Kept_) {
        sqlite3_finalize(Statement_);
        return;
    }
    if (Statement_) {
        sqlite3_reset(Statement_);
        sqlite3_clear_bindings(Statement_);
    }
    if (Database_->ReadingRows_ && --Database_->RowsToRead_ == 0)
        Database_->EndReadRows();
}

Database::Statement& Database::Statement::Bind(int64_t value)
{
    if (Statement_)
        sqlite3_bind_int64(Statement_, ++Index_, value);
    return *this;
}

Database::Statement& Database::Statement::Bind(const std::string& value)
{
    if (Statement_)
        sqlite3_bind_text(Statement_, ++Index_, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    return *this;
}

Database::Statement& Database::Statement::BindBlob(const void* data, size_t size)
{
    if (Statement_)
        sqlite3_bind_blob(Statement_, ++Index_, data, static_cast<int>(size), SQLITE_TRANSIENT);
    return *this;
}

std::string Database::Statement::Blob(int column) const
{
    if (!Statement_)
        return {};
    const void* data = sqlite3_column_blob(Statement_, column);
    const int size = sqlite3_column_bytes(Statement_, column);
    return data && size > 0 ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : std::string();
}

bool Database::Statement::Execute()
{
    if (!Statement_)
        return false;
    const int result = sqlite3_step(Statement_);
    sqlite3_reset(Statement_);
    return result == SQLITE_DONE || result == SQLITE_ROW;
}

bool Database::Statement::Next()
{
    return Statement_ && sqlite3_step(Statement_) == SQLITE_ROW;
}

int64_t Database::Statement::Int(int column) const
{
    return Statement_ ? sqlite3_column_int64(Statement_, column) : 0;
}

std::string Database::Statement::Text(int column) const
{
    if (!Statement_)
        return {};
    const auto* text = sqlite3_column_text(Statement_, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace Sim
