#include <gtest/gtest.h>
#include <cmath>

#include "content/scenes/scene_wiring.h"
#include "engine/pool/pool.h"
#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/base/launch_options.h"
#include "game/base/pool_utils.h"
#include "game/flow/game_manager.h"
#include "game/i18n/localization.h"
#include "game/save/game_models.h"
#include "game/save/zarn_save.h"
#include "game/ui/ui_collect_effect.h"
#include "game/ui/ui_control_hints.h"
#include "game/ui/ui_fade_tutorial_begin.h"
#include "game/ui/ui_float_text.h"
#include "game/ui/ui_gold.h"
#include "game/ui/ui_heart.h"
#include "game/ui/ui_hud.h"
#include "game/ui/ui_message_text.h"
#include "game/ui/ui_panel_gold.h"
#include "game/ui/ui_prefabs.h"
#include "game/ui/ui_run_clock.h"
#include "game/ui/ui_tutorial.h"
#include "game/ui/ui_tutorial_trigger.h"
#include "tests/game/ui/ui_fixture.h"

namespace {

using engine::scene::Object;
namespace gui = game::ui;

class HudTest : public testing_support::UiGameTest {
  protected:
    Object* Canvas() { return gui::UiPrefabs::Canvas(world(), "Canvas", 0); }
};

// Each control scheme is taught its own controls, and a change of scheme while the teaching is
// up changes its words: the keys, a pad picked up, the phone's arrows, its joystick.
TEST_F(HudTest, TeachingSpeaksOfTheControlsInUseAndFollowsAChange) {
    using Scheme = gui::UI_ControlHints::Scheme;
    auto& launch = game::frame::LaunchOptions::Get();
    const std::string kept = launch.controls;
    Object* root = world().CreateObject("Teaching");
    auto text = [&](const char* name) {
        return world().CreateObject(name, root)->AddBehaviour<engine::ui::Text>();
    };
    engine::ui::Text* rules = text("Rules");
    engine::ui::Text* run = text("Tip_0");
    engine::ui::Text* begin = text("Begin");
    Object* hand = world().CreateObject("Hand", root);
    auto* hints = root->AddBehaviour<gui::UI_ControlHints>();
    hints->RulesText = rules;
    hints->TipTexts = {run};
    hints->BeginText = begin;
    hints->BeginHand = hand;
    struct Case {
        const char* controls;
        bool pad;
        int control;  // the settings' control: 0 the D-pad, 1 the joystick
        Scheme scheme;
        const char* rulesSay;
        const char* beginSays;
        bool hand;
    } cases[] = {
        {"keyboard", false, 0, Scheme::Keyboard, "W A S D", "W A S D TO MOVE", false},
        {"keyboard", true, 0, Scheme::Gamepad, "left stick", "LEFT STICK TO MOVE", false},
        {"mobile", false, 0, Scheme::DPad, "arrows", "ARROWS TO MOVE", true},
        {"mobile", false, 1, Scheme::Joystick, "Drag on the", "DRAG HERE TO MOVE", true},
        {"mobile", true, 1, Scheme::Gamepad, "left stick", "LEFT STICK TO MOVE", false},
        {"bluestack", false, 0, Scheme::Keyboard, "W A S D", "W A S D TO MOVE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.controls) + (c.pad ? " with a pad" : "") + " control " +
                     std::to_string(c.control));
        launch.controls = c.controls;
        game::frame::ZarnSave::SetControl(c.control);
        engine().input().SetActiveDevice(c.pad ? engine::input::Device::Gamepad
                                               : engine::input::Device::Touch);
        hand->SetActive(true);
        Frames(1);
        EXPECT_EQ(hints->shown(), c.scheme);
        EXPECT_NE(rules->text.find(c.rulesSay), std::string::npos) << rules->text;
        EXPECT_EQ(begin->text, c.beginSays);
        EXPECT_EQ(run->text, game::i18n::Tr(gui::UI_ControlHints::For(c.scheme).tips[0]));
        EXPECT_EQ(hand->activeSelf(), c.hand);
        // Only the touch schemes speak of dragging and tapping.
        const bool touch = c.scheme == Scheme::DPad || c.scheme == Scheme::Joystick;
        EXPECT_EQ(rules->text.find("Tap") != std::string::npos, touch) << rules->text;
    }
    launch.controls = kept;
}

TEST_F(HudTest, HeartsAreClampedAndRefilled) {
    gui::UI_Hud* hud;
    {
        engine::scene::World::BuildScope scope(world());
        hud = gui::UiPrefabs::Hud(Canvas());
    }
    auto* heart = gui::UI_Heart::Instance();
    ASSERT_EQ(heart->HeartList.size(), 10u);
    EXPECT_EQ(heart->GetTotalHeart(), 10);
    EXPECT_TRUE(heart->IsImmortal());
    EXPECT_FALSE(heart->IsShowAds());
    // The row is followed down from 10: at 9 IsFirstLives holds, and at 8 it ends and IsShowAds
    // begins, so the two are not true together.
    heart->UpdateHeart(-1);
    EXPECT_TRUE(heart->IsFirstLives());
    EXPECT_FALSE(heart->IsShowAds());
    heart->UpdateHeart(-1);
    EXPECT_TRUE(heart->IsShowAds());
    EXPECT_FALSE(heart->IsFirstLives());
    // Twelve more losses from 8 would give -4, but the total stops at 0.
    for (int i = 0; i < 12; ++i) heart->UpdateHeart(-1);
    EXPECT_EQ(heart->GetTotalHeart(), 0);
    EXPECT_TRUE(heart->IsDeath());
    for (const auto& icon : heart->HeartList) EXPECT_FALSE(icon->activeSelf());
    heart->RefillHeart();
    EXPECT_EQ(heart->GetTotalHeart(), 10);
    // The upper end is held as well: 10 + 25 stays 10, so the loss of 3 that follows leaves 7.
    heart->UpdateHeart(25);
    EXPECT_EQ(heart->GetTotalHeart(), 10);
    heart->UpdateHeart(-3);
    // Icons go out from the end of the row: with 7 hearts left, indices 0 to 6 are lit and 7 to 9
    // are hidden.
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(heart->HeartList[i]->activeSelf(), i < 7) << i;
    EXPECT_EQ(hud->object().name(), "UI_Hud");
}

TEST_F(HudTest, GoldLevelAndPauseShowWhatTheyAreGiven) {
    engine().prefs().SetInt("current_level", 12);
    int paused = 0;
    gui::UI_Hud* hud;
    {
        engine::scene::World::BuildScope scope(world());
        hud = gui::UiPrefabs::Hud(Canvas());
    }
    auto onPause = hud->PauseClicked.Subscribe([&] { ++paused; });
    EXPECT_EQ(hud->TxtLevel->text, "LEVEL 12");
    EXPECT_EQ(hud->level(), 12);
    {
        // The boss course's heading names it, not the stored course.
        const auto kept = game::frame::GameManager::GameType;
        game::frame::GameManager::GameType = game::frame::GameEnum::GameType::ElderDragon;
        gui::UI_Hud* boss;
        {
            engine::scene::World::BuildScope scope(world());
            boss = gui::UiPrefabs::Hud(Canvas());
        }
        game::frame::GameManager::GameType = kept;
        EXPECT_EQ(boss->TxtLevel->text, "ELDER GATE");
        EXPECT_EQ(boss->level(), 12);
    }
    auto* gold = gui::UI_Gold::Instance();
    EXPECT_EQ(gold->TxtGold->text, "0");
    gold->UpdateGold(30);
    gold->UpdateGold(250);
    EXPECT_EQ(gold->TotalGoldClaim(), 280);
    EXPECT_EQ(gold->TxtGold->text, "280");
    world().Find("OnClickPause")->GetBehaviour<engine::ui::Button>()->Tap();
    EXPECT_EQ(paused, 1);

    // The stored money: showing the panel changes nothing; a purchase larger than it leaves 0.
    game::frame::GameModels::SetMoney(100);
    gui::UI_PanelGold* panel;
    {
        engine::scene::World::BuildScope scope(world());
        panel = gui::UiPrefabs::PanelGold(Canvas());
    }
    EXPECT_EQ(panel->TxtGold->text, "100");
    EXPECT_EQ(game::frame::GameModels::GetData().Money, 100);
    panel->UpdateGold(40);
    EXPECT_EQ(panel->TxtGold->text, "140");
    panel->UpdateGold(-500);
    EXPECT_EQ(panel->TxtGold->text, "0");
    EXPECT_EQ(game::frame::GameModels::GetData().Money, 0);
}

TEST_F(HudTest, FloatingTextRisesAboveItsFlagKeepsAReadableSizeFadesAndGoesBackToItsPool) {
    Object* camera = world().CreateObject("Camera");
    auto* lens = camera->AddBehaviour<engine::render::Camera>();
    // Looking along +z from 6 m before the flag, at the height the text rises to.
    camera->transform().SetPosition({1, 4.5f, -3});
    // Spawn finds its pool through this object, so it has to exist before the first text is asked
    // for.
    world().CreateObject("Pools")->AddBehaviour<engine::pool::Pool>(
        std::string(game::frame::PoolUtils::kPools));
    auto* text = game::frame::PoolUtils::Spawn<gui::UI_FloatText>(gui::UI_FloatText::kTemplate, {0, 0, 0},
                                                                  glm::quat(1, 0, 0, 0));
    ASSERT_NE(text, nullptr);
    text->Show({1, 2, 3}, "CHECKPOINT", 0.03f);
    EXPECT_EQ(text->TxtMessage->text, "CHECKPOINT");
    // The colour right after Show counts as full strength, and the later fades are measured
    // against its alpha.
    const glm::vec4 gold = text->TxtMessage->color;
    // The share of the view's height the text's letters take.
    auto screenShare = [&] {
        // This is the depth along the view axis, not the straight distance, because size in
        // perspective depends on depth alone. The view is 2 * d * tan(half the field of view) high
        // at that depth: with 60 degrees and 6 m, about 6.9 m.
        const float d = glm::dot(text->transform().position() - camera->transform().position(),
                                 camera->transform().forward());
        return 60.0f * text->transform().localScale().y /
               (2.0f * d * std::tan(glm::radians(lens->fieldOfView) * 0.5f));
    };
    Run(0.5);
    // Above the flag, not in the flag's post where the camera runs.
    EXPECT_GT(text->transform().position().y, 2.0f + gui::UI_FloatText::kLift);
    // Both forward vectors have length 1, so a dot product of 1 means that the text looks the same
    // way as the camera and is seen flat on.
    EXPECT_NEAR(glm::dot(text->transform().forward(), camera->transform().forward()), 1.0f, 1e-3f);
    EXPECT_NEAR(screenShare(), gui::UI_FloatText::kScreenHeight, 1e-3f);
    EXPECT_FLOAT_EQ(text->TxtMessage->color.a, gold.a);
    // Closer, the letters keep their size on screen instead of filling it.
    camera->transform().SetPosition({1, 4.5f, 1});
    Run(0.3);
    EXPECT_NEAR(screenShare(), gui::UI_FloatText::kScreenHeight, 1e-3f);
    Run(0.4);  // 1.2 s: fading
    EXPECT_LT(text->TxtMessage->color.a, gold.a);
    EXPECT_GT(text->TxtMessage->color.a, 0.0f);
    // A camera all but inside it does not draw it.
    camera->transform().SetPosition(text->transform().position() - glm::vec3(0, 0, 0.5f));
    // The camera is now half a metre from the text. A single frame must be enough to hide it,
    // whatever stage its own fade had reached.
    Frames(1);
    EXPECT_EQ(text->TxtMessage->color.a, 0.0f);
    Run(0.5);  // past 1.6 s: at the top and back in the pool
    // The height is the 2 given to Show plus the lift and the full rise. It can still be read here
    // because going back to the pool deactivates the object and leaves its position alone.
    EXPECT_NEAR(text->transform().position().y, 2.0f + gui::UI_FloatText::kLift + gui::UI_FloatText::kRise,
                1e-3f);
    EXPECT_FALSE(text->object().activeSelf());
    // Spawned again at once, it is not faded by the tail of the last showing.
    camera->transform().SetPosition({0, 3, -6});
    auto* again = game::frame::PoolUtils::Spawn<gui::UI_FloatText>(gui::UI_FloatText::kTemplate, {0, 0, 0},
                                                                   glm::quat(1, 0, 0, 0));
    // Getting the same object back is what gives the alpha check below its meaning, since a fresh
    // one would not carry anything over from an earlier showing.
    ASSERT_EQ(again, text);
    again->Show({0, 0, 0}, "+50", 0.05f, 2.0f);
    Run(1.0);
    EXPECT_FLOAT_EQ(again->TxtMessage->color.a, gold.a);
}

TEST_F(HudTest, ACourseSignFadesAsItRisesIntoTheBandOfTheHudAndBanners) {
    Object* camera = world().CreateObject("Camera");
    camera->AddBehaviour<engine::render::Camera>();
    Object* sign = world().CreateObject("Sign");
    auto* text = sign->AddBehaviour<engine::render::WorldText>();
    text->text = "Green Hills 1";
    sign->AddBehaviour<gui::UI_MessageText>();
    // The authored alpha is read before the first frame, because UI_MessageText writes the colour
    // from then on.
    const float alpha = text->color.a;
    // Ahead at eye height; a little up; up where the HUD is.
    const std::pair<glm::vec3, float> cases[] = {
        {{0, 0, 10}, 1.0f}, {{0, 1.5f, 10}, 1.0f}, {{0, 4.0f, 10}, 0.0f}};
    // With the camera at the origin and the sign 10 m ahead, heights of 1.5 and 4 lie about 8.5
    // and 22 degrees above the line of sight. The sign is whole at the first and gone at the
    // second.
    for (const auto& [at, shown] : cases) {
        sign->transform().SetPosition(at);
        // One frame per position is enough, so the alpha follows from where the sign is and not
        // from how long it has been there.
        Frames(1);
        EXPECT_FLOAT_EQ(text->color.a, alpha * shown) << at.y;
    }
}

TEST_F(HudTest, CoinBurstStaggersSpreadsAndFlies) {
    auto coinSounds = [&] { return Sounds(game::sound::ClipNames::kCoinCollect); };
    gui::UI_CollectEffect* effect;
    Object* target;
    {
        engine::scene::World::BuildScope scope(world());
        Object* canvas = Canvas();
        target = world().CreateObject("Target", canvas);
        // The target sits in the top right corner of the canvas, 100 units in and 50 down.
        target->AddBehaviour<engine::ui::RectTransform>()->Anchor({1, 1}).At({-100, -50});
        effect = gui::UiPrefabs::CollectEffect(canvas, target);
    }
    ASSERT_EQ(effect->ItemList.size(), 10u);
    for (const auto& icon : effect->ItemList) {
        EXPECT_FALSE(icon->activeSelf());
        EXPECT_EQ(icon->GetBehaviour<engine::ui::Image>()->sprite, "coin");
    }
    effect->Show();
    EXPECT_EQ(Sounds(game::sound::ClipNames::kChestCollectCoin), 1);
    EXPECT_TRUE(effect->Fade->activeSelf());
    auto scale = [&](int i) {
        return effect->ItemList[static_cast<std::size_t>(i)]->transform().localScale().x;
    };
    // Ten icons have nine gaps between their starts, and 0.27 / 9 makes each 0.03 s. At 0.25 s the
    // first icon has therefore grown while the last has not begun.
    Run(0.25);  // the last icon starts at 0.27 s
    EXPECT_GT(scale(0), 0.0f);
    EXPECT_FLOAT_EQ(scale(9), 0.0f);
    // An icon plays one coin sound as its flight begins, so the sounds count the flights. Icon 0
    // leaves at about 0.5 s and icon 1 would follow at about 0.53 s, which puts this moment
    // between the two.
    Run(0.26);  // 0.51 s: the first icon has begun its flight
    EXPECT_EQ(coinSounds(), 1);
    // The last icon leaves at about 0.27 + 0.5 = 0.77 s, just before this moment.
    Run(0.27);  // 0.78 s: every icon has
    EXPECT_EQ(coinSounds(), 10);
    Run(0.3);  // 1.08 s
    EXPECT_FALSE(effect->Fade->activeSelf());
    Run(0.25);  // 1.33 s: the last one has arrived
    const glm::vec3 goal = target->GetBehaviour<engine::ui::RectTransform>()->canvasPosition();
    for (const auto& icon : effect->ItemList) EXPECT_FALSE(icon->activeSelf());
    // A hidden icon keeps its last position, so its arrival can still be measured. Icon 9 is used
    // because it starts last.
    EXPECT_NEAR(
        glm::distance(effect->ItemList[9]->GetBehaviour<engine::ui::RectTransform>()->canvasPosition(), goal),
        0.0f, 0.5f);
    // The end of the burst hides the fade and the icons but leaves the panel itself active.
    EXPECT_TRUE(effect->Panel->activeSelf());
}

TEST_F(HudTest, ANewTutorialTriggerRestartsTheTime) {
    gui::UI_TutorialTrigger* trigger;
    {
        engine::scene::World::BuildScope scope(world());
        trigger = gui::UiPrefabs::TutorialTrigger(Canvas(), gui::UiPrefabs::FirstCourseTips());
    }
    auto shown = [&](int i) { return trigger->TutorialList[static_cast<std::size_t>(i)]->activeSelf(); };
    trigger->Show(0);
    EXPECT_TRUE(shown(0));
    Run(3.0);
    trigger->Show(1);
    EXPECT_FALSE(shown(0));
    EXPECT_TRUE(shown(1));
    Run(4.8);  // 7.8 s: the first panel's time would be over, the second's is not
    EXPECT_TRUE(shown(1));
    // The second panel's own clock passes from 4.8 to 4.95 s here, and its time must run out in
    // between.
    Run(0.15);
    EXPECT_FALSE(shown(1));
    trigger->Show(99);  // no such panel: nothing shown, nothing breaks
    for (std::size_t i = 0; i < trigger->TutorialList.size(); ++i) EXPECT_FALSE(shown(static_cast<int>(i)));
}

TEST_F(HudTest, TutorialsShowOnTheFirstCourseAndTheHintOncePerInstall) {
    // The box opens only while no more than the first course is unlocked, so this is set before
    // the scene is built.
    game::frame::GameModels::GetData().MaxLevel = 1;
    gui::UI_Tutorial* tutorial;
    gui::UI_FadeTutorialBegin* begin;
    gui::UI_TutorialTrigger* trigger;
    {
        engine::scene::World::BuildScope scope(world());
        Object* canvas = Canvas();
        tutorial = gui::UiPrefabs::Tutorial(canvas);
        begin = gui::UiPrefabs::FadeTutorialBegin(canvas);
        // Box and Busy chain the three layers: the hint waits for the box's panel to close, and
        // the trigger holds its banners back while the hint is busy. Both links are made before
        // the objects wake.
        begin->Box = tutorial->Panel;
        trigger = gui::UiPrefabs::TutorialTrigger(canvas, {"a banner"});
        trigger->Busy = [begin] { return begin->Busy(); };
    }
    // One teaching layer at a time: the box first, the hint once it is closed, then banners.
    EXPECT_TRUE(tutorial->Panel->activeSelf());
    EXPECT_FALSE(begin->Hand->activeSelf());
    // The banner is asked for while the box is open. The request is not lost: it waits and is met
    // at the end of the chain, more than 5 s later.
    trigger->Show(0);
    Run(1.0);
    EXPECT_FALSE(trigger->TutorialList[0]->activeSelf());
    tutorial->OnClickHide();
    // The hint notices that the box has closed while frames run, not inside OnClickHide.
    Frames(2);
    EXPECT_FALSE(tutorial->Panel->activeSelf());
    EXPECT_TRUE(begin->Hand->activeSelf());
    EXPECT_FALSE(trigger->TutorialList[0]->activeSelf());
    // The flag is already stored while the hand is still showing, so it does not depend on the
    // hint reaching its end.
    EXPECT_EQ(engine().prefs().GetInt("begin_tutorial"), 1);
    // The hint is over after about 5 s. Busy then turns false and the waiting banner appears.
    Run(5.1);
    EXPECT_FALSE(begin->Hand->activeSelf());
    EXPECT_TRUE(trigger->TutorialList[0]->activeSelf());

    // Course 1 again: the box was for the first run only.
    world().LoadSceneNow("Other");
    {
        // The load destroyed the earlier objects, so tutorial, begin and trigger point at nothing
        // usable until they are assigned again.
        engine::scene::World::BuildScope scope(world());
        tutorial = gui::UiPrefabs::Tutorial(Canvas());
    }
    // MaxLevel is still 1, so what keeps the box closed is a record that outlived the first scene.
    EXPECT_FALSE(tutorial->Panel->activeSelf());

    // The next scene start: course 2 unlocked, hint already seen.
    world().LoadSceneNow("Other");
    game::frame::GameModels::GetData().MaxLevel = 2;
    {
        engine::scene::World::BuildScope scope(world());
        Object* canvas = Canvas();
        tutorial = gui::UiPrefabs::Tutorial(canvas);
        begin = gui::UiPrefabs::FadeTutorialBegin(canvas);
    }
    EXPECT_FALSE(tutorial->Panel->activeSelf());
    // The begin_tutorial flag stored in the first scene keeps the hint hidden, although no Box is
    // linked to it this time.
    EXPECT_FALSE(begin->Hand->activeSelf());
    EXPECT_FALSE(begin->Panel->activeSelf());
}

}  // namespace

namespace {

// The run clock: off until the settings turn it on, the run's time while on, still at the
// finish; the ghost's lead stays hidden without a ghost.
TEST_F(HudTest, TheRunClockIsOffByDefaultAndStopsAtTheFinish) {
    // A course to load, or the manager would send the player back to the menu with no clock.
    engine::scene::Templates::Register(game::frame::GameManager::MapName(),
                                       [] { return engine::scene::World::Get().CreateObject("Course"); });
    gui::UI_RunClock* clock = nullptr;
    game::frame::GameManager* manager = nullptr;
    {
        engine::scene::World::BuildScope scope(world());
        clock = gui::UI_RunClock::Create(&gui::UiPrefabs::Hud(Canvas())->object());
        manager = world().CreateObject("GameManager")->AddBehaviour<game::frame::GameManager>();
    }
    engine::core::Connections wiring;
    content::scenes::WireRunClock(world(), wiring);
    EXPECT_FALSE(gui::UI_RunClock::IsOn());
    Run(0.1);
    EXPECT_FALSE(clock->Panel->activeSelf());

    // The switch is read when the course starts.
    gui::UI_RunClock::SetOn(true);
    clock->Start();
    ASSERT_TRUE(clock->Panel->activeSelf());
    manager->TotalTime = 75;
    Run(0.1);
    EXPECT_EQ(clock->TxtTime->text, "01:15");
    EXPECT_FALSE(clock->TxtLead->object().activeSelf());
    clock->Stop();
    manager->TotalTime = 80;
    Run(0.1);
    EXPECT_TRUE(clock->stopped());
    EXPECT_EQ(clock->TxtTime->text, "01:15");
}

}  // namespace
