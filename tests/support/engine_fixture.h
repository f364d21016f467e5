#pragma once
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/engine.h"
#include "engine/scene/world.h"

namespace testing_support {

// A fresh data folder under the system temp folder, removed afterwards.
class TempDir {
  public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("zarn-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// A whole engine with an empty scene named "Test" loaded and a fresh preferences store.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine_ = std::make_unique<engine::platform::Engine>();
        engine_->prefs().Open(dir_.path() / "prefs.db");
        world().RegisterScene("Test", [](engine::scene::World&) {});
        world().RegisterScene("Other", [](engine::scene::World&) {});
        world().LoadSceneNow("Test");
    }
    void TearDown() override { engine_.reset(); }

    engine::platform::Engine& engine() { return *engine_; }
    engine::scene::World& world() { return engine_->world(); }
    // Runs whole frames of 1/60 s for `seconds` of unscaled time.
    void Run(double seconds) { engine_->RunFor(seconds); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame();
    }

    TempDir dir_;
    std::unique_ptr<engine::platform::Engine> engine_;
};

}  // namespace testing_support
