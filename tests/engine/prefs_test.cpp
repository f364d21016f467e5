/*
 * Checks the store on an ordinary file system: values return after a reopen with their kinds kept
 * apart, a damaged file is set aside, and a killed writer leaves usable data. The tests use a
 * temporary directory each and default options. The last one forks a real process, because only a
 * kill skips the orderly close that a Store otherwise gets at the end of its block.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/prefs/store.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::prefs::Store;

TEST(PrefsTest, ValuesSurviveAReopenAndKindsStayApart) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "prefs.db";
    {
        Store store;
        ASSERT_TRUE(store.Open(file));
        store.SetInt("current_level", 7);
        store.SetFloat("setting_sensitive", 0.5f);
        store.SetString("zarnConfig", "{\"a\":1}");
        store.SetInt("gone", 1);
        store.DeleteKey("gone");
    }
    Store store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("current_level"), 7);
    EXPECT_FLOAT_EQ(store.GetFloat("setting_sensitive"), 0.5f);
    EXPECT_EQ(store.GetString("zarnConfig"), "{\"a\":1}");
    EXPECT_FALSE(store.HasKey("gone"));
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetInt("setting_sensitive"), 0) << "a float key does not read as an int";
    store.DeleteAll();
    EXPECT_TRUE(store.entries().empty());
}

TEST(PrefsTest, DamagedFileIsMovedAsideAndAFreshStoreStarts) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "prefs.db";
    {
        std::ofstream out(file, std::ios::binary);
        out << std::string(8192, 'x');
    }
    std::vector<std::string> lines;
    auto previous = engine::core::SetLogSink([&](std::string_view l) { lines.emplace_back(l); });
    Store store;
    EXPECT_TRUE(store.Open(file));
    // Restored straight after Open, so the single line expected below comes from opening alone and
    // not from later writes.
    engine::core::SetLogSink(previous);
    EXPECT_TRUE(store.persistent());
    store.SetInt("k", 3);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.db.damaged-1"));
    // The full size shows the old bytes were kept and not cut off.
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "prefs.db.damaged-1"), 8192u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("moved aside"), std::string::npos);
}

// A child process writes two keys in turn, forever; it is killed without warning mid-loop.
// Every key must then hold an old or a new value: b is never ahead of a, never two behind.
TEST(PrefsTest, KilledWriterLeavesAConsistentStore) {
    testing_support::TempDir dir;
    const auto file = dir.path() / "prefs.db";
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        // Opened after the fork, because an SQLite connection must not be carried from parent to
        // child.
        Store store;
        store.Open(file);
        for (int i = 1;; ++i) {
            store.SetInt("a", i);
            store.SetInt("b", i);
            store.SetString("s", std::to_string(i));
            // Reports once 300 full rounds are written, so the kill cannot land before a, b and s
            // have all reached 300.
            if (i == 300) {
                const char byte = 1;
                // Leaves at once, without running the test framework's exit code in the child.
                if (write(ready[1], &byte, 1) != 1) _exit(2);
            }
        }
    }
    // With the parent's own write end closed, a child that dies early makes the read return 0
    // instead of blocking forever.
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so its file locks are released before the parent opens
    // the store.
    waitpid(child, &status, 0);
    close(ready[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    Store store;
    ASSERT_TRUE(store.Open(file));
    const int a = store.GetInt("a");
    const int b = store.GetInt("b");
    const std::string s = store.GetString("s");
    EXPECT_GE(a, 300);
    // The loop writes a, then b, then s. A kill after a of round 512 leaves 512, 511, "511"; one
    // after b leaves 512, 512, "511".
    EXPECT_TRUE(b == a || b == a - 1) << a << " " << b;
    EXPECT_TRUE(s == std::to_string(b) || s == std::to_string(b - 1)) << s << " " << b;
}

}  // namespace
