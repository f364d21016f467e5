#include "content/scenes/player_rig.h"

#include <array>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/input/touch_controls.h"
#include "engine/kit/character.h"
#include "engine/kit/orbit_camera.h"
#include "engine/render/box_visual.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/frame/game_enum.h"
#include "game/frame/launch_options.h"
#include "engine/anim/animator.h"
#include "engine/anim/standard_controller.h"
#include "engine/render/model_renderer.h"
#include "game/art/model_catalog.h"
#include "game/player/player_callback.h"
#include "game/player/sphere_cast.h"
#include "game/player/steve_attack.h"
#include "game/player/steve_controller.h"
#include "game/player/steve_fps.h"
#include "game/player/steve_tps.h"
#include "game/player/tags.h"
#include "game/player/ui_button_camera_distance.h"
#include "game/player/ui_dpad.h"
#include "game/player/ui_joystick.h"

namespace content::scenes {

namespace {

using engine::scene::Object;
using engine::scene::World;

game::frame::GameEnum::ControllerType SchemeFromCommandLine() {
    const std::string& c = game::frame::LaunchOptions::Get().controls;
    using CT = game::frame::GameEnum::ControllerType;
    return c == "mobile" ? CT::Mobile : c == "bluestack" ? CT::BlueStack : CT::Keyboard;
}

engine::ui::Image* PadPart(World& world, Object* panel, const char* name) {
    return world.CreateObject(name, panel)->AddBehaviour<engine::ui::Image>();
}

void BuildControls(World& world, game::player::SteveController& controller, engine::kit::OrbitCamera* orbit) {
    Object* overlay = world.CreateObject("UI_Controls");
    world.CreateObject("UI_ControlsOverlay")->AddBehaviour<engine::input::TouchOverlay>()->root = overlay;

    Object* dpadObject = world.CreateObject("UI_DPad", overlay);
    auto* dpad = dpadObject->AddBehaviour<game::player::UI_DPad>();
    Object* panel = world.CreateObject("DPadPanel", dpadObject);
    dpad->Panel = panel;
    dpad->PadLeft = PadPart(world, panel, "PadLeft");
    dpad->PadRight = PadPart(world, panel, "PadRight");
    dpad->PadTop = PadPart(world, panel, "PadTop");
    dpad->PadBottom = PadPart(world, panel, "PadBottom");
    dpad->PadTopLeft = PadPart(world, panel, "PadTopLeft");
    dpad->PadTopRight = PadPart(world, panel, "PadTopRight");
    Object* dpadStick = world.CreateObject("DPadControl", dpadObject);
    dpadStick->AddBehaviour<engine::input::TouchStick>()->dpad = true;
    dpad->JoyStickControl = dpadStick;

    Object* joyObject = world.CreateObject("UI_JoyStick", overlay);
    auto* joy = joyObject->AddBehaviour<game::player::UI_JoyStick>();
    joy->JoyStickControl = world.CreateObject("JoyStickControl", joyObject)->AddBehaviour<engine::input::TouchStick>();

    world.CreateObject("JumpButton", overlay)->AddBehaviour<engine::input::TouchButton>();
    world.CreateObject("LookArea", overlay)->AddBehaviour<engine::input::TouchLook>();

    // The camera-distance button sits outside the touch overlay: it is a menu-like button
    // that a mouse or a pad user may press too.
    Object* distance = world.CreateObject("UI_ButtonCameraDistance");
    auto* button = distance->AddBehaviour<game::player::UI_ButtonCameraDistance>();
    button->Cam = orbit;
    button->CameraDistanceList = {4.0f, 6.0f, 2.5f};
    Object* clickable = world.CreateObject("OnClick", distance);
    clickable->AddBehaviour<engine::ui::Button>()->onClick = [h = engine::scene::Handle(button)] {
        if (auto* b = h.Get()) b->OnClick();
    };
    button->Panel = clickable;
    // The phone's controls only in the phone scheme.
    overlay->SetActive(controller.IsMobile());
}

}  // namespace

Object* BuildPlayer(World& world, glm::vec3 start, float yawDegrees) {
    World::BuildScope scope(world);
    const glm::quat facing = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    const int playerLayer = game::player::Layers::Player;
    const auto solidMask = ~(engine::physics::LayerBit(playerLayer) | engine::physics::LayerBit(game::player::Layers::Item));

    world.CreateObject("PlayerCallback")->AddBehaviour<game::player::PlayerCallback>();

    Object* root = world.CreateObject("Player");
    root->transform().SetPosition(start);
    root->transform().SetRotation(facing);
    auto* controller = root->AddBehaviour<game::player::SteveController>();
    controller->ControllerType = SchemeFromCommandLine();
    controller->PitchSensitive = 1.0f;
    controller->YawSensitive = 1.0f;
    controller->SkinList = game::art::SkinMaterials();

    // Third person: the body carries the character; the camera orbits it.
    Object* tps = world.CreateObject("ThirdPerson", root);
    Object* tpsBody = world.CreateObject("ThirdPersonBody", tps);
    tpsBody->SetTag(std::string(game::player::Tags::Player));
    tpsBody->SetLayer(playerLayer);
    auto* tpsCharacter = tpsBody->AddBehaviour<engine::kit::Character>();
    tpsCharacter->collisionMask = solidMask;
    tpsCharacter->SetPitch(-15.0f);  // the orbit starts a little above, looking down the course
    Object* model = world.CreateObject("Model", tpsBody);
    auto* turning = model->AddBehaviour<game::player::Steve_TPS>();
    turning->Character = tpsCharacter;
    turning->Movement = tpsCharacter;
    auto* tpsRenderer = model->AddBehaviour<engine::render::ModelRenderer>();
    tpsRenderer->model = game::art::models::Character();
    tpsRenderer->material = game::art::SkinMaterial(0);
    auto* anim = model->AddBehaviour<engine::anim::Animator>();
    anim->controller = engine::anim::StandardController();
    controller->Anim = anim;
    Object* targetTps = world.CreateObject("TargetBodyTps", tpsBody);
    targetTps->transform().SetLocalPosition({0, 1.0f, 0});
    Object* camTps = world.CreateObject("CamTps", tps);
    camTps->AddBehaviour<engine::render::Camera>();
    auto* orbit = camTps->AddBehaviour<engine::kit::OrbitCamera>();
    orbit->target = tpsCharacter;
    orbit->obstacleMask = solidMask;
    tpsCharacter->camera = camTps;

    // First person: the root carries the character, the body the facing, the camera the eyes.
    Object* fps = world.CreateObject("FirstPerson", root);
    fps->SetTag(std::string(game::player::Tags::Player));
    fps->SetLayer(playerLayer);
    auto* fpsCharacter = fps->AddBehaviour<engine::kit::Character>();
    fpsCharacter->collisionMask = solidMask;
    Object* fpsBody = world.CreateObject("FirstPersonBody", fps);
    fpsCharacter->facingNode = fpsBody;
    Object* camFps = world.CreateObject("CamFps", fpsBody);
    camFps->transform().SetLocalPosition({0, engine::kit::envelope::kEyeHeight, 0});
    camFps->AddBehaviour<engine::render::Camera>()->nearPlane = 0.05f;
    camFps->AddBehaviour<engine::kit::FirstPersonCamera>()->target = fpsCharacter;
    fpsCharacter->camera = camFps;
    Object* hand = world.CreateObject("Hand", camFps);
    hand->transform().SetLocalPosition({0.32f, -0.28f, 0.45f});
    auto* fpsRenderer = hand->AddBehaviour<engine::render::ModelRenderer>();
    fpsRenderer->model = game::art::models::Hand();
    fpsRenderer->material = game::art::SkinMaterial(0);
    Object* targetFps = world.CreateObject("TargetBodyFps", fpsBody);
    targetFps->transform().SetLocalPosition({0, 1.0f, 0});
    auto* bob = fps->AddBehaviour<game::player::Steve_FPS>();
    bob->Character = fpsCharacter;
    bob->Movement = fpsCharacter;
    bob->Hand = hand;
    bob->HandMovePosition = {0.30f, -0.33f, 0.45f};

    controller->ThirdPerson = tps;
    controller->ThirdPersonBody = tpsBody;
    controller->FirstPerson = fps;
    controller->FirstPersonBody = fpsBody;
    controller->CamTps = camTps;
    controller->CamFps = camFps;
    controller->TargetBodyTps = targetTps;
    controller->TargetBodyFps = targetFps;
    controller->BodyThirdPersonRenderer = tpsRenderer;
    controller->BodyFirstPersonRenderer = fpsRenderer;

    Object* attack = world.CreateObject("SteveAttack", root);
    auto* steveAttack = attack->AddBehaviour<game::player::SteveAttack>();
    steveAttack->Anim = anim;
    Object* reach = world.CreateObject("CastAttack", tpsBody);
    reach->transform().SetLocalPosition({0, 1.0f, 0.6f});
    auto* cast = reach->AddBehaviour<game::player::SphereCast>();
    cast->Radius = 0.6f;
    cast->Mask = engine::physics::LayerBit(game::player::Layers::Enemy);
    steveAttack->CastAttack = cast;

    BuildControls(world, *controller, orbit);
    return root;
}

}  // namespace content::scenes
