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
#include "engine/platform/engine.h"
#include "engine/render/camera.h"
#include "engine/render/model_renderer.h"
#include "engine/render/static_geometry.h"
#include "engine/scene/handle.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/clear_of.h"
#include "engine/ui/column_layout.h"
#include "engine/ui/rect_transform.h"
#include "game/art/block_catalog.h"
#include "game/art/model_catalog.h"
#include "game/flow/menu_manager.h"
#include "game/i18n/localization.h"
#include "game/modes/elder_dragon_prefabs.h"
#include "game/modes/ui_button_elder_dragon.h"
#include "game/online/ui_marketing.h"
#include "game/progression/progress_prefabs.h"
#include "game/progression/shop_prefabs.h"
#include "game/save/game_models.h"
#include "game/save/zarn_save.h"
#include "game/sound/add_sound_manager.h"
#include "game/ui/button_binding.h"
#include "game/ui/loop_prefabs.h"
#include "game/ui/popup_confirm.h"
#include "game/ui/popup_reward_start.h"
#include "game/ui/ui_back_key.h"
#include "game/ui/ui_course_notice.h"
#include "game/ui/ui_panel_stars.h"
#include "game/ui/ui_prefabs.h"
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

// The character in the worn skin, idling on the island and facing the player, and the pet
// beside it.
void PlaceCharacter(engine::scene::World& world) {
    game::progression::ShopPrefabs::Steve(world, {-0.8f, 0.0f, -0.5f}, 195.0f, 1.4f);
    game::progression::ShopPrefabs::Animal(world, {1.1f, 0.0f, -1.2f}, 205.0f, 1.3f);
}

using game::ui::Bind;

// A caption under an icon button, so every button of the menu reads at once.
// The smallest an icon's caption shrinks to for a long word, still read at arm's length.
constexpr float kCaptionMinSize = 22.0f;

void Label(Object* button, const std::string& caption, float width = 220.0f) {
    Object* text = UiStyle::Node(button, "Label");
    UiStyle::Rect(text).Anchor({0.5f, 0.0f}).Pivot({0.5f, 1.0f}).Size({width, 44.0f}).At({0.0f, -4.0f});
    UiStyle::AddText(text, caption, UiStyle::kSmall)->wrap = false;
    // A caption under an icon has no room to wrap: a long word in some languages shrinks.
    text->GetBehaviour<engine::ui::Text>()->minFontSize = kCaptionMinSize;
}

}  // namespace

void BuildMenuScene(engine::scene::World& world) {
    // Far enough back that the tree keeps under the title on a tablet's taller screen.
    Object* camera = AddCamera(world, {3.4f, 3.9f, -14.5f}, {0.4f, 1.6f, 0.5f}, {0.55f, 0.78f, 0.98f, 1.0f});
    camera->GetBehaviour<engine::render::Camera>()->fieldOfView = 45.0f;
    // Framed for a phone's 16:9; a squarer screen sees the same island, whole and above the
    // start button, rather than its middle cut out and covered.
    camera->GetBehaviour<engine::render::Camera>()->widestAspect = 16.0f / 9.0f;
    BuildIsland(world);
    PlaceCharacter(world);

    auto* manager = world.CreateObject("MenuManager")->AddBehaviour<game::frame::MenuManager>();
    const engine::scene::Handle<game::frame::MenuManager> menu = manager;
    AddPools(world);
    game::sound::AddSoundManager(world);

    using game::ui::UiPrefabs;
    using S = UiStyle;
    Object* canvas = UiPrefabs::Canvas(world, "Canvas", 0);
    // The title on the left, clear of the tree, the character and the buttons.
    Object* title = S::Node(canvas, "Title");
    // Between the sky's button and the counters, smaller on a screen the interface scale narrows.
    S::Rect(title)
        .Anchor({0.0f, 1.0f}, {1.0f, 1.0f})
        .Pivot({0.0f, 1.0f})
        .Size({-1080.0f, 130.0f})
        .At({400.0f, -30.0f});
    auto* titleText = S::AddText(title, "ZARN <color=#FFD23F>PARKOUR</color>", 88.0f);
    titleText->wrap = false;
    titleText->minFontSize = kCaptionMinSize;

    // Play, bottom-right of the character; settings top-left; the stored gold top-right.
    Object* play = S::Node(canvas, "Play");
    S::Rect(play).Anchor({0.5f, 0.0f}).Pivot({0.5f, 0.0f}).Size({560.0f, 170.0f}).At({400.0f, 80.0f});
    game::ui::LoopPrefabs::ButtonStart(play);
    // The Elder Gate, beside the play button.
    auto* gate = game::modes::ElderDragonPrefabs::Gate(canvas);
    S::Rect(&gate->object()).Anchor({1.0f, 0.0f}).Pivot({1.0f, 0.0f}).At({-S::kMargin, 80.0f});
    // Left of the gate on a screen the interface scale narrows.
    auto* clearOfGate = play->AddBehaviour<engine::ui::ClearOf>();
    clearOfGate->others.emplace_back(&S::Rect(&gate->object()));
    clearOfGate->gap = 20.0f;
    clearOfGate->away = engine::ui::ClearOf::Away::Left;

    using Operation = void (game::frame::MenuManager::*)();
    auto operation = [menu](Operation op) {
        return [menu, op] {
            if (game::frame::MenuManager* m = menu.Get()) (m->*op)();
        };
    };
    Object* settings = S::IconButton(canvas, "OnClickSetting", "icon_settings", S::kBlue);
    // In from the edge by what its caption is wider than the button.
    S::Rect(settings).Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).At({S::kMargin + 14.0f, -28.0f});
    Bind(settings, operation(&game::frame::MenuManager::OnClickSetting));
    Label(settings, game::i18n::Tr("settings.title"));

    // The sky's mode beside the settings: the stored "env_mode" shows in every scene.
    Object* mode = S::Node(canvas, "UI_ButtonMode");
    S::Rect(mode)
        .Anchor({0.0f, 1.0f})
        .Pivot({0.0f, 1.0f})
        .Size({S::kIconButton, S::kIconButton})
        .At({S::kMargin + 200.0f, -28.0f});
    AddSkyModeButton(mode);
    Label(mode, game::i18n::Tr("menu.sky"));

    // One round button per menu screen, captioned beneath: the map and the shops down the
    // left under the settings with the goals and the times, the daily gift on the right under
    // the gold.
    struct MenuButton {
        const char* name;
        const char* icon;
        std::string caption;
        glm::vec4 color;
        Operation op;
        bool right;
    };
    const MenuButton buttons[] = {
        {"OnClickMap", "icon_map", game::i18n::Tr("map.title"), S::kGreen,
         &game::frame::MenuManager::OnClickMap, false},
        {"OnClickSkin", "icon_skin", game::i18n::Tr("shop.skins"), S::kOrange,
         &game::frame::MenuManager::OnClickSkin, false},
        {"OnClickAnimal", "icon_pet", game::i18n::Tr("shop.pets"), S::kOrange,
         &game::frame::MenuManager::OnClickAnimal, false},
        {"OnClickDailyReward", "icon_calendar", game::i18n::Tr("menu.daily"), S::kOrange,
         &game::frame::MenuManager::OnClickDailyReward, true},
        {"OnClickLeaderboard", "icon_leaderboard", game::i18n::Tr("menu.times"), S::kBlue,
         &game::frame::MenuManager::OnClickLeaderboard, false},
        {"OnClickChallenges", "icon_trophy", game::i18n::Tr("menu.goals"), S::kOrange,
         &game::frame::MenuManager::OnClickChallenges, false},
    };
    // The left column starts under the settings' caption, the right one under the gift's, and
    // stops above the Elder Gate in the bottom-right corner.
    constexpr float kStep = 158.0f;
    // The right column, under the gift while it is offered, moves leftwards in a short screen
    // rather than down over the Elder Gate.
    auto* right = canvas->AddBehaviour<engine::ui::ColumnLayout>();
    right->side = 1.0f;
    right->origin = {-S::kMargin, S::kBelowBanner - 112.0f};
    right->step = 178.0f;
    right->columnStep = -280.0f;
    right->bottom = 400.0f;
    right->below = 44.0f;
    // A screen made short by the interface scale takes the left column in two.
    auto* left = canvas->AddBehaviour<engine::ui::ColumnLayout>();
    left->origin = {S::kMargin, -206.0f};
    left->step = kStep;
    left->columnStep = 200.0f;
    left->bottom = 16.0f;
    left->below = 44.0f;
    for (const MenuButton& entry : buttons) {
        Object* b = S::IconButton(canvas, entry.name, entry.icon, entry.color);
        (entry.right ? right : left)->items.emplace_back(&S::Rect(b));
        Object* caption = S::Node(b, "Caption");
        S::Rect(caption).Anchor({0.5f, 0.0f}).Pivot({0.5f, 1.0f}).Size({180.0f, 40.0f}).At({0.0f, 2.0f});
        S::AddText(caption, entry.caption, S::kSmall)->wrap = false;
        caption->GetBehaviour<engine::ui::Text>()->minFontSize = kCaptionMinSize;
        Bind(b, operation(entry.op));
    }
    UiPrefabs::PanelGold(canvas);
    game::ui::UI_PanelStars::Create(canvas);

    Object* popups = UiPrefabs::Canvas(world, "Popups", 10);
    AttachJoyStickConfig(*game::ui::LoopPrefabs::Settings(popups, false));
    game::progression::ShopPrefabs::Skins(popups);
    game::progression::ShopPrefabs::Animals(popups);
    // Under the gold burst and the message box, which open over them.
    game::progression::ProgressPrefabs::RegisterTemplates();
    game::progression::ProgressPrefabs::DailyReward(popups);
    game::progression::ProgressPrefabs::Map(popups);
    game::progression::ProgressPrefabs::Leaderboard(popups);
    game::progression::ProgressPrefabs::Challenges(popups);
    auto* gift = game::ui::LoopPrefabs::RewardStart(popups);
    gift->GoldClaim = 100;
    UiPrefabs::CollectEffect(popups, &canvas->transform().Find("UI_PanelGold/Coin")->object());
    UiPrefabs::Confirm(popups);
    popups->AddBehaviour<game::ui::UI_SaveNotice>();
    UiPrefabs::SaveWarning(world, true);
    popups->AddBehaviour<game::ui::UI_CourseNotice>();

    // The welcome gift: offered until the first gold is owned (a new player's first visits).
    Object* giftButton = S::IconButton(canvas, "OnClickGift", "icon_gift", S::kGreen);
    // As wide as the right column's other captions, so that it keeps on screen at the edge.
    Label(giftButton, game::i18n::Tr("menu.gift"), 180.0f);
    auto& rightItems = right->items;
    rightItems.insert(rightItems.begin(), &S::Rect(giftButton));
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

    // H hides the menu's interface for clean captures of the scene.
    auto* marketing = world.CreateObject("UI_Marketing")->AddBehaviour<game::online::UI_Marketing>();
    for (engine::scene::Transform* child : canvas->transform().children())
        marketing->UiHideList.emplace_back(&child->object());

    // The back button asks before leaving the game.
    auto* back = world.CreateObject("UI_BackKey")->AddBehaviour<game::ui::UI_BackKey>();
    back->OverlayUp = AdOverlayUp(world);
    back->WhenNoPopup = [] {
        if (auto* box = game::ui::PopupConfirm::Instance())
            box->Show(
                game::i18n::Tr("menu.quit"), game::i18n::Tr("menu.quit_question"),
                [] { engine::platform::Engine::Get().RequestQuit(); }, [] {});
    };
    AddFocusKeys(world, false);
    WireMenuScene(world);
}

}  // namespace content::scenes
