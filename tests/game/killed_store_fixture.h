#pragma once
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/fault_vfs.h"
#include "engine/prefs/store.h"
#include "game/progression/first_run.h"
#include "game/save/zarn_save.h"
#include "tests/support/kill_at_write.h"

namespace testing_support {

// A game fixture whose store writes through the fault layer, so a flow can be ended at each
// of its writes in a child process and the store opened again as a fresh start would.
template <class Base>
class KilledStoreTest : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        using engine::prefs::FaultVfs;
        ASSERT_TRUE(FaultVfs::Install());
        FaultVfs::Reset();
        options_.vfs = std::string(FaultVfs::kName);
        // No checkpoint thread: a forked child has none, and it must not wait for one.
        options_.backgroundCheckpoints = false;
        Reopen();
    }
    void TearDown() override {
        engine::prefs::FaultVfs::Reset();
        Base::TearDown();
    }
    void Reopen() {
        ASSERT_TRUE(this->prefs().Open(this->dir_.path() / "prefs.db", options_));
        game::frame::ZarnSave::ZarnConfig = {};
        game::progression::FirstRun::Load();
    }
    // Runs `flow` in a child ended at its n-th write, then opens the store again; true when
    // the flow ran to its end first.
    bool RunKilledAt(int n, const std::function<void()>& flow) {
        const bool finished = RunKilledAtWrite(n, flow);
        Reopen();
        return finished;
    }

    engine::prefs::Store::Options options_;
};

}  // namespace testing_support
