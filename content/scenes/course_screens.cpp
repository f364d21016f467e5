/*
 * Builds the screens that can open over a running course and tells some of them what to hide.
 * AddCourseScreens first gathers handles to the HUD and the on-screen controls, then creates the
 * popups and hands that list to those that take one; the settings popup also passes through
 * AttachJoyStickConfig. WireCourseEnd subscribes only to the popups it finds in the world, so
 * these screens have to exist before it runs.
 */
#include "content/scenes/course_screens.h"

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/flow/game_manager.h"
#include "game/modes/elder_dragon_prefabs.h"
#include "game/modes/ui_tutorial_elder_dragon.h"
#include "game/player/ui_joystick.h"
#include "game/progression/shop_prefabs.h"
#include "game/ui/button_binding.h"
#include "game/ui/loop_prefabs.h"
#include "game/ui/popup_pause.h"
#include "game/ui/popup_rate.h"
#include "game/ui/popup_settings.h"
#include "game/ui/popup_win.h"
#include "game/ui/setting_callback.h"

namespace content::scenes {

// Finds the row by its path inside the settings popup. Without the panel nothing is added; without
// the box the config has its Panel but no click handler; without the tick only Tick stays unset.
void AttachJoyStickConfig(game::ui::PopupSettings& settings) {
    using game::ui::LoopPrefabs;
    engine::scene::Transform* panel =
        settings.object().transform().Find(std::string("PanelMain/List/") + LoopPrefabs::kJoyStickConfig);
    if (!panel) return;
    auto* config = panel->object().AddBehaviour<game::player::Setting_JoyStickConfig>();
    config->Panel = &panel->object();
    engine::scene::Transform* box = panel->Find(LoopPrefabs::kJoyStickCheckBox);
    if (!box) return;
    if (engine::scene::Transform* tick = box->Find(LoopPrefabs::kJoyStickTick))
        config->Tick = &tick->object();
    game::ui::Bind(&box->object(), config, &game::player::Setting_JoyStickConfig::OnClickCheckBox);
}

// `hud` is dereferenced unchecked, so it must not be null.
void AddCourseScreens(engine::scene::World& world, engine::scene::Object* hud,
                      engine::scene::Object* popups) {
    using game::ui::LoopPrefabs;
    world.CreateObject("SettingCallback")->AddBehaviour<game::ui::SettingCallback>();

    // What a screen over the course hides: the HUD and the on-screen controls.
    std::vector<engine::scene::ObjectHandle> overCourse;
    // Each lookup may fail: a piece absent from this scene is simply left out of the list.
    if (engine::scene::Transform* t = hud->transform().Find("UI_Hud")) overCourse.emplace_back(&t->object());
    // NOTE: the touch overlay keeps the controls' canvas itself shown; its pieces are hidden.
    if (engine::scene::Object* controls = world.Find("UI_Controls"))
        for (engine::scene::Transform* piece : controls->transform().children())
            overCourse.emplace_back(&piece->object());
    if (engine::scene::Object* distance = world.Find("UI_ButtonCameraDistance"))
        overCourse.emplace_back(distance);

    LoopPrefabs::Died(popups);
    LoopPrefabs::Reborn(popups);
    // The skin offers come before the win popup, which hides the HUD once they are done.
    game::progression::ShopPrefabs::SkinClaim(popups);
    game::progression::ShopPrefabs::SkinWatchs(popups);
    LoopPrefabs::Win(popups)->HideList = overCourse;
    LoopPrefabs::Rate(popups)->HideList = overCourse;
    LoopPrefabs::Pause(popups)->HideList = overCourse;
    AttachJoyStickConfig(*LoopPrefabs::Settings(popups, true));

    // The boss course's objective panels and victory.
    if (game::frame::GameManager::GameType == game::frame::GameEnum::GameType::ElderDragon) {
        using game::modes::ElderDragonPrefabs;
        // Added after the win, rate and pause popups got their lists, so only the victory screen
        // is handed one with the tutorial in it.
        overCourse.emplace_back(&ElderDragonPrefabs::Tutorial(hud)->object());
        ElderDragonPrefabs::Victory(popups, overCourse);
    }
}

}  // namespace content::scenes
