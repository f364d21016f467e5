#include <cmath>
#include <string>
#include <vector>

#include "content/courses/course_templates.h"
#include "content/courses/test_course.h"
#include "content/scenes/player_rig.h"
#include "engine/input/input.h"
#include "engine/kit/character.h"
#include "engine/kit/orbit_camera.h"
#include "engine/physics/collider.h"
#include "engine/pool/pool.h"
#include "game/base/launch_options.h"
#include "game/flow/game_manager.h"
#include "game/level/item_coin.h"
#include "game/player/player_callback.h"
#include "game/player/steve_controller.h"
#include "game/player/steve_fps.h"
#include "game/player/steve_tps.h"
#include "game/player/ui_button_camera_distance.h"
#include "game/player/ui_dpad.h"
#include "game/player/ui_joystick.h"
#include "game/save/zarn_save.h"
#include "game/ui/loop_prefabs.h"
#include "game/ui/popup_pause.h"
#include "game/ui/ui_prefabs.h"
#include "tests/game/frame/frame_fixture.h"

namespace {

using engine::scene::Object;
using game::frame::GameEnum;
using game::frame::ZarnSave;
using game::player::SteveController;

// The player on the test course, in the scheme the test asks for.
class PlayerTest : public testing_support::FrameTest {
  protected:
    // Returns nothing because the ASSERT macros leave the function with a plain return.
    void Build(const char* scheme = "keyboard") {
        // The scheme goes in before the player is created, so that the rig is built under it. Each
        // Build sets it again, as the options are shared between tests.
        game::frame::LaunchOptions::Get().controls = scheme;
        course_ = content::courses::BuildTestCourse(world());
        root_ = content::scenes::BuildPlayer(world(), course_.start, 0.0f);
        player_ = SteveController::Existing();
        ASSERT_NE(player_, nullptr);
        // The death's reports to the HUD and the popups, recorded.
        auto* hub = game::player::PlayerCallback::Existing();
        ASSERT_NE(hub, nullptr);
        // Some tests build twice; connections from the earlier build are dropped so that one event
        // is not counted through both.
        hooks_.Clear();
        // The argument is a change, not a total: a death sends -1, taking hearts from 10 to 9.
        hooks_ += hub->HeartLost.Subscribe([this](int d) {
            hearts += d;
            heartCalls.push_back(d);
        });
        // The hub asks through a reference, so the test's counter stands in for the HUD and
        // decides whether a death counts as the last one.
        hooks_ += hub->AskHeartsLeft.Subscribe([this](int& left) { left = hearts; });
        hooks_ += hub->DiedWithLivesLeft.Subscribe([this] { ++died; });
        hooks_ += hub->DiedOnLastLife.Subscribe([this] { ++reborn; });
        Frames(2);
    }
    // Reads the simulated position of whichever body is active, so it stays valid across a change
    // of view.
    glm::vec3 feet() const { return player_->ActiveCharacter()->simulatedPosition(); }

    content::courses::TestCourse course_;
    Object* root_ = nullptr;
    SteveController* player_ = nullptr;
    // The counter reborn counts deaths on the last life, which open the rebirth offer, and not
    // calls to Reborn.
    int hearts = 10, died = 0, reborn = 0;
    std::vector<int> heartCalls;
    // Declared last and so destroyed first, before the counters that its callbacks write to.
    engine::core::Connections hooks_;
};

TEST_F(PlayerTest, StoredCameraIndexChoosesTheViewAtCreationAndTheButtonAgrees) {
    for (int stored : {0, 1}) {
        SCOPED_TRACE("setting_camera " + std::to_string(stored));
        world().LoadSceneNow("Test");
        ZarnSave::SetCameraView(stored);
        Build();
        const bool first = stored == 1;
        EXPECT_EQ(player_->ViewType,
                  first ? GameEnum::ViewType::FirstPerson : GameEnum::ViewType::ThirdPerson);
        EXPECT_EQ(player_->FirstPerson->activeSelf(), first);
        EXPECT_EQ(player_->ThirdPerson->activeSelf(), !first);
        EXPECT_EQ(player_->Cam(), first ? player_->CamFps.Get() : player_->CamTps.Get());
        EXPECT_EQ(player_->Body(), first ? player_->FirstPersonBody.Get() : player_->ThirdPersonBody.Get());
        EXPECT_EQ(player_->TargetBody(), first ? player_->TargetBodyFps.Get() : player_->TargetBodyTps.Get());
        // The view button stays on screen in both views; in first person it leads back.
        auto* button = game::player::UI_ButtonCameraDistance::Existing();
        EXPECT_TRUE(button->Panel->activeSelf());
        EXPECT_EQ(button->firstPerson(), first);
        const float distance = button->Cam->followDistance;
        button->OnClick();
        EXPECT_EQ(player_->ViewType, GameEnum::ViewType::ThirdPerson);
        EXPECT_EQ(ZarnSave::GetSettingCameraIndex(), 0);
        EXPECT_TRUE(button->Panel->activeSelf());
        EXPECT_FALSE(button->firstPerson());
        // Coming back from first person keeps the distance; in third person a click changes it.
        EXPECT_EQ(button->Cam->followDistance == distance, first);
    }
}

TEST_F(PlayerTest, TwoDeathsBeforeRebirthCostOneLifeOpenOnePopupAndCountOnce) {
    // A course to load, or the manager would send the player back to the menu.
    engine::scene::Templates::Register(game::frame::GameManager::MapName(),
                                       [] { return engine::scene::World::Get().CreateObject("Course"); });
    world().CreateObject("GameManager")->AddBehaviour<game::frame::GameManager>();
    Build();
    int deathEvents = 0;
    auto* hub = game::player::PlayerCallback::Instance();
    hooks_ += hub->PlayerDeathCallback.Subscribe([&] { ++deathEvents; });
    int counted = 0;
    hooks_ += hub->Died.Subscribe([&] { ++counted; });
    player_->Death();
    player_->Death();
    EXPECT_TRUE(player_->IsDeath());
    EXPECT_EQ(heartCalls, std::vector<int>{-1});
    EXPECT_EQ(died, 1);
    EXPECT_EQ(reborn, 0);
    EXPECT_EQ(counted, 1);
    EXPECT_EQ(deathEvents, 1);
    // The last life opens the rebirth offer instead.
    player_->Reborn();
    hearts = 1;
    player_->Death();
    EXPECT_EQ(died, 1);
    EXPECT_EQ(reborn, 1);
    EXPECT_EQ(counted, 2);
}

TEST_F(PlayerTest, ViewSwitchFromTheSettingsKeepsTheBodyWhereItStands) {
    Build();
    Object* checkpoint = world().CreateObject("CheckPoint");
    // The checkpoint is a decoy. A view switch that respawned the body would put it here, which is
    // why the walk must end more than one unit away.
    checkpoint->transform().SetPosition({2, 0, 3});
    player_->SetCheckPoint(*checkpoint);
    engine().input().SetLeftStick({0, 1});
    Run(0.5);
    engine().input().SetLeftStick({0, 0});
    // Lets the body come to rest, otherwise leftover speed would move it during the frames after
    // the switch.
    Run(0.3);
    const glm::vec3 stood = feet();
    ASSERT_GT(glm::distance(stood, glm::vec3(2, 0, 3)), 1.0f);
    player_->UpdateCameraView(1);
    Frames(2);
    EXPECT_EQ(player_->ViewType, GameEnum::ViewType::FirstPerson);
    // The two views have separate bodies, so the position has to be carried over; 0.05 leaves room
    // for settling on the ground.
    EXPECT_NEAR(glm::distance(feet(), stood), 0.0f, 0.05f);
    // And back: the third-person body takes over where the first-person rig stands.
    player_->UpdateCameraView(0);
    Frames(2);
    EXPECT_EQ(player_->ViewType, GameEnum::ViewType::ThirdPerson);
    EXPECT_NEAR(glm::distance(feet(), stood), 0.0f, 0.05f);
    // A fallen body stays fallen through a change of view.
    player_->Death();
    // Death must belong to the player as a whole and not to the body that was active when it fell.
    player_->UpdateCameraView(1);
    EXPECT_TRUE(player_->IsDeath());
}

// A body that may not act: fallen (until rebirth) or done with a won course (for good).
TEST_F(PlayerTest, NeitherAFallenBodyNorAWinnerMovesOrJumpsOnInput) {
    const auto space = engine::input::Input::KeyFromName("Space");
    ASSERT_TRUE(space);
    for (const char* scheme : {"keyboard", "mobile"})
        for (const bool won : {false, true}) {
            SCOPED_TRACE(std::string(scheme) + (won ? " won" : " fallen"));
            // Each of the four combinations gets a new player, since a win can't be undone.
            world().LoadSceneNow("Test");
            Build(scheme);
            Run(0.3);
            // Taken after the settling time, so that the landing on the ground isn't mistaken for
            // movement.
            const glm::vec3 at = feet();
            if (won)
                player_->Finish();
            else
                player_->Death();
            engine().input().SetLeftStick({0, 1});
            engine().input().SetKey(*space, true);
            // The key and the on-screen button are pressed together, so the test covers a jump
            // from either source in both schemes.
            engine().input().PressButton(engine::input::VirtualButton::Jump);
            Run(0.6);
            engine().input().SetKey(*space, false);
            engine().input().SetLeftStick({0, 0});
            EXPECT_NEAR(glm::distance(feet(), at), 0.0f, 0.02f);
            if (won) {
                // The win is framed from the front: the character faces its camera.
                glm::vec3 toCamera = player_->Cam()->transform().position() - feet();
                // Height is dropped because the camera may stand above the feet, and only the
                // horizontal direction matters for facing.
                toCamera.y = 0.0f;
                const glm::vec3 facing = game::player::Steve_TPS::Existing()->transform().forward();
                // A dot product of unit vectors above 0.9 means an angle under about 26 degrees.
                EXPECT_GT(glm::dot(glm::normalize(toCamera), facing), 0.9f);
            }
            // Rebirth gives the controls back to a fallen body only.
            player_->Reborn();
            engine().input().SetLeftStick({0, 1});
            Run(0.5);
            engine().input().SetLeftStick({0, 0});
            // One line checks both outcomes: a fallen body must have moved more than 0.5 and a
            // winner must not have.
            EXPECT_EQ(glm::distance(feet(), at) > 0.5f, !won);
        }
}

// The auto-jump assist, on the real rig walking at blocks laid out on their own ground: a
// step up to a block high that the body fits on is jumped onto; nothing else is, however long
// the player presses against it.
TEST_F(PlayerTest, AutoJumpTakesOnlyAStepTheBodyFitsOnAndOnlyWhileThePlayerMayAct) {
    enum class Taken { No, Won, Fallen };
    struct StepCase {
        const char* what;
        float step;        // height of the blocks ahead; 0: the ground ends there, an edge
        float roofOverMe;  // underside of a roof over the approach; 0: open sky
        float roofOnStep;  // underside of a roof over the step's top; 0: open sky
        bool assist, crouch;
        Taken taken;
        bool jumps;
    };
    const StepCase cases[] = {
        {"one block", 1.0f, 0, 0, true, false, Taken::No, true},
        {"assist off", 1.0f, 0, 0, false, false, Taken::No, false},
        {"wall two blocks high", 2.0f, 0, 0, true, false, Taken::No, false},
        {"an edge", 0.0f, 0, 0, true, false, Taken::No, false},
        {"ceiling over the head", 1.0f, 2.3f, 0, true, false, Taken::No, false},
        {"no room on the step", 1.0f, 0, 2.5f, true, false, Taken::No, false},
        {"crouched", 1.0f, 0, 0, true, true, Taken::No, false},
        {"course won", 1.0f, 0, 0, true, false, Taken::Won, false},
        {"fallen", 1.0f, 0, 0, true, false, Taken::Fallen, false},
    };
    const auto ctrl = engine::input::Input::KeyFromName("Left Ctrl");
    ASSERT_TRUE(ctrl);
    auto box = [this](const char* name, glm::vec3 at, glm::vec3 size) {
        Object* o = world().CreateObject(name);
        o->transform().SetPosition(at + size * 0.5f);
        o->AddBehaviour<engine::physics::BoxCollider>()->size = size;
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        world().LoadSceneNow("Test");
        ZarnSave::SetAssist(ZarnSave::Assist::AutoJump, c.assist);
        Build("mobile");
        // Ground to z = 2 (top at 0), then the step; the player 2 blocks before it.
        const float x = 300.0f;
        {
            engine::scene::World::BuildScope scope(world());
            box("Ground", {x - 3, -1, -4}, {6, 1, c.step > 0.0f ? 20.0f : 6.0f});
            if (c.step > 0.0f) box("Step", {x - 3, 0, 2}, {6, c.step, 14});
            if (c.roofOverMe > 0.0f) box("RoofOverMe", {x - 3, c.roofOverMe, -4}, {6, 1, 6});
            if (c.roofOnStep > 0.0f) box("RoofOnStep", {x - 3, c.roofOnStep, 2}, {6, 1, 14});
        }
        engine::kit::Character& body = *player_->ActiveCharacter();
        body.Teleport({x, 0, 0});
        body.SetYaw(0.0f);
        Run(0.5);
        ASSERT_TRUE(body.isGrounded());
        int jumps = 0;
        engine::core::Connection counted = body.Jumped.Subscribe([&] { ++jumps; });
        if (c.taken == Taken::Won) player_->Finish();
        if (c.taken == Taken::Fallen) player_->Death();
        engine().input().SetKey(*ctrl, c.crouch);
        engine().input().SetLeftStick({0, 1});
        Run(2.0);  // well past the step's face: pressed against it for over a second
        engine().input().SetLeftStick({0, 0});
        engine().input().SetKey(*ctrl, false);
        EXPECT_EQ(jumps, c.jumps ? 1 : 0);
        if (c.jumps) {
            EXPECT_NEAR(feet().y, c.step, 0.05f);
            EXPECT_GT(feet().z, 2.4f);
        } else if (c.step > 0.0f) {
            EXPECT_LT(feet().z, 2.0f);
        }
        counted.Disconnect();
    }
    ZarnSave::SetAssist(ZarnSave::Assist::AutoJump, false);
}

TEST_F(PlayerTest, PauseHoldsTheBodyMidJumpAndTheRunClockWhileItsPanelStillOpens) {
    // A course to load, or the manager would send the player back to the menu with no clock.
    engine::scene::Templates::Register(game::frame::GameManager::MapName(),
                                       [] { return engine::scene::World::Get().CreateObject("Course"); });
    auto* manager = world().CreateObject("GameManager")->AddBehaviour<game::frame::GameManager>();
    Build();
    game::ui::PopupPause* pause = nullptr;
    {
        engine::scene::World::BuildScope scope(world());
        // The pause popup is built by hand on its own canvas, because Build makes only the course
        // and the player.
        pause = game::ui::LoopPrefabs::Pause(game::ui::UiPrefabs::Canvas(world(), "Popups", 10));
    }
    engine().clock().SetTimeScale(0.5f);  // a slow motion survives the pause
    Run(1.0);
    const float ground = feet().y;
    player_->ActiveCharacter()->RequestJump();
    Run(0.2);
    const glm::vec3 midAir = feet();
    // Guards the test itself: if the body were on the ground here, holding still during the pause
    // would prove nothing.
    ASSERT_GT(midAir.y, ground + 0.2f);
    const int clock = manager->TotalTime;
    pause->Show();
    Run(3.0);
    // Exact equality is intended, as a single simulation step in mid-jump would change the
    // position.
    EXPECT_EQ(feet(), midAir);
    EXPECT_EQ(manager->TotalTime, clock);
    const game::ui::PopupBase& panel = *pause->PopupBase;
    // The panel has reached the final scale of its opening, so its animation must run on time that
    // the pause does not stop.
    EXPECT_EQ(panel.PanelMain->transform().localScale(), panel.Stats.To);
    pause->Hide();
    // Hiding gives back the 0.5 from before the pause; a reset to 1 would end the slow motion.
    EXPECT_EQ(engine().clock().TimeScale(), 0.5f);
    // Long enough for the interrupted jump to land and for the whole-number run clock to advance.
    Run(3.0);
    EXPECT_NEAR(feet().y, ground, 0.02f);
    EXPECT_GT(manager->TotalTime, clock);
}

TEST_F(PlayerTest, AChestsFlyingCoinsNeitherLiftThePlayerNorPullItsCamera) {
    content::courses::RegisterItemTemplates();
    world().CreateObject("Pools")->AddBehaviour<engine::pool::Pool>("Pools");
    Build();
    Run(0.5);
    const glm::vec3 at = feet();
    const float distance =
        glm::distance(player_->Cam()->transform().position(), player_->TargetBody()->transform().position());
    Object* o = world().CreateObject("Chest");
    // The chest sits right at the player, so its coins appear where they could push the body up or
    // block the view of the camera.
    o->transform().SetPosition(at + glm::vec3(0.0f, 0.5f, 0.0f));
    auto* chest = o->AddBehaviour<game::level::Item_Coin>();
    chest->Type = GameEnum::CoinType::Chest;
    chest->Amount = 300;
    // Called directly with the player's body, so the chest opens at a known moment without a walk
    // into it.
    chest->OnTriggerEnter(*player_->Body());
    // Extremes are tracked over all 90 frames, because a short bump or camera jerk could be over
    // by the last one.
    float highest = at.y, nearest = distance;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        highest = std::max(highest, feet().y);
        nearest = std::min(nearest, glm::distance(player_->Cam()->transform().position(),
                                                  player_->TargetBody()->transform().position()));
    }
    EXPECT_LT(highest - at.y, 0.02f);
    // Only a shorter distance is a failure here: a coin taken for an obstacle would pull the
    // camera in.
    EXPECT_GT(nearest, distance - 0.1f);
}

TEST_F(PlayerTest, SensitivityFollowsTheSettingRatio) {
    Build();
    // The ratio applies to these base values and not to the current ones: 2 * (1 + 0.5) = 3 for
    // pitch and 4 * 1.5 = 6 for yaw, even though the rows before left 1 and 2.
    player_->PitchSensitive = 2.0f;
    player_->YawSensitive = 4.0f;
    struct Case {
        float ratio, pitch, yaw;
    } cases[] = {
        {-0.5f, 1.0f, 2.0f},  // setting 0.0: half
        {0.0f, 1.0f, 2.0f},   // setting 0.5 after another value: unchanged
        {0.5f, 3.0f, 6.0f},   // setting 1.0: one and a half times
        {-1.0f, 5.0f, 5.0f},  // a result of 0 or below becomes 5
    };
    // The order of the rows matters. The second expects 1 and 2 because the first left them there;
    // run on its own it would start from other values.
    for (const Case& c : cases) {
        player_->UpdateSensitivity(c.ratio);
        EXPECT_FLOAT_EQ(player_->CurrentPitch(), c.pitch) << "ratio " << c.ratio;
        EXPECT_FLOAT_EQ(player_->CurrentYaw(), c.yaw) << "ratio " << c.ratio;
    }
}

TEST_F(PlayerTest, MouseLookFollowsTheSensitivitySettingToo) {
    Build("keyboard");
    engine::kit::Character* c = player_->ActiveCharacter();
    engine::input::Input& in = engine().input();
    // The yaw one mouse movement turns, with the pointer captured by the game.
    auto turn = [&] {
        // Asked for on each turn, since mouse movement steers the view only while the pointer is
        // captured.
        in.SetPointerCaptureWanted(true);
        const float before = c->yaw();
        in.AddMouseDelta({40.0f, 0.0f});
        Frames(1);
        return c->yaw() - before;
    };
    // The turn at the default sensitivity is the yardstick. Comparing ratios keeps the test free
    // of the number of degrees per mouse unit.
    const float plain = turn();
    // Also protects the division below from a turn of nearly zero.
    ASSERT_GT(std::abs(plain), 0.1f);
    player_->UpdateSensitivity(0.5f);  // the slider at its top
    EXPECT_NEAR(turn() / plain, 1.5f, 0.02f);
    // A stored setting holds from the next course's first frame.
    ZarnSave::SetSensitive(1.0f);
    world().LoadSceneNow("Test");
    Build("keyboard");
    // The stored 1.0 becomes ratio 0.5 and gives 1.5 with no call to UpdateSensitivity from the
    // test.
    EXPECT_FLOAT_EQ(player_->CurrentYaw(), 1.5f);
}

TEST_F(PlayerTest, TheClickThatCapturesThePointerDoesNotTurnTheView) {
    Build("keyboard");
    engine::kit::Character* c = player_->ActiveCharacter();
    engine::input::Input& in = engine().input();
    const float before = c->yaw();
    // A click into the game: the shell captures the pointer, whose cursor jumps to the
    // window's centre, the jump reported as motion in that frame and the next.
    in.SetPointerCaptureWanted(true);
    in.PointerCaptureBegan();
    for (int frame = 0; frame < 2; ++frame) {
        in.AddMouseDelta({300.0f, -120.0f});
        Frames(1);
    }
    EXPECT_FLOAT_EQ(c->yaw(), before);
    // The player's own mouse movement turns it from then on.
    in.AddMouseDelta({40.0f, 0.0f});
    Frames(1);
    EXPECT_GT(std::abs(c->yaw() - before), 0.1f);
}

TEST_F(PlayerTest, MovingCallbackEveryInputStepInMobileAndNeverInKeyboard) {
    for (const char* scheme : {"mobile", "keyboard"}) {
        SCOPED_TRACE(scheme);
        world().LoadSceneNow("Test");
        Build(scheme);
        engine::kit::Character* c = player_->ActiveCharacter();
        std::vector<bool> calls;
        auto subscription = c->MovingCallback.Subscribe([&](bool moving) { calls.push_back(moving); });
        // The step counter gives the number of calls to expect, independent of how frames and
        // steps line up.
        const std::uint64_t before = c->steps();
        Run(0.5);  // at rest
        // A light push is enough to count as moving.
        engine().input().SetLeftStick({0.3f, 0.0f});
        Run(0.5);
        engine().input().SetLeftStick({0.0f, 0.0f});
        const auto steps = static_cast<std::size_t>(c->steps() - before);
        if (std::string(scheme) == "mobile") {
            ASSERT_EQ(calls.size(), steps);
            // Half a second holds 25 steps of 0.02 seconds, so the rest gives 25 times false and
            // the push 25 times true.
            EXPECT_EQ(std::count(calls.begin(), calls.end(), false), 25);
            EXPECT_EQ(std::count(calls.begin(), calls.end(), true), 25);
        } else {
            // Empty means not even a false at rest, so nothing in the keyboard scheme may rely on
            // this callback.
            EXPECT_TRUE(calls.empty());
        }
    }
}

TEST_F(PlayerTest, ThirdPersonModelTurnsToFaceEveryWayItIsSteered) {
    Build("mobile");
    auto* tps = game::player::Steve_TPS::Existing();
    ASSERT_NE(tps, nullptr);
    auto modelYaw = [&] {
        // Turns the model's forward axis by its local rotation and reads the angle from x and z:
        // (0, 0, 1) gives 0 degrees and (1, 0, 0) gives 90.
        const glm::vec3 f = tps->transform().localRotation() * glm::vec3(0, 0, 1);
        return glm::degrees(std::atan2(f.x, f.z));
    };
    const std::pair<glm::vec2, float> steering[] = {
        {{1.0f, 0.0f}, 90.0f},        // straight sideways
        {{0.7071f, 0.7071f}, 45.0f},  // diagonal
        {{-1.0f, 0.0f}, -90.0f},      // the other side
        {{0.0f, -1.0f}, 180.0f},      // backwards, towards the camera
    };
    for (const auto& [stick, yaw] : steering) {
        engine().input().SetLeftStick(stick);
        // Gives the model time to finish its turn before the angle is read.
        Run(0.4);
        // The remainder brings the difference into -180 to 180. A model at -180 against a wanted
        // 180 differs by -360, which becomes 0.
        EXPECT_NEAR(std::abs(std::remainder(modelYaw() - yaw, 360.0f)), 0.0f, 0.5f)
            << stick.x << ", " << stick.y;
    }
    // Letting go keeps the last facing.
    engine().input().SetLeftStick({0.0f, 0.0f});
    Run(0.3);
    // The last push was backwards, and that facing may be read as 180 or as -180, hence the
    // absolute value.
    EXPECT_NEAR(std::abs(modelYaw()), 180.0f, 0.5f);
}

TEST_F(PlayerTest, FootstepRhythmKeepsItsTimingsAndRestartsWithItsFirstStep) {
    // The footstep and hand motion under test belong to the first-person rig, so that view is
    // stored before Build.
    ZarnSave::SetCameraView(1);
    Build("mobile");
    auto* bob = root_->GetBehaviourInChildren<game::player::Steve_FPS>();
    ASSERT_NE(bob, nullptr);
    std::vector<engine::core::Ticks> steps;
    // Takes the place of the sound and notes the time of each step, so the test can compare exact
    // ticks.
    bob->FootStepSound = [&] { steps.push_back(engine().clock().Now()); };
    const engine::core::Ticks frame = engine::core::kHeadlessFrameTicks;
    // Each wait ends on the first frame at or past its deadline, counted from the frame the
    // previous one ended on.
    auto expected = [&](engine::core::Ticks start, int count) {
        std::vector<engine::core::Ticks> out;
        engine::core::Ticks t = start;
        for (int i = 0; i < count; ++i) {
            const engine::core::Ticks due =
                t + engine::core::SecondsToTicks(game::player::Steve_FPS::kStepWaits[i % 3]);
            // Integer division rounds up to a whole frame: with frames of 10 ticks, a wait of 13
            // from 20 is due at 33 and ends at 40. The next wait counts from 40, so the rounding
            // adds up just as it does in the game.
            t = (due + frame - 1) / frame * frame;
            out.push_back(t);
        }
        return out;
    };
    // The stick starts and stops the rhythm through the character's moving callback; note
    // the time of the input step that first says "moving".
    engine::core::Ticks movedAt = -1;
    auto subscription = player_->ActiveCharacter()->MovingCallback.Subscribe([&](bool moving) {
        if (moving && movedAt < 0) movedAt = engine().clock().Now();
        // Standing still clears the mark, so the next "moving" sets a new start for the second
        // half of the test.
        if (!moving) movedAt = -1;
    });
    engine().input().SetLeftStick({0.0f, 0.3f});
    Run(1.8);
    EXPECT_TRUE(bob->handTween().IsPlaying());
    ASSERT_GE(movedAt, 0);
    std::vector<engine::core::Ticks> want = expected(movedAt, 12);
    // Twelve steps are more than the run may hold, so those due after the present moment are taken
    // out before comparing.
    std::erase_if(want, [&](engine::core::Ticks t) { return t > engine().clock().Now(); });
    // The waits repeat in groups of three, so six steps make two full rounds and show that the
    // pattern starts over.
    ASSERT_GE(want.size(), 6u);  // two whole periods and more
    EXPECT_EQ(steps, want);
    // Letting go pauses the hand where it is and stops the rhythm.
    engine().input().SetLeftStick({0.0f, 0.0f});
    Frames(2);
    EXPECT_FALSE(bob->handTween().IsPlaying());
    EXPECT_FALSE(bob->isFootStep());
    // The hand stops in mid-swing and does not return to its rest position, so its place is kept
    // for comparison.
    const glm::vec3 handAt = bob->Hand->transform().localPosition();
    steps.clear();
    Run(1.0);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(bob->Hand->transform().localPosition(), handAt);
    // Moving again resumes both, the rhythm from its 0.01-second step.
    engine().input().SetLeftStick({0.0f, 0.3f});
    Run(0.1);
    ASSERT_GE(movedAt, 0);
    ASSERT_EQ(steps.size(), 1u);
    // The rhythm starts over with the first wait of the table; resuming where it stopped would put
    // this step at another time.
    EXPECT_EQ(steps[0], expected(movedAt, 1)[0]);
    EXPECT_TRUE(bob->handTween().IsPlaying());
}

TEST_F(PlayerTest, FirstPersonStepsAndHandBobStopWithADeathOrAWinWhileTheStickIsHeld) {
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "fallen");
        world().LoadSceneNow("Test");
        ZarnSave::SetCameraView(1);
        Build("mobile");
        auto* bob = root_->GetBehaviourInChildren<game::player::Steve_FPS>();
        ASSERT_NE(bob, nullptr);
        int steps = 0;
        bob->FootStepSound = [&] { ++steps; };
        engine().input().SetLeftStick({0.0f, 1.0f});
        Run(1.0);
        ASSERT_GT(steps, 0);
        ASSERT_TRUE(bob->handTween().IsPlaying());
        if (won)
            player_->Finish();
        else
            player_->Death();
        steps = 0;
        Run(3.0);  // the stick still held
        engine().input().SetLeftStick({0.0f, 0.0f});
        EXPECT_EQ(steps, 0);
        EXPECT_FALSE(bob->handTween().IsPlaying());
        EXPECT_FALSE(bob->isFootStep());
    }
}

TEST_F(PlayerTest, CameraDistanceButtonCyclesAndKeepsTheChoice) {
    Build();
    auto* button = game::player::UI_ButtonCameraDistance::Existing();
    ASSERT_NE(button, nullptr);
    // The list is replaced after the button was created, so the first distance read below still
    // comes from the old list and is not checked.
    button->CameraDistanceList = {3.0f, 5.0f, 7.0f};
    std::vector<int> seen;
    std::vector<float> distances;
    for (int i = 0; i < 4; ++i) {
        // Index and distance are read before each click: the first pass shows the starting state,
        // and the fourth shows the wrap from 2 back to 0.
        seen.push_back(ZarnSave::GetSettingCameraDistanceIndex());
        distances.push_back(button->Cam->followDistance);
        button->OnClick();
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(distances[1], 5.0f);
    EXPECT_EQ(distances[2], 7.0f);
    EXPECT_EQ(distances[3], 3.0f);
    // The next course starts with the stored choice.
    world().LoadSceneNow("Test");
    Build();
    // Four clicks went 0, 1, 2, 0, 1, so index 1 is stored. The new button has its own default
    // list, in which that entry is 7 and not the 5 set above.
    EXPECT_EQ(game::player::UI_ButtonCameraDistance::Existing()->index(), 1);
    EXPECT_EQ(game::player::UI_ButtonCameraDistance::Existing()->Cam->followDistance, 7.0f);
}

TEST_F(PlayerTest, DPadLightsItsPartsByTheTable) {
    Build("mobile");
    auto* pad = game::player::UI_DPad::Existing();
    ASSERT_NE(pad, nullptr);
    using P = engine::scene::Handle<engine::ui::Image> game::player::UI_DPad::*;
    // Member pointers in the same order as the letters in names, so one index gives both the part
    // and its letter.
    const P parts[] = {&game::player::UI_DPad::PadLeft,    &game::player::UI_DPad::PadRight,
                       &game::player::UI_DPad::PadTop,     &game::player::UI_DPad::PadBottom,
                       &game::player::UI_DPad::PadTopLeft, &game::player::UI_DPad::PadTopRight};
    // Lit parts as a string of L R T B l r (l/r: the top corners), then the shown corners.
    struct Case {
        // The lit and shown strings are separate because a corner has two properties, its colour
        // and whether it is active. For example, (0.4, -0.2) lights R and r and shows r, while
        // (0.2, -0.8) lights B alone and shows no corner.
        glm::vec2 stick;
        const char* lit;
        const char* shown;
    } cases[] = {
        {{-0.3f, 0.2f}, "Ll", "l"},  {{-1.0f, 0.6f}, "Tlr", "lr"}, {{0.4f, -0.2f}, "Rr", "r"},
        {{0.5f, 0.7f}, "Tlr", "lr"}, {{0.2f, -0.8f}, "B", ""},     {{0.0f, 1.0f}, "", ""},
        {{0.0f, -0.5f}, "B", ""},    {{-0.5f, -0.5f}, "B", ""},    {{0.0f, 0.0f}, "", ""},
    };
    const char names[] = {'L', 'R', 'T', 'B', 'l', 'r'};
    for (const Case& c : cases) {
        pad->Light(c.stick);
        std::string lit, shown;
        for (int i = 0; i < 6; ++i) {
            const engine::ui::Image* img = (pad->*parts[i]).Get();
            if (img->color == pad->ColorValuePress) lit += names[i];
            // Indexes 4 and 5 are the top corners, the parts whose visibility is recorded.
            if (i >= 4 && img->object().activeSelf()) shown += names[i];
        }
        // Sorting both strings makes the order of letters in the table irrelevant. The shown
        // string needs none, as it is always built left corner first.
        std::sort(lit.begin(), lit.end());
        std::string want = c.lit;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(lit, want) << "stick " << c.stick.x << ", " << c.stick.y;
        EXPECT_EQ(shown, c.shown) << "stick " << c.stick.x << ", " << c.stick.y;
    }
}

TEST_F(PlayerTest, ControlSettingShowsTheJoystickInsteadOfTheDPadDraggingByItsOption) {
    // Both settings are saved ahead of Build, because the controls choose their panel and drag
    // mode when they are created.
    ZarnSave::SetControl(1);
    ZarnSave::SetJoyStickDrag(1);
    Build("mobile");
    auto* pad = game::player::UI_DPad::Existing();
    auto* joy = game::player::UI_JoyStick::Existing();
    ASSERT_NE(pad, nullptr);
    ASSERT_NE(joy, nullptr);
    EXPECT_FALSE(pad->Panel->activeSelf());
    EXPECT_FALSE(pad->JoyStickControl->activeSelf());
    // The joystick's control is a behaviour, so its object is asked, while the pad's panel is an
    // object itself.
    EXPECT_TRUE(joy->JoyStickControl->object().activeSelf());
    EXPECT_TRUE(joy->JoyStickControl->dragging);
    // The drag option's check box flips the stored flag; the joystick takes it when shown again.
    auto& option =
        *world().CreateObject("Setting_JoyStickConfig")->AddBehaviour<game::player::Setting_JoyStickConfig>();
    int reapplied = 0;
    // The subscription is held in a variable for the rest of the test, so the count covers the
    // click below.
    auto onDrag = option.DragChanged.Subscribe([&] { ++reapplied; });
    option.Show(true);
    option.OnClickCheckBox();
    // The stored 1 has flipped to off, and listeners were told once.
    EXPECT_FALSE(ZarnSave::IsDragJoyStick());
    EXPECT_EQ(reapplied, 1);
    joy->Show();
    EXPECT_FALSE(joy->JoyStickControl->dragging);
}

}  // namespace
