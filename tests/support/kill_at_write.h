#pragma once
#include <functional>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/fault_vfs.h"

namespace testing_support {

// Runs `flow` in a child process that the store's file layer ends at its n-th write to the
// store's files, as a kill would; true when the flow ran to its end first. The store's
// background checkpoints must be off: a forked child has no such thread to wait for.
inline bool RunKilledAtWrite(int n, const std::function<void()>& flow) {
    using engine::prefs::FaultVfs;
    const pid_t child = fork();
    if (child == 0) {
        FaultVfs::writes = 0;
        FaultVfs::exitOnWrite = n;
        flow();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_TRUE(WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == FaultVfs::kExitCode)
        << WEXITSTATUS(status);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace testing_support
