#include "engine/prefs/store.h"

#include <cassert>
#include <chrono>
#include <climits>
#include <cmath>
#include <system_error>

#include <sqlite3.h>

#include "engine/core/log.h"

namespace engine::prefs {

namespace {
Store* gStore = nullptr;
// Frames in the write-ahead log at which the background thread checkpoints it, and at which
// the main thread does so itself because the background one fell behind: together they bound
// the file (48 frames of 4 KB).
constexpr int kCheckpointEvery = 8;
constexpr int kCheckpointNow = 48;

int ClampInt(std::int64_t v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}
}  // namespace

Store::Store() {
    assert(gStore == nullptr);
    gStore = this;
}

Store::~Store() {
    Close();
    gStore = nullptr;
}

Store& Store::Get() {
    assert(gStore != nullptr);
    return *gStore;
}

bool Store::Exists() {
    return gStore != nullptr;
}

namespace {

// A file that is not a database, or one whose pages SQLite found broken.
bool IsCorrupt(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Another process holds the file; it may let go in a moment.
bool IsBusy(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

constexpr int kOpenTries = 3;

}  // namespace

bool Store::Open(const std::filesystem::path& file, const Options& options) {
    Close();
    values_.clear();
    pending_.clear();
    failedWrites_ = 0;
    writeProblem_.clear();
    problem_.clear();
    file_ = file;
    options_ = options;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const bool present = std::filesystem::exists(file, ec);
    if (present && !std::filesystem::is_regular_file(file, ec)) {
        // A FIFO or a device would block or feed SQLite garbage; nothing there is ours to move.
        problem_ = "it is not a regular file";
        core::Log("[Prefs] - " + file.string() + " is not a regular file; keeping preferences in memory");
        return false;
    }
    std::string reason;
    int code = SQLITE_OK;
    damaged_ = false;
    for (int attempt = 0; attempt < kOpenTries; ++attempt) {
        if (OpenAt(file, Database::Mode::ReadWrite) && Load(true)) {
            StartCheckpointer();
            return true;
        }
        reason = db_.error();
        code = db_.code();
        Close();
        values_.clear();
        if (!IsBusy(code)) break;
    }
    if (present && (IsCorrupt(code) || damaged_)) {
        std::string moveError;
        if (!MoveAside(file, &moveError)) {
            problem_ = reason;
            core::Log("[Prefs] - store " + file.string() + " is damaged (" + reason +
                      ") and could not be moved aside (" + moveError + "); keeping preferences in memory");
            return false;
        }
        core::Log("[Prefs] - store " + file.string() + " was damaged (" + reason +
                  "); moved aside, starting fresh");
        if (OpenAt(file, Database::Mode::ReadWrite) && Load(true)) {
            StartCheckpointer();
            return true;
        }
        reason = db_.error();
        Close();
        values_.clear();
    }
    // The file may be healthy: keep it untouched and run on what it holds.
    problem_ = reason.empty() ? "unknown error" : PlainReason(code) + " (" + reason + ")";
    if (present) OpenAsItStands(file);
    core::Log(
        "[Prefs] - cannot save to " + file.string() + " (" + problem_ + "); " +
        (values_.empty() ? "keeping preferences in memory" : "read what it holds, changes stay in memory"));
    return false;
}

bool Store::Open(const std::filesystem::path& file) {
    return Open(file, Options{});
}

bool Store::OpenReadOnly(const std::filesystem::path& file, const Options& options) {
    Close();
    values_.clear();
    pending_.clear();
    problem_.clear();
    file_ = file;
    options_ = options;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        problem_ = "it is not a regular file";
        return false;
    }
    OpenAsItStands(file);
    if (values_.empty() && !problem_.empty()) return false;
    problem_ = "opened read-only";
    return true;
}

void Store::OpenAsItStands(const std::filesystem::path& file) {
    // The write-ahead log first (it may hold the newest values); without a writable folder
    // SQLite cannot use it, and the main file alone is the best there is.
    for (const auto mode : {Database::Mode::ReadOnly, Database::Mode::Immutable}) {
        if (OpenAt(file, mode) && Load(false)) {
            db_.Close();
            return;
        }
        if (problem_.empty()) problem_ = db_.error();
        db_.Close();
        values_.clear();
    }
}

bool Store::OpenAt(const std::filesystem::path& file, Database::Mode mode) {
    if (!db_.Open(file.string(), mode, options_.vfs, options_.busyMs)) return false;
    if (mode != Database::Mode::ReadWrite) return true;
    // The write-ahead file is truncated back to this size after each checkpoint, so it never
    // keeps the space a burst of writes took.
    return db_.Exec("PRAGMA journal_mode=WAL") && db_.Exec("PRAGMA synchronous=NORMAL") &&
           db_.Exec("PRAGMA wal_autocheckpoint=0") && db_.Exec("PRAGMA journal_size_limit=65536") &&
           db_.Exec(
               "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
               "value)");
}

bool Store::Load(bool writable) {
    {
        Statement check(db_, "PRAGMA quick_check");
        if (!check.Step()) return false;  // SQLite's own error says why
        const std::string verdict = check.ColumnText(0);
        if (verdict != "ok") {
            // Broken pages even though SQLite could open the file: damage, not a passing fault.
            damaged_ = true;
            db_.SetFailure("integrity check: " + verdict.substr(0, 200));
            return false;
        }
    }
    // Strings are read through the blob interface, which tells a value's size before reading
    // it: an over-long one costs its header, not its bytes.
    Statement all(db_, "SELECT rowid, key, kind, CASE WHEN kind = 2 THEN NULL ELSE value END FROM prefs");
    while (all.Step()) {
        std::string key = all.ColumnText(1);
        Value v;
        switch (all.ColumnInt(2)) {
            case 0:
                v.kind = Kind::Int;
                v.i = all.ColumnInt(3);
                break;
            case 1:
                v.kind = Kind::Float;
                v.f = all.ColumnDouble(3);
                break;
            case 2:
                v.kind = Kind::String;
                if (!ReadString(all.ColumnInt(0), key, &v.s)) continue;
                break;
            default:
                continue;  // a kind this version does not know: ignore, keep the row
        }
        values_[std::move(key)] = std::move(v);
    }
    if (all.failed()) return false;
    if (!writable) return true;
    upsert_ = std::make_unique<Statement>(
        db_,
        "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    remove_ = std::make_unique<Statement>(db_, "DELETE FROM prefs WHERE key = ?1");
    sqlite3_wal_hook(
        db_.raw(),
        [](void* self, sqlite3*, const char*, int frames) {
            static_cast<Store*>(self)->walFrames_ = frames;
            return SQLITE_OK;
        },
        this);
    begin_ = std::make_unique<Statement>(db_, "BEGIN IMMEDIATE");
    commit_ = std::make_unique<Statement>(db_, "COMMIT");
    rollback_ = std::make_unique<Statement>(db_, "ROLLBACK");
    if (upsert_->ok() && remove_->ok() && begin_->ok() && commit_->ok() && rollback_->ok()) return true;
    upsert_.reset();
    return false;
}

// The string stored in row `rowid`, when it is within its key's cap.
bool Store::ReadString(std::int64_t rowid, const std::string& key, std::string* out) {
    sqlite3_blob* blob = nullptr;
    if (sqlite3_blob_open(db_.raw(), "main", "prefs", "value", rowid, 0, &blob) != SQLITE_OK) {
        sqlite3_blob_close(blob);
        // Not text (a number or nothing written as a string): small, read as text.
        Statement one(db_, "SELECT CAST(value AS TEXT) FROM prefs WHERE rowid = ?1");
        if (!one.Bind(1, rowid).Step()) return false;
        *out = one.ColumnText(0);
        return out->size() <= CapOf(key);
    }
    const auto size = static_cast<std::size_t>(sqlite3_blob_bytes(blob));
    const std::size_t cap = CapOf(key);
    bool ok = size <= cap;
    if (!ok) {
        core::Log("[Prefs] - " + key + " is left out: " + std::to_string(size) +
                  " bytes stored, more than the " + std::to_string(cap) + " it may hold");
    } else {
        out->resize(size);
        ok = sqlite3_blob_read(blob, out->data(), static_cast<int>(size), 0) == SQLITE_OK;
    }
    sqlite3_blob_close(blob);
    return ok;
}

bool Store::MoveAside(const std::filesystem::path& file, std::string* error) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        std::filesystem::path target = file;
        target += ".damaged-" + std::to_string(n);
        if (std::filesystem::exists(target, ec)) continue;
        std::filesystem::rename(file, target, ec);
        if (ec) {
            *error = ec.message();
            return false;
        }
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path side = file;
            side += suffix;
            std::filesystem::path sideTarget = target;
            sideTarget += suffix;
            if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, sideTarget, ec);
        }
        return true;
    }
    *error = "every .damaged name is taken";
    return false;
}

void Store::Close() {
    StopCheckpointer();
    if (upsert_) RetryPending();
    upsert_.reset();
    remove_.reset();
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    batchDepth_ = 0;
    batchOpen_ = false;
    batchKeys_.clear();
    if (db_.isOpen()) db_.Exec("PRAGMA wal_checkpoint(TRUNCATE)");
    db_.Close();
}

// ---------------------------------------------------------------- background checkpoints

void Store::StartCheckpointer() {
    if (!options_.backgroundCheckpoints) return;
    stop_ = false;
    pendingPages_ = 0;
    checkpointer_ = std::thread([this, path = file_.string(), vfs = options_.vfs, busyMs = options_.busyMs] {
        Database db;
        if (!db.Open(path, Database::Mode::ReadWrite, vfs, busyMs)) return;
        std::unique_lock lock(mutex_);
        while (!stop_) {
            wake_.wait_for(lock, std::chrono::seconds(2), [this] { return stop_ || pendingPages_ > 0; });
            if (stop_) break;
            if (pendingPages_ == 0) continue;
            pendingPages_ = 0;
            lock.unlock();
            // PASSIVE never blocks the writer on the main thread.
            db.Exec("PRAGMA wal_checkpoint(PASSIVE)");
            lock.lock();
        }
    });
}

void Store::StopCheckpointer() {
    if (!checkpointer_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    checkpointer_.join();
}

// ---------------------------------------------------------------- reads

const Store::Value* Store::Lookup(std::string_view key, Kind kind) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.kind == kind ? &it->second : nullptr;
}

int Store::GetInt(std::string_view key, int fallback) const {
    const Value* v = Lookup(key, Kind::Int);
    return v ? ClampInt(v->i) : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) const {
    const Value* v = Lookup(key, Kind::Float);
    return v ? static_cast<float>(v->f) : fallback;
}

std::string Store::GetString(std::string_view key, std::string_view fallback) const {
    const Value* v = Lookup(key, Kind::String);
    return v ? v->s : std::string(fallback);
}

bool Store::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// ---------------------------------------------------------------- writes

void Store::SetInt(std::string_view key, int value) {
    Value v;
    v.kind = Kind::Int;
    v.i = value;
    Write(key, v);
}

void Store::SetFloat(std::string_view key, float value) {
    Value v;
    v.kind = Kind::Float;
    v.f = std::isfinite(value) ? value : 0.0f;
    Write(key, v);
}

void Store::SetString(std::string_view key, std::string_view value) {
    const std::size_t cap = CapOf(key);
    if (value.size() > cap) {
        core::Log("[Prefs] - " + std::string(key) + " is not stored: " + std::to_string(value.size()) +
                  " bytes, more than the " + std::to_string(cap) + " it may hold");
        return;
    }
    Value v;
    v.kind = Kind::String;
    v.s = std::string(value);
    Write(key, v);
}

std::size_t Store::CapOf(std::string_view key) const {
    return options_.valueCap ? options_.valueCap(key) : kDefaultValueCap;
}

void Store::Write(std::string_view key, const Value& value) {
    values_[std::string(key)] = value;
    Changed(key);
}

void Store::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    Changed(key);
}

// The key's value in memory (or its absence) is to reach the file.
void Store::Changed(std::string_view key) {
    ++writes_;
    if (!upsert_) return;
    if (batchDepth_ > 0) {
        batchKeys_.emplace(key);
        // After a failure SQLite may have ended the transaction itself: a later write would
        // then commit on its own, half a batch on file.
        if (!batchFailed_ && !WriteRow(key)) BatchWriteFailed();
        return;
    }
    // Whatever an earlier failure left behind goes out with it, in the same transaction.
    pending_.emplace(key);
    FlushPending();
}

// Writes the key's value in memory (or its absence) to the file.
bool Store::WriteRow(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return remove_->Bind(1, key).Run();
    const Value& value = it->second;
    upsert_->Bind(1, key).Bind(2, static_cast<std::int64_t>(value.kind));
    switch (value.kind) {
        case Kind::Int:
            upsert_->Bind(3, value.i);
            break;
        case Kind::Float:
            upsert_->Bind(3, value.f);
            break;
        case Kind::String:
            upsert_->Bind(3, std::string_view(value.s));
            break;
    }
    return upsert_->Run();
}

// Every pending key in one transaction: keys that failed together (a batch) land together.
bool Store::FlushPending() {
    if (!upsert_ || batchDepth_ > 0) return false;
    if (pending_.empty()) return true;
    const bool several = pending_.size() > 1;
    bool ok = !several || begin_->Run();
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) ok = WriteRow(*it);
    if (ok && several) ok = commit_->Run();
    if (!ok) {
        // Taken before the rollback, whose own message ("no transaction is active") says
        // nothing about what failed.
        const std::string reason = PlainReason(db_.code()) + " (" + db_.error() + ")";
        if (several && !sqlite3_get_autocommit(db_.raw())) rollback_->Run();
        WritesFailed(reason, pending_);
        return false;
    }
    pending_.clear();
    WritesWorked();
    CheckpointIfDue();
    return true;
}

void Store::CheckpointIfDue() {
    // walFrames_ is the log's length after the last commit (SQLite's wal hook). The
    // background checkpoint keeps up with sparse writes; a burst that outruns it is
    // checkpointed here, where no write can race it, so the next write restarts the log and
    // truncates the file.
    if (walFrames_ >= kCheckpointNow) {
        db_.Exec("PRAGMA wal_checkpoint(PASSIVE)");
        walFrames_ = 0;
        return;
    }
    if (walFrames_ < kCheckpointEvery || !checkpointer_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        pendingPages_ = walFrames_;
    }
    wake_.notify_one();
}

void Store::RetryPending() {
    FlushPending();
}

void Store::DeleteAll() {
    values_.clear();
    pending_.clear();
    ++writes_;
    if (db_.isOpen() && upsert_ && !db_.Exec("DELETE FROM prefs"))
        core::Log("[Prefs] - clearing the store failed: " + PlainReason(db_.code()) + " (" + db_.error() +
                  ")");
}

void Store::WritesFailed(const std::string& reason, const std::set<std::string, std::less<>>& keys) {
    ++failedWrites_;
    writeProblem_ = reason;
    if (failedWrites_ == 1) {
        ++failureSpells_;
        std::string names;
        for (const std::string& key : keys) names += (names.empty() ? "" : ", ") + key;
        core::Log("[Prefs] - progress cannot be saved to " + file_.string() + ": " + reason + "; " + names +
                  " kept in memory, retried with the next write");
        return;
    }
    // The 10th, 100th... failure of the spell: a full disk must not flood the log.
    std::uint64_t mark = 1;
    while (mark < failedWrites_) mark *= 10;
    if (mark == failedWrites_)
        core::Log("[Prefs] - still cannot save (" + std::to_string(failedWrites_) +
                  " writes failed): " + reason);
}

void Store::WritesWorked() {
    if (failedWrites_ == 0) return;
    core::Log("[Prefs] - saving works again after " + std::to_string(failedWrites_) +
              " failed writes; everything held in memory is stored");
    failedWrites_ = 0;
    writeProblem_.clear();
}

// ---------------------------------------------------------------- batches

Store::Batch::Batch(Store& store) : store_(store) {
    store_.BeginBatch();
}
Store::Batch::~Batch() {
    store_.EndBatch();
}

void Store::BeginBatch() {
    if (batchDepth_++ > 0 || !upsert_) return;
    batchKeys_.clear();
    batchFailed_ = false;
    batchOpen_ = begin_->Run();
    // Without a transaction the batch's writes would each commit alone: hold them instead.
    if (!batchOpen_) BatchWriteFailed();
}

void Store::BatchWriteFailed() {
    if (batchFailed_) return;
    batchFailed_ = true;
    batchProblem_ = PlainReason(db_.code()) + " (" + db_.error() + ")";
}

void Store::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    if (!upsert_) return;
    // What earlier failures left behind joins this transaction.
    for (auto it = pending_.begin(); !batchFailed_ && it != pending_.end(); ++it)
        if (!batchKeys_.count(*it) && !WriteRow(*it)) BatchWriteFailed();
    if (!batchFailed_ && !commit_->Run()) BatchWriteFailed();
    if (batchFailed_) {
        // One failed write undoes the batch: half of it on disk is what batches exist to prevent.
        if (batchOpen_ && !sqlite3_get_autocommit(db_.raw())) rollback_->Run();
        pending_.insert(batchKeys_.begin(), batchKeys_.end());
        WritesFailed(batchProblem_, batchKeys_);
    } else {
        pending_.clear();
        WritesWorked();
    }
    batchOpen_ = false;
    batchFailed_ = false;
    batchKeys_.clear();
    CheckpointIfDue();
}

}  // namespace engine::prefs
