/*
 * Takes one data folder with two DataDirLock objects in turn, checking that the second is refused
 * with a readable message until the first releases, and that a missing folder is reported as a
 * failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/data_dir_lock.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::platform::DataDirLock;
using Result = DataDirLock::Result;

TEST(DataDirLockTest, ASecondGameIsToldTheFolderIsInUseUntilTheFirstLetsGo) {
    testing_support::TempDir dir;
    DataDirLock first;
    DataDirLock second;
    std::string error;
    ASSERT_EQ(first.Acquire(dir.path(), &error), Result::Held) << error;
    // Both locks live in this one process, so the refusal has to work between objects and not just
    // between processes.
    EXPECT_EQ(second.Acquire(dir.path(), &error), Result::InUse);
    EXPECT_EQ(error.rfind("the game is already running with data folder " + dir.path().string(), 0), 0u)
        << error;
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "nothing is created to take the folder";
    first.Release();
    EXPECT_EQ(second.Acquire(dir.path(), &error), Result::Held) << error;

    DataDirLock elsewhere;
    EXPECT_EQ(elsewhere.Acquire(dir.path() / "absent", &error), Result::Failed);
    EXPECT_NE(error.find("cannot open data folder"), std::string::npos) << error;
}

}  // namespace
