#include "engine/input/input.h"
#include "engine/input/touch_controls.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::input::Device;
using engine::input::Input;
using engine::input::PadAxis;
using engine::input::PadButton;
using engine::input::VirtualButton;

class InputTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        input().SetScreenSize({1000, 500});
        auto* controls = world().CreateObject("Controls");
        stick_ = controls->AddBehaviour<engine::input::TouchStick>();
        jump_ = controls->AddBehaviour<engine::input::TouchButton>();
        look_ = controls->AddBehaviour<engine::input::TouchLook>();
        Frames(1);
    }
    Input& input() { return engine().input(); }
    engine::input::TouchStick* stick_ = nullptr;
    engine::input::TouchButton* jump_ = nullptr;
    engine::input::TouchLook* look_ = nullptr;
};

TEST_F(InputTest, SeveralFingersGoToStickJumpButtonAndLookArea) {
    // Finger 1 on the left lands the stick; finger 2 on the jump button; finger 3 drags to look.
    input().PointerDown(1, {150, 400});
    input().PointerDown(2, {880, 390});  // the jump button, inside the look area
    input().PointerDown(3, {700, 200});
    Frames(1);
    EXPECT_TRUE(stick_->held());
    EXPECT_TRUE(jump_->held());
    EXPECT_TRUE(input().GetButton(VirtualButton::Jump));
    // Push the stick to its edge, up and right (radius 0.11 of 500 px = 55 px).
    input().PointerMove(1, {150 + 55, 400});
    input().PointerMove(3, {750, 150});
    engine().Step(engine::core::kHeadlessFrameTicks);
    EXPECT_NEAR(input().leftStick().x, 1.0f, 1e-4f);
    // 50 px right and up on a 500 px screen is 0.1 screen heights, times the gain of 4.
    EXPECT_NEAR(input().rightStick().x, 0.4f, 1e-4f);
    EXPECT_NEAR(input().rightStick().y, 0.4f, 1e-4f);
    EXPECT_TRUE(input().rightStickIsDrag());
    engine().EndFrame();
    input().PointerUp(1, {205, 400});
    input().PointerUp(2, {880, 390});
    Frames(1);
    EXPECT_EQ(input().leftStick(), glm::vec2(0.0f));
    EXPECT_FALSE(input().GetButton(VirtualButton::Jump));
    // A finger held still on the look area does not turn.
    Frames(1);
    EXPECT_EQ(input().rightStick(), glm::vec2(0.0f));
}

TEST_F(InputTest, ATapQuickerThanAFrameStillPressesTheJumpButton) {
    // Made after the controls, so it updates after them, as the player's character does.
    struct JumpProbe : engine::scene::Behaviour {
        int presses = 0;
        void Update() override { presses += engine::input::Input::Get().GetButtonDown(VirtualButton::Jump); }
    };
    auto* probe = world().CreateObject("probe")->AddBehaviour<JumpProbe>();
    Frames(1);
    input().PointerDown(2, {880, 390});
    input().PointerUp(2, {880, 390});
    Frames(1);
    EXPECT_EQ(probe->presses, 1);
    EXPECT_FALSE(input().GetButton(VirtualButton::Jump));
    Frames(2);
    EXPECT_EQ(probe->presses, 1);
}

TEST_F(InputTest, GamepadTakesOverSticksAndHidesTouchUntilTheScreenIsTouched) {
    input().GamepadAdded(7, "pad");
    EXPECT_TRUE(input().touchOverlayVisible());
    input().SetLeftStick({0.0f, 0.5f});
    // A resting stick's drift does not switch devices.
    input().SetPadAxis(7, PadAxis::LeftX, 0.1f);
    EXPECT_EQ(input().activeDevice(), Device::KeyboardMouse);
    EXPECT_EQ(input().leftStick(), glm::vec2(0.0f, 0.5f));
    input().SetPadAxis(7, PadAxis::LeftX, 1.0f);
    EXPECT_EQ(input().activeDevice(), Device::Gamepad);
    EXPECT_FALSE(input().touchOverlayVisible());
    EXPECT_NEAR(input().leftStick().x, 1.0f, 1e-5f);
    input().SetPadButton(7, PadButton::South, true);
    EXPECT_TRUE(input().GetPadButtonDown(PadButton::South));
    Frames(1);
    EXPECT_FALSE(input().GetPadButtonDown(PadButton::South));
    // A finger brings the touch controls back; unplugging the pad keeps them.
    input().PointerDown(1, {150, 400});
    EXPECT_EQ(input().activeDevice(), Device::Touch);
    EXPECT_TRUE(input().touchOverlayVisible());
    input().GamepadRemoved(7);
    EXPECT_TRUE(input().gamepads().empty());
    EXPECT_EQ(input().leftStick(), glm::vec2(0.0f, 0.5f));
}

}  // namespace
