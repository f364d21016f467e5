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
constexpr std::uint64_t kCheckpointEvery = 64;  // writes between background checkpoints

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

bool Store::Exists() { return gStore != nullptr; }

bool Store::Open(const std::filesystem::path& file) {
    Close();
    values_.clear();
    file_ = file;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (OpenAt(file) && Load()) {
        StartCheckpointer();
        return true;
    }
    // Whatever is there cannot be read as a store: keep it for inspection, start afresh.
    const std::string reason = db_.error();
    Close();
    values_.clear();
    if (std::filesystem::exists(file, ec)) {
        MoveAside(file);
        core::Log("[Prefs] - store " + file.string() + " was damaged (" + reason + "); moved aside, starting fresh");
    }
    if (OpenAt(file) && Load()) {
        StartCheckpointer();
        return true;
    }
    core::Log("[Prefs] - cannot open " + file.string() + " (" + db_.error() + "); keeping preferences in memory");
    Close();
    return false;
}

bool Store::OpenAt(const std::filesystem::path& file) {
    if (!db_.Open(file.string())) return false;
    return db_.Exec("PRAGMA journal_mode=WAL") && db_.Exec("PRAGMA synchronous=NORMAL") &&
           db_.Exec("PRAGMA wal_autocheckpoint=0") &&
           db_.Exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
}

bool Store::Load() {
    {
        Statement check(db_, "PRAGMA quick_check");
        if (!check.Step() || check.ColumnText(0) != "ok") return false;
    }
    Statement all(db_, "SELECT key, kind, value FROM prefs");
    while (all.Step()) {
        Value v;
        switch (all.ColumnInt(1)) {
            case 0: v.kind = Kind::Int; v.i = all.ColumnInt(2); break;
            case 1: v.kind = Kind::Float; v.f = all.ColumnDouble(2); break;
            case 2: v.kind = Kind::String; v.s = all.ColumnText(2); break;
            default: continue;  // a kind this version does not know: ignore, keep the row
        }
        values_[all.ColumnText(0)] = std::move(v);
    }
    if (all.failed()) return false;
    upsert_ = std::make_unique<Statement>(
        db_, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
             "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    remove_ = std::make_unique<Statement>(db_, "DELETE FROM prefs WHERE key = ?1");
    return upsert_->ok() && remove_->ok();
}

void Store::MoveAside(const std::filesystem::path& file) {
    std::error_code ec;
    for (int n = 1;; ++n) {
        std::filesystem::path target = file;
        target += ".damaged-" + std::to_string(n);
        if (std::filesystem::exists(target, ec)) continue;
        std::filesystem::rename(file, target, ec);
        for (const char* suffix : {"-wal", "-shm"}) {
            std::filesystem::path side = file;
            side += suffix;
            std::filesystem::path sideTarget = target;
            sideTarget += suffix;
            if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, sideTarget, ec);
        }
        return;
    }
}

void Store::Close() {
    StopCheckpointer();
    upsert_.reset();
    remove_.reset();
    if (db_.isOpen()) db_.Exec("PRAGMA wal_checkpoint(TRUNCATE)");
    db_.Close();
}

// ---------------------------------------------------------------- background checkpoints

void Store::StartCheckpointer() {
    stop_ = false;
    pendingPages_ = 0;
    checkpointer_ = std::thread([this, path = file_.string()] {
        Database db;
        if (!db.Open(path)) return;
        std::unique_lock lock(mutex_);
        while (!stop_) {
            wake_.wait_for(lock, std::chrono::seconds(2), [this] { return stop_ || pendingPages_ >= kCheckpointEvery; });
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

bool Store::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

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
    upsert_->Bind(1, key).Bind(2, static_cast<std::int64_t>(value.kind));
    switch (value.kind) {
        case Kind::Int: upsert_->Bind(3, value.i); break;
        case Kind::Float: upsert_->Bind(3, value.f); break;
        case Kind::String: upsert_->Bind(3, std::string_view(value.s)); break;
    }
    if (!upsert_->Run()) WriteFailed(key);
    bool due;
    {
        std::lock_guard lock(mutex_);
        due = ++pendingPages_ >= kCheckpointEvery;
    }
    if (due) wake_.notify_one();
}

void Store::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    ++writes_;
    if (remove_ && !remove_->Bind(1, key).Run()) WriteFailed(key);
}

void Store::DeleteAll() {
    values_.clear();
    ++writes_;
    if (db_.isOpen() && !db_.Exec("DELETE FROM prefs")) WriteFailed("*");
}

void Store::WriteFailed(std::string_view what) {
    // One line, not one per frame: a full disk would otherwise flood the log.
    if (writeErrorLogged_) return;
    writeErrorLogged_ = true;
    core::Log("[Prefs] - write of " + std::string(what) + " failed: " + std::string(sqlite3_errmsg(db_.raw())));
}

}  // namespace engine::prefs
