#include "content/scenes/game_scene.h"

#include <memory>

#include <glm/glm.hpp>

#include "content/scenes/course_screens.h"
#include "content/scenes/fight_hud.h"
#include "content/scenes/ghost_look.h"
#include "content/scenes/player_rig.h"
#include "content/scenes/scene_kit.h"
#include "content/scenes/scene_wiring.h"
#include "engine/anim/standard_controller.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/clear_of.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/art/model_catalog.h"
#include "game/flow/game_manager.h"
#include "game/level/ghost_race.h"
#include "game/online/ui_marketing.h"
#include "game/progression/challenge_callback.h"
#include "game/progression/challenge_handles.h"
#include "game/save/zarn_save.h"
#include "game/sound/add_sound_manager.h"
#include "game/ui/popup_pause.h"
#include "game/ui/ui_back_key.h"
#include "game/ui/ui_control_hints.h"
#include "game/ui/ui_fade_tutorial_begin.h"
#include "game/ui/ui_hide_under_popups.h"
#include "game/ui/ui_hud.h"
#include "game/ui/ui_prefabs.h"
#include "game/ui/ui_run_clock.h"
#include "game/ui/ui_style.h"
#include "game/ui/ui_tutorial.h"
#include "game/ui/ui_tutorial_trigger.h"

namespace content::scenes {

namespace {

// The translucent figure of the best run, and the split under the HUD's top row.
void AddGhostRace(engine::scene::World& world, engine::scene::Object* canvas) {
    using S = game::ui::UiStyle;
    engine::scene::Object* root = world.CreateObject("GhostRace");
    auto* race = root->AddBehaviour<game::level::GhostRace>();
    engine::scene::Object* figure = world.CreateObject("GhostFigure", root);
    auto* model = figure->AddBehaviour<engine::render::ModelRenderer>();
    model->model = game::art::models::Character();
    int skin = 0;
    if (const auto& skins = game::frame::ZarnSave::ZarnConfig.SkinData) skin = skins->EquipId;
    model->material = GhostLook(skin);
    auto* anim = figure->AddBehaviour<engine::anim::Animator>();
    anim->controller = engine::anim::StandardController();
    figure->SetActive(false);
    race->Figure = figure;
    race->FigureAnim = anim;
    engine::scene::Object* split = S::Node(canvas, "UI_GhostSplit");
    // Under the course's banners (150 to 270 from the top), never behind them; large and
    // outlined, so it reads over any sky.
    S::Rect(split).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Size({520.0f, 110.0f}).At({0.0f, -290.0f});
    race->TxtSplit = S::AddText(split, "", S::kTitle);
    race->TxtSplit->outlineColor = {0.05f, 0.07f, 0.12f, 1.0f};
    race->TxtSplit->outlineWidth = 3.0f;
    split->SetActive(false);
}

}  // namespace

void BuildGameScene(engine::scene::World& world) {
    // The player brings its cameras; a course moves it to its start.
    BuildPlayer(world, {0.0f, 0.0f, 0.0f}, 0.0f);
    AddPools(world);
    game::sound::AddSoundManager(world);
    world.CreateObject("GameManager")->AddBehaviour<game::frame::GameManager>();
    // The challenges count this course's win and chests.
    engine::scene::Object* challenges = world.CreateObject("ChallengeCallback");
    challenges->AddBehaviour<game::progression::ChallengeCallback>();
    challenges->AddBehaviour<game::progression::ChallengeOneHandle>();
    challenges->AddBehaviour<game::progression::ChallengeTwoHandle>();
    challenges->AddBehaviour<game::progression::ChallengeThreeHandle>();

    // The course HUD over the view, and the message box above it.
    using game::ui::UiPrefabs;
    engine::scene::Object* canvas = UiPrefabs::CourseCanvas(world, "Canvas", 0);
    // The run clock sits in the HUD, so the screens over the course hide it with the HUD.
    game::ui::UI_RunClock::Create(&UiPrefabs::Hud(canvas)->object());
    // The teaching hints over the HUD, under every popup, and not drawn while one is up.
    engine::scene::Object* teaching = UiPrefabs::CourseCanvas(world, "Teaching", 5);
    teaching->AddBehaviour<game::ui::UI_HideUnderPopups>();
    // One layer at a time: the first run's box, then its hand hint, then the course's banners.
    game::ui::UI_Tutorial* box = UiPrefabs::Tutorial(teaching);
    game::ui::UI_FadeTutorialBegin* hint = UiPrefabs::FadeTutorialBegin(teaching);
    hint->Box = box->Panel;
    const engine::scene::Handle<game::ui::UI_FadeTutorialBegin> hintHandle(hint);
    game::ui::UI_TutorialTrigger* tips = UiPrefabs::TutorialTrigger(teaching, UiPrefabs::FirstCourseTips());
    for (const auto& banner : tips->TutorialList) UiPrefabs::KeepUnderHud(canvas, banner.Get());
    tips->Busy = [hintHandle] { return hintHandle && hintHandle->Busy(); };
    // Each control scheme is taught its own controls, and a change of scheme changes the words.
    auto* hints = teaching->AddBehaviour<game::ui::UI_ControlHints>();
    auto textOf = [](engine::scene::Object* o, const char* path) {
        engine::scene::Transform* t = o ? o->transform().Find(path) : nullptr;
        return t ? t->object().GetBehaviour<engine::ui::Text>() : nullptr;
    };
    hints->RulesText = textOf(box->Panel.Get(), "Text");
    for (std::size_t i = 0; i < 3 && i < tips->TutorialList.size(); ++i)
        hints->TipTexts.emplace_back(textOf(tips->TutorialList[i].Get(), "Text"));
    hints->BeginText = textOf(hint->Panel.Get(), "Text");
    hints->BeginHand = hint->Hand;
    BuildFightHud(canvas);
    engine::scene::Object* popups = UiPrefabs::Canvas(world, "Popups", 10);
    AddCourseScreens(world, canvas, popups);
    AddGhostRace(world, canvas);
    UiPrefabs::CollectEffect(popups, nullptr);
    UiPrefabs::Confirm(popups);
    UiPrefabs::SaveWarning(world, false);

    // The sky's mode in a parkour course (the boss's lava sky stays its own), under the camera button.
    if (game::frame::GameManager::GameType == game::frame::GameEnum::GameType::Parkour) {
        // Inside the HUD, so the screens over the course hide it with the HUD.
        engine::scene::Transform* hud = canvas->transform().Find("UI_Hud");
        engine::scene::Object* mode = game::ui::UiStyle::Node(hud ? &hud->object() : canvas, "UI_ButtonMode");
        game::ui::UiStyle::Rect(mode)
            .Anchor({1.0f, 1.0f})
            .Pivot({1.0f, 1.0f})
            .Size({game::ui::UiStyle::kIconButton, game::ui::UiStyle::kIconButton})
            .At({-game::ui::UiStyle::kMargin, game::ui::UiStyle::kBelowBanner - 300.0f});
        AddSkyModeButton(mode);
        // Left of the thumb's jump button when a large interface scale grows them together.
        if (engine::scene::Object* jump = world.Find("UI_Controls/JumpButton/Icon")) {
            auto* clear = mode->AddBehaviour<engine::ui::ClearOf>();
            clear->others.emplace_back(jump->GetBehaviour<engine::ui::RectTransform>());
            clear->gap = 16.0f;
            clear->away = engine::ui::ClearOf::Away::Left;
        }
    }
    // H hides the course's interface for clean captures.
    auto* marketing = world.CreateObject("UI_Marketing")->AddBehaviour<game::online::UI_Marketing>();
    for (const char* name : {"Canvas", "Teaching", "UI_Controls", "UI_CameraButtons"})
        if (engine::scene::Object* o = world.Find(name))
            for (engine::scene::Transform* child : o->transform().children())
                marketing->UiHideList.emplace_back(&child->object());

    // The back button and a pad's Start pause the course when no popup is up.
    auto* back = world.CreateObject("UI_BackKey")->AddBehaviour<game::ui::UI_BackKey>();
    back->WhenNoPopup = [] {
        if (game::ui::PopupPause* pause = game::ui::PopupPause::Existing()) pause->Show();
    };
    back->OnStart = back->WhenNoPopup;
    back->OverlayUp = AdOverlayUp(world);
    // The view key presses the course's view button, where it is shown.
    back->OnView = [&world] {
        if (engine::scene::Object* o = world.Find("UI_ButtonCameraDistance"))
            if (engine::scene::Object* b = o->FindChild("OnClick"))
                if (auto* button = b->GetBehaviour<engine::ui::Button>(); button && button->CanPress())
                    button->Tap();
    };
    AddFocusKeys(world, true);
    WireGameScene(world);
}

}  // namespace content::scenes
