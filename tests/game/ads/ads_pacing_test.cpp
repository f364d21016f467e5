/*
 * Counts the interstitials that reach a recording ad network while placements, the capping
 * interval and the three show modes are varied one at a time. A placement call on the content
 * component passes its own condition first, then the mode and the interval, and raises the
 * fixture's show count only if an ad is also ready. Tests therefore put the ad back before a call,
 * so that a refusal can be blamed on the rule under test. The open or closed state of the interval
 * is a static flag, shared by whatever components are alive.
 */
#include <functional>

#include <gtest/gtest.h>

#include "engine/prefs/store.h"
#include "engine/scene/handle.h"
#include "game/save/game_models.h"
#include "tests/game/ads/ads_fixture.h"

namespace {

using game::ads::AdsCapping;
using game::ads::AdsInterContent;
using game::ads::AdsShowType;

// Adds a yes-or-no probe for a single placement. Its Shows hides the fixture's running counter of
// the same name, which is why the counter is called by its qualified name throughout.
class AdsPacingTest : public testing_support::AdsTest {
  protected:
    // Whether one placement call showed an interstitial, with a fresh interval and a ready ad.
    bool Shows(const std::function<void(AdsInterContent*)>& placement) {
        // Opening the interval and readying the ad first leaves the placement's own condition as
        // the only reason for a refusal.
        capping->ResetCapping();
        sdk.readyInter.insert(kInter);
        // The counter keeps growing across calls, so the answer is the difference around this one
        // call and not the total.
        const int before = testing_support::AdsTest::Shows();
        placement(content);
        return testing_support::AdsTest::Shows() > before;
    }
};

TEST_F(AdsPacingTest, EveryPlacementAppliesItsOwnCondition) {
    BuildStarted();
    // The death placements are told the course's hearts: fewer than nine, exactly nine.
    int hearts = 10;
    // Hearts are captured by reference, so the loop can change them per row before the call. With
    // 8 hearts the first lambda passes true and the second false; with 9 it is the other way
    // round.
    const auto die = [&hearts](AdsInterContent* c) { c->Show_PopupDie(hearts < 9); };
    const auto dieMenu = [&hearts](AdsInterContent* c) { c->Show_PopupDieMenu(hearts == 9); };

    struct Case {
        const char* name;
        std::function<void(AdsInterContent*)> placement;
        int maxLevel;
        int hearts;
        bool rate5;
        bool shows;
    };
    // Neighbouring rows mostly differ in a single input, which pins the boundary. Start is refused
    // at MaxLevel 1 and shows at 2, and the five-star mark silences the win popup but neither its
    // next nor its menu button.
    const Case cases[] = {
        {"start, new player", &AdsInterContent::Show_ButtonStart, 1, 10, false, false},
        {"start", &AdsInterContent::Show_ButtonStart, 2, 10, false, true},
        {"map, new player", &AdsInterContent::Show_PopupMap, 1, 10, false, false},
        {"map", &AdsInterContent::Show_PopupMap, 7, 10, false, true},
        {"die, first death", die, 3, 9, false, false},
        {"die, later death", die, 3, 8, false, true},
        {"die menu, first death", dieMenu, 3, 9, false, true},
        {"die menu, later death", dieMenu, 3, 8, false, false},
        {"win", &AdsInterContent::Show_PopupWin, 3, 10, false, true},
        {"win after five stars", &AdsInterContent::Show_PopupWin, 3, 10, true, false},
        {"win next after five stars", &AdsInterContent::Show_PopupWinNext, 3, 10, true, true},
        {"win menu after five stars", &AdsInterContent::Show_PopupWinMenu, 3, 10, true, true},
        {"elder dragon popup", &AdsInterContent::Show_PopupElderDragon, 1, 0, false, true},
        {"reborn", &AdsInterContent::Show_PopupReborn, 1, 0, false, true},
        {"pause", &AdsInterContent::Show_PopupPause, 1, 10, false, true},
        {"start reward", &AdsInterContent::Show_PopupStartReward, 1, 10, false, true},
        {"elder dragon button", &AdsInterContent::Show_ButtonElderDragon, 55, 10, false, true},
    };
    for (const Case& c : cases) {
        game::frame::GameModels::GetData().MaxLevel = c.maxLevel;
        hearts = c.hearts;
        // Written for every row, because a placement can clear the mark: the win menu does, as
        // checked after the loop.
        content->IsRate5Star = c.rate5;
        EXPECT_EQ(Shows(c.placement), c.shows) << c.name;
    }
    // Leaving the win popup clears the five-star mark.
    content->IsRate5Star = true;
    // The result is ignored here; only the side effect on the mark matters. The plain win popup,
    // refused in the table while the mark was set, then shows again.
    Shows(&AdsInterContent::Show_PopupWinMenu);
    EXPECT_FALSE(content->IsRate5Star);
    EXPECT_TRUE(Shows(&AdsInterContent::Show_PopupWin));
}

TEST_F(AdsPacingTest, CappingRefusesASecondPlacementUntilTimeOrACourseStart) {
    BuildStarted(/*cappingTime=*/20);
    sdk.readyInter.insert(kInter);
    content->Show_PopupPause();
    EXPECT_EQ(testing_support::AdsTest::Shows(), 1);
    // With another ad ready, the refusal below can only come from the interval: 19.9 seconds have
    // passed of the 20.
    sdk.readyInter.insert(kInter);
    Run(19.9);
    content->Show_PopupPause();
    EXPECT_EQ(testing_support::AdsTest::Shows(), 1);
    // Reopens the interval at once. No ad is readied again, since the refused call left the last
    // one unused.
    content->ResetCapping();  // a course starts
    content->Show_PopupPause();
    EXPECT_EQ(testing_support::AdsTest::Shows(), 2);
    // The stopped routine does not reopen the interval early, a new one runs its full time.
    sdk.readyInter.insert(kInter);
    // The second show started its own 20 seconds. Had the first routine survived, it would have
    // ended 0.1 seconds into this run and opened the flag, so a closed flag after 19.9 seconds
    // proves that it was stopped.
    Run(19.9);
    EXPECT_FALSE(AdsCapping::IsCanShowInter);
    // Brings the total to 20.1 seconds, just past the full interval.
    Run(0.2);
    EXPECT_TRUE(AdsCapping::IsCanShowInter);
}

TEST_F(AdsPacingTest, IgnoredCappingShowsWheneverAnAdIsLoaded) {
    BuildStarted(/*cappingTime=*/30, /*ignore=*/true);
    // No time runs between the calls, so with a 30 second interval in force only the first would
    // show.
    for (int i = 0; i < 3; ++i) {
        sdk.readyInter.insert(kInter);
        content->Show_PopupReborn();
    }
    EXPECT_EQ(testing_support::AdsTest::Shows(), 3);
}

TEST_F(AdsPacingTest, PacingModes) {
    // One trigger call and its expected outcome. A Direct step reads neither type nor watchAds; an
    // Event step reads only watchAds.
    struct Step {
        enum Kind { Direct, Event, Interspersed } kind;
        AdsShowType type;  // for Interspersed
        bool watchAds;
        bool shows;
    };
    struct Mode {
        AdsShowType type;
        std::vector<Step> steps;
    };
    // Steps of a mode run in order on one build, because Interspersed carries state from call to
    // call. There the mode waits for an event trigger first, so the direct kind is refused. The
    // event trigger with watchAds set shows nothing but still uses up the event turn, so the
    // following event is refused and the direct one shows. After that both kinds are refused until
    // a reset.
    const Mode modes[] = {
        {AdsShowType::Direct,
         {{Step::Direct, {}, false, true},
          {Step::Event, {}, false, false},
          {Step::Interspersed, AdsShowType::Event, false, false}}},
        {AdsShowType::Event,
         {{Step::Direct, {}, false, false}, {Step::Event, {}, true, false}, {Step::Event, {}, false, true}}},
        {AdsShowType::Interspersed,
         {{Step::Direct, {}, false, false},
          // The first event-kind trigger may show, the next direct-kind one shows and closes the mode.
          {Step::Interspersed, AdsShowType::Direct, false, false},
          {Step::Interspersed, AdsShowType::Event, true, false},
          {Step::Interspersed, AdsShowType::Event, false, false},
          {Step::Interspersed, AdsShowType::Direct, true, true},
          {Step::Interspersed, AdsShowType::Event, false, false},
          {Step::Interspersed, AdsShowType::Direct, false, false}}},
    };
    for (const Mode& mode : modes) {
        // The fixture is cycled by hand so that each mode starts with new components and a show
        // count of zero, which the total of 2 further down relies on.
        TearDown();
        SetUp();
        BuildStarted(30, /*ignore=*/true, mode.type);
        int i = 0;
        for (const Step& s : mode.steps) {
            sdk.readyInter.insert(kInter);
            const int before = testing_support::AdsTest::Shows();
            if (s.kind == Step::Direct) show->ShowInterDirect();
            if (s.kind == Step::Event) show->ShowInterEvent(s.watchAds);
            if (s.kind == Step::Interspersed) show->ShowInterInterspersed(s.type, s.watchAds);
            EXPECT_EQ(testing_support::AdsTest::Shows() > before, s.shows)
                << "mode " << static_cast<int>(mode.type) << " step " << i;
            ++i;
        }
        if (mode.type == AdsShowType::Interspersed) {
            EXPECT_TRUE(show->isShowInterspersed());
            // Without the reset the finished mode would refuse this event trigger. With it the
            // cycle starts over, and the show adds to the single one from the steps, making 2.
            show->ResetInterspersed();
            sdk.readyInter.insert(kInter);
            show->ShowInterInterspersed(AdsShowType::Event, false);
            EXPECT_EQ(testing_support::AdsTest::Shows(), 2);
        }
        // Placements only ever call the direct trigger: outside Direct mode they show nothing.
        sdk.readyInter.insert(kInter);
        const int before = testing_support::AdsTest::Shows();
        content->Show_PopupPause();
        EXPECT_EQ(testing_support::AdsTest::Shows() > before, mode.type == AdsShowType::Direct);
    }
}

TEST_F(AdsPacingTest, InterspersedRespectsTheCappingInterval) {
    BuildStarted(30, false, AdsShowType::Interspersed);
    // Closes the interval by hand, without a prior show, so the mode is still at its initial event
    // turn when the trigger is refused.
    AdsCapping::IsCanShowInter = false;
    sdk.readyInter.insert(kInter);
    show->ShowInterInterspersed(AdsShowType::Event, false);
    EXPECT_EQ(show->typeInterspersed(), AdsShowType::Event);  // untouched: refused before the switch
    EXPECT_EQ(testing_support::AdsTest::Shows(), 0);
}

TEST_F(AdsPacingTest, ShowOpenAdsWritesTheFirstMenuOpeningOnce) {
    BuildStarted();
    auto& prefs = engine::prefs::Store::Get();
    // Writes are compared with this baseline, since building the components may have written
    // already. Three calls must add exactly one.
    const auto writes = prefs.writeCount();
    for (int i = 0; i < 3; ++i) content->Show_OpenAds();
    EXPECT_TRUE(content->IsShowOpenAds);
    EXPECT_EQ(prefs.GetInt("inter_open_ads"), 1);
    EXPECT_EQ(prefs.writeCount(), writes + 1);
    EXPECT_EQ(testing_support::AdsTest::Shows(), 0);

    // A new life of the behaviour finds the stored opening and writes nothing. (Its address may
    // be the old one's: the allocator reuses freed memory, so the handle tells them apart.)
    const engine::scene::Handle<AdsInterContent> first(content);
    world().Destroy(&content->object());
    // Lets the destruction complete before the handle is checked. From here on content must not be
    // used; the new behaviour is reached through fresh.
    Frames(1);
    ASSERT_FALSE(first) << "the first life is over";
    auto* fresh = world().CreateObject("AdsInterContent")->AddBehaviour<AdsInterContent>();
    fresh->Show_OpenAds();
    EXPECT_EQ(prefs.GetInt("inter_open_ads"), 1);
    EXPECT_EQ(prefs.writeCount(), writes + 1);
}

TEST_F(AdsPacingTest, RemoteCappingTimeIsTakenOnlyWhenAskedFor) {
    // The components get one frame to wake before the event is raised, as their listeners must be
    // in place to hear it.
    Build(false, 30, false, AdsShowType::Direct, /*remote=*/true);
    Frames(1);
    EXPECT_EQ(capping->Time, 30);  // nothing raises it at start-up
    game::analytics::FirebaseExecute::OnTimeCappingInter.Raise(45);
    EXPECT_EQ(capping->Time, 45);
    capping->IsRemote = false;
    // Starts over with the default build, where the same event carrying 45 must leave the time at
    // 30.
    TearDown();
    SetUp();
    Build();
    Frames(1);
    game::analytics::FirebaseExecute::OnTimeCappingInter.Raise(45);
    EXPECT_EQ(capping->Time, 30);
}

}  // namespace
