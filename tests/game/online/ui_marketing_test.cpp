/*
 * Exercises the H key toggle that hides listed elements by shrinking them and recolours others
 * with a fade colour. The test fills the two lists, feeds key states to the engine's input and
 * runs frames so that the behaviour can see them. Showing again sets fixed values, scale one and
 * opaque white, rather than what the elements had before.
 */
#include "game/online/ui_marketing.h"

#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "tests/support/engine_fixture.h"

namespace {

using game::online::UI_Marketing;

class UIMarketingTest : public testing_support::EngineTest {
  protected:
    // One frame down and one frame up. Without the second, the next Press would look like the same
    // key still held and toggle nothing.
    void Press() {
        engine().input().SetKey(h_, true);
        Frames(1);
        engine().input().SetKey(h_, false);
        Frames(1);
    }
    const engine::input::Key h_ = engine::input::Input::KeyFromName("H").value();
};

TEST_F(UIMarketingTest, TheHKeyTwiceRestoresScaleAndColour) {
    auto* banner = world().CreateObject("Banner");
    auto* hud = world().CreateObject("Hud");
    auto* gone = world().CreateObject("Gone");
    // An uneven scale, unlike the default, tells apart an untouched banner, a hidden one and one
    // that was shown again.
    banner->transform().SetLocalScale({2.0f, 3.0f, 0.5f});
    auto* red = world().CreateObject("Red")->AddBehaviour<engine::ui::Image>();
    auto* blue = world().CreateObject("Blue")->AddBehaviour<engine::ui::Image>();
    red->color = {1, 0, 0, 1};
    blue->color = {0, 0, 1, 0.25f};
    const glm::vec4 fade{0.2f, 0.3f, 0.4f, 0.5f};

    auto* marketing = world().CreateObject("UI_Marketing")->AddBehaviour<UI_Marketing>();
    marketing->ColorFade = fade;
    marketing->UiHideList = {banner, hud, gone};
    marketing->UiFadeList = {red, blue};
    world().Destroy(gone);  // a dead element is skipped, not a crash

    Frames(3);
    EXPECT_EQ(banner->transform().localScale(), glm::vec3(2.0f, 3.0f, 0.5f));  // nothing without the key

    engine().input().SetKey(h_, true);
    // Four frames would toggle four times and end up shown again if the held key counted in each.
    Frames(4);  // held down: one toggle only
    EXPECT_TRUE(marketing->isHidden());
    EXPECT_EQ(banner->transform().localScale(), glm::vec3(0.01f));
    EXPECT_EQ(hud->transform().localScale(), glm::vec3(0.01f));
    EXPECT_EQ(red->color, fade);
    EXPECT_EQ(blue->color, fade);
    engine().input().SetKey(h_, false);
    Frames(1);

    Press();
    EXPECT_FALSE(marketing->isHidden());
    // The banner began at 2, 3, 0.5 and comes back as 1, 1, 1.
    EXPECT_EQ(banner->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(hud->transform().localScale(), glm::vec3(1.0f));
    // Red and the quarter-opaque blue both come back as 1, 1, 1, 1.
    EXPECT_EQ(red->color, glm::vec4(1.0f));
    EXPECT_EQ(blue->color, glm::vec4(1.0f));

    Press();
    EXPECT_TRUE(marketing->isHidden());
}

}  // namespace
