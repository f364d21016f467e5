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
    failures_.clear();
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
    problem_ = reason.empty() ? "unknown error" : reason;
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
    Statement all(db_, "SELECT key, kind, value FROM prefs");
    while (all.Step()) {
        Value v;
        switch (all.ColumnInt(1)) {
            case 0:
                v.kind = Kind::Int;
                v.i = all.ColumnInt(2);
                break;
            case 1:
                v.kind = Kind::Float;
                v.f = all.ColumnDouble(2);
                break;
            case 2:
                v.kind = Kind::String;
                v.s = all.ColumnText(2);
                break;
            default:
                continue;  // a kind this version does not know: ignore, keep the row
        }
        values_[all.ColumnText(0)] = std::move(v);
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
    Value v;
    v.kind = Kind::String;
    v.s = std::string(value);
    Write(key, v);
}

void Store::Write(std::string_view key, const Value& value) {
    values_[std::string(key)] = value;
    ++writes_;
    if (!upsert_) return;
    if (WriteRow(key)) {
        WriteWorked(key);
        // Writes work again: whatever an earlier failure left behind goes out now.
        if (!pending_.empty() && batchDepth_ == 0) RetryPending();
    } else {
        WriteFailed(key);
    }
}

// Writes the key's value in memory (or its absence) to the file.
bool Store::WriteRow(std::string_view key) {
    if (batchDepth_ > 0) batchKeys_.emplace(key);
    auto it = values_.find(key);
    bool ok;
    if (it == values_.end()) {
        ok = remove_->Bind(1, key).Run();
    } else {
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
        ok = upsert_->Run();
    }
    if (ok && batchDepth_ == 0) CheckpointIfDue();
    return ok;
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
    if (!upsert_ || batchDepth_ > 0) return;
    while (!pending_.empty()) {
        const std::string key = *pending_.begin();
        if (!WriteRow(key)) return;  // still failing; the next write tries again
        WriteWorked(key);
    }
}

void Store::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    ++writes_;
    if (!upsert_) return;
    if (WriteRow(key)) {
        WriteWorked(key);
    } else {
        WriteFailed(key);
    }
}

void Store::DeleteAll() {
    values_.clear();
    pending_.clear();
    ++writes_;
    if (db_.isOpen() && upsert_ && !db_.Exec("DELETE FROM prefs")) {
        core::Log("[Prefs] - clearing the store failed: " + db_.error());
    }
}

void Store::WriteFailed(std::string_view key) {
    if (batchDepth_ > 0) batchFailed_ = true;
    pending_.emplace(key);
    // Per key, the 1st, 10th, 100th... failure: a full disk must not flood the log, and a
    // key that fails on its own still shows.
    const std::uint64_t count = ++failures_[std::string(key)];
    std::uint64_t mark = 1;
    while (mark < count) mark *= 10;
    if (mark != count) return;
    core::Log("[Prefs] - write of " + std::string(key) + " failed (" + std::to_string(count) +
              (count == 1 ? " time" : " times") + "): " + std::string(sqlite3_errmsg(db_.raw())) +
              "; kept in memory, retried with the next write");
}

void Store::WriteWorked(std::string_view key) {
    pending_.erase(std::string(key));
    auto it = failures_.find(key);
    if (it == failures_.end()) return;
    core::Log("[Prefs] - write of " + std::string(key) + " works again after " + std::to_string(it->second) +
              " failures");
    failures_.erase(it);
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
    batchOpen_ = begin_->Run();
}

void Store::EndBatch() {
    if (batchDepth_ == 0 || --batchDepth_ > 0) return;
    if (!upsert_) return;
    if (!batchOpen_) {
        RetryPending();
        return;
    }
    batchOpen_ = false;
    // One failed write undoes the batch: half of it on disk is what batches exist to prevent.
    if (batchFailed_ || !commit_->Run()) {
        rollback_->Run();
        for (const std::string& key : batchKeys_) WriteFailed(key);
    }
    batchFailed_ = false;
    batchKeys_.clear();
    CheckpointIfDue();
    RetryPending();
}

}  // namespace engine::prefs
