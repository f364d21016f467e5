#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "game/progression/popup_animal.h"
#include "game/progression/popup_skin.h"
#include "game/progression/popup_skin_claim.h"
#include "game/progression/popup_skin_watchs.h"
#include "game/progression/skin_models.h"
#include "tests/game/progression/shop_fixture.h"
#include "tests/game/ui/layout_probe.h"

namespace {

using engine::scene::Object;
using game::progression::ShopPrefabs;
using testing_support::Box;
using testing_support::BoxOf;
using testing_support::Inside;

class ShopLayoutTest : public testing_support::ShopTest, public ::testing::WithParamInterface<glm::vec2> {
  protected:
    void TearDown() override {
        engine::ui::Canvas::SetScreenSize({1920, 1080});
        ShopTest::TearDown();
    }
};

// Laptop 16:9, phone 20:9, tablet 4:3.
INSTANTIATE_TEST_SUITE_P(Screens, ShopLayoutTest,
                         ::testing::Values(glm::vec2(1280, 720), glm::vec2(2400, 1080),
                                           glm::vec2(2048, 1536)));

// The shown way forward of every slot, the popup's own buttons and the close button stay on
// screen and inside their window; a card of the skins list is inside its scroll view's rows.
TEST_P(ShopLayoutTest, EveryWindowAndItsButtonsStayOnScreen) {
    engine::ui::Canvas::SetScreenSize(GetParam());
    Object* canvas = nullptr;
    game::progression::SkinModels::GetData().Owners.push_back(
        {.Id = 1, .NumberWatchAds = 1, .IsClaim = true});
    Build([&canvas](Object* c) {
        canvas = c;
        ShopPrefabs::Skins(c);
        ShopPrefabs::Animals(c);
    });
    const Box screen{{0.0f, 0.0f}, canvas->GetBehaviour<engine::ui::Canvas>()->size()};
    game::frame::GameManager* manager = MakeCourseEnd(3);  // the claim and the offer
    Progress(7, 7);
    auto check = [&](game::ui::PopupBase& popup) {
        SCOPED_TRACE(popup.object().name());
        Run(4.0);  // the no-thanks buttons are up
        const Box window = BoxOf(*popup.PanelMain);
        EXPECT_TRUE(Inside(window, screen));
        std::vector<Object*> buttons;
        testing_support::Buttons(*popup.PanelMain, buttons);
        EXPECT_GE(buttons.size(), 2u);
        for (Object* b : buttons) {
            const auto* mask = b->GetBehaviourInParent<engine::ui::Mask>();
            Box inside = window;
            if (mask) {
                // Cards slide sideways: rows hold them top to bottom, the mask hides the rest.
                const Box view = BoxOf(mask->object());
                inside = {{-1e9f, view.min.y}, {1e9f, view.max.y}};
            }
            const Box box = BoxOf(*b);
            EXPECT_TRUE(b->name() == "OnClickExit" ? Inside(box, screen) : Inside(box, inside)) << b->name();
        }
        popup.Exit();
    };
    game::progression::PopupSkin::Instance()->Show();
    check(*game::progression::PopupSkin::Instance()->PopupBase);
    game::progression::PopupAnimal::Instance()->Show();
    check(*game::progression::PopupAnimal::Instance()->PopupBase);
    game::progression::PopupSkinClaim::Instance()->Show();
    check(*game::progression::PopupSkinClaim::Instance()->PopupBase);
    manager->SkinClaimId = 0;
    game::progression::PopupSkinWatchs::Instance()->Show();
    check(*game::progression::PopupSkinWatchs::Instance()->PopupBase);
}

}  // namespace
