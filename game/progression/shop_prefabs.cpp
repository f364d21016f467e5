/*
 * Builds the screens and scene figures that show skins and pets: two shop popups, two popups that
 * give a skin for an ad, and the models standing in the world. The popups share small helpers for
 * the idling model preview, the text, the owned mark and the decline button. Slots are created
 * from the skin and pet lists and get references to their buttons, while clicks are bound to
 * methods of the slot or the popup. Buttons for different states share one place and start hidden,
 * so a slot has to switch on the one that applies. The world figures differ: they read the
 * equipped id while being built and show the matching model at once.
 */
#include "game/progression/shop_prefabs.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/standard_controller.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/mask.h"
#include "engine/ui/model_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/art/model_catalog.h"
#include "game/i18n/localization.h"
#include "game/progression/animal_models.h"
#include "game/progression/popup_animal.h"
#include "game/progression/popup_skin.h"
#include "game/progression/popup_skin_claim.h"
#include "game/progression/popup_skin_watchs.h"
#include "game/progression/skin_models.h"
#include "game/progression/ui_animal.h"
#include "game/progression/ui_steve.h"
#include "game/ui/button_binding.h"
#include "game/ui/popup_layout.h"
#include "game/ui/ui_style.h"

namespace game::progression {

using engine::scene::Handle;
using engine::scene::Object;
using S = ui::UiStyle;
using ui::Bind;
namespace layout = ui::popup_layout;

namespace {

constexpr glm::vec4 kCard{0.86f, 0.93f, 1.0f, 1.0f};
// The preview's turn: facing the viewer, a little to the side so the blocks read as 3D.
constexpr glm::vec3 kPreviewTurn{0.0f, 205.0f, 0.0f};

// A block model standing in the interface, idling.
engine::ui::ModelView* Preview(Object* parent, const std::string& name, engine::render::ModelPtr model,
                               engine::render::MaterialPtr material, glm::vec2 size, glm::vec2 at) {
    // Hangs the view from its parent's top centre, so a negative y in `at` is the gap under the
    // top edge. Model and material are taken by value and moved into the view.
    Object* o = S::Node(parent, name);
    S::Rect(o).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).Size(size).At(at);
    auto* view = o->AddBehaviour<engine::ui::ModelView>();
    view->model = std::move(model);
    view->material = std::move(material);
    view->euler = kPreviewTurn;
    // The animator sits on the same object as the view and gets the shared standard controller,
    // which is what makes the preview idle.
    o->AddBehaviour<engine::anim::Animator>()->controller = engine::anim::StandardController();
    return view;
}

// Stands on the parent's bottom centre: y is the distance from the parent's lower edge to the
// box's lower edge. Heights given here add up from the bottom, while Preview counts from the top.
engine::ui::Text* Label(Object* parent, const std::string& name, const std::string& text, float size,
                        glm::vec4 color, glm::vec2 box, glm::vec2 at, bool outlined = false) {
    Object* o = S::Node(parent, name);
    S::Rect(o).Anchor({0.5f, 0.0f}).Pivot({0.5f, 0.0f}).Size(box).At(at);
    auto* t = S::AddText(o, text, size, color, outlined);
    t->wrap = false;
    return t;
}

// A green mark with a tick: what is already the player's.
Object* Mark(Object* parent, const std::string& name, const std::string& caption, glm::vec2 size) {
    Object* o = S::Node(parent, name);
    S::Rect(o).Size(size);
    S::AddImage(o, "round", S::kGreen, engine::ui::Image::Type::Sliced)->raycastTarget = false;
    Object* tick = S::Node(o, "Icon");
    // The tick and the caption are sized from the mark's height. At 264 by 84 the tick is 50.4
    // wide and starts at 21, so it ends at 71.4.
    S::Rect(tick)
        .Anchor({0.0f, 0.5f})
        .Pivot({0.0f, 0.5f})
        .Size(glm::vec2(size.y * 0.6f))
        .At({size.y * 0.25f, 0.0f});
    S::AddImage(tick, "icon_check", S::kWhite)->raycastTarget = false;
    Object* text = S::Node(o, "Text");
    // Starts the caption where the tick ends. At 264 by 84 the box is 264 - 75.6 = 188.4 wide and
    // moved right by 33.6, so it runs from 71.4 to 259.8. Changing one of these factors alone
    // makes the two overlap or drift apart.
    S::Rect(text).Stretch(10.0f).Size({-size.y * 0.9f, -20.0f}).At({size.y * 0.4f, 0.0f});
    S::AddText(text, caption, S::kButton)->wrap = false;
    return o;
}

// Places `o` at the bottom centre of its parent.
void AtBottom(Object* o, float y) {
    // Sets anchor, pivot and position but leaves the size alone, so it works for objects that
    // already have one.
    S::Rect(o).Anchor({0.5f, 0.0f}).Pivot({0.5f, 0.0f}).At({0.0f, y});
}

// A caption-only button for declining an offer.
Object* NoThanks(Object* window, float y) {
    Object* o = S::Node(window, "OnClickNoThanks");
    S::Rect(o).Size({420.0f, 80.0f});
    AtBottom(o, y);
    o->AddBehaviour<engine::ui::Button>();
    Object* text = S::Node(o, "Text");
    S::Rect(text).Stretch();
    S::AddText(text, i18n::Tr("shop.no_thanks"), S::kBody, glm::vec4(0.45f, 0.47f, 0.55f, 1.0f), false)
        ->wrap = false;
    // Starts hidden, so the popup that owns the button has to switch it on. PopupSkinWatchs does
    // so kNoThanksDelay after it is shown.
    o->SetActive(false);
    return o;
}

// The card's height fits the list exactly: the 900-high window less 186 for the list's margins and
// 12 for the viewport's leaves 702, which is two cards of 318 and three gaps of 22.
constexpr glm::vec2 kSkinCard{300.0f, 318.0f};
constexpr glm::vec2 kCardButton{264.0f, 84.0f};
constexpr float kCardGap = 22.0f;

// Builds one shop card with everything it may need in any state. From the bottom up, the button
// takes 12 to 96, the name 100 to 136, and the preview starts at 138, so a taller button or name
// would run into its neighbour.
SkinSlot* SkinCard(Object* content, const SkinConfig& c) {
    // Ids fill the grid column by column: 0 and 1 share the first column, 2 and 3 the second. Id 5
    // is row 1, column 2, at x = 22 + 2 * 322 = 666 and y = -22 - 340 = -362. Two skins with one
    // id would cover each other.
    const int row = c.Id % 2, col = c.Id / 2;
    Object* card = S::Node(content, "SkinSlot_" + std::to_string(c.Id));
    S::Rect(card)
        .Anchor({0.0f, 1.0f})
        .Pivot({0.0f, 1.0f})
        .Size(kSkinCard)
        .At({kCardGap + static_cast<float>(col) * (kSkinCard.x + kCardGap),
             -kCardGap - static_cast<float>(row) * (kSkinCard.y + kCardGap)});
    S::AddImage(card, "round", kCard, engine::ui::Image::Type::Sliced);
    auto* slot = card->AddBehaviour<SkinSlot>();
    Preview(card, "Preview", art::models::Character(), art::SkinMaterial(c.Id), {250.0f, 170.0f},
            {0.0f, -10.0f});
    Label(card, "TxtName", i18n::Tr("skin.name_" + std::to_string(c.Id)), S::kSmall, S::kInk, {280.0f, 36.0f},
          {0.0f, 100.0f});

    Object* lock = S::Node(card, "LockIcon");
    S::Rect(lock).Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).Size({58.0f, 58.0f}).At({12.0f, -12.0f});
    // The lock lies over the card's corner and must not catch a press or a drag there.
    S::AddImage(lock, "lock", S::kWhite)->raycastTarget = false;
    slot->LockIcon = lock;

    Object* buy = layout::IconCaptionButton(card, "OnClickBuy", i18n::Localization::Number(c.Gold), "coin",
                                            S::kGreen, kCardButton);
    AtBottom(buy, 12.0f);
    slot->ButtonBuy = buy;
    // The captions of the price and of the ad count are kept so the slot can rewrite them; the
    // equip button's text stays as built.
    slot->TxtGold = layout::Caption(buy);
    Bind(buy, slot, &SkinSlot::OnClickBuy);
    Object* ads =
        layout::IconCaptionButton(card, "OnClickWatchAds", "0/1", "icon_ad", S::kOrange, kCardButton);
    AtBottom(ads, 12.0f);
    slot->ButtonWatchAds = ads;
    slot->TxtWatchAds = layout::Caption(ads);
    Bind(ads, slot, &SkinSlot::OnClickWatchAds);
    Object* equip = S::Button(card, "OnClickEquip", i18n::Tr("shop.equip"), S::kBlue, kCardButton);
    AtBottom(equip, 12.0f);
    slot->ButtonEquip = equip;
    Bind(equip, slot, &SkinSlot::OnClickEquip);
    // A mark and not a button: the worn skin has nothing left to press. It has the buttons' size
    // and place, so the card looks the same when one replaces the other.
    Object* equipped = Mark(card, "EquipIcon", i18n::Tr("shop.worn"), kCardButton);
    AtBottom(equipped, 12.0f);
    slot->EquipIcon = equipped;
    // The keys and a pad start on the first card with something to do.
    for (Object* o : {buy, ads, equip}) ui::MainButton(o);
    // The four share one place, so they start hidden and the slot shows the one that fits the
    // skin's state.
    for (Object* o : {buy, ads, equip, equipped}) o->SetActive(false);
    return slot;
}

}  // namespace

// Puts the cards of the whole skin list into a strip that slides sideways. Slots are stored in
// list order, while a card's place comes from its Id.
PopupSkin* ShopPrefabs::Skins(Object* canvas) {
    layout::Frame f = layout::MakeFrame(canvas, "PopupSkin", {1760.0f, 900.0f}, i18n::Tr("shop.skins"));
    // On a screen made narrow by the interface scale the cards show fewer columns at a time.
    S::Rect(f.window).narrowToFit = true;
    auto* popup = f.root->AddBehaviour<PopupSkin>();
    popup->PopupBase = f.popup;
    Object* close = layout::CloseButton(f.window);
    Bind(close, popup, &PopupSkin::Hide);
    ui::BindBackTo(f.popup, close);

    // Two rows of cards sliding sideways; the previews of every card are drawn together.
    Object* list = S::Node(f.window, "List");
    S::Rect(list).Stretch().Size({-72.0f, -186.0f}).At({0.0f, -72.0f});
    S::AddImage(list, "round", glm::vec4(0.78f, 0.85f, 0.95f, 1.0f), engine::ui::Image::Type::Sliced);
    auto* scroll = list->AddBehaviour<engine::ui::ScrollRect>();
    scroll->vertical = false;
    Object* viewport = S::Node(list, "Viewport");
    S::Rect(viewport).Stretch(6.0f);
    viewport->AddBehaviour<engine::ui::Mask>();
    viewport->AddBehaviour<engine::ui::ModelBatch>();
    Object* content = S::Node(viewport, "Content");
    const auto& skins = SkinModels::DataList();
    // Rounds up, so an odd last skin still gets a column: 7 skins make 4 columns and a width of 4
    // * 322 + 22 = 1310. This counts skins while SkinCard places by Id, so the ids have to run
    // from 0 without gaps, or the last cards fall outside the content.
    const int columns = static_cast<int>(skins.size() + 1) / 2;
    S::Rect(content)
        .Anchor({0.0f, 0.0f}, {0.0f, 1.0f})
        .Pivot({0.0f, 0.5f})
        .Size({static_cast<float>(columns) * (kSkinCard.x + kCardGap) + kCardGap, 0.0f});
    for (const SkinConfig& c : skins) popup->Slots.emplace_back(SkinCard(content, c));
    scroll->content = content->GetBehaviour<engine::ui::RectTransform>();
    scroll->viewport = viewport->GetBehaviour<engine::ui::RectTransform>();
    return popup;
}

// Builds one panel per pet, each stretched over the same stage. The popup shows one at a time and
// steps through AnimalList, which keeps the order of the pet list.
PopupAnimal* ShopPrefabs::Animals(Object* canvas) {
    layout::Frame f = layout::MakeFrame(canvas, "PopupAnimal", {1100.0f, 860.0f}, i18n::Tr("shop.pets"));
    auto* popup = f.root->AddBehaviour<PopupAnimal>();
    popup->PopupBase = f.popup;
    Object* close = layout::CloseButton(f.window);
    Bind(close, popup, &PopupAnimal::Hide);
    ui::BindBackTo(f.popup, close);
    Object* stage = S::Node(f.window, "Stage");
    S::Rect(stage).Stretch().Size({-48.0f, -160.0f}).At({0.0f, -68.0f});
    stage->AddBehaviour<engine::ui::ModelBatch>();
    // The pets' previews share this one material; what tells them apart is the model, the reverse
    // of the skins.
    const auto items = art::ItemsMaterial();
    for (const AnimalConfig& c : AnimalModels::DataList()) {
        Object* panel = S::Node(stage, "AnimalSlot_" + std::to_string(c.Id));
        S::Rect(panel).Stretch();
        auto* slot = panel->AddBehaviour<AnimalSlot>();
        Preview(panel, "Preview", art::models::Pet(c.Id), items, {520.0f, 380.0f}, {0.0f, -20.0f});
        Label(panel, "TxtName", i18n::Tr("pet.name_" + std::to_string(c.Id)), S::kHeading, S::kInk,
              {600.0f, 70.0f}, {0.0f, 190.0f});
        constexpr glm::vec2 button{420.0f, 120.0f};
        Object* buy = layout::IconCaptionButton(panel, "OnClickBuy", i18n::Localization::Number(c.Gold),
                                                "coin", S::kGreen, button);
        slot->ButtonBuy = buy;
        slot->TxtCoin = layout::Caption(buy);
        Bind(buy, slot, &AnimalSlot::OnClickBuy);
        Object* claim = layout::IconCaptionButton(panel, "OnClickWatchAds", i18n::Tr("shop.free"), "icon_ad",
                                                  S::kOrange, button);
        // No caption is kept for this button, since its text does not change; the buy button's is,
        // for the price.
        slot->ButtonClaim = claim;
        Bind(claim, slot, &AnimalSlot::OnClickWatchAds);
        Object* equip = S::Button(panel, "OnClickEquip", i18n::Tr("shop.equip"), S::kBlue, button);
        slot->ButtonEquip = equip;
        Bind(equip, slot, &AnimalSlot::OnClickEquip);
        for (Object* o : {buy, claim, equip}) ui::MainButton(o);
        Object* equipped = Mark(panel, "PanelEquip", i18n::Tr("shop.with_you"), button);
        slot->PanelEquip = equipped;
        for (Object* o : {buy, claim, equip, equipped}) {
            // The size was set when the button or mark was made, so placing it here keeps the size
            // and puts the four in the same spot.
            AtBottom(o, 40.0f);
            o->SetActive(false);
        }
        popup->AnimalList.emplace_back(slot);
        // The panels cover one another, so they start hidden and the popup opens the current one.
        panel->SetActive(false);
    }
    // The arrows belong to the window and not to a pet's panel, so they stay in place while panels
    // are switched.
    Object* prev = S::IconButton(f.window, "OnClickPrev", "icon_arrow_left", S::kBlue, 120.0f);
    S::Rect(prev).Anchor({0.0f, 0.5f}).Pivot({0.0f, 0.5f}).At({40.0f, 20.0f});
    Bind(prev, popup, &PopupAnimal::OnClickPrev);
    Object* next = S::IconButton(f.window, "OnClickNext", "icon_arrow_right", S::kBlue, 120.0f);
    S::Rect(next).Anchor({1.0f, 0.5f}).Pivot({1.0f, 0.5f}).At({-40.0f, 20.0f});
    Bind(next, popup, &PopupAnimal::OnClickNext);
    return popup;
}

// Stands one figure per skin at the same spot in the world. The place, turn and scale are on the
// root, so they apply to whichever figure is active. Changing skins later means switching
// children, not building new ones.
UI_Steve* ShopPrefabs::Steve(engine::scene::World& world, glm::vec3 position, float yaw, float scale) {
    Object* root = world.CreateObject("UI_Steve");
    root->transform().SetPosition(position);
    root->transform().SetEulerAngles({0.0f, yaw, 0.0f});
    root->transform().SetLocalScale(glm::vec3(scale));
    auto* steve = root->AddBehaviour<UI_Steve>();
    const auto controller = engine::anim::StandardController();
    for (const SkinConfig& c : SkinModels::DataList()) {
        Object* o = world.CreateObject("Steve_" + std::to_string(c.Id), root);
        auto* r = o->AddBehaviour<engine::render::ModelRenderer>();
        // The figures share the character model, and the material alone makes the skin.
        r->model = art::models::Character();
        r->material = art::SkinMaterial(c.Id);
        o->AddBehaviour<engine::anim::Animator>()->controller = controller;
        auto* slot = o->AddBehaviour<SteveSlot>();
        // The slot carries its skin's id, so the figure for a skin can be found by id and not by
        // its place in the list.
        slot->Id = c.Id;
        steve->Slots.emplace_back(slot);
        // Only the worn one is on show, from the first frame.
        o->SetActive(c.Id == SkinModels::GetData().EquipId);
    }
    return steve;
}

// The pets' counterpart of Steve: one child per pet under a root that holds the placing.
UI_Animal* ShopPrefabs::Animal(engine::scene::World& world, glm::vec3 position, float yaw, float scale) {
    Object* root = world.CreateObject("UI_Animal");
    root->transform().SetPosition(position);
    root->transform().SetEulerAngles({0.0f, yaw, 0.0f});
    root->transform().SetLocalScale(glm::vec3(scale));
    auto* preview = root->AddBehaviour<UI_Animal>();
    const auto controller = engine::anim::StandardController();
    const auto items = art::ItemsMaterial();
    for (const AnimalConfig& c : AnimalModels::DataList()) {
        Object* o = world.CreateObject("Animal_" + std::to_string(c.Id), root);
        auto* r = o->AddBehaviour<engine::render::ModelRenderer>();
        r->model = art::models::Pet(c.Id);
        r->material = items;
        r->castShadow = true;
        r->shadowRadius = 0.3f;
        o->AddBehaviour<engine::anim::Animator>()->controller = controller;
        // Keeps the bare objects in the order of the pet list. No id is stored with them, so the
        // order is what links an entry to its pet.
        preview->AnimalList.emplace_back(o);
        // An equipped id that matches no pet leaves the whole group hidden.
        o->SetActive(c.Id == AnimalModels::GetData().EquipId);
    }
    return preview;
}

// Shows one found skin with a choice to claim or decline it. A panel is prepared for each skin and
// the popup opens the right one by the slot's Id, so no model or material is swapped while it is
// open.
PopupSkinClaim* ShopPrefabs::SkinClaim(Object* canvas) {
    layout::Frame f =
        layout::MakeFrame(canvas, "PopupSkinClaim", {1000.0f, 860.0f}, i18n::Tr("shop.new_skin"));
    auto* popup = f.root->AddBehaviour<PopupSkinClaim>();
    popup->PopupBase = f.popup;
    Object* stage = S::Node(f.window, "Stage");
    S::Rect(stage).Stretch().Size({-60.0f, -160.0f}).At({0.0f, -68.0f});
    stage->AddBehaviour<engine::ui::ModelBatch>();
    for (const SkinConfig& c : SkinModels::DataList()) {
        Object* o = S::Node(stage, "SkinClaimSlot_" + std::to_string(c.Id));
        S::Rect(o).Stretch();
        o->AddBehaviour<SkinClaimSlot>()->Id = c.Id;
        Preview(o, "Preview", art::models::Character(), art::SkinMaterial(c.Id), {420.0f, 330.0f},
                {0.0f, -10.0f});
        Label(o, "TxtName", i18n::Tr("skin.name_" + std::to_string(c.Id)), S::kHeading, S::kInk,
              {700.0f, 70.0f}, {0.0f, 290.0f});
        popup->Slots.emplace_back(o->GetBehaviour<SkinClaimSlot>());
        o->SetActive(false);
    }
    Label(f.window, "TxtMessage", "You found it! Watch one ad to keep it.", S::kBody, S::kInk,
          {900.0f, 60.0f}, {0.0f, 230.0f});
    // The window's lower part is stacked closely: the decline button from 16 to 96, this one from
    // 96 to 224, and the message from 230.
    Object* claim = layout::IconCaptionButton(f.window, "OnClickClaim", i18n::Tr("common.claim"), "icon_ad",
                                              S::kGreen, {480.0f, 128.0f});
    AtBottom(claim, 96.0f);
    popup->ButtonClaim = claim;
    Bind(claim, popup, &PopupSkinClaim::OnClickClaim);
    Object* selected = Mark(f.window, "SelectedPanel", i18n::Tr("shop.yours"), {480.0f, 128.0f});
    // Lies exactly over the claim button and is hidden at first. The popup keeps both references,
    // so it can put the mark in the button's place once the skin is owned.
    AtBottom(selected, 96.0f);
    selected->SetActive(false);
    popup->SelectedPanel = selected;
    Object* noThanks = NoThanks(f.window, 16.0f);
    popup->ButtonNoThanks = noThanks;
    Bind(noThanks, popup, &PopupSkinClaim::Hide);
    // This window has no close button, so the decline button is the one handed to BindBackTo.
    ui::BindBackTo(f.popup, noThanks);
    return popup;
}

// Prepares empty cards; which skins they offer is known only when the popup is shown. Show then
// switches on as many as there are skins to offer and passes each card its skin through Config.
PopupSkinWatchs* ShopPrefabs::SkinWatchs(Object* canvas) {
    layout::Frame f =
        layout::MakeFrame(canvas, "PopupSkinWatchs", {1500.0f, 860.0f}, i18n::Tr("shop.free_skins"));
    auto* popup = f.root->AddBehaviour<PopupSkinWatchs>();
    popup->PopupBase = f.popup;
    Label(f.window, "TxtMessage", "One ad each, yours to keep", S::kBody, S::kInk, {1200.0f, 60.0f},
          {0.0f, 640.0f});
    Object* row = S::Node(f.window, "Slots");
    S::Rect(row).Stretch().Size({-60.0f, -300.0f}).At({0.0f, -60.0f});
    row->AddBehaviour<engine::ui::ModelBatch>();
    const auto materials = art::SkinMaterials();
    for (int i = 0; i < SkinModels::kWatchAdsOffer; ++i) {
        Object* card = S::Node(row, "SkinWatchAdsSlot_" + std::to_string(i));
        // Three cards land at -460, 0 and 460, with 40 between them. The i - 1 centres the row for
        // exactly three, so another value of kWatchAdsOffer needs a new offset as well as room in
        // the window.
        S::Rect(card).Size({420.0f, 500.0f}).At({static_cast<float>(i - 1) * 460.0f, 0.0f});
        S::AddImage(card, "round", kCard, engine::ui::Image::Type::Sliced);
        auto* slot = card->AddBehaviour<SkinWatchAdsSlot>();
        // The card starts with the first material, so the list must not be empty. The slot keeps
        // the view and the whole material list, because its skin is chosen after the build.
        slot->Renderer = Preview(card, "Preview", art::models::Character(), materials.front(),
                                 {360.0f, 320.0f}, {0.0f, -16.0f});
        slot->SkinMatList = materials;
        Object* ads = layout::IconCaptionButton(card, "OnClick", i18n::Tr("shop.get"), "icon_ad", S::kOrange,
                                                {360.0f, 120.0f});
        AtBottom(ads, 24.0f);
        slot->ButtonWatchAds = ads;
        Bind(ads, slot, &SkinWatchAdsSlot::OnClick);
        Object* owned = Mark(card, "PanelChoose", i18n::Tr("shop.yours"), {360.0f, 120.0f});
        AtBottom(owned, 24.0f);
        owned->SetActive(false);
        slot->PanelChoose = owned;
        popup->Slots.emplace_back(slot);
        // Stays hidden unless Show has a skin for it, so with two skins left the third card does
        // not appear.
        card->SetActive(false);
    }
    Object* noThanks = NoThanks(f.window, 24.0f);
    popup->ButtonNoThanks = noThanks;
    // Declining must go through PopupSkinWatchs::Hide, which raises Done after closing. Closing
    // the PopupBase directly would leave the course's end waiting.
    Bind(noThanks, popup, &PopupSkinWatchs::Hide);
    ui::BindBackTo(f.popup, noThanks);
    return popup;
}

}  // namespace game::progression
