#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Sim {

// The recording and schedule database of the simulated set, kept in SQLite
// under the root directory so that timers, recordings and logs survive a
// restart. Every statement uses bound parameters.
//
// The file lives at Path(); a test that wants a database that cannot be
// opened puts a directory there.
class Database {
public:
    static Database& Instance();
    static std::string Path();

    // Opens (and on first use creates) the database; false with a diagnostic
    // line when it cannot be opened. Every query opens it on demand.
    bool Open();
    void Close();

    // A prepared statement with bound parameters.
    class Statement {
    public:
        Statement(Database& database, const char* sql);
        // A statement that a caller runs again and again (a list read show
        // by show): prepared once and kept by the database under its text
        // (which must be a constant, as the address is the key), reset for
        // the next use. The database stays locked while it is in use.
        struct Kept {};
        Statement(Database& database, const char* sql, Kept);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        bool Ok() const { return Statement_ != nullptr; }
        Statement& Bind(int64_t value);
        Statement& Bind(const std::string& value);
        Statement& BindBlob(const void* data, size_t size);
        // Runs a statement without rows; true on success.
        bool Execute();
        // Steps to the next row; false at the end or on an error.
        bool Next();
        int64_t Int(int column) const;
        std::string Text(int column) const;
        std::string Blob(int column) const;

    private:
        sqlite3_stmt* Statement_ = nullptr;
        int Index_ = 0;
        std::unique_lock<std::recursive_mutex> Lock_;
        bool Kept_ = false;
        Database* Database_ = nullptr;
    };

    // Runs `work` inside one transaction (a savepoint of the one already
    // open, when there is one); rolled back when it returns false.
    bool Transaction(const std::function<bool()>& work);

    // A list about to be read row by row through a kept statement, `rows`
    // reads of it: outside a transaction each read would be one of its own
    // (the file locked, checked unchanged and unlocked for every row, some
    // eight system calls), so the reads share one read transaction, which
    // ends after the last of them or before anything else is run.
    void ReadRows(int rows);
    int64_t LastInsertId() const;
    int Changes() const;

    std::recursive_mutex& Lock() { return Lock_; }

private:
    Database() = default;
    bool CreateTables();
    // Takes a crash record left by an earlier run into the tables.
    void TakeCrashRecord();

    // Ends the read transaction of ReadRows, when one is open.
    void EndReadRows();

    std::recursive_mutex Lock_;
    sqlite3* Handle_ = nullptr;
    // The list being read in one read transaction, and its reads left.
    bool ReadingRows_ = false;
    int RowsToRead_ = 0;
    std::string OpenPath_;
    // The kept statements of the open database, by their text's address.
    std::vector<std::pair<const char*, sqlite3_stmt*>> KeptStatements_;
};

}  // namespace Sim
