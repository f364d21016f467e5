#pragma once
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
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

    struct Options {
        std::string vfs;                    // a file layer registered with SQLite; empty for the system's own
        int busyMs = 2000;                  // how long a lock held by another process is waited for, per try
        bool backgroundCheckpoints = true;  // off: only the main thread's bound applies
        // The most bytes a string under `key` may hold. A longer stored one is left out when
        // the store opens (one log line), never read into memory; a longer one set is refused.
        // Unset: kDefaultValueCap for every key.
        std::function<std::size_t(std::string_view key)> valueCap;
    };
    static constexpr std::size_t kDefaultValueCap = std::size_t{4} << 20;

    // Several writes that stand or fall together: a kill or a failed write leaves every one of
    // them or none. Batches nest; the outermost one commits.
    class Batch {
      public:
        explicit Batch(Store& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        Store& store_;
    };

    Store();
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    static Store& Get();
    static bool Exists();

    // Opens (or creates) the database file and loads every key. Only a file that is not a
    // database or fails its integrity check is moved aside (kept) and replaced by a fresh
    // one. A healthy file that cannot be written now (a full disk, a lock held elsewhere, a
    // read-only file) is kept as it is and read if it can be; the store then runs in memory,
    // saveProblem() says why, and false comes back.
    bool Open(const std::filesystem::path& file, const Options& options);
    bool Open(const std::filesystem::path& file);
    // Reads the file as it stands without creating, repairing or writing anything.
    bool OpenReadOnly(const std::filesystem::path& file, const Options& options);
    void Close();
    // Writes reach the file.
    bool persistent() const { return upsert_ != nullptr; }
    // Why progress cannot be saved this run; empty when it can.
    const std::string& saveProblem() const { return problem_; }
    // Keys whose latest value has not reached the file yet (a write failed); retried, all in
    // one transaction, with every later write and by RetryPending.
    std::size_t pendingWrites() const { return pending_.size(); }
    void RetryPending();
    // Writes fail now: something changed is held in memory only.
    bool writesFailing() const { return !pending_.empty(); }
    // What the last failed write met, in plain words; empty once writes work again.
    const std::string& writeProblem() const { return writeProblem_; }
    // How many times writes went from working to failing: a notice can tell each spell once.
    std::uint64_t failureSpells() const { return failureSpells_; }
    // Everything changed so far is on file: opened writable and nothing held back.
    bool canSave() const { return persistent() && pending_.empty(); }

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
    bool WriteRow(std::string_view key);
    bool OpenAt(const std::filesystem::path& file, Database::Mode mode);
    bool Load(bool writable);
    bool MoveAside(const std::filesystem::path& file, std::string* error);
    void OpenAsItStands(const std::filesystem::path& file);
    void StartCheckpointer();
    void StopCheckpointer();
    void CheckpointIfDue();
    void Changed(std::string_view key);
    bool FlushPending();
    std::size_t CapOf(std::string_view key) const;
    bool ReadString(std::int64_t rowid, const std::string& key, std::string* out);
    void BatchWriteFailed();
    void WritesFailed(const std::string& reason, const std::set<std::string, std::less<>>& keys);
    void WritesWorked();
    void BeginBatch();
    void EndBatch();

    std::map<std::string, Value, std::less<>> values_;
    std::filesystem::path file_;
    Database db_;
    std::unique_ptr<Statement> upsert_;
    std::unique_ptr<Statement> remove_;
    std::unique_ptr<Statement> begin_;
    std::unique_ptr<Statement> commit_;
    std::unique_ptr<Statement> rollback_;
    Options options_;
    std::string problem_;
    std::uint64_t writes_ = 0;
    std::set<std::string, std::less<>> pending_;
    std::string writeProblem_;
    std::uint64_t failedWrites_ = 0;  // in this spell of failures, for the log's rate limit
    std::uint64_t failureSpells_ = 0;
    bool damaged_ = false;  // the last open found the file broken, not merely unwritable
    int batchDepth_ = 0;
    bool batchOpen_ = false;    // the outermost batch holds an SQLite transaction
    bool batchFailed_ = false;  // a write of the batch failed: nothing more is tried until its end
    std::string batchProblem_;
    std::set<std::string, std::less<>> batchKeys_;

    std::thread checkpointer_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::uint64_t pendingPages_ = 0;  // frames the background checkpoint is asked to take
    int walFrames_ = 0;               // the log's length after the last commit
};

}  // namespace engine::prefs
