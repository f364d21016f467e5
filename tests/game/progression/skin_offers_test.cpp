/*
 * Plays the end of a course and checks which popup opens there: the claim of a picked-up skin, the
 * offer of locked ad skins, the rating or the plain win. A test first sets which skins are owned,
 * then builds the course end, lets the player pick up a skin if it needs one, and calls Finish.
 * Taps and granted rewards then drive the popup, while the owned and worn skins, the manager's
 * SkinClaimId and the recorded ad calls show the outcome. The pick-up must follow MakeCourseEnd,
 * because the manager made there is what takes the skin's id.
 */
#include <gtest/gtest.h>

#include "content/scenes/scene_wiring.h"
#include "engine/scene/world.h"
#include "game/ads/ads_reward_id.h"
#include "game/art/model_catalog.h"
#include "game/base/tags.h"
#include "game/level/item_skin.h"
#include "game/level/level_events.h"
#include "game/progression/popup_skin_claim.h"
#include "game/progression/popup_skin_watchs.h"
#include "game/progression/skin_models.h"
#include "game/save/game_save.h"
#include "game/ui/popup_win.h"
#include "tests/game/progression/shop_fixture.h"

namespace {

using engine::scene::Object;
using game::ads::AdsRewardID;
using game::progression::PopupSkinClaim;
using game::progression::PopupSkinWatchs;
using game::progression::SkinModels;

class SkinOffersTest : public testing_support::ShopTest {
  protected:
    // Course 7 is far enough for the ad offer to come up; the table in the last test shows that
    // course 1 leads straight to the win and course 4 to the rating.
    void SetUp() override {
        ShopTest::SetUp();
        Progress(7, 7);
    }
    // The popup must have been built already, since the result of Find is used without a check.
    bool Open(const char* popup) {
        return world().Find(popup)->GetBehaviour<game::ui::PopupBase>()->IsShow();
    }
    bool WinOpen() { return game::ui::PopupWin::Instance()->PopupBase->IsShow(); }
    // Every ad skin owned but those listed.
    static void OwnAdSkinsBut(std::initializer_list<int> left) {
        for (const auto& c : SkinModels::DataList())
            if (c.NumberWatchAds > 0 && std::find(left.begin(), left.end(), c.Id) == left.end())
                SkinModels::Buy(c.Id);
        // Buying a skin also wears it, so skin 0 is put back on; the tests can then tell a claim
        // by the change of EquipId.
        SkinModels::Equip(0);
    }
    // The player runs into a skin lying in the course, which tells the run as the game scene's
    // wiring does.
    void PickUp(int skinId) {
        Object* player = nullptr;
        game::level::Item_Skin* item = nullptr;
        {
            engine::scene::World::BuildScope scope(world());
            player = world().CreateObject("Player");
            player->SetTag(std::string(game::frame::Tags::Player));
            item = world().CreateObject("Item_Skin")->AddBehaviour<game::level::Item_Skin>();
            item->CurrentLevel = 7;
            item->SkinId = skinId;
            // Wired just when no LevelEvents exists, so a second pick-up in the same test does not
            // subscribe the handlers twice.
            if (!game::level::LevelEvents::Existing())
                content::scenes::WireLevel(
                    *world().CreateObject("LevelEvents")->AddBehaviour<game::level::LevelEvents>(), hooks);
        }
        // The trigger is called by hand, with no physics involved, once the tag, the item's fields
        // and the wiring are all in place.
        item->OnTriggerEnter(*player);
    }
};

TEST_F(SkinOffersTest, APickedUpSkinIsOfferedAtTheWinAndClaimedForOneAd) {
    OwnAdSkinsBut({});  // no ad offer in the way
    auto* manager = MakeCourseEnd(0);
    PickUp(5);
    EXPECT_EQ(manager->SkinClaimId, 5);
    Finish();
    ASSERT_TRUE(Open("PopupSkinClaim"));
    EXPECT_FALSE(WinOpen());
    EXPECT_TRUE(Shown("PopupSkinClaim", "PanelMain/Stage/SkinClaimSlot_5"));
    EXPECT_FALSE(Shown("PopupSkinClaim", "PanelMain/Stage/SkinClaimSlot_4"));
    EXPECT_FALSE(Shown("PopupSkinClaim", "PanelMain/OnClickNoThanks"));

    TapAt("PopupSkinClaim", "PanelMain/OnClickClaim");
    Grant(AdsRewardID::Skin);  // the shop's reward is not this popup's
    // Skin 5 was owned from the start, so ownership could not reveal a wrong grant; the worn skin
    // can.
    EXPECT_EQ(SkinModels::GetData().EquipId, 0);
    // The first request was answered with the wrong id, so the ad is asked for again.
    TapAt("PopupSkinClaim", "PanelMain/OnClickClaim");
    Grant(AdsRewardID::SkinClaim);
    EXPECT_EQ(SkinModels::GetData().EquipId, 5);
    EXPECT_EQ(std::count_if(SkinModels::GetData().Owners.begin(), SkinModels::GetData().Owners.end(),
                            [](const auto& o) { return o.Id == 5; }),
              1);  // it was owned already: still one record
    EXPECT_TRUE(Shown("PopupSkinClaim", "PanelMain/SelectedPanel"));
    EXPECT_FALSE(Shown("PopupSkinClaim", "PanelMain/OnClickClaim"));
    // The no-thanks button does not come back under the claimed skin.
    Run(3.6);
    // By now 3.6 seconds have passed, the wait after which the next test finds this button up. A
    // claim that left its timer running would show it here.
    EXPECT_FALSE(Shown("PopupSkinClaim", "PanelMain/OnClickNoThanks"));
    // The popup has closed by itself and handed over to the win, with no further tap.
    EXPECT_FALSE(Open("PopupSkinClaim"));
    EXPECT_TRUE(WinOpen());
    EXPECT_EQ(manager->SkinClaimId, 0);
}

TEST_F(SkinOffersTest, NoThanksComesLateAndClearsTheClaimForGood) {
    OwnAdSkinsBut({});
    auto* manager = MakeCourseEnd(0);
    PickUp(2);
    Finish();
    Run(3.4);
    EXPECT_FALSE(Shown("PopupSkinClaim", "PanelMain/OnClickNoThanks"));
    // Together with the 3.4 seconds before, this brackets the button's delay between 3.4 and 3.6
    // seconds.
    Run(0.2);
    ASSERT_TRUE(Shown("PopupSkinClaim", "PanelMain/OnClickNoThanks"));
    TapAt("PopupSkinClaim", "PanelMain/OnClickNoThanks");
    // The id is what makes the finish open the claim, so clearing it keeps the second Finish below
    // from offering the skin again.
    EXPECT_EQ(manager->SkinClaimId, 0);
    EXPECT_FALSE(Open("PopupSkinClaim"));
    EXPECT_TRUE(WinOpen());
    EXPECT_FALSE(SkinModels::IsBuy(2));
    // The win was recorded once; touching the finish again offers nothing again.
    EXPECT_EQ(game::frame::GameModels::GetData().MaxLevel, 8);
    Finish();
    EXPECT_FALSE(Open("PopupSkinClaim"));
    EXPECT_EQ(game::frame::GameModels::GetData().MaxLevel, 8);
}

// Id 0 also stands for nothing picked up, so a skin 0 in the course leaves the manager as it was
// and the finish goes to the win.
TEST_F(SkinOffersTest, SkinZeroLyingInACourseNeverOpensTheClaim) {
    OwnAdSkinsBut({});
    auto* manager = MakeCourseEnd(0);
    PickUp(0);
    EXPECT_EQ(manager->SkinClaimId, 0);
    Finish();
    EXPECT_FALSE(Open("PopupSkinClaim"));
    EXPECT_TRUE(WinOpen());
}

TEST_F(SkinOffersTest, TheAdOfferShowsWhatIsLeftAndItsAdSkipsTheWinInterstitial) {
    // Two skins are left for three slots, so slots 0 and 1 are filled and slot 2 must be hidden.
    OwnAdSkinsBut({10, 15});
    MakeCourseEnd(0);
    Finish();
    ASSERT_TRUE(Open("PopupSkinWatchs"));
    EXPECT_FALSE(WinOpen());
    EXPECT_TRUE(Shown("PopupSkinWatchs", "PanelMain/Slots/SkinWatchAdsSlot_0"));
    EXPECT_TRUE(Shown("PopupSkinWatchs", "PanelMain/Slots/SkinWatchAdsSlot_1"));
    EXPECT_FALSE(Shown("PopupSkinWatchs", "PanelMain/Slots/SkinWatchAdsSlot_2"));
    const auto& slots = PopupSkinWatchs::Instance()->Slots;
    // The offer comes in random order, so the test reads which of the two skins landed in slot 0
    // and follows that id.
    const int first = slots[0]->config().Id;
    EXPECT_TRUE(first == 10 || first == 15);
    EXPECT_EQ(slots[0]->Renderer->material, game::art::SkinMaterial(first));

    TapAt("PopupSkinWatchs", "PanelMain/Slots/SkinWatchAdsSlot_0/OnClick");
    Grant(AdsRewardID::Skin);
    EXPECT_FALSE(SkinModels::IsBuy(first));
    TapAt("PopupSkinWatchs", "PanelMain/Slots/SkinWatchAdsSlot_0/OnClick");
    Grant(AdsRewardID::SkinWatchs);
    EXPECT_TRUE(SkinModels::IsBuy(first));
    // Unlike an ad watched in the shop, which unlocks without wearing, this one also puts the skin
    // on.
    EXPECT_EQ(SkinModels::GetData().EquipId, first);
    EXPECT_TRUE(Shown("PopupSkinWatchs", "PanelMain/Slots/SkinWatchAdsSlot_0/PanelChoose"));
    EXPECT_FALSE(Shown("PopupSkinWatchs", "PanelMain/Slots/SkinWatchAdsSlot_0/OnClick"));

    EXPECT_FALSE(Shown("PopupSkinWatchs", "PanelMain/OnClickNoThanks"));
    Run(2.05);
    TapAt("PopupSkinWatchs", "PanelMain/OnClickNoThanks");
    EXPECT_FALSE(Open("PopupSkinWatchs"));
    EXPECT_TRUE(WinOpen());
    // The player has just watched a rewarded ad, so the win opens without its interstitial; the
    // next test expects one when the win opens directly.
    EXPECT_FALSE(Has("inter PopupWin"));
    EXPECT_EQ(game::frame::GameModels::GetData().MaxLevel, 8);
}

TEST_F(SkinOffersTest, TheOfferStepsAsideForFirstCoursesTheRatingAFullWardrobeNoAdOrASecondTime) {
    struct Case {
        const char* name;
        int maxLevel;
        bool allOwned;
        bool adReady;
        bool offeredBefore;  // in this run of the app
        const char* opens;
    };
    // The first row meets every condition for the offer, and each later row changes a single field
    // of it.
    const Case cases[] = {
        {"due", 7, false, true, false, "PopupSkinWatchs"},
        {"first course", 1, false, true, false, "PopupWin"},
        {"rating due", 4, false, true, false, "PopupRate"},
        {"every ad skin owned", 7, true, true, false, "PopupWin"},
        {"no rewarded ad ready", 7, false, false, false, "PopupWin"},
        {"offered once already", 7, false, true, true, "PopupWin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world().LoadSceneNow("MenuScene");
        Progress(c.maxLevel, c.maxLevel);
        if (c.allOwned) OwnAdSkinsBut({});
        rewardReady = c.adReady;
        // A static flag outlives the scene load above, so it is set anew for each case.
        PopupSkinWatchs::OfferedThisSession = c.offeredBefore;
        calls.clear();
        MakeCourseEnd(0);
        // MakeCourseEnd builds the claim, the offer and the win but no rating, which the rating
        // case needs to find.
        Build([](Object* canvas) { game::ui::LoopPrefabs::Rate(canvas); });
        Finish();
        EXPECT_EQ(Open("PopupSkinWatchs"), std::string(c.opens) == "PopupSkinWatchs");
        EXPECT_TRUE(Open(c.opens));
        EXPECT_EQ(Has("inter PopupWin"), std::string(c.opens) == "PopupWin");
    }
}

}  // namespace
