/*
 * Checks how the scene's sky is chosen: set directly, by the environment object from its list, or
 * by the mode button from the stored "env_mode". All three ways end in the same scene sky, which
 * the tests read back through SceneSky. Pictures and stored values are compared beside it, and
 * indices without an entry must change nothing.
 */
#include <gtest/gtest.h>

#include "engine/render/sky.h"
#include "engine/ui/image.h"
#include "game/level/sky_box_type.h"
#include "game/level/ui_button_mode.h"
#include "game/level/ui_environment.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::render::SceneSky;
using engine::render::SharedSky;
using game::level::SkyBoxType;

class SkyTest : public testing_support::EngineTest {
  protected:
    // The enum value serves as the index. Tests compare the returned pointers, which relies on
    // SharedSky giving the same sky for the same index.
    static engine::render::SkyPtr Sky(SkyBoxType t) { return SharedSky(static_cast<int>(t)); }

    // A sky button authored the way the menu holds it: mode 0 Sunrise, mode 1 Night.
    game::level::UI_ButtonMode* MakeButton() {
        // The scope stays open until the function returns, so the lists are filled before the
        // button applies the stored mode.
        engine::scene::World::BuildScope scope(world());
        auto* o = world().CreateObject("UI_ButtonMode");
        auto* button = o->AddBehaviour<game::level::UI_ButtonMode>();
        button->ButtonImage = o->AddBehaviour<engine::ui::Image>();
        button->Icon = world().CreateObject("Icon", o)->AddBehaviour<engine::ui::Image>();
        button->ModeMatList = {Sky(SkyBoxType::Sunrise), Sky(SkyBoxType::Night)};
        button->SpriteList = {"mode_day", "mode_night"};
        button->IconList = {"icon_sun", "icon_moon"};
        return button;
    }
};

TEST_F(SkyTest, SceneSkySwitchesAndResetsWithTheScene) {
    EXPECT_EQ(SceneSky(world())->name, "Sunrise");  // nothing set: the default look
    for (SkyBoxType t : {SkyBoxType::Night, SkyBoxType::Lava, SkyBoxType::Sunrise, SkyBoxType::Lava}) {
        engine::render::SetSceneSky(world(), Sky(t));
        EXPECT_EQ(SceneSky(world()), Sky(t));
    }
    EXPECT_EQ(world().FindObjectsOfType<engine::render::SkyBox>().size(), 1u);  // one sky, replaced
    world().LoadSceneNow("Other");
    EXPECT_EQ(SceneSky(world())->name, "Sunrise");
}

// Apart from the names, only relations are checked, so colours may be tuned while night's zenith
// stays darker than sunrise's and lava's horizon has over three times as much red as blue.
TEST_F(SkyTest, TheThreeLooksDiffer) {
    const auto sunrise = Sky(SkyBoxType::Sunrise), night = Sky(SkyBoxType::Night),
               lava = Sky(SkyBoxType::Lava);
    EXPECT_EQ(night->name, "Night");
    EXPECT_EQ(lava->name, "Lava");
    EXPECT_GT(night->stars, 0.0f);
    EXPECT_GT(lava->embers, 0.0f);
    EXPECT_LT(glm::length(night->zenith), glm::length(sunrise->zenith));  // night is darker
    EXPECT_GT(lava->horizon.r, lava->horizon.b * 3.0f);                   // lava glows red
}

TEST_F(SkyTest, EnvironmentSetsTheAuthoredSkyWhenCreated) {
    // (index, expected look); an index outside the list leaves the sky as it was.
    const std::pair<int, const char*> cases[] = {{2, "Lava"}, {1, "Night"}, {7, "Sunrise"}, {-1, "Sunrise"}};
    for (const auto& [index, expected] : cases) {
        // A new scene brings back the default sky. Without it, index 7 would find the Night left
        // by the case before it and the expected Sunrise would fail.
        world().LoadSceneNow("Test");
        {
            engine::scene::World::BuildScope scope(world());
            auto* env = world().CreateObject("UI_Environment")->AddBehaviour<game::level::UI_Environment>();
            env->SkyBoxList = {Sky(SkyBoxType::Sunrise), Sky(SkyBoxType::Night), Sky(SkyBoxType::Lava)};
            env->SkyBoxIndex = index;
        }
        EXPECT_EQ(SceneSky(world())->name, expected) << index;
    }
}

TEST_F(SkyTest, ModeButtonTogglesTheStoredModeAndItsPictures) {
    auto* button = MakeButton();
    EXPECT_EQ(SceneSky(world())->name, "Sunrise");  // absent key reads 0
    EXPECT_EQ(button->ButtonImage->sprite, "mode_day");

    // With two modes a tap goes from 0 to 1 and the next one wraps to 0.
    button->Tap();
    EXPECT_EQ(engine().prefs().GetInt("env_mode"), 1);
    EXPECT_EQ(SceneSky(world())->name, "Night");
    EXPECT_EQ(button->ButtonImage->sprite, "mode_night");
    EXPECT_EQ(button->Icon->sprite, "icon_moon");

    button->Tap();  // twice restores the first sky and pictures
    EXPECT_EQ(engine().prefs().GetInt("env_mode"), 0);
    EXPECT_EQ(SceneSky(world())->name, "Sunrise");
    EXPECT_EQ(button->Icon->sprite, "icon_sun");

    // The stored mode is read again when the next scene's button is created.
    engine().prefs().SetInt("env_mode", 1);
    world().LoadSceneNow("Other");
    // The pointer is taken anew because the earlier button belonged to the scene just left.
    button = MakeButton();
    EXPECT_EQ(SceneSky(world())->name, "Night");
    EXPECT_EQ(button->ButtonImage->sprite, "mode_night");
}

// Each list is checked against the index on its own: for mode 1 the sprite list is empty and the
// sky list has one entry, yet the icon list still has two, so only the icon changes.
TEST_F(SkyTest, ModeWithoutAuthoredEntriesLeavesThingsAsTheyAre) {
    auto* button = MakeButton();
    button->SpriteList.clear();
    button->ModeMatList.resize(1);
    // Lava is neither of the button's own skies, so a fallback to one of them would be noticed.
    engine::render::SetSceneSky(world(), Sky(SkyBoxType::Lava));
    button->Change(1);
    EXPECT_EQ(SceneSky(world())->name, "Lava");
    EXPECT_EQ(button->ButtonImage->sprite, "mode_day");
    EXPECT_EQ(button->Icon->sprite, "icon_moon");
    button->Change(-3);
    EXPECT_EQ(SceneSky(world())->name, "Lava");
}

}  // namespace
