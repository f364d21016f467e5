/*
 * Builds small ready-made pieces of a scene: a camera, coloured blocks, clickable blocks, object
 * pools, the sky button and the focus keys. The helpers create objects in the given world, except
 * the sky button, which dresses a node the caller already has. AddButton builds on AddBlock, and
 * AddFocusKeys takes its overlay test from AdOverlayUp.
 */
#include "content/scenes/scene_kit.h"

#include "engine/pool/pool.h"
#include "engine/render/box_visual.h"
#include "engine/render/camera.h"
#include "engine/render/sky.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/base/pool_utils.h"
#include "game/level/sky_box_type.h"
#include "game/level/ui_button_mode.h"
#include "game/ui/ui_focus_keys.h"
#include "game/ui/ui_style.h"
#include "services/ads/ad_overlay.h"

namespace content::scenes {

engine::scene::Object* AddCamera(engine::scene::World& world, glm::vec3 position, glm::vec3 lookAt,
                                 glm::vec4 clearColor) {
    engine::scene::Object* cameraObject = world.CreateObject("Main Camera");
    cameraObject->transform().SetPosition(position);
    // LookAt aims from where the object stands, so the position has to be set first.
    cameraObject->transform().LookAt(lookAt);
    cameraObject->AddBehaviour<engine::render::Camera>()->clearColor = clearColor;
    return cameraObject;
}

void AddSkyModeButton(engine::scene::Object* node) {
    using S = game::ui::UiStyle;
    engine::ui::Image* face = S::AddImage(node, "mode_day", S::kWhite);
    engine::scene::Object* icon = S::Node(node, "Icon");
    S::Rect(icon).Size({64.0f, 64.0f});
    engine::ui::Image* glyph = S::AddImage(icon, "icon_sun", S::kWhite);
    // The icon lies over the face and must not catch the pointer in its place.
    glyph->raycastTarget = false;
    auto* button = node->AddBehaviour<game::level::UI_ButtonMode>();
    button->ButtonImage = face;
    button->Icon = glyph;
    // The three lists run in parallel: entry 0 is sunrise with mode_day and icon_sun, entry 1
    // night with mode_night and icon_moon. Keep their order and length matched; the pictures set
    // above are those of entry 0.
    button->ModeMatList = {engine::render::SharedSky(static_cast<int>(game::level::SkyBoxType::Sunrise)),
                           engine::render::SharedSky(static_cast<int>(game::level::SkyBoxType::Night))};
    button->SpriteList = {"mode_day", "mode_night"};
    button->IconList = {"icon_sun", "icon_moon"};
}

engine::scene::Object* AddBlock(engine::scene::World& world, const std::string& name, glm::vec3 position,
                                glm::vec3 size, glm::vec4 color, engine::scene::Object* parent) {
    engine::scene::Object* block = world.CreateObject(name, parent);
    block->transform().SetPosition(position);
    auto* visual = block->AddBehaviour<engine::render::BoxVisual>();
    // The size goes to the visual and not to the transform's scale, so children of the block are
    // not stretched by it.
    visual->size = size;
    visual->color = color;
    return block;
}

engine::scene::Object* AddButton(engine::scene::World& world, const std::string& name, glm::vec3 position,
                                 glm::vec3 size, glm::vec4 color, std::function<void()> onClick) {
    engine::scene::Object* button = AddBlock(world, name, position, size, color);
    button->AddBehaviour<engine::ui::Button>()->onClick = std::move(onClick);
    return button;
}

void AddPools(engine::scene::World& world) {
    for (std::string_view name : {game::frame::PoolUtils::kPools, game::frame::PoolUtils::kSoundPool})
        world.CreateObject(std::string(name))->AddBehaviour<engine::pool::Pool>(std::string(name));
}

// The returned function holds the world by reference and must not be called after the world is
// gone. It searches anew at each call, so overlays added later count too; null means none is
// visible.
std::function<engine::scene::Object*()> AdOverlayUp(engine::scene::World& world) {
    return [&world]() -> engine::scene::Object* {
        for (auto* overlay : world.FindObjectsOfType<services::ads::AdOverlay>())
            if (overlay->visible()) return &overlay->object();
        return nullptr;
    };
}

void AddFocusKeys(engine::scene::World& world, bool onlyOverPopups) {
    auto* keys = world.CreateObject("UI_FocusKeys")->AddBehaviour<game::ui::UI_FocusKeys>();
    keys->OnlyOverPopups = onlyOverPopups;
    keys->OverlayUp = AdOverlayUp(world);
}

}  // namespace content::scenes
