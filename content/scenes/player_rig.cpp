#include "content/scenes/player_rig.h"

#include <algorithm>
#include <array>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "engine/anim/standard_controller.h"
#include "engine/input/touch_controls.h"
#include "engine/kit/character.h"
#include "engine/kit/orbit_camera.h"
#include "engine/physics/physics_world.h"
#include "engine/render/box_visual.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/art/model_catalog.h"
#include "game/base/game_enum.h"
#include "game/base/launch_options.h"
#include "game/base/tags.h"
#include "game/player/player_callback.h"
#include "game/player/sphere_cast.h"
#include "game/player/steve_attack.h"
#include "game/player/steve_controller.h"
#include "game/player/steve_fps.h"
#include "game/player/steve_tps.h"
#include "game/player/ui_button_camera_distance.h"
#include "game/player/ui_dpad.h"
#include "game/player/ui_joystick.h"
#include "game/ui/button_binding.h"
#include "game/ui/ui_prefabs.h"
#include "game/ui/ui_style.h"

namespace content::scenes {

namespace {

using engine::scene::Object;
using engine::scene::World;

game::frame::GameEnum::ControllerType SchemeFromCommandLine() {
    const std::string& c = game::frame::LaunchOptions::Get().controls;
    using CT = game::frame::GameEnum::ControllerType;
    return c == "mobile" ? CT::Mobile : c == "bluestack" ? CT::BlueStack : CT::Keyboard;
}

using game::ui::UiStyle;

// Draws a touch control where it takes fingers: a stick's base where the thumb landed (or at
// rest in its corner) with the knob pushed out by the stick's value, a button on its circle.
class TouchVisual : public engine::scene::Behaviour {
  public:
    engine::scene::Handle<engine::input::TouchStick> stick;
    engine::scene::Handle<engine::input::TouchButton> button;
    engine::scene::ObjectHandle base, knob;
    engine::scene::ObjectHandle pad;  // a fixed pad picture whose centre is the stick's base
    glm::vec2 rest{0.17f, 0.75f};     // screen fractions of the base at rest
    // The stick's or button's own size and place at the design scale, taken on the first frame.
    float designRadius = -1.0f;
    glm::vec2 designCentre{0.0f};

    void LateUpdate() override {
        engine::ui::Canvas* canvas = object().GetBehaviourInParent<engine::ui::Canvas>();
        if (!canvas || !engine::input::Input::Exists()) return;
        const glm::vec2 screen = engine::ui::Canvas::ScreenSize();
        const float toCanvas = 1.0f / std::max(canvas->scaleFactor(), 1e-4f);
        auto place = [&](engine::scene::Object* o, glm::vec2 pixels, float diameterPx) {
            auto* r = o ? o->GetBehaviour<engine::ui::RectTransform>() : nullptr;
            if (!r) return;
            const glm::vec2 c = canvas->ScreenToCanvas(pixels);
            r->SetCanvasPosition(glm::vec3(c, 0.0f));
            r->sizeDelta = glm::vec2(diameterPx * toCanvas);
        };
        if (auto* padRect = pad.Get() ? pad->GetBehaviour<engine::ui::RectTransform>() : nullptr) {
            if (engine::input::TouchStick* s = stick.Get()) {
                const auto corners = padRect->GetWorldCorners();
                const glm::vec2 lo = canvas->CanvasToScreen(glm::vec2(corners[0]));
                const glm::vec2 hi = canvas->CanvasToScreen(glm::vec2(corners[2]));
                s->fixedBase = true;
                s->fixedBasePixels = (lo + hi) * 0.5f;
                s->radius = std::abs(hi.x - lo.x) * 0.35f / std::max(screen.y, 1.0f);
            }
            return;
        }
        // The thumb controls grow and shrink with the interface scale, kept whole on the screen.
        const float scale = canvas->interfaceScale();
        if (engine::input::TouchStick* s = stick.Get()) {
            if (designRadius < 0.0f) designRadius = s->radius;
            s->radius = designRadius * scale;
            const float radiusPx = s->radius * screen.y;
            const glm::vec2 at = s->held() ? s->base() : rest * screen;
            place(base.Get(), at, radiusPx * 2.6f);
            const glm::vec2 v = s->held() ? s->value() : glm::vec2(0.0f);
            place(knob.Get(), at + glm::vec2(v.x, -v.y) * radiusPx, radiusPx * 1.1f);
        }
        if (engine::input::TouchButton* b = button.Get()) {
            if (designRadius < 0.0f) {
                designRadius = b->radius;
                designCentre = b->centre;
            }
            b->radius = designRadius * scale;
            const glm::vec2 reach{b->radius * screen.y / std::max(screen.x, 1.0f), b->radius};
            b->centre = glm::clamp(designCentre, reach, glm::vec2(1.0f) - reach);
            place(base.Get(), b->centre * screen, b->radius * screen.y * 2.0f);
            // Pressed: gold and a little smaller, like a key pushed in.
            if (auto* img = base.Get() ? base->GetBehaviour<engine::ui::Image>() : nullptr)
                img->color =
                    b->held() ? glm::vec4(1.0f, 0.80f, 0.22f, 1.0f) : glm::vec4(1.0f, 1.0f, 1.0f, 0.92f);
            if (base) base->transform().SetLocalScale(glm::vec3(b->held() ? 0.92f : 1.0f));
        }
    }
};

engine::ui::Image* Picture(Object* parent, const std::string& name, const std::string& sprite,
                           glm::vec4 color, glm::vec2 size) {
    Object* o = UiStyle::Node(parent, name);
    UiStyle::Rect(o).Size(size);
    engine::ui::Image* img = UiStyle::AddImage(o, sprite, color);
    img->preserveAspect = true;
    // The touch controls take these fingers themselves; the interface must not claim them.
    img->raycastTarget = false;
    return img;
}

void BuildControls(World& world, game::player::SteveController& controller, engine::kit::OrbitCamera* orbit) {
    Object* overlay = game::ui::UiPrefabs::CourseCanvas(world, "UI_Controls", 1);
    // The touch schemes show the controls (hidden while a pad is in use); the keyboard has none.
    const bool touch = !controller.IsKeyboard();
    if (touch)
        world.CreateObject("UI_ControlsOverlay")->AddBehaviour<engine::input::TouchOverlay>()->root = overlay;

    // The D-pad: four arrows and two diagonal corners, bottom-left.
    Object* dpadObject = UiStyle::Node(overlay, "UI_DPad");
    UiStyle::Rect(dpadObject)
        .Anchor({0.0f, 0.0f})
        .Pivot({0.0f, 0.0f})
        .Size({400.0f, 400.0f})
        .At({70.0f, 60.0f});
    auto* dpad = dpadObject->AddBehaviour<game::player::UI_DPad>();
    // Light keys at rest, gold while pressed: dark faces with light rims read on any sky.
    dpad->ColorValueIdle = {1.0f, 1.0f, 1.0f, 0.92f};
    dpad->ColorValuePress = {1.0f, 0.80f, 0.22f, 1.0f};
    Object* panel = UiStyle::Node(dpadObject, "DPadPanel");
    UiStyle::Rect(panel).Stretch();
    dpad->Panel = panel;
    struct Arrow {
        const char* name;
        glm::vec2 at;
        float degrees;
        engine::scene::Handle<engine::ui::Image> game::player::UI_DPad::*slot;
    } arrows[] = {
        {"PadTop", {0, 135}, 0.0f, &game::player::UI_DPad::PadTop},
        {"PadBottom", {0, -135}, 180.0f, &game::player::UI_DPad::PadBottom},
        {"PadLeft", {-135, 0}, 90.0f, &game::player::UI_DPad::PadLeft},
        {"PadRight", {135, 0}, -90.0f, &game::player::UI_DPad::PadRight},
        // The corners sit out in the pad's corners, clear of the up key they flank.
        {"PadTopLeft", {-148, 148}, 45.0f, &game::player::UI_DPad::PadTopLeft},
        {"PadTopRight", {148, 148}, -45.0f, &game::player::UI_DPad::PadTopRight},
    };
    for (const Arrow& a : arrows) {
        const bool corner =
            a.slot == &game::player::UI_DPad::PadTopLeft || a.slot == &game::player::UI_DPad::PadTopRight;
        const float size = corner ? 96.0f : 130.0f;
        engine::ui::Image* img = Picture(panel, a.name, "touch_key", dpad->ColorValueIdle, {size, size});
        UiStyle::Rect(&img->object()).At(a.at);
        img->object().transform().SetLocalEulerAngles({0.0f, 0.0f, a.degrees});
        dpad->*(a.slot) = img;
    }
    Object* dpadStick = UiStyle::Node(dpadObject, "DPadControl");
    auto* padStick = dpadStick->AddBehaviour<engine::input::TouchStick>();
    padStick->dpad = true;
    auto* padVisual = dpadStick->AddBehaviour<TouchVisual>();
    padVisual->stick = padStick;
    padVisual->pad = dpadObject;
    dpad->JoyStickControl = dpadStick;

    // The joystick: a base that appears under the thumb and a knob that follows it.
    Object* joyObject = UiStyle::Node(overlay, "UI_JoyStick");
    UiStyle::Rect(joyObject).Stretch();
    auto* joy = joyObject->AddBehaviour<game::player::UI_JoyStick>();
    Object* joyControl = UiStyle::Node(joyObject, "JoyStickControl");
    UiStyle::Rect(joyControl).Stretch();
    auto* stick = joyControl->AddBehaviour<engine::input::TouchStick>();
    joy->JoyStickControl = stick;
    auto* joyVisual = joyControl->AddBehaviour<TouchVisual>();
    joyVisual->stick = stick;
    joyVisual->base = &Picture(joyControl, "Base", "joystick_base", {1, 1, 1, 1.0f}, {260, 260})->object();
    joyVisual->knob = &Picture(joyControl, "Knob", "joystick_knob", {1, 1, 1, 0.95f}, {120, 120})->object();

    // Jump, bottom-right; looking by dragging anywhere else on the right.
    Object* jump = UiStyle::Node(overlay, "JumpButton");
    UiStyle::Rect(jump).Stretch();
    auto* jumpButton = jump->AddBehaviour<engine::input::TouchButton>();
    auto* jumpVisual = jump->AddBehaviour<TouchVisual>();
    jumpVisual->button = jumpButton;
    jumpVisual->base = &Picture(jump, "Icon", "touch_jump", {1, 1, 1, 0.92f}, {200, 200})->object();
    UiStyle::Node(overlay, "LookArea")->AddBehaviour<engine::input::TouchLook>();

    // The camera-distance button works with a mouse or a pad too, so it has a canvas of its own.
    Object* buttons = game::ui::UiPrefabs::CourseCanvas(world, "UI_CameraButtons", 2);
    Object* distance = UiStyle::Node(buttons, "UI_ButtonCameraDistance");
    UiStyle::Rect(distance)
        .Anchor({1.0f, 1.0f})
        .Pivot({1.0f, 1.0f})
        .Size({UiStyle::kIconButton, UiStyle::kIconButton})
        .At({-UiStyle::kMargin, UiStyle::kBelowBanner - 162.0f});
    auto* button = distance->AddBehaviour<game::player::UI_ButtonCameraDistance>();
    button->Cam = orbit;
    button->CameraDistanceList = {5.0f, 7.0f, 3.5f};
    Object* clickable = UiStyle::IconButton(distance, "OnClick", "icon_camera", UiStyle::kBlue);
    UiStyle::Rect(clickable).Stretch();
    game::ui::Bind(clickable, button, &game::player::UI_ButtonCameraDistance::OnClick);
    button->Panel = clickable;
    overlay->SetActive(touch);
}

}  // namespace

Object* BuildPlayer(World& world, glm::vec3 start, float yawDegrees) {
    World::BuildScope scope(world);
    const glm::quat facing = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    const int playerLayer = game::frame::Layers::Player;
    // Enemies are left out too: they reach and kill, they do not shove or carry the player.
    const auto solidMask =
        ~(engine::physics::LayerBit(playerLayer) | engine::physics::LayerBit(game::frame::Layers::Item) |
          engine::physics::LayerBit(game::frame::Layers::Enemy));

    // Loose bodies (a chest's flying coins) never push the player about.
    if (engine::physics::PhysicsWorld::Exists())
        engine::physics::PhysicsWorld::Get().IgnoreLayerCollision(playerLayer, game::frame::Layers::Item);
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
    tpsBody->SetTag(std::string(game::frame::Tags::Player));
    tpsBody->SetLayer(playerLayer);
    auto* tpsCharacter = tpsBody->AddBehaviour<engine::kit::Character>();
    tpsCharacter->collisionMask = solidMask;
    // The orbit starts a little above, looking down the course, and never goes under the feet
    // or straight overhead.
    tpsCharacter->minPitch = -60.0f;
    tpsCharacter->maxPitch = 35.0f;
    tpsCharacter->SetPitch(-18.0f);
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
    // The view looks on over the character's head: it sits low in the picture and the
    // route ahead shows above it.
    orbit->lookUp = 9.0f;
    orbit->hideWhenClose = tpsRenderer;
    tpsCharacter->camera = camTps;

    // First person: the root carries the character, the body the facing, the camera the eyes.
    Object* fps = world.CreateObject("FirstPerson", root);
    fps->SetTag(std::string(game::frame::Tags::Player));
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
    hand->transform().SetLocalPosition({0.42f, -0.36f, 0.62f});
    auto* fpsRenderer = hand->AddBehaviour<engine::render::ModelRenderer>();
    fpsRenderer->model = game::art::models::Hand();
    fpsRenderer->material = game::art::SkinMaterial(0);
    Object* targetFps = world.CreateObject("TargetBodyFps", fpsBody);
    targetFps->transform().SetLocalPosition({0, 1.0f, 0});
    auto* bob = fps->AddBehaviour<game::player::Steve_FPS>();
    bob->Character = fpsCharacter;
    bob->Movement = fpsCharacter;
    bob->Hand = hand;
    bob->HandMovePosition = {0.40f, -0.41f, 0.62f};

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
    cast->Mask = engine::physics::LayerBit(game::frame::Layers::Enemy);
    steveAttack->CastAttack = cast;

    BuildControls(world, *controller, orbit);
    return root;
}

}  // namespace content::scenes
