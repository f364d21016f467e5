#include "content/scenes/menu_scene.h"

#include <cstdlib>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "content/scenes/course_screens.h"
#include "content/scenes/scene_kit.h"
#include "content/scenes/scene_wiring.h"
#include "engine/anim/animator.h"
#include "engine/anim/standard_controller.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/static_geometry.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/art/block_catalog.h"
#include "game/art/model_catalog.h"
#include "game/frame/game_models.h"
#include "game/frame/menu_manager.h"
#include "game/frame/zarn_save.h"
#include "game/sound/add_sound_manager.h"
#include "game/ui/loop_prefabs.h"
#include "game/ui/popup_reward_start.h"
#include "game/ui/ui_course_notice.h"
#include "game/ui/ui_prefabs.h"
#include "game/ui/button_binding.h"
#include "game/ui/ui_save_notice.h"
#include "game/ui/ui_style.h"

namespace content::scenes {

namespace {

using engine::scene::Object;
using game::ui::UiStyle;
using BM = game::art::BlockMaterial;

// A small floating island: grass over dirt, a tree, a stone step and a few flowers of wool,
// merged into one mesh.
void BuildIsland(engine::scene::World& world) {
    std::vector<engine::render::StaticBlock> blocks;
    auto add = [&](glm::ivec3 p, BM m) {
        blocks.push_back({glm::vec3(p), glm::vec3(p) + glm::vec3(1), static_cast<int>(m)});
    };
    for (int x = -5; x < 5; ++x)
        for (int z = -3; z < 4; ++z) {
            // Round off the corners, and let the underside taper like a floating rock.
            const int edge = std::max(std::abs(2 * x + 1) - 7, std::abs(2 * z - 1) - 5);
            if (edge > 2) continue;
            add({x, -1, z}, BM::Grass);
            if (edge <= 0) add({x, -2, z}, BM::Dirt);
            if (edge <= -2) add({x, -3, z}, BM::Stone);
            if (edge <= -4) add({x, -4, z}, BM::Stone);
        }
    // The tree, behind and to the right of the character.
    for (int y = 0; y < 4; ++y) add({3, y, 2}, BM::Wood);
    for (int x = 2; x <= 4; ++x)
        for (int z = 1; z <= 3; ++z)
            for (int y = 3; y <= 4; ++y)
                if (!(x == 3 && z == 2 && y == 3)) add({x, y, z}, BM::Leaves);
    add({3, 5, 2}, BM::Leaves);
    // Steps up to a little ledge on the left.
    add({-4, 0, 1}, BM::Cobble);
    add({-4, 0, 2}, BM::Cobble);
    add({-4, 1, 2}, BM::Cobble);
    add({-3, 0, 2}, BM::Planks);
    add({-3, 0, 1}, BM::Gold);
    Object* o = world.CreateObject("Island");
    auto* geometry = o->AddBehaviour<engine::render::StaticGeometry>();
    geometry->materials = game::art::BlockBucketMaterials();
    geometry->SetBlocks(blocks, game::art::BlockLooks());
}

// The equipped character, idling on the island and facing the player.
void PlaceCharacter(engine::scene::World& world) {
    const auto& skins = game::frame::ZarnSave::ZarnConfig.SkinData;
    const int skin = skins ? skins->EquipId : 0;
    Object* o = world.CreateObject("MenuCharacter");
    o->transform().SetPosition({-0.8f, 0.0f, -0.5f});
    o->transform().SetEulerAngles({0.0f, 195.0f, 0.0f});
    o->transform().SetLocalScale(glm::vec3(1.4f));
    auto* r = o->AddBehaviour<engine::render::ModelRenderer>();
    r->model = game::art::models::Character();
    r->material = game::art::SkinMaterial(skin);
    o->AddBehaviour<engine::anim::Animator>()->controller = engine::anim::StandardController();
}

using game::ui::Bind;

}  // namespace

void BuildMenuScene(engine::scene::World& world) {
    Object* camera = AddCamera(world, {3.0f, 3.4f, -12.5f}, {0.4f, 1.2f, 0.5f}, {0.55f, 0.78f, 0.98f, 1.0f});
    camera->GetBehaviour<engine::render::Camera>()->fieldOfView = 45.0f;
    BuildIsland(world);
    PlaceCharacter(world);

    auto* manager = world.CreateObject("MenuManager")->AddBehaviour<game::frame::MenuManager>();
    const engine::scene::Handle<game::frame::MenuManager> menu = manager;
    AddPools(world);
    game::sound::AddSoundManager(world);

    using game::ui::UiPrefabs;
    using S = UiStyle;
    Object* canvas = UiPrefabs::Canvas(world, "Canvas", 0);
    Object* title = S::Node(canvas, "Title");
    S::Rect(title).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Size({900.0f, 130.0f}).At({0.0f, -40.0f});
    S::AddText(title, "ZARN <color=#FFD23F>PARKOUR</color>", 96.0f)->wrap = false;

    // Play, bottom-right of the character; settings top-left; the stored gold top-right.
    Object* play = S::Node(canvas, "Play");
    S::Rect(play).Anchor({0.5f, 0.0f}).Pivot({0.5f, 0.0f}).Size({560.0f, 170.0f}).At({400.0f, 80.0f});
    game::ui::LoopPrefabs::ButtonStart(play);

    using Operation = void (game::frame::MenuManager::*)();
    auto operation = [menu](Operation op) {
        return [menu, op] {
            if (game::frame::MenuManager* m = menu.Get()) (m->*op)();
        };
    };
    Object* settings = S::IconButton(canvas, "OnClickSetting", "icon_settings", S::kBlue);
    S::Rect(settings).Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).At({S::kMargin, -28.0f});
    Bind(settings, operation(&game::frame::MenuManager::OnClickSetting));

    // The buttons of screens still to come are in place but hidden until those screens exist.
    const std::pair<const char*, Operation> later[] = {
        {"OnClickSkin", &game::frame::MenuManager::OnClickSkin},
        {"OnClickMap", &game::frame::MenuManager::OnClickMap},
        {"OnClickLeaderboard", &game::frame::MenuManager::OnClickLeaderboard},
        {"OnClickDailyReward", &game::frame::MenuManager::OnClickDailyReward},
        {"OnClickAnimal", &game::frame::MenuManager::OnClickAnimal},
        {"OnClickChallenges", &game::frame::MenuManager::OnClickChallenges},
    };
    float y = -180.0f;
    for (const auto& [name, op] : later) {
        Object* b = S::IconButton(canvas, name, "icon_play", S::kOrange);
        S::Rect(b).Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).At({S::kMargin, y});
        Bind(b, operation(op));
        b->SetActive(false);
        y -= 140.0f;
    }
    UiPrefabs::PanelGold(canvas);

    Object* popups = UiPrefabs::Canvas(world, "Popups", 10);
    AttachJoyStickConfig(*game::ui::LoopPrefabs::Settings(popups, false));
    auto* gift = game::ui::LoopPrefabs::RewardStart(popups);
    gift->GoldClaim = 100;
    UiPrefabs::CollectEffect(popups, &canvas->transform().Find("UI_PanelGold/Coin")->object());
    UiPrefabs::Confirm(popups);
    popups->AddBehaviour<game::ui::UI_SaveNotice>();
    popups->AddBehaviour<game::ui::UI_CourseNotice>();

    // The welcome gift: offered until the first gold is owned (a new player's first visits).
    Object* giftButton = S::IconButton(canvas, "OnClickGift", "coin", S::kGreen);
    S::Rect(giftButton).Anchor({1.0f, 1.0f}).Pivot({1.0f, 1.0f}).At({-S::kMargin, S::kBelowBanner - 112.0f});
    const engine::scene::Handle<game::ui::PopupRewardStart> giftPopup(gift);
    Bind(giftButton, [giftPopup] {
        if (game::ui::PopupRewardStart* g = giftPopup.Get()) g->Show();
    });
    const engine::scene::ObjectHandle giftHandle(giftButton);
    Object* claim = &gift->object().transform().Find("PanelMain/Buttons/OnClickClaim")->object();
    Bind(claim, [giftPopup, giftHandle] {
        if (game::ui::PopupRewardStart* g = giftPopup.Get()) g->OnClickClaim();
        if (giftHandle) giftHandle->SetActive(false);
    });
    const auto& data = game::frame::GameModels::GetData();
    giftButton->SetActive(data.MaxLevel <= 1 && data.Money == 0);
    WireMenuScene(world);
}

}  // namespace content::scenes
