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

    bool Open(const std::string& path);
    void Close();
    bool isOpen() const { return db_ != nullptr; }
    bool Exec(std::string_view sql);
    const std::string& error() const { return error_; }
    sqlite3* raw() const { return db_; }

private:
    sqlite3* db_ = nullptr;
    std::string error_;
};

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
