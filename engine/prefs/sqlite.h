#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::prefs {

// The few typed helpers through which the project reaches SQLite. Every result code is
// checked; failures come back as false with the message in error().
class Database {
  public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    enum class Mode {
        ReadWrite,  // created when absent
        ReadOnly,   // the file as it stands, its write-ahead log included
        Immutable,  // the main file alone, read as if nothing could change it
    };
    // vfs: a file layer registered with SQLite by name; empty for the system's own.
    bool Open(const std::string& path, Mode mode = Mode::ReadWrite, const std::string& vfs = {},
              int busyMs = 2000);
    void Close();
    bool isOpen() const { return db_ != nullptr; }
    bool Exec(std::string_view sql);
    const std::string& error() const { return error_; }
    // The extended result code of the last failure (SQLITE_OK when none).
    int code() const { return code_; }
    // Takes a failure seen elsewhere on this connection (a statement's) as the last one.
    void NoteFailure();
    // A failure found by reading results (a failed integrity check) rather than by SQLite.
    void SetFailure(std::string message) { error_ = std::move(message); }
    sqlite3* raw() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
    std::string error_;
    int code_ = 0;
};

// What a failure with SQLite's (extended) result `code` means, in words a player or an
// engineer reading the log understands: "the disk is full", not SQLite's own wording.
std::string PlainReason(int code);

// A prepared statement with typed binding; reset after every Step cycle.
class Statement {
  public:
    Statement(Database& db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, double value);
    // True while a row is available; false when done or on error (see failed()).
    bool Step();
    // Runs to completion; true when it succeeded.
    bool Run();
    bool failed() const { return failed_; }
    void Reset();

    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;
    int ColumnType(int column) const;

  private:
    Database& db_;
    sqlite3_stmt* stmt_ = nullptr;
    bool failed_ = false;
};

}  // namespace engine::prefs
