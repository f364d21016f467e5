/*
 * Opens the windows of the loop, the progression and the elder dragon mode one by one and checks
 * that they and their buttons stay in bounds at three screen sizes. The screen size is set first,
 * the windows are built on one canvas, and the save is then changed so that the challenges have
 * something to claim. Each window is shown, given time to open, measured as boxes in canvas units
 * and closed before the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "game/modes/elder_dragon_prefabs.h"
#include "game/progression/popup_challenges.h"
#include "game/progression/progress_prefabs.h"
#include "game/ui/popup_base.h"
#include "tests/game/ui/layout_probe.h"
#include "tests/game/ui/loop_fixture.h"

namespace {

using engine::scene::Object;
using testing_support::Box;
using testing_support::BoxOf;
using testing_support::Buttons;
using testing_support::Inside;
namespace ui = engine::ui;

class LoopLayoutTest : public testing_support::LoopTest, public ::testing::WithParamInterface<glm::vec2> {
  protected:
    // The screen size is static state shared with later tests, so it is restored here.
    void TearDown() override {
        ui::Canvas::SetScreenSize({1920, 1080});
        LoopTest::TearDown();
    }
};

// Laptop 16:9, phone 20:9, tablet 4:3.
INSTANTIATE_TEST_SUITE_P(Screens, LoopLayoutTest,
                         ::testing::Values(glm::vec2(1280, 720), glm::vec2(2400, 1080),
                                           glm::vec2(2048, 1536)));

// Each window stays on screen whole, and every button it shows lies inside it.
TEST_P(LoopLayoutTest, EveryWindowAndItsButtonsStayOnScreen) {
    ui::Canvas::SetScreenSize(GetParam());
    Object* canvas = nullptr;
    Build([&canvas](Object* c) {
        canvas = c;
        namespace gui = game::ui;
        gui::LoopPrefabs::Win(c);
        gui::LoopPrefabs::Died(c);
        gui::LoopPrefabs::Reborn(c);
        gui::LoopPrefabs::Pause(c);
        gui::LoopPrefabs::RewardStart(c);
        gui::LoopPrefabs::Settings(c, true);
        gui::LoopPrefabs::Rate(c);
        game::progression::ProgressPrefabs::DailyReward(c);
        game::progression::ProgressPrefabs::Map(c);
        game::progression::ProgressPrefabs::Leaderboard(c);
        game::progression::ProgressPrefabs::Challenges(c);
        game::modes::ElderDragonPrefabs::Victory(c, {});
    });
    // The challenges' cards, not their lock, two of them with their claim buttons.
    game::frame::GameModels::GetData().MaxLevel = 6;
    // Both totals are written after building but before the challenges open, so the cards can take
    // them into account when shown.
    game::frame::ZarnSave::ZarnConfig.ChallengeData->OwnerTwo.TotalChest = 20;
    game::frame::ZarnSave::ZarnConfig.ChallengeData->OwnerThree.TotalLevel = 10;
    const glm::vec2 size = canvas->GetBehaviour<ui::Canvas>()->size();
    // Built from the canvas's size and not the pixel size, to match the units BoxOf returns.
    const Box screen{{0.0f, 0.0f}, size};
    int windows = 0;
    for (auto* root : canvas->transform().children()) {
        auto* popup = root->object().GetBehaviour<game::ui::PopupBase>();
        if (!popup) continue;
        SCOPED_TRACE(root->object().name());
        popup->Show();
        // The challenges show their cards or their lock when they open.
        if (auto* challenges = root->object().GetBehaviour<game::progression::PopupChallenges>())
            challenges->Show();
        Run(0.4);
        const Box window = BoxOf(*popup->PanelMain);
        // Inside forgives half a unit on each side: a left edge at -0.4 passes and one at -0.6
        // fails.
        EXPECT_TRUE(Inside(window, screen));
        std::vector<Object*> buttons;
        // The list also holds the viewports of scroll views, so these must lie inside the window
        // too. Hidden buttons are left out, which is why the window is opened first.
        Buttons(*popup->PanelMain, buttons);
        // Without this, a window whose buttons were not found would pass the loop below unchecked.
        EXPECT_GE(buttons.size(), 2u);
        for (Object* b : buttons) {
            const Box box = BoxOf(*b);
            // The close button sits on the window's corner, half out, but on screen.
            EXPECT_TRUE(b->name() == "OnClickExit" ? Inside(box, screen) : Inside(box, window)) << b->name();
        }
        popup->Exit();
        ++windows;
    }
    // The twelve prefab calls above give one window each, plus one more from the settings. The
    // loop skips a child without a PopupBase, so this count is what would reveal a window left
    // out.
    EXPECT_EQ(windows, 13);  // the settings bring their KEYS screen
}

}  // namespace
