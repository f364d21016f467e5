/*
 * Takes the pet carousel through its ways of getting a pet, gold and a rewarded ad, and checks
 * that the choice reaches both the save and the pet standing in the menu. The popup and the menu
 * pet are separate objects in one scene, so MakePets has to run before either is used. Ownership
 * and the equipped id are read from AnimalModels, while the slots show which button or mark the
 * player gets.
 */
#include <gtest/gtest.h>

#include "game/ads/ads_reward_id.h"
#include "game/progression/animal_models.h"
#include "game/progression/popup_animal.h"
#include "game/progression/ui_animal.h"
#include "tests/game/progression/shop_fixture.h"

namespace {

using engine::scene::Object;
using game::ads::AdsRewardID;
using game::frame::GameModels;
using game::progression::AnimalModels;
using game::progression::PopupAnimal;
using game::progression::ShopPrefabs;

class PetsTest : public testing_support::ShopTest {
  protected:
    void MakePets() {
        Build([](Object* canvas) {
            ShopPrefabs::Animals(canvas);
            game::ui::UiPrefabs::PanelGold(canvas);
        });
        {
            // The menu pet stands in the world and not on the canvas, so it is built in a scope of
            // its own. MenuPet reads it through UI_Animal::Instance and needs it to exist.
            engine::scene::World::BuildScope scope(world());
            ShopPrefabs::Animal(world(), glm::vec3(0.0f), 180.0f, 1.0f);
        }
        Frames(1);
        popup = PopupAnimal::Instance();
    }
    std::string Slot(int id) { return "PanelMain/Stage/AnimalSlot_" + std::to_string(id); }
    bool SlotShows(int id, const std::string& part) { return Shown("PopupAnimal", Slot(id) + "/" + part); }
    // The id of the one menu pet on show, or -1.
    int MenuPet() {
        int shown = -1;
        const auto& list = game::progression::UI_Animal::Instance()->AnimalList;
        // The first active pet gives its index, and a second turns the result into -2, where it
        // stays. Two pets on show at once thus fail every comparison with an id.
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->activeSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;
    }
    PopupAnimal* popup = nullptr;
};

TEST_F(PetsTest, FirstStartShowsPetZeroAndTheCarouselWrapsBothWays) {
    EXPECT_EQ(AnimalModels::GetData().Owners, std::vector<int>{0});
    EXPECT_EQ(AnimalModels::GetData().EquipId, 0);
    MakePets();
    EXPECT_EQ(MenuPet(), 0);
    popup->Show();
    EXPECT_EQ(popup->index(), 0);
    EXPECT_TRUE(SlotShows(0, "PanelEquip"));
    EXPECT_FALSE(Shown("PopupAnimal", Slot(1)));
    TapAt("PopupAnimal", "PanelMain/OnClickNext");
    EXPECT_EQ(popup->index(), 1);
    EXPECT_FALSE(Shown("PopupAnimal", Slot(0)));
    EXPECT_TRUE(SlotShows(1, "OnClickBuy"));
    EXPECT_EQ(TextAt("PopupAnimal", Slot(1) + "/OnClickBuy/Text"), "5,000");
    TapAt("PopupAnimal", "PanelMain/OnClickPrev");
    TapAt("PopupAnimal", "PanelMain/OnClickPrev");
    // Two steps back from pet 1 pass pet 0 and wrap round to 9, the last of the ten.
    EXPECT_EQ(popup->index(), 9);
    EXPECT_TRUE(SlotShows(9, "OnClickBuy"));
    TapAt("PopupAnimal", "PanelMain/OnClickNext");
    EXPECT_EQ(popup->index(), 0);
    TapAt("PopupAnimal", "PanelMain/OnClickNext");
    TapAt("PopupAnimal", "PanelMain/OnClickNext");
    EXPECT_TRUE(SlotShows(2, "OnClickWatchAds"));
}

TEST_F(PetsTest, WithTheAdNetworksOffAnAdPetIsNotOffered) {
    MakePets();
    // The popup asks through a flag passed by reference, and the subscriber answers by setting it.
    // It is hooked up before Show so the slots are drawn with the answer.
    hooks += popup->Ads.AskOff.Subscribe([](bool& off) { off = true; });
    popup->Show();
    popup->ShowById(2);
    EXPECT_FALSE(SlotShows(2, "OnClickWatchAds"));
    popup->ShowById(1);
    // Pets sold for gold are still offered with the networks off.
    EXPECT_TRUE(SlotShows(1, "OnClickBuy"));
}

TEST_F(PetsTest, AnAdPetIsWornAtOnceAndOnlyItsOwnRewardCounts) {
    MakePets();
    popup->Show();
    popup->ShowById(2);
    TapAt("PopupAnimal", Slot(2) + "/OnClickWatchAds");
    EXPECT_TRUE(Has("reward 6"));
    Grant(AdsRewardID::SkinClaim);
    EXPECT_FALSE(AnimalModels::IsBuy(2));
    // The foreign reward left the pet unowned and still on offer, so the ad is asked for again
    // before the right reward is granted.
    TapAt("PopupAnimal", Slot(2) + "/OnClickWatchAds");
    Grant(AdsRewardID::Animal);
    EXPECT_TRUE(AnimalModels::IsBuy(2));
    EXPECT_EQ(AnimalModels::GetData().EquipId, 2);
    EXPECT_TRUE(SlotShows(2, "PanelEquip"));
    EXPECT_EQ(MenuPet(), 2);
    popup->ShowById(0);
    EXPECT_TRUE(SlotShows(0, "OnClickEquip"));
    TapAt("PopupAnimal", Slot(0) + "/OnClickEquip");
    EXPECT_EQ(AnimalModels::GetData().EquipId, 0);
    EXPECT_EQ(MenuPet(), 0);
    // One purchase and one change of pet were made, with one sound each: a pet won by an ad is put
    // on without the equip sound.
    EXPECT_EQ(Sounds("sfx_buy"), 1);
    EXPECT_EQ(Sounds("sfx_equip_skin"), 1);
}

TEST_F(PetsTest, BuyingWithExactlyThePriceLeavesNoGoldAndTooLittleClosesTheCarousel) {
    // One gold short of the price of 5,000: the purchase is refused, the carousel closes and the
    // gold stays as it was.
    SetMoney(4999);
    MakePets();
    popup->Show();
    popup->ShowById(3);
    TapAt("PopupAnimal", Slot(3) + "/OnClickBuy");
    EXPECT_FALSE(popup->PopupBase->IsShow());
    EXPECT_FALSE(AnimalModels::IsBuy(3));
    EXPECT_EQ(GameModels::GetData().Money, 4999);

    SetMoney(5000);
    popup->Show();
    popup->ShowById(3);
    TapAt("PopupAnimal", Slot(3) + "/OnClickBuy");
    // The exact price is enough, and the bought pet is worn at once.
    EXPECT_EQ(GameModels::GetData().Money, 0);
    EXPECT_EQ(AnimalModels::GetData().EquipId, 3);
    // An owned pet offers only its mark or Equip: never a second purchase.
    EXPECT_FALSE(SlotShows(3, "OnClickBuy"));
    EXPECT_TRUE(SlotShows(3, "PanelEquip"));
    // Calling the model directly goes past the missing button: buying an owned pet must not enter
    // it a second time.
    AnimalModels::Buy(3);
    EXPECT_EQ(AnimalModels::GetData().Owners, (std::vector<int>{0, 3}));
}

}  // namespace
