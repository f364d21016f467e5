#pragma once
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "services/dispatch/main_queue.h"
#include "tests/support/engine_fixture.h"

namespace testing_support {

// An engine whose frames drain the services' main queue, as the app's do, and a log catcher.
class ServicesTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine().AddPreUpdateHook([this] { queue.Drain(engine().clock().UnscaledNow()); });
        previous_ = engine::core::SetLogSink([this](std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::core::SetLogSink(std::move(previous_));
    }
    bool Logged(std::string_view part) const {
        for (const std::string& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    services::dispatch::MainQueue queue;  // outlives the engine
    std::vector<std::string> log;

  private:
    engine::core::LogSink previous_;
};

}  // namespace testing_support
