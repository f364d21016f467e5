// A data folder written by the game on x86-64 (course 1 won by the bot: the save document, the
// settings and the course's ghost) must read the same on every processor the game ships on,
// and what this build writes back must be what the x86-64 build writes.
#include <cstdint>
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "game/level/ghost_run.h"
#include "game/progression/first_run.h"
#include "game/save/game_models.h"
#include "game/save/zarn_save.h"
#include "tests/game/frame/frame_fixture.h"

namespace {

using game::level::GhostRun;
using game::level::GhostStore;

std::uint32_t Bits(float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

class SavedOnX86Test : public testing_support::FrameTest {
  protected:
    void SetUp() override {
        std::filesystem::copy_file(std::filesystem::path(ZARN_FIXTURE_DIR) / "x86_64" / "prefs.db",
                                   dir_.path() / "prefs.db");
        FrameTest::SetUp();
    }
};

TEST_F(SavedOnX86Test, TheSaveAndSettingsReadAsWritten) {
    game::progression::FirstRun::Load();
    const auto& data = game::frame::GameModels::GetData();
    EXPECT_EQ(data.MaxLevel, 2);
    EXPECT_EQ(data.Money, 145);
    ASSERT_EQ(data.Leaderboards.size(), 1u);
    EXPECT_EQ(data.Leaderboards[0].Level, 1);
    EXPECT_EQ(data.Leaderboards[0].BestTime, 34);
    EXPECT_EQ(prefs().GetInt("current_level"), 1);
    EXPECT_EQ(prefs().GetFloat("setting_sensitive"), 0.5f);
}

TEST_F(SavedOnX86Test, TheGhostReadsBitForBitAndWritesBackTheSameText) {
    const std::string stored = prefs().GetString(GhostStore::Key(1));
    const auto run = GhostStore::Load(1);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->level, 1);
    EXPECT_EQ(Bits(run->totalSeconds), 1107925558u);  // 34.4 s
    ASSERT_EQ(run->samples.size(), 344u);
    EXPECT_EQ(Bits(run->samples.back().position.x), 3249274881u);
    EXPECT_EQ(Bits(run->samples.back().position.z), 1121098987u);
    // Written again, it is the bytes the x86-64 build writes for it: the same length and the
    // same checksum at the end (a heading of 360 degrees comes back as 0, so it is not the
    // stored text itself).
    const std::string again = run->Encode();
    EXPECT_EQ(again.size(), stored.size());
    EXPECT_EQ(again.substr(again.size() - 8), "dBTRIg==");
    std::string why;
    EXPECT_TRUE(GhostRun::Decode(again, 1, &why)) << why;
}

}  // namespace
