/*
 * Wraps a SQLite connection and its prepared statements, keeping the code and message of a failed
 * open, exec, prepare or step on the connection. A Statement holds its Database by reference, so
 * the Database object must outlive it. Parameters are bound first, then Step walks the rows or Run
 * drains them and readies the statement for reuse. PlainReason turns a kept code into words for
 * players and logs.
 */
#include "engine/prefs/sqlite.h"

#include <cstdio>

#include <sqlite3.h>

namespace engine::prefs {

std::string PlainReason(int code) {
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff gives 10, SQLITE_IOERR.
    switch (code & 0xff) {
        case SQLITE_OK:
            return "no error";
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_READONLY:
            return "the save file is read-only";
        case SQLITE_IOERR:
            // A full disk often shows here too: growing a file is a write like any other.
            return "the device could not write the save file (full or failing)";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "another program is using the save file";
        case SQLITE_CANTOPEN:
            return "the save file cannot be opened";
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return "the game is not allowed to write the save file";
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return "the save file is damaged";
        case SQLITE_NOMEM:
            return "out of memory";
        case SQLITE_TOOBIG:
            return "a value is too large to store";
        default:
            return std::string("the save file cannot be written (") + sqlite3_errstr(code) + ")";
    }
}

Database::~Database() {
    Close();
}

bool Database::Open(const std::string& path, Mode mode, const std::string& vfs, int busyMs) {
    Close();
    code_ = SQLITE_OK;
    error_.clear();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    std::string name = path;
    if (mode != Mode::ReadWrite) flags = SQLITE_OPEN_READONLY;
    if (mode == Mode::Immutable) {
        // A URI, so the path's own characters must not read as URI syntax.
        std::string escaped;
        // With this, "a#1%.db" becomes "a%231%25.db"; a bare '?' or '#' would end the file name
        // early.
        for (const char c : path) {
            if (c == '%' || c == '?' || c == '#') {
                // Room for the percent sign, two hex digits and the terminator.
                char hex[4];
                std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
                escaped += hex;
            } else {
                escaped += c;
            }
        }
        name = "file:" + escaped + "?immutable=1";
        flags |= SQLITE_OPEN_URI;
    }
    const int rc = sqlite3_open_v2(name.c_str(), &db_, flags, vfs.empty() ? nullptr : vfs.c_str());
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and the details live on it,
        // so they are read before Close() releases it. Without a handle only rc is left to explain
        // the failure.
        code_ = db_ ? sqlite3_extended_errcode(db_) : rc;
        error_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        Close();
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyMs);
    return true;
}

void Database::NoteFailure() {
    if (!db_) return;
    code_ = sqlite3_extended_errcode(db_);
    error_ = sqlite3_errmsg(db_);
}

void Database::Close() {
    // The v2 close accepts a connection with unfinalized statements and frees it once the last one
    // is finalized.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool Database::Exec(std::string_view sql) {
    if (!db_) return false;
    char* message = nullptr;
    // sqlite3_exec needs a terminated string, which a string_view does not promise, hence the
    // copy.
    const int rc = sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        code_ = sqlite3_extended_errcode(db_);
        error_ = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        return false;
    }
    return true;
}

Statement::Statement(Database& db, std::string_view sql) : db_(db) {
    if (!db.raw() || sqlite3_prepare_v2(db.raw(), sql.data(), static_cast<int>(sql.size()), &stmt_,
                                        nullptr) != SQLITE_OK) {
        stmt_ = nullptr;
        failed_ = true;
        db.NoteFailure();
    }
}

Statement::~Statement() {
    if (stmt_) sqlite3_finalize(stmt_);
}

Statement& Statement::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may go away before
    // Step().
    if (stmt_ && sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                                   SQLITE_TRANSIENT) != SQLITE_OK)
        failed_ = true;
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    if (stmt_ && sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) failed_ = true;
    return *this;
}

Statement& Statement::Bind(int index, double value) {
    if (stmt_ && sqlite3_bind_double(stmt_, index, value) != SQLITE_OK) failed_ = true;
    return *this;
}

bool Statement::Step() {
    // A failed bind blocks execution until Reset(), so a row is never written with a parameter
    // missing.
    if (!stmt_ || failed_) return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) {
        failed_ = true;
        db_.NoteFailure();
    }
    return false;
}

bool Statement::Run() {
    while (Step()) {
    }
    // Taken before Reset(), which clears failed_.
    const bool ok = !failed_;
    Reset();
    return ok;
}

void Statement::Reset() {
    if (!stmt_) return;
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps bound values; clearing them stops one use's parameters from leaking into
    // the next.
    sqlite3_clear_bindings(stmt_);
    failed_ = false;
}

std::int64_t Statement::ColumnInt(int column) const {
    return sqlite3_column_int64(stmt_, column);
}
double Statement::ColumnDouble(int column) const {
    return sqlite3_column_double(stmt_, column);
}
std::string Statement::ColumnText(int column) const {
    const auto* text = sqlite3_column_text(stmt_, column);
    // Asked after the text call, which may convert the value and so change its length. The
    // explicit size also keeps embedded zero bytes.
    const int size = sqlite3_column_bytes(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
                : std::string();
}
int Statement::ColumnType(int column) const {
    return sqlite3_column_type(stmt_, column);
}

}  // namespace engine::prefs
