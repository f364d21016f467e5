/*
 * Checks how the saved game is created, read, repaired and written. Most tests put text into the
 * preferences, run FirstRun::Init or Load as a start of the app would, and then compare both the
 * document in memory and the stored text. Restart between two starts empties the memory, so that
 * the second one depends on the store alone. A table of damaged inputs goes through one shared
 * test that demands a whole document within its limits, the old text set aside, and a second start
 * that finds nothing left to repair.
 */
#include <climits>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "game/progression/first_run.h"
#include "game/save/game_models.h"
#include "game/save/json_utils.h"
#include "game/save/zarn_save.h"
#include "tests/game/frame/frame_fixture.h"

namespace {

using game::frame::GameModels;
using game::frame::JsonUtils;
using game::frame::ZarnConfig;
using game::frame::ZarnSave;

// The whole first-run document, member by member in the stored order.
constexpr const char* kFirstRunDocument =
    R"({"GameData":{"MaxLevel":1,"Money":0,"IsPassElderDragon":false,"Leaderboards":[]},)"
    R"("SkinData":{"EquipId":0,"Owners":[{"Id":0,"NumberWatchAds":0,"IsClaim":true}]},)"
    R"("DailyRewardData":{"DayIndex":0,"Owners":[]},"AnimalData":{"EquipId":0,"Owners":[0]},)"
    R"("ChallengeData":{"OwnerOne":{"Id":0,"TotalTime":0,"LevelPassList":[],"IsClaim":false},)"
    R"("OwnerTwo":{"Id":0,"TotalChest":0,"LevelPassList":[],"IsClaim":false},)"
    R"("OwnerThree":{"Id":0,"TotalLevel":0,"LevelPassList":[],"IsClaim":false}},"IsFirst":true,"IsSecond":true})";

class ZarnSaveTest : public testing_support::FrameTest {
  protected:
    // Reads the preferences directly, so that a check sees what was written and not the document
    // in memory.
    std::string Stored() { return prefs().GetString(ZarnSave::kConfigKey); }
    // A new run of the app over the same store.
    void Restart() { ZarnSave::ZarnConfig = {}; }
};

TEST_F(ZarnSaveTest, FirstStartWritesTheFirstRunDocumentAndSettings) {
    game::progression::FirstRun::Init();
    // Compared as text, so a change in the order, the spelling or the set of members fails here,
    // even where the values would read back the same.
    EXPECT_EQ(Stored(), kFirstRunDocument);
    EXPECT_EQ(prefs().GetInt("current_level"), 1);
    EXPECT_FLOAT_EQ(prefs().GetFloat("setting_sensitive"), 0.5f);
    // Presence is checked apart from the value, so that control index 0 is known to have been
    // written.
    EXPECT_TRUE(prefs().HasKey("setting_control"));
    EXPECT_EQ(prefs().GetInt("setting_control"), 0);
    EXPECT_EQ(prefs().GetInt("music"), 1);
    EXPECT_EQ(prefs().GetInt("sound"), 1);
    // The first start leaves the camera setting unwritten.
    EXPECT_FALSE(prefs().HasKey("setting_camera"));
    // An empty store is a normal first start and must not be reported as a repair.
    EXPECT_TRUE(logs.empty());
}

TEST_F(ZarnSaveTest, FirstRunOpensCourseOneEvenWhenAStaleCurrentCourseSurvived) {
    // Course 6 is beyond the single course a fresh document unlocks, so keeping it would open a
    // locked course.
    prefs().SetInt("current_level", 6);
    prefs().SetString(ZarnSave::kConfigKey, "{\"GameData\":");  // damaged: a fresh document starts
    game::progression::FirstRun::Init();
    EXPECT_EQ(GameModels::GetData().MaxLevel, 1);
    EXPECT_EQ(prefs().GetInt("current_level"), 1);
    EXPECT_EQ(Stored(), kFirstRunDocument);
}

TEST_F(ZarnSaveTest, SecondStartChangesNothing) {
    game::progression::FirstRun::Init();
    prefs().SetFloat("setting_sensitive", 0.8f);  // the player's own choice must survive
    // Counted after the change above, so it includes that write. An equal count later means that
    // the second start wrote nothing at all, not even the same values again.
    const auto writes = prefs().writeCount();
    Restart();
    game::progression::FirstRun::Init();
    EXPECT_EQ(prefs().writeCount(), writes);
    EXPECT_EQ(Stored(), kFirstRunDocument);
    EXPECT_FLOAT_EQ(prefs().GetFloat("setting_sensitive"), 0.8f);
    // A document that needed no repair is not set aside.
    EXPECT_FALSE(prefs().HasKey(ZarnSave::kBackupKey));
}

TEST_F(ZarnSaveTest, StarterPetIsGrantedAtTheNextStart) {
    // IsFirst is already true and IsSecond is not, so just the second stage, which grants the pet,
    // is still due.
    prefs().SetString(ZarnSave::kConfigKey,
                      R"({"GameData":{"MaxLevel":9,"Money":70,"IsPassElderDragon":false,"Leaderboards":[]},)"
                      R"("AnimalData":{"EquipId":4,"Owners":[4]},"IsFirst":true,"IsSecond":false})");
    game::progression::FirstRun::Init();
    const auto& pets = *ZarnSave::ZarnConfig.AnimalData;
    // The starter pet 0 is added behind the pet already owned and is also equipped in place of pet
    // 4.
    EXPECT_EQ(pets.Owners, (std::vector<int>{4, 0}));
    EXPECT_EQ(pets.EquipId, 0);
    EXPECT_TRUE(ZarnSave::ZarnConfig.IsSecond);
    EXPECT_EQ(GameModels::GetData().MaxLevel, 9);  // the first-run stage did not run again
    Restart();
    // A fresh read from the store, which shows that the granted pet was saved and not just held in
    // memory.
    game::progression::FirstRun::Load();
    EXPECT_EQ(ZarnSave::ZarnConfig.AnimalData->Owners, (std::vector<int>{4, 0}));
}

TEST_F(ZarnSaveTest, DevelopmentFirstRunOwnsEverySkinAndCourseButNoPet) {
    game::progression::FirstRun::InitTest();
    const auto& skins = *ZarnSave::ZarnConfig.SkinData;
    ASSERT_EQ(skins.Owners.size(), 20u);
    for (std::size_t i = 0; i < skins.Owners.size(); ++i) {
        // The skins are numbered from 0 without gaps, so position and identifier agree and the
        // last of the 20 is 19, the one equipped below.
        EXPECT_EQ(skins.Owners[i].Id, static_cast<int>(i));
        EXPECT_TRUE(skins.Owners[i].IsClaim);
    }
    EXPECT_EQ(skins.EquipId, 19);
    EXPECT_EQ(GameModels::GetData().MaxLevel, 55);
    EXPECT_EQ(prefs().GetInt("current_level"), 1);
    // The development start leaves the pet to the second stage, so the normal start that follows
    // still has something to grant.
    EXPECT_TRUE(ZarnSave::ZarnConfig.AnimalData->Owners.empty());
    Restart();
    game::progression::FirstRun::Init();  // the next normal start grants the pet and keeps the rest
    EXPECT_EQ(ZarnSave::ZarnConfig.AnimalData->Owners, std::vector<int>{0});
    EXPECT_EQ(GameModels::GetData().MaxLevel, 55);
}

TEST_F(ZarnSaveTest, MissingRecordsAndListsReadAsFreshAndOthersKeepTheirContent) {
    prefs().SetString(
        ZarnSave::kConfigKey,
        R"({"GameData":{"MaxLevel":3,"Money":250},"SkinData":{"EquipId":2,"Owners":[{"Id":2,"IsClaim":true}]},)"
        R"("ChallengeData":{"OwnerTwo":{"TotalChest":4}},"IsFirst":true,"IsSecond":true})");
    game::progression::FirstRun::Load();
    const ZarnConfig& c = ZarnSave::ZarnConfig;
    // Stops the test if a record is absent, because the lines below read through these optionals.
    ASSERT_TRUE(c.GameData && c.SkinData && c.DailyRewardData && c.AnimalData && c.ChallengeData);
    EXPECT_EQ(c.GameData->MaxLevel, 3);
    EXPECT_EQ(c.GameData->Money, 250);
    EXPECT_TRUE(c.GameData->Leaderboards.empty());
    EXPECT_EQ(c.SkinData->Owners.at(0).Id, 2);
    // A member missing inside a list entry reads as zero, and the entry itself is kept.
    EXPECT_EQ(c.SkinData->Owners.at(0).NumberWatchAds, 0);
    EXPECT_EQ(c.ChallengeData->OwnerTwo.TotalChest, 4);
    EXPECT_TRUE(c.AnimalData->Owners.empty());
    EXPECT_EQ(c.AnimalData->EquipId, 0);
    // Several records were missing, yet the document is reported once and not record by record.
    EXPECT_TRUE(logs.size() == 1u) << "one line for the repaired document";
}

TEST_F(ZarnSaveTest, WritesMembersInOrderWithoutWhitespaceAndLeavesOutAbsentRecords) {
    ZarnConfig config;
    config.AnimalData.emplace().Owners = {3, 1};
    config.IsSecond = true;
    // The equipped pet is written although it was never set here; of the five records, only those
    // that were created appear in the text.
    EXPECT_EQ(JsonUtils::ExportDataString(config),
              R"({"AnimalData":{"EquipId":0,"Owners":[3,1]},"IsFirst":false,"IsSecond":true})");
    auto back =
        JsonUtils::ParserDataFromJsonString<ZarnConfig>(R"({"AnimalData":{"Owners":[3,1]},"IsSecond":true})");
    ASSERT_TRUE(back.has_value());
    // Parsing alone leaves a missing record absent. Filling it with a fresh one happens in
    // FirstRun::Load, as the test above shows.
    EXPECT_FALSE(back->GameData.has_value());
    EXPECT_EQ(back->AnimalData->Owners, (std::vector<int>{3, 1}));
}

TEST_F(ZarnSaveTest, TextIsWhatTheJsonLibraryWritesAndReadsBackWhole) {
    ZarnConfig config;
    auto& data = config.GameData.emplace();
    data.MaxLevel = 55;
    data.Money = INT_MAX;
    data.IsPassElderDragon = true;
    // One entry for each of the 55 courses, with values worked out from the number: course 5 gets
    // time 15 and 1 death. Lists this long also test the separators between entries.
    for (int level = 1; level <= 55; ++level) data.Leaderboards.push_back({level, level * 3, level % 4});
    // With the INT_MAX above, this covers both ends of the int range, including the minus sign of
    // the lowest value.
    data.Leaderboards[0].BestTime = INT_MIN;
    auto& skins = config.SkinData.emplace();
    for (int id = 0; id < 20; ++id) skins.Owners.push_back({id, id % 3, id % 2 == 0});
    config.AnimalData.emplace().Owners = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    auto& days = config.DailyRewardData.emplace();
    days.DayIndex = 8;
    for (int day = 1; day <= 8; ++day) days.Owners.push_back({day, day < 8});
    auto& challenges = config.ChallengeData.emplace();
    challenges.OwnerOne = {1, 3600, {6, 7, 8}, true};
    challenges.OwnerThree.LevelPassList = {-1, 0};
    config.IsFirst = true;

    const std::string text = JsonUtils::ExportDataString(config);
    // The exporter must match the library's compact output byte for byte, so a new member has to
    // appear in both at the same place.
    EXPECT_EQ(text, JsonUtils::ToJson(config).dump());
    auto back = JsonUtils::ParserDataFromJsonString<ZarnConfig>(text);
    ASSERT_TRUE(back.has_value());
    // Comparing the text written again covers each stored member without comparing the records one
    // by one.
    EXPECT_EQ(JsonUtils::ExportDataString(*back), text);
}

TEST_F(ZarnSaveTest, SettingsReadBackUsableValues) {
    EXPECT_TRUE(ZarnSave::IsNightMode());  // "env_mode" never written
    // The stored mode reads the other way round from the getter: 1 turns night mode off.
    ZarnSave::SetMode(1);
    EXPECT_FALSE(ZarnSave::IsNightMode());
    EXPECT_FALSE(ZarnSave::IsDragJoyStick());
    ZarnSave::SetJoyStickDrag(1);
    EXPECT_TRUE(ZarnSave::IsDragJoyStick());
    ZarnSave::SetCameraView(1);
    EXPECT_EQ(ZarnSave::GetSettingCameraIndex(), 1);
    ZarnSave::SetCameraDistanceIndex(2);
    EXPECT_EQ(ZarnSave::GetSettingCameraDistanceIndex(), 2);
    // Whatever the store holds, the getters stay in their ranges.
    prefs().SetFloat("setting_sensitive", 7.0f);
    // The sensitivity is held between 0 and 1 and goes to the nearer end: 7 becomes 1, and -3
    // becomes 0.
    EXPECT_FLOAT_EQ(ZarnSave::GetSensitive(), 1.0f);
    prefs().SetFloat("setting_sensitive", -3.0f);
    EXPECT_FLOAT_EQ(ZarnSave::GetSensitive(), 0.0f);
    prefs().SetInt("setting_control", 9);
    // An index outside its range goes back to 0 and not to the nearest valid one, so 9 does not
    // become the last choice.
    EXPECT_EQ(ZarnSave::GetSettingControlIndex(), 0);
    prefs().SetInt("setting_camera_distance", -3);
    EXPECT_EQ(ZarnSave::GetSettingCameraDistanceIndex(), 0);
}

// Whatever was stored, the game starts with a whole document that keeps the invariants, the
// stored text is never lost, and a start over the repaired document sets nothing more aside.
struct BadInput {
    // Also becomes the name of the generated test, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    std::string text;
    bool unreadable;  // not a document at all: a fresh one starts
    // What this row expects beyond the shared checks; an empty function means nothing more, and
    // the test asks before calling it.
    std::function<void(const ZarnConfig&)> check;
};

class BadInputTest : public ZarnSaveTest, public testing::WithParamInterface<BadInput> {};

TEST_P(BadInputTest, StartsWithARepairedDocumentAndKeepsTheText) {
    const BadInput& row = GetParam();
    prefs().SetString(ZarnSave::kConfigKey, row.text);
    game::progression::FirstRun::Init();

    const ZarnConfig& c = ZarnSave::ZarnConfig;
    // Must hold before the checks below, and those of the row, read through the optionals.
    ASSERT_TRUE(c.GameData && c.SkinData && c.DailyRewardData && c.AnimalData && c.ChallengeData);
    // These limits hold for each row, whatever numbers its text contained.
    EXPECT_GE(c.GameData->Money, 0);
    EXPECT_GE(c.GameData->MaxLevel, 1);
    EXPECT_LE(c.GameData->MaxLevel, 55);
    EXPECT_TRUE(c.IsFirst && c.IsSecond);
    // The text is set aside exactly as it was, before the repaired document takes its place under
    // the main key.
    EXPECT_EQ(prefs().GetString(ZarnSave::kBackupKey), row.text);
    // One line however many repairs the row needs. This is an ASSERT because the count is compared
    // again after the second start.
    ASSERT_EQ(logs.size(), 1u);
    if (row.unreadable) {
        EXPECT_EQ(Stored(), kFirstRunDocument);
    }
    if (row.check) row.check(c);

    // The repaired document is what is stored now; the next start reads it as it is.
    const std::string repaired = JsonUtils::ExportDataString(c);
    // The store must hold the document as it stands in memory after both stages, not an earlier
    // state of the repair.
    EXPECT_EQ(Stored(), repaired);
    Restart();
    game::progression::FirstRun::Init();
    EXPECT_EQ(Stored(), repaired);
    // A second start that still found something to repair would put its text into the next slot,
    // whose key ends in _2.
    EXPECT_FALSE(prefs().HasKey(std::string(ZarnSave::kBackupKey) + "_2"));
    EXPECT_EQ(logs.size(), 1u);
}

// The start of a played save, left open on purpose: each user adds the remaining members and the
// closing brace. Course 12 and 900 gold differ from the fresh values 1 and 0, so a check on either
// shows whether the progress was kept. In the DuplicateKey row, the 12 also shows that the later
// IsFirst was the one that counted, since a first run would have gone back to course 1.
const std::string kPlayed =
    R"({"GameData":{"MaxLevel":12,"Money":900,"IsPassElderDragon":false,"Leaderboards":[]},)";

// Rows marked true hold text that is given up as a whole, so the shared test compares the store
// with the fresh document. Rows marked false can be repaired, and their functions name what must
// survive. A new row needs the right mark: with true, any progress kept from the text would fail
// the comparison.
INSTANTIATE_TEST_SUITE_P(
    Table, BadInputTest,
    testing::Values(
        BadInput{"NotJson", "{not json at all", true, nullptr},
        BadInput{"Truncated", std::string(kFirstRunDocument).substr(0, 120), true, nullptr},
        BadInput{"JsonNull", "null", true, nullptr}, BadInput{"Array", "[1,2,3]", true, nullptr},
        BadInput{"Number", "42", true, nullptr}, BadInput{"String", "\"zarn\"", true, nullptr},
        BadInput{"InvalidUtf8", "{\"GameData\":\"\xff\xfe\"}", true, nullptr},
        BadInput{"DeepNesting", std::string(100000, '['), true, nullptr},
        BadInput{"Whitespace", "   ", true, nullptr},
        BadInput{"NegativeGoldAndTooHighCourse",
                 R"({"GameData":{"MaxLevel":99,"Money":-5},"IsFirst":true,"IsSecond":true})", false,
                 [](const ZarnConfig& c) {
                     // Each number goes to the nearer limit: 99 to the highest course, 55, and -5
                     // to 0.
                     EXPECT_EQ(c.GameData->MaxLevel, 55);
                     EXPECT_EQ(c.GameData->Money, 0);
                 }},
        BadInput{"IdentifiersOutsideTheCatalogues",
                 kPlayed +
                     R"("SkinData":{"EquipId":20,"Owners":[]},"AnimalData":{"EquipId":-1,"Owners":[0]},)"
                     R"("DailyRewardData":{"DayIndex":4000,"Owners":[]},"IsFirst":true,"IsSecond":true})",
                 false,
                 [](const ZarnConfig& c) {
                     // 20 is one past the last skin, 19. An equipped identifier outside its
                     // catalogue goes back to 0, whereas the day index below is cut to its upper
                     // limit, from 4000 to 8.
                     EXPECT_EQ(c.SkinData->EquipId, 0);
                     EXPECT_EQ(c.AnimalData->EquipId, 0);
                     EXPECT_EQ(c.DailyRewardData->DayIndex, 8);
                 }},
        BadInput{
            "HugeNumbers",
            R"({"GameData":{"MaxLevel":18446744073709551615,"Money":1e300,)"
            R"("Leaderboards":[{"Level":3,"BestTime":-1e300,"NumberDie":9223372036854775807}]},"IsFirst":true,"IsSecond":true})",
            false,
            [](const ZarnConfig& c) {
                // The number does not fit a signed 64-bit integer, so a plain conversion could
                // turn it negative. It must count as very large and end at the course limit.
                EXPECT_EQ(c.GameData->MaxLevel, 55);
                EXPECT_EQ(c.GameData->Money, INT_MAX);
                ASSERT_EQ(c.GameData->Leaderboards.size(), 1u);
                // Leaderboard numbers have no limit of their own here, so they stop at the ends of
                // the int range, and a negative time stays negative.
                EXPECT_EQ(c.GameData->Leaderboards[0].BestTime, INT_MIN);
                EXPECT_EQ(c.GameData->Leaderboards[0].NumberDie, INT_MAX);
            }},
        // Beyond even a double: the JSON reader refuses the whole text.
        BadInput{"NumberBeyondDouble", R"({"GameData":{"Money":1e400},"IsFirst":true,"IsSecond":true})", true,
                 nullptr},
        BadInput{
            "WrongMemberTypes",
            kPlayed +
                R"("SkinData":[1,2],"AnimalData":{"EquipId":"2","Owners":[0,"x",null,3,2.9]},)"
                R"("DailyRewardData":{"DayIndex":true,"Owners":{"Day":1}},"ChallengeData":7,"IsFirst":true,"IsSecond":1})",
            false,
            [](const ZarnConfig& c) {
                // Wrong types in the other records must not touch GameData, which was whole.
                EXPECT_EQ(c.GameData->MaxLevel, 12);
                EXPECT_EQ(c.GameData->Money, 900);
                // The list where a record belongs is replaced by a fresh record. IsFirst was a
                // proper true, so the first stage does not run again and no starter skin is added.
                EXPECT_TRUE(c.SkinData->Owners.empty());
                EXPECT_EQ(c.AnimalData->EquipId, 0);  // the pet stage ran again: IsSecond was no bool
                // The string and the null are dropped, and 2.9 is cut to 2. Pet 0 was already
                // owned, so the repeated pet stage does not add it twice.
                EXPECT_EQ(c.AnimalData->Owners, (std::vector<int>{0, 3, 2}));
                // The stored true is not taken as the number 1.
                EXPECT_EQ(c.DailyRewardData->DayIndex, 0);
                EXPECT_TRUE(c.DailyRewardData->Owners.empty());
            }},
        // Slips in a document that is otherwise whole keep the progress.
        BadInput{"TrailingComma", kPlayed + R"("IsFirst":true,"IsSecond":true,})", false,
                 [](const ZarnConfig& c) { EXPECT_EQ(c.GameData->MaxLevel, 12); }},
        BadInput{"LoneSurrogateInAnUnknownMember",
                 kPlayed + R"("Note":"\ud800 and \udc01","IsFirst":true,"IsSecond":true})", false,
                 [](const ZarnConfig& c) { EXPECT_EQ(c.GameData->Money, 900); }},
        BadInput{"DuplicateKey", kPlayed + R"("IsFirst":false,"IsFirst":true,"IsSecond":true})", false,
                 [](const ZarnConfig& c) { EXPECT_EQ(c.GameData->MaxLevel, 12); }},
        // A played document whose course count is gone or of the wrong kind still opens course 1.
        BadInput{"MaxLevelNotANumber",
                 R"({"GameData":{"MaxLevel":"7","Money":10},"IsFirst":true,"IsSecond":true})", false,
                 [](const ZarnConfig& c) { EXPECT_EQ(c.GameData->MaxLevel, 1); }},
        BadInput{"GameDataOfTheWrongType", R"({"GameData":[],"IsFirst":true,"IsSecond":true})", false,
                 [](const ZarnConfig& c) { EXPECT_EQ(c.GameData->MaxLevel, 1); }},
        BadInput{"UnknownMembersAndNulls",
                 kPlayed + R"("Future":{"x":1},"SkinData":null,"IsFirst":true,"IsSecond":true})", false,
                 [](const ZarnConfig& c) { EXPECT_EQ(c.GameData->Money, 900); }}),
    [](const testing::TestParamInfo<BadInput>& param) { return std::string(param.param.name); });

TEST_F(ZarnSaveTest, TheCurrentCourseIsAlwaysAnUnlockedOne) {
    const std::string played = kPlayed + R"("IsFirst":true,"IsSecond":true})";
    // The highest course is 12, so 40 comes down to 12, while 0 and -3 come up to 1. 7 lies inside
    // the range and stays, which shows that the course is limited and not simply reset.
    for (const auto& [stored, expected] : {std::pair{40, 12}, {0, 1}, {-3, 1}, {7, 7}}) {
        prefs().SetString(ZarnSave::kConfigKey, played);
        prefs().SetInt("current_level", stored);
        Restart();
        game::progression::FirstRun::Init();
        EXPECT_EQ(GameModels::GetCurrentLevel(), expected) << stored;
    }
}

TEST_F(ZarnSaveTest, FullBackupSlotsAreSaidNotSilentlyOverwritten) {
    // Each round first starts normally, then stores a new broken text and starts again, which sets
    // that text aside. The texts differ, so 20 rounds fill 20 slots: the plain backup key and
    // those ending in _2 to _20.
    for (int slot = 1; slot <= 20; ++slot) {
        game::progression::FirstRun::Init();
        prefs().SetString(ZarnSave::kConfigKey, "broken " + std::to_string(slot));
        Restart();
        logs.clear();
        game::progression::FirstRun::Init();
    }
    prefs().SetString(ZarnSave::kConfigKey, "broken 21");
    Restart();
    // Drops the lines of the earlier rounds, so that the message found below belongs to the 21st
    // text.
    logs.clear();
    game::progression::FirstRun::Init();
    bool said = false;
    for (const auto& l : logs) said |= l.find("backup slots are full") != std::string::npos;
    EXPECT_TRUE(said);
    // With no slot free, the newest text replaces the one in the last slot, where "broken 20" was.
    // The first slot keeps the oldest text.
    EXPECT_EQ(prefs().GetString(std::string(ZarnSave::kBackupKey) + "_20"), "broken 21");
    EXPECT_EQ(prefs().GetString(ZarnSave::kBackupKey), "broken 1");
}

TEST_F(ZarnSaveTest, AStoreEntryOfAnotherKindIsKeptAsText) {
    // An integer sits where the document's text belongs. It is set aside in its written form, and
    // the game starts afresh.
    prefs().SetInt(ZarnSave::kConfigKey, 5);
    game::progression::FirstRun::Init();
    EXPECT_EQ(prefs().GetString(ZarnSave::kBackupKey), "5");
    EXPECT_EQ(Stored(), kFirstRunDocument);
}

TEST_F(ZarnSaveTest, ADifferentBadTextIsKeptBesideAnEarlierOne) {
    prefs().SetString(ZarnSave::kConfigKey, "first broken");
    game::progression::FirstRun::Init();
    // Overwrites the good document that the first start stored, so the second start has something
    // new to set aside.
    prefs().SetString(ZarnSave::kConfigKey, "second broken");
    Restart();
    game::progression::FirstRun::Init();
    EXPECT_EQ(prefs().GetString(ZarnSave::kBackupKey), "first broken");
    // The first text must not be replaced, so the second goes into the next numbered slot.
    EXPECT_EQ(prefs().GetString(std::string(ZarnSave::kBackupKey) + "_2"), "second broken");
}

}  // namespace
