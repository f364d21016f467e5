/*
 * Checks the skin catalogue, the ownership rules and the shop screen built on them. Tests change
 * state through SkinModels or by tapping slots, then compare the stored data with what the slots,
 * the gold panel and the menu character show. Gold skins are bought and worn at once, while ad
 * skins are unlocked by a granted reward and worn by a later choice. Money or owner records that a
 * test needs at the start are set before MakeShop, which ends by showing the popup.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/render/model_renderer.h"
#include "game/ads/ads_reward_id.h"
#include "game/art/model_catalog.h"
#include "game/progression/popup_skin.h"
#include "game/progression/skin_models.h"
#include "game/progression/ui_steve.h"
#include "tests/game/progression/shop_fixture.h"

namespace {

using engine::scene::Object;
using game::ads::AdsRewardID;
using game::frame::GameModels;
using game::progression::PopupSkin;
using game::progression::ShopPrefabs;
using game::progression::SkinModels;

// Owners is a plain list, so the same skin could be stored twice while IsBuy still looked right;
// counting the records exposes that.
int Records(int id) {
    const auto& owners = SkinModels::GetData().Owners;
    return static_cast<int>(
        std::count_if(owners.begin(), owners.end(), [id](const auto& o) { return o.Id == id; }));
}

TEST(SkinModelsTest, TheCatalogueHoldsTwentySkinsTwelveOfThemForAds) {
    const auto& list = SkinModels::DataList();
    ASSERT_EQ(list.size(), 20u);
    int byAds = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Ids equal positions in the list, so 19 is the last valid id and 20 the first to get a
        // null config.
        EXPECT_EQ(list[i].Id, static_cast<int>(i));
        byAds += list[i].NumberWatchAds > 0;
    }
    EXPECT_EQ(byAds, 12);
    EXPECT_EQ(SkinModels::GetConfig(18)->Gold, 60000);
    EXPECT_EQ(SkinModels::GetConfig(20), nullptr);
}

class SkinsTest : public testing_support::ShopTest {
  protected:
    // The gold panel and the menu character are built beside the popup because the tests also read
    // the money text and the model worn in the menu.
    void MakeShop() {
        Build([](Object* canvas) {
            ShopPrefabs::Skins(canvas);
            game::ui::UiPrefabs::PanelGold(canvas);
        });
        {
            engine::scene::World::BuildScope scope(world());
            ShopPrefabs::Steve(world(), glm::vec3(0.0f), 180.0f, 1.0f);
        }
        PopupSkin::Instance()->Show();
    }
    // Ends with a slash so that a part's name can be appended directly, as in SkinSlot_1/LockIcon.
    std::string Slot(int id) {
        return "PanelMain/List/Viewport/Content/SkinSlot_" + std::to_string(id) + "/";
    }
    bool SlotShows(int id, const char* part) { return Shown("PopupSkin", Slot(id) + part); }
    // The id of the one menu character model on show, or -1.
    int MenuSkin() {
        int shown = -1;
        // The first active model gives its id and a second turns the result into -2. With models 0
        // and 2 both active, shown goes from -1 to 0 to -2, which matches no skin, so a double
        // model fails the comparison.
        for (const auto& slot : game::progression::UI_Steve::Instance()->Slots)
            if (slot->object().activeSelf()) shown = shown == -1 ? slot->Id : -2;
        return shown;
    }
};

TEST_F(SkinsTest, FirstStartWearsSkinZeroAndShowsEachSkinsWayForward) {
    EXPECT_TRUE(SkinModels::IsBuy(0));
    EXPECT_EQ(SkinModels::GetData().EquipId, 0);
    EXPECT_EQ(Records(0), 1);
    MakeShop();
    Frames(1);
    EXPECT_TRUE(SlotShows(0, "EquipIcon"));
    EXPECT_FALSE(SlotShows(0, "LockIcon"));
    EXPECT_FALSE(SlotShows(0, "OnClickEquip"));
    // Skin 1 is unlocked by an ad and skin 2 by gold; a locked slot shows the button for its own
    // way and hides the other.
    EXPECT_TRUE(SlotShows(1, "LockIcon"));
    EXPECT_TRUE(SlotShows(1, "OnClickWatchAds"));
    EXPECT_FALSE(SlotShows(1, "OnClickBuy"));
    EXPECT_EQ(TextAt("PopupSkin", Slot(1) + "OnClickWatchAds/Text"), "0/1");
    EXPECT_TRUE(SlotShows(2, "LockIcon"));
    EXPECT_TRUE(SlotShows(2, "OnClickBuy"));
    EXPECT_FALSE(SlotShows(2, "OnClickWatchAds"));
    EXPECT_EQ(TextAt("PopupSkin", Slot(2) + "OnClickBuy/Text"), "5,000");
    EXPECT_EQ(MenuSkin(), 0);
}

TEST_F(SkinsTest, WithTheAdNetworksOffAnAdSkinStaysLockedAndIsOfferedForNothing) {
    MakeShop();
    // The popup exists only after MakeShop, which has already shown it once without this handler.
    // It is shown again so that the slots are set up with the networks reported off.
    hooks += PopupSkin::Instance()->Ads.AskOff.Subscribe([](bool& off) { off = true; });
    PopupSkin::Instance()->Show();
    Frames(1);
    EXPECT_TRUE(SlotShows(1, "LockIcon"));
    EXPECT_FALSE(SlotShows(1, "OnClickWatchAds"));
    EXPECT_TRUE(SlotShows(2, "OnClickBuy"));  // gold is still a price
}

TEST_F(SkinsTest, BuyingWithExactlyThePriceWearsTheSkinAndTooLittleClosesTheShop) {
    SetMoney(5000);
    MakeShop();
    TapAt("PopupSkin", Slot(4) + "OnClickBuy");  // 10000: too dear
    // The refused purchase closes the shop and leaves money and ownership alone, which is why the
    // shop is shown again before the next tap.
    EXPECT_FALSE(PopupSkin::Instance()->PopupBase->IsShow());
    EXPECT_FALSE(SkinModels::IsBuy(4));
    EXPECT_EQ(GameModels::GetData().Money, 5000);

    PopupSkin::Instance()->Show();
    TapAt("PopupSkin", Slot(2) + "OnClickBuy");
    // 5000 against a price of 5000 leaves 0: having exactly the price is enough.
    EXPECT_EQ(GameModels::GetData().Money, 0);
    EXPECT_TRUE(SkinModels::IsBuy(2));
    EXPECT_EQ(SkinModels::GetData().EquipId, 2);
    EXPECT_TRUE(SlotShows(2, "EquipIcon"));
    EXPECT_TRUE(SlotShows(0, "OnClickEquip"));
    EXPECT_EQ(TextAt("UI_PanelGold", "TxtGold"), "0");
    EXPECT_EQ(MenuSkin(), 2);
    // One sound for two taps on a buy button: the refused purchase made none.
    EXPECT_EQ(Sounds("sfx_buy"), 1);

    TapAt("PopupSkin", Slot(0) + "OnClickEquip");
    EXPECT_EQ(SkinModels::GetData().EquipId, 0);
    EXPECT_TRUE(SlotShows(2, "OnClickEquip"));
    EXPECT_EQ(MenuSkin(), 0);
}

TEST_F(SkinsTest, AnAdUnlocksWithoutWearingAndOnlyItsOwnRewardCounts) {
    MakeShop();
    TapAt("PopupSkin", Slot(1) + "OnClickWatchAds");
    EXPECT_TRUE(Has("reward 1"));
    // A late answer to another request (the win popup's triple gold) unlocks nothing.
    Grant(AdsRewardID::X3Gold);
    EXPECT_FALSE(SkinModels::IsBuy(1));
    EXPECT_TRUE(SlotShows(1, "OnClickWatchAds"));

    TapAt("PopupSkin", Slot(1) + "OnClickWatchAds");
    Grant(AdsRewardID::Skin);
    EXPECT_TRUE(SkinModels::IsBuy(1));
    // The reward unlocks skin 1 but skin 0 stays worn, so slot 1 now offers to equip.
    EXPECT_EQ(SkinModels::GetData().EquipId, 0);
    EXPECT_TRUE(SlotShows(1, "OnClickEquip"));
    EXPECT_TRUE(SlotShows(0, "EquipIcon"));
    EXPECT_EQ(Records(1), 1);
}

TEST_F(SkinsTest, AStartedAdSkinShowsItsCountAndABuyOfAnOwnedSkinKeepsOneRecord) {
    // A stored record with no ad watched yet (a document of an older game).
    SkinModels::GetData().Owners.push_back({.Id = 3, .NumberWatchAds = 0, .IsClaim = false});
    MakeShop();
    // A record alone is not ownership: with no ad watched and IsClaim false the skin is still
    // locked.
    EXPECT_TRUE(SlotShows(3, "LockIcon"));
    EXPECT_EQ(TextAt("PopupSkin", Slot(3) + "OnClickWatchAds/Text"), "0/1");
    // The count goes from 0 to the 1 that is needed, and the existing record is completed instead
    // of a second being added.
    SkinModels::WatchAds(3);
    EXPECT_TRUE(SkinModels::IsBuy(3));
    EXPECT_EQ(Records(3), 1);

    SkinModels::Buy(3);
    SkinModels::Buy(3);
    EXPECT_EQ(Records(3), 1);
    // Buying an owned skin adds no record but still wears it.
    EXPECT_EQ(SkinModels::GetData().EquipId, 3);
    // Unknown skins are refused, and nothing is written for them.
    SkinModels::Buy(20);
    SkinModels::Equip(-1);
    EXPECT_EQ(SkinModels::GetData().EquipId, 3);
    EXPECT_EQ(Records(20), 0);
}

TEST_F(SkinsTest, EachPreviewSwingsAtItsOwnPace) {
    // A fixed seed makes the random paces the same in every run, so the count of distinct values
    // below cannot vary by chance.
    engine::core::Random::Seed(7);
    MakeShop();
    const auto& slots = PopupSkin::Instance()->Slots;
    std::set<float> paces;
    for (const auto& slot : slots) {
        EXPECT_GE(slot->timeAnim(), 3.0f);
        EXPECT_LE(slot->timeAnim(), 15.0f);
        paces.insert(slot->timeAnim());
    }
    EXPECT_GT(paces.size(), 10u);
    auto* first = slots[0].Get();
    auto* anim = first->object().GetBehaviourInChildren<engine::anim::Animator>();
    ASSERT_NE(anim, nullptr);
    // Stops 0.1 seconds short of the first swing, and the next run ends 0.05 seconds past it. For
    // a pace of 8 seconds the checks fall at 7.9 and 8.05.
    Run(static_cast<double>(first->timeAnim()) - 0.1);
    EXPECT_NE(anim->currentState(), "Attack");
    Run(0.15);
    EXPECT_EQ(anim->currentState(), "Attack");
}

TEST_F(SkinsTest, TheOfferListHoldsOnlyAdSkinsStillLockedInAFreshOrder) {
    std::set<int> firsts;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        engine::core::Random::Seed(seed);
        const auto list = SkinModels::GetSkinWatchAdsList();
        // All twelve ad skins are locked at this point, yet the list stops at three.
        ASSERT_EQ(list.size(), 3u);
        std::set<int> ids;
        for (const auto& c : list) {
            EXPECT_GT(c.NumberWatchAds, 0);
            EXPECT_FALSE(SkinModels::IsBuy(c.Id));
            ids.insert(c.Id);
        }
        EXPECT_EQ(ids.size(), 3u);
        firsts.insert(list[0].Id);
    }
    // A list in catalogue order would give the same first skin for all twelve seeds; more than
    // three different ones show that it is shuffled.
    EXPECT_GT(firsts.size(), 3u);
    for (const auto& c : SkinModels::DataList())
        if (c.NumberWatchAds > 0 && c.Id != 9 && c.Id != 14) SkinModels::Buy(c.Id);
    // With just skins 9 and 14 still locked the list shrinks to two. Their order is random, so the
    // smaller and the larger id are compared.
    const auto two = SkinModels::GetSkinWatchAdsList();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(std::min(two[0].Id, two[1].Id), 9);
    EXPECT_EQ(std::max(two[0].Id, two[1].Id), 14);
    SkinModels::Buy(9);
    SkinModels::Buy(14);
    EXPECT_TRUE(SkinModels::GetSkinWatchAdsList().empty());
}

}  // namespace
