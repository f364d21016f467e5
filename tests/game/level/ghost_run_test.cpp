/*
 * Takes recorded runs through their text form and through the store. MakeRun builds a run whose
 * samples follow simple formulas, so the expected values can be worked out by hand. The first two
 * tests encode and decode text without the store; the GhostStoreTest cases save and load under a
 * course's key, and read the prefs and the log to see what was dropped.
 */
#include <gtest/gtest.h>

#include "game/level/ghost_run.h"
#include "tests/game/frame/frame_fixture.h"

namespace {

using game::level::GhostRun;
using game::level::GhostSample;
using game::level::GhostStore;

// Sample i lies at x = 0.5 * i with yaw 350 + 4 * i, which passes 360 between samples 2 and 3.
// Samples 0, 10, 20 and so on are in the "Jump" state and the others in "Run".
GhostRun MakeRun(int level, float seconds) {
    GhostRun run;
    run.level = level;
    run.skinId = 3;
    run.totalSeconds = seconds;
    run.checkpointSeconds = {12.5f, 30.25f};
    // The order of these two calls sets the indices: "Run" becomes 0 and "Jump" 1, as the decoded
    // states and sample 10 are checked below.
    const auto run_ = run.StateIndex("Run");
    const auto jump = run.StateIndex("Jump");
    for (int i = 0; i * GhostRun::kSampleSeconds <= seconds; ++i)
        run.samples.push_back(GhostSample{
            {i * 0.5f, 1.0f, -i * 0.25f}, 350.0f + i * 4.0f, std::uint8_t(i % 2), i % 10 == 0 ? jump : run_});
    return run;
}

TEST(GhostRunTest, ARunReadsBackAndIsDrawnBetweenItsSamples) {
    const GhostRun run = MakeRun(7, 60.0f);
    std::string why;
    const auto back = GhostRun::Decode(run.Encode(), 7, &why);
    ASSERT_TRUE(back) << why;
    EXPECT_EQ(back->skinId, 3);
    EXPECT_FLOAT_EQ(back->totalSeconds, 60.0f);
    EXPECT_EQ(back->checkpointSeconds, run.checkpointSeconds);
    EXPECT_EQ(back->states, (std::vector<std::string>{"Run", "Jump"}));
    ASSERT_EQ(back->samples.size(), run.samples.size());
    EXPECT_EQ(back->samples[10].state, 1);
    // Halfway between samples 2 and 3; the yaw takes the short way across 0.
    const GhostSample mid = back->At(0.25f);
    // Samples 2 and 3 have x 1.0 and 1.5, so halfway is 1.25. Their yaws are 358 and 362, so
    // halfway is 360, the same heading as 0; sample 5 has 370, read back as 10.
    EXPECT_NEAR(mid.position.x, 1.25f, 1e-4);
    EXPECT_NEAR(back->At(0.5f).yaw, 10.0f, 0.05f);
    EXPECT_NEAR(std::fmod(back->At(0.25f).yaw + 360.0f, 360.0f), 0.0f, 0.05f);
    // A time past the end holds the last sample.
    EXPECT_EQ(back->At(1e6f).position, back->samples.back().position);
    // 16 bytes a sample: two minutes at ten a second is about 26 KB of text.
    EXPECT_LT(MakeRun(54, 120.0f).Encode().size(), 26u * 1024u);
}

TEST(GhostRunTest, TextThatIsNotThisCoursesGhostIsRefusedWithItsReason) {
    const std::string good = MakeRun(7, 30.0f).Encode();
    std::string damaged = good;
    // One base64 letter is swapped for another, so the text still decodes at its full length and
    // the checksum has to catch the change.
    damaged[40] = damaged[40] == 'A' ? 'B' : 'A';
    const std::pair<std::string, std::string> cases[] = {
        {damaged, "damaged (checksum)"},
        {good.substr(0, good.size() - 8), "damaged"},
        {"not base64 at all!", "not ghost data"},
        {"", "not ghost data"},
    };
    for (const auto& [text, reason] : cases) {
        std::string why;
        EXPECT_FALSE(GhostRun::Decode(text, 7, &why));
        EXPECT_NE(why.find(reason), std::string::npos) << why;
    }
    std::string why;
    // The text is intact here; it is refused because it holds course 7 and course 8 was asked for.
    EXPECT_FALSE(GhostRun::Decode(good, 8, &why));
    EXPECT_EQ(why, "another course's ghost");
}

class GhostStoreTest : public testing_support::FrameTest {};

TEST_F(GhostStoreTest, OnlyAFasterRunReplacesTheGhostAndABrokenOneIsDroppedOnce) {
    EXPECT_FALSE(GhostStore::Load(4));
    EXPECT_TRUE(GhostStore::SaveIfBetter(MakeRun(4, 50.0f)));
    EXPECT_FALSE(GhostStore::SaveIfBetter(MakeRun(4, 55.0f)));
    EXPECT_TRUE(GhostStore::SaveIfBetter(MakeRun(4, 41.0f)));
    ASSERT_TRUE(GhostStore::Load(4));
    EXPECT_FLOAT_EQ(GhostStore::Load(4)->totalSeconds, 41.0f);
    // The ghost lives under its own key and must not end up in the save document.
    EXPECT_FALSE(prefs().HasKey("zarnConfig") &&
                 prefs().GetString("zarnConfig").find("ghost") != std::string::npos);

    prefs().SetString(GhostStore::Key(4), "garbage");
    logs.clear();
    EXPECT_FALSE(GhostStore::Load(4));
    EXPECT_FALSE(prefs().HasKey(GhostStore::Key(4)));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("[Ghost] - the ghost of course 4 is dropped"), std::string::npos);
    // The first load removed the key, so this one finds nothing stored and logs nothing more.
    EXPECT_FALSE(GhostStore::Load(4));
    EXPECT_EQ(logs.size(), 1u);
}

TEST_F(GhostStoreTest, AGhostFasterThanItsCourseAllowsIsDroppedLikeADamagedOne) {
    // 56 blocks from start to finish: 10 s at a sprint, and no run under half that.
    const float least = GhostStore::LeastSeconds({0.0f, 3.0f, 0.0f}, {56.0f, -20.0f, 0.0f});
    // Height does not count: the 23 blocks of drop would make the way about 60.5 long and the
    // limit higher than 5 s.
    EXPECT_FLOAT_EQ(least, 5.0f);
    ASSERT_TRUE(GhostStore::SaveIfBetter(MakeRun(6, 41.0f)));
    ASSERT_TRUE(GhostStore::Load(6, least)) << "a possible time stays";
    // Saving compares times alone, so 0.05 s replaces 41 s; the limit is applied when the ghost is
    // loaded with `least`.
    ASSERT_TRUE(GhostStore::SaveIfBetter(MakeRun(6, 0.05f)));  // forged: a checksum does not stop it
    logs.clear();
    EXPECT_FALSE(GhostStore::Load(6, least));
    EXPECT_FALSE(prefs().HasKey(GhostStore::Key(6)));
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("the ghost of course 6 is dropped: an impossible time for its course"),
              std::string::npos)
        << logs[0];
}

}  // namespace
