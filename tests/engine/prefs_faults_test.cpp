/*
 * Runs a Store over a SQLite file while FaultVfs makes file access fail, then checks what can be
 * read, what reached the file and what was logged. A test usually writes with no fault, sets the
 * static FaultVfs::fault, acts, and lifts the fault again. It then looks at the file through a
 * second Store or a plain SQLite connection, because the first store also answers from memory. Log
 * lines are gathered in the fixture and searched as text, so the wording of messages is part of
 * what is tested. Scopes matter: closing a store retries its waiting writes, so the fault in force
 * at a closing brace decides what lands.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "engine/core/log.h"
#include "engine/prefs/fault_vfs.h"
#include "engine/prefs/store.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::prefs::FaultVfs;
using engine::prefs::Store;

class PrefsFaultTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(FaultVfs::Install());
        // The fault is static and outlives the fixture, so it is reset both before and after a
        // test.
        FaultVfs::Reset();
        options_.vfs = std::string(FaultVfs::kName);
        options_.busyMs = 0;  // a held lock answers at once instead of after a wall-clock wait
        // The sink captures this and copies each view into a string. It must be taken out before
        // the fixture dies, which TearDown does.
        previous_ = engine::core::SetLogSink([this](std::string_view l) { lines_.emplace_back(l); });
    }
    void TearDown() override {
        engine::core::SetLogSink(previous_);
        FaultVfs::Reset();
    }

    // A healthy store holding level 7.
    void MakeHealthyStore() {
        // Local, so the store is closed on return and the test finds a finished file with no
        // connection left from here.
        Store store;
        ASSERT_TRUE(store.Open(file(), options_));
        store.SetInt("current_level", 7);
    }
    std::filesystem::path file() const { return dir_.path() / "prefs.db"; }
    bool AnyDamagedFile() const {
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
            if (entry.path().filename().string().find(".damaged") != std::string::npos) return true;
        return false;
    }
    // The text must sit whole within one line; it is not matched across two.
    bool Logged(std::string_view text) const {
        for (const auto& l : lines_)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    testing_support::TempDir dir_;
    Store::Options options_;
    std::vector<std::string> lines_;
    engine::core::LogSink previous_;
};

// A store that is healthy but cannot be written now is never moved aside: its values are
// read and the run goes on in memory, saying why.
TEST_F(PrefsFaultTest, HealthyButUnwritableStoreIsKeptAndRead) {
    struct Case {
        const char* name;
        FaultVfs::Fault fault;
        // False where the file cannot even be opened: GetInt then gives 0 for the missing key
        // instead of the stored 7.
        bool valuesRead;
    };
    const Case cases[] = {
        {"full disk", FaultVfs::Fault::FullDisk, true},
        {"read-only file", FaultVfs::Fault::ReadOnly, true},
        {"cannot open", FaultVfs::Fault::CantOpen, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one path, so whatever the last case left is removed before a new store
        // is made.
        std::filesystem::remove_all(dir_.path());
        std::filesystem::create_directories(dir_.path());
        MakeHealthyStore();
        const auto size = std::filesystem::file_size(file());
        // Drops the lines of the set-up and of the previous case, so that the Logged checks speak
        // of this case alone.
        lines_.clear();
        FaultVfs::fault = c.fault;
        {
            Store store;
            // False here means not saving, not unusable: reads and writes on the same object still
            // work below.
            EXPECT_FALSE(store.Open(file(), options_));
            EXPECT_FALSE(store.persistent());
            EXPECT_FALSE(store.saveProblem().empty());
            EXPECT_EQ(store.GetInt("current_level"), c.valuesRead ? 7 : 0);
            store.SetInt("current_level", 8);  // the run goes on in memory
            EXPECT_EQ(store.GetInt("current_level"), 8);
        }
        // The inner store closed while the fault still held, so its 8 stayed in memory. Lifting
        // the fault now lets the reopened store show that the file still says 7.
        FaultVfs::fault = FaultVfs::Fault::None;
        EXPECT_FALSE(AnyDamagedFile());
        EXPECT_FALSE(Logged("moved aside"));
        EXPECT_TRUE(Logged("cannot save to"));
        EXPECT_EQ(std::filesystem::file_size(file()), size);
        Store again;
        ASSERT_TRUE(again.Open(file(), options_));
        EXPECT_EQ(again.GetInt("current_level"), 7);
    }
}

TEST_F(PrefsFaultTest, StoreLockedByAnotherProcessIsReadNotReplaced) {
    MakeHealthyStore();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // Exclusive locking mode holds the file for as long as the connection lives.
    ASSERT_EQ(
        sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = 9",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    {
        Store store;
        EXPECT_FALSE(store.Open(file(), options_));
        EXPECT_NE(store.saveProblem().find("locked"), std::string::npos) << store.saveProblem();
    }
    // The 9 was never committed, so rolling back leaves 7 as the value the reopened store must
    // find.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_FALSE(AnyDamagedFile());
    Store again;
    ASSERT_TRUE(again.Open(file(), options_));
    EXPECT_EQ(again.GetInt("current_level"), 7);
}

// The names prefs.db.damaged-1 to -999 are filled with empty files, so no move can succeed and the
// log has to say so.
TEST_F(PrefsFaultTest, DamageIsToldWithItsReasonAndAFailedMoveIsNotCalledAMove) {
    {
        std::ofstream out(file(), std::ios::binary);
        // Plain x bytes lack SQLite's header, which gives the "not a database" reason. An empty
        // file would not do, as SQLite takes that for a new database.
        out << std::string(8192, 'x');
    }
    // Every name the damaged file could be moved to is taken.
    for (int n = 1; n < 1000; ++n) std::ofstream(dir_.path() / ("prefs.db.damaged-" + std::to_string(n)));
    Store store;
    EXPECT_FALSE(store.Open(file(), options_));
    // The comma counts: "could not be moved aside" contains "moved aside", so the shorter text
    // would also match the line that reports the failure.
    EXPECT_FALSE(Logged("moved aside,"));
    EXPECT_TRUE(Logged("could not be moved aside"));
    EXPECT_TRUE(Logged("not a database"));
    EXPECT_EQ(std::filesystem::file_size(file()), 8192u) << "the damaged file stays where it was";
}

TEST_F(PrefsFaultTest, FailedWritesAreToldRetriedTogetherAndLoggedSparingly) {
    {
        Store store;
        ASSERT_TRUE(store.Open(file(), options_));
        store.SetInt("a", 1);
        EXPECT_TRUE(store.canSave());
        FaultVfs::fault = FaultVfs::Fault::FullDisk;
        // 25 failures on one key, and the write of "a" makes 26. Waiting writes are counted by key
        // with the latest value kept, hence 2 pending and not 26.
        for (int i = 0; i < 25; ++i) store.SetString("zarnConfig", "doc " + std::to_string(i));
        store.SetInt("a", 2);
        EXPECT_EQ(store.pendingWrites(), 2u);
        EXPECT_TRUE(store.writesFailing());
        EXPECT_FALSE(store.canSave());
        EXPECT_EQ(store.failureSpells(), 1u) << "one spell, however many writes fail in it";
        EXPECT_NE(store.writeProblem().find("the disk is full"), std::string::npos) << store.writeProblem();
        FaultVfs::fault = FaultVfs::Fault::None;
        store.SetInt("b", 3);  // works, and takes the waiting keys with it
        EXPECT_EQ(store.pendingWrites(), 0u);
        EXPECT_TRUE(store.canSave());
        EXPECT_TRUE(store.writeProblem().empty());
        // The successful write of "b" ended the first spell, so this failure opens a second one
        // and is logged at once.
        FaultVfs::fault = FaultVfs::Fault::IoError;
        store.SetInt("b", 4);
        EXPECT_EQ(store.failureSpells(), 2u) << "failing again is a new spell";
        // Lifted before the brace, so the retry made on closing can put b = 4 on file.
        FaultVfs::fault = FaultVfs::Fault::None;
    }
    int failureLines = 0;
    // The || yields 0 or 1, so a line counts once at most. The first spell gives two lines and the
    // second gives one, 3 in all.
    for (const auto& l : lines_)
        failureLines += l.find("progress cannot be saved") != std::string::npos ||
                        l.find("still cannot save") != std::string::npos;
    EXPECT_EQ(failureLines, 3) << "the 1st and the 10th of 26 failures, and the next spell's 1st";
    EXPECT_TRUE(Logged("progress cannot be saved to " + file().string() + ": the disk is full"));
    EXPECT_TRUE(Logged("still cannot save (10 writes failed): the disk is full"));
    EXPECT_TRUE(Logged("saving works again after 26 failed writes"));
    // SQLite says this when a COMMIT or ROLLBACK finds no open transaction, as happens if the full
    // disk has already ended it.
    for (const auto& l : lines_) EXPECT_EQ(l.find("no transaction is active"), std::string::npos) << l;
    Store again;
    ASSERT_TRUE(again.Open(file(), options_));
    EXPECT_EQ(again.GetString("zarnConfig"), "doc 24");
    EXPECT_EQ(again.GetInt("a"), 2);
    EXPECT_EQ(again.GetInt("b"), 4) << "closing retried the last one";
}

// A full disk ends SQLite's transaction at the failed statement: the batch's later writes
// must not then reach the file on their own, and retried later they land together.
TEST_F(PrefsFaultTest, ABatchCutByAFullDiskLandsLaterWhole) {
    Store store;
    ASSERT_TRUE(store.Open(file(), options_));
    store.SetInt("level", 1);
    store.SetInt("gold", 0);
    // Reads through a connection of its own, so it sees what is committed and not what the store
    // holds in memory. An absent key yields NULL, which sqlite3_column_int turns into 0.
    const auto peek = [this] {
        sqlite3* raw = nullptr;
        EXPECT_EQ(sqlite3_open_v2(file().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(raw,
                           "SELECT (SELECT value FROM prefs WHERE key = 'level'), "
                           "(SELECT value FROM prefs WHERE key = 'gold')",
                           -1, &stmt, nullptr);
        EXPECT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        const auto values = std::pair(sqlite3_column_int(stmt, 0), sqlite3_column_int(stmt, 1));
        sqlite3_finalize(stmt);
        sqlite3_close(raw);
        return values;
    };
    {
        Store::Batch batch(store);
        FaultVfs::fault = FaultVfs::Fault::FullDisk;
        // More than SQLite's page cache holds: it spills to the file inside the statement.
        store.SetString("board", std::string(3 << 20, 'b'));
        // Lifted inside the batch: level and gold could now be written, so only the store holding
        // them back keeps the file at 1 and 0.
        FaultVfs::fault = FaultVfs::Fault::None;
        store.SetInt("level", 2);
        store.SetInt("gold", 100);
    }
    EXPECT_EQ(peek(), std::pair(1, 0)) << "none of the batch on file";
    // The keys board, level and gold all wait, although only board met the full disk.
    EXPECT_EQ(store.pendingWrites(), 3u);
    for (const auto& l : lines_) EXPECT_EQ(l.find("no transaction is active"), std::string::npos) << l;
    // A write of an unrelated key carries the three waiting ones along, so the file moves from (1,
    // 0) to (2, 100).
    store.SetInt("other", 1);
    EXPECT_EQ(store.pendingWrites(), 0u);
    EXPECT_EQ(peek(), std::pair(2, 100));
}

TEST_F(PrefsFaultTest, OverlongValuesAreLeftOutAndRefused) {
    // The cap is asked for by key: 1000 bytes for "doc" and 10 for others. So 900 fits, the 13
    // bytes of "more than ten" do not, and 1001 is just over.
    options_.valueCap = [](std::string_view key) -> std::size_t { return key == "doc" ? 1000 : 10; };
    {
        Store store;
        ASSERT_TRUE(store.Open(file(), options_));
        store.SetString("doc", std::string(900, 'd'));
        store.SetString("setting", "short");
    }
    {
        // Written behind the store's back, as a damaged or forged file would hold them.
        sqlite3* raw = nullptr;
        // A plain connection knows nothing of valueCap, so both overlong rows go in; the next
        // Store must drop them while loading.
        ASSERT_EQ(sqlite3_open(file().c_str(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw,
                               "INSERT INTO prefs VALUES('huge', 2, zeroblob(5000000));"
                               "INSERT INTO prefs VALUES('long', 2, 'more than ten');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    Store store;
    ASSERT_TRUE(store.Open(file(), options_));
    EXPECT_EQ(store.GetString("doc"), std::string(900, 'd'));
    EXPECT_EQ(store.GetString("setting"), "short");
    EXPECT_FALSE(store.HasKey("huge"));
    EXPECT_FALSE(store.HasKey("long"));
    EXPECT_TRUE(Logged("huge is left out: 5000000 bytes stored, more than the 10 it may hold"));
    // A refused write is neither cut to fit nor treated as a removal: the earlier 900 bytes stay.
    store.SetString("doc", std::string(1001, 'd'));
    EXPECT_EQ(store.GetString("doc"), std::string(900, 'd'));
    EXPECT_TRUE(Logged("doc is not stored: 1001 bytes, more than the 1000 it may hold"));
}

TEST_F(PrefsFaultTest, ABatchReachesTheFileWholeOrNotAtAll) {
    {
        Store store;
        ASSERT_TRUE(store.Open(file(), options_));
        store.SetInt("level", 1);
        FaultVfs::fault = FaultVfs::Fault::IoError;
        {
            Store::Batch batch(store);
            store.SetInt("level", 2);
            store.SetInt("gold", 100);
            store.SetString("board", "x");
        }
        EXPECT_EQ(store.pendingWrites(), 3u);
        FaultVfs::fault = FaultVfs::Fault::None;
        // Another reader sees none of the batch.
        sqlite3* peek = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file().c_str(), &peek, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        // Joins all rows into one text, so the result "level=1" proves both the old level and that
        // neither gold nor board was added.
        ASSERT_EQ(sqlite3_prepare_v2(peek, "SELECT group_concat(key || '=' || value) FROM prefs", -1, &stmt,
                                     nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "level=1");
        sqlite3_finalize(stmt);
        sqlite3_close(peek);
    }
    Store again;  // closing retried the batch's keys
    ASSERT_TRUE(again.Open(file(), options_));
    EXPECT_EQ(again.GetInt("level"), 2);
    EXPECT_EQ(again.GetInt("gold"), 100);
}

TEST_F(PrefsFaultTest, WriteAheadFileStaysSmall) {
    options_.backgroundCheckpoints = false;  // the bound must hold without it
    Store store;
    ASSERT_TRUE(store.Open(file(), options_));
    const std::string doc(2000, 'd');
    std::uintmax_t largest = 0;
    std::filesystem::path wal = file();
    // Appends to the file name, giving prefs.db-wal, the name SQLite uses; the / operator would
    // add a directory level instead.
    wal += "-wal";
    // 400 values of over 2000 bytes come to more than 800000 bytes, about three times the 262144
    // allowed, so the log must be reused along the way.
    for (int i = 0; i < 400; ++i) {
        store.SetString("zarnConfig", doc + std::to_string(i));
        // Measured after each write to catch the peak. file_size throws if there is no such file,
        // so a store without a write-ahead log fails here.
        largest = std::max(largest, std::filesystem::file_size(wal));
    }
    EXPECT_LE(largest, 256u * 1024u);
}

TEST_F(PrefsFaultTest, ReadOnlyOpenChangesNothing) {
    MakeHealthyStore();
    const auto before = std::filesystem::last_write_time(file());
    std::filesystem::path fresh = dir_.path() / "absent.db";
    {
        Store store;
        // A missing file is an error and is not created. The same store object can then open
        // another file.
        EXPECT_FALSE(store.OpenReadOnly(fresh, options_));
        EXPECT_FALSE(std::filesystem::exists(fresh));
        ASSERT_TRUE(store.OpenReadOnly(file(), options_));
        EXPECT_EQ(store.GetInt("current_level"), 7);
        store.SetInt("current_level", 9);
    }
    // Checked after the store has closed, so a write made on closing would show as well.
    EXPECT_EQ(std::filesystem::last_write_time(file()), before);
    Store again;
    ASSERT_TRUE(again.Open(file(), options_));
    EXPECT_EQ(again.GetInt("current_level"), 7);
}

}  // namespace
