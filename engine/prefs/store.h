#pragma once
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "engine/prefs/sqlite.h"

namespace engine::prefs {

// The preferences store: integers, floats and strings by key, like a phone's preferences.
// Reads come from memory. Each write is one SQLite transaction in WAL mode, so a process
// killed at any moment leaves every key with either its old or its new value; the slow WAL
// checkpoints run on a background thread, never on the frame.
class Store {
public:
    enum class Kind { Int, Float, String };
    struct Value {
        Kind kind = Kind::Int;
        std::int64_t i = 0;
        double f = 0.0;
        std::string s;
    };

    Store();
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    static Store& Get();
    static bool Exists();

    // Opens (or creates) the database file and loads every key. A damaged file is moved
    // aside, kept, and replaced by a fresh one. Returns false only when nothing could be
    // opened; the store then works in memory and says so in the log.
    bool Open(const std::filesystem::path& file);
    void Close();
    bool persistent() const { return db_.isOpen(); }

    // A key of another kind reads as the default, as an absent key does.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    const std::map<std::string, Value, std::less<>>& entries() const { return values_; }
    std::uint64_t writeCount() const { return writes_; }

private:
    const Value* Lookup(std::string_view key, Kind kind) const;
    void Write(std::string_view key, const Value& value);
    bool OpenAt(const std::filesystem::path& file);
    bool Load();
    void MoveAside(const std::filesystem::path& file);
    void StartCheckpointer();
    void StopCheckpointer();
    void WriteFailed(std::string_view what);

    std::map<std::string, Value, std::less<>> values_;
    std::filesystem::path file_;
    Database db_;
    std::unique_ptr<Statement> upsert_;
    std::unique_ptr<Statement> remove_;
    std::uint64_t writes_ = 0;
    bool writeErrorLogged_ = false;

    std::thread checkpointer_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::uint64_t pendingPages_ = 0;  // writes since the last checkpoint request
};

}  // namespace engine::prefs
