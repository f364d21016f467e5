#include "app/dump.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include "app/ads_dump.h"
#include "engine/platform/engine.h"
#include "engine/prefs/store.h"
#include "engine/render/camera.h"
#include "engine/ui/focus_navigator.h"
#include "game/flow/game_manager.h"
#include "game/level/ghost_race.h"
#include "game/modes/level_fight.h"
#include "game/player/steve_controller.h"
#include "game/player/ui_dpad.h"
#include "game/player/ui_joystick.h"
#include "game/progression/level_slot.h"
#include "game/progression/star_models.h"
#include "game/save/json_utils.h"
#include "game/save/zarn_save.h"
#include "game/ui/popup_base.h"
#include "game/ui/ui_gold.h"
#include "game/ui/ui_heart.h"
#include "game/ui/ui_hud.h"
#include "game/ui/ui_panel_stars.h"
#include "game/ui/ui_save_warning.h"
#include "game/ui/ui_win_stars.h"

namespace app {

nlohmann::ordered_json PrefsJson(const engine::prefs::Store& store) {
    // Starts as an explicit object, so an empty store prints {} and not null.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : store.entries()) {
        switch (value.kind) {
            case engine::prefs::Store::Kind::Int:
                out[key] = static_cast<int>(value.i);
                break;
            case engine::prefs::Store::Kind::Float:
                // JSON keeps the float as a double, so a stored 0.1 prints as 0.10000000149011612.
                out[key] = static_cast<float>(value.f);
                break;
            case engine::prefs::Store::Kind::String:
                out[key] = value.s;
                break;
        }
    }
    return out;
}

namespace {
// An element's name with its parents' up to the nearest popup (or the root):
// "PopupMap/PanelMain/OnClickClose".
std::string FocusPath(const engine::scene::Object& o) {
    std::string path = o.name();
    for (const engine::scene::Object* p = o.parent(); p; p = p->parent()) {
        path = p->name() + "/" + path;
        if (p->name().starts_with("Popup")) break;
    }
    return path;
}

using Section = std::function<void(engine::platform::Engine&, nlohmann::ordered_json&)>;

// One row per section. A section writes its key only when the scene has what it describes.
const std::pair<std::string_view, Section>* Sections(std::size_t& count) {
    static const std::pair<std::string_view, Section> table[] = {
        {"scene", [](engine::platform::Engine& e,
                     nlohmann::ordered_json& out) { out["scene"] = e.world().activeSceneName(); }},
        {"player",
         [](engine::platform::Engine&, nlohmann::ordered_json& out) {
             const game::player::SteveController* p = game::player::SteveController::Existing();
             if (!p) return;
             const engine::kit::Character* c = p->ActiveCharacter();
             const glm::vec3 pos = c ? c->simulatedPosition()
                                     : (p->Body() ? p->Body()->transform().position() : glm::vec3(0.0f));
             const glm::vec3 vel = c ? c->velocity() : glm::vec3(0.0f);
             out["player"] = {
                 {"position", {pos.x, pos.y, pos.z}},
                 {"velocity", {vel.x, vel.y, vel.z}},
                 {"grounded", c && c->isGrounded()},
                 {"view", p->ViewType == game::frame::GameEnum::ViewType::FirstPerson ? "FirstPerson"
                                                                                      : "ThirdPerson"},
                 {"dead", p->IsDeath()},
             };
         }},
        {"camera",
         [](engine::platform::Engine& e, nlohmann::ordered_json& out) {
             // The view the frame is drawn from, so a check can find in a screenshot where a
             // point of the course lands: the screenshot's size gives the aspect.
             const engine::render::Camera* camera = engine::render::Camera::Viewing(e.world());
             if (!camera) return;
             const glm::mat4 m = camera->transform().localToWorld();
             const auto axis = [&](int i) {
                 const glm::vec3 v = glm::normalize(glm::vec3(m[i]));
                 return nlohmann::ordered_json{v.x, v.y, v.z};
             };
             out["camera"] = {{"position", {m[3].x, m[3].y, m[3].z}},
                              {"right", axis(0)},
                              {"up", axis(1)},
                              {"forward", axis(2)},
                              {"fieldOfView", camera->fieldOfView},
                              {"widestAspect", camera->widestAspect},
                              {"near", camera->nearPlane}};
         }},
        {"save",
         [](engine::platform::Engine&, nlohmann::ordered_json& out) {
             // The save document as the game holds it in memory (the stored text is in prefs).
             const auto& config = game::frame::ZarnSave::ZarnConfig;
             if (config.GameData) out["save"] = game::frame::JsonUtils::ToJson(config);
         }},
        {"saving",
         [](engine::platform::Engine& e, nlohmann::ordered_json& out) {
             // Whether what changed reaches the file, and whether the player is being told.
             const engine::prefs::Store& store = e.prefs();
             const auto* warning = e.world().FindObjectOfType<game::ui::UI_SaveWarning>(true);
             out["saving"] = {
                 {"stored", store.canSave()},
                 {"pending", store.pendingWrites()},
                 {"problem", !store.writeProblem().empty() ? store.writeProblem() : store.saveProblem()},
                 {"notice", warning && warning->shown()}};
         }},
        {"run",
         [](engine::platform::Engine&, nlohmann::ordered_json& out) {
             const auto* manager = game::frame::GameManager::Existing();
             if (!manager) return;
             out["run"] = {{"gameType", static_cast<int>(game::frame::GameManager::GameType)},
                           {"totalTime", manager->TotalTime},
                           {"numberDie", manager->NumberDie},
                           {"skinClaimId", manager->SkinClaimId},
                           {"course", manager->Map() ? manager->Map()->name() : std::string()}};
         }},
        {"popups",
         [](engine::platform::Engine& e, nlohmann::ordered_json& out) {
             // Scenes with popups list the shown ones, even none; scenes without leave it out.
             if (!e.world().FindObjectOfType<game::ui::PopupBase>()) return;
             nlohmann::ordered_json shown = nlohmann::ordered_json::array();
             for (const auto* popup : game::ui::PopupBase::Shown()) shown.push_back(popup->PopupName());
             out["popups"] = shown;
         }},
        {"hud",
         [](engine::platform::Engine& e, nlohmann::ordered_json& out) {
             // The course-end and pause screens hide the HUD; its values stand all the same.
             nlohmann::ordered_json hud = nlohmann::ordered_json::object();
             const auto& w = e.world();
             if (const auto* heart = w.FindObjectOfType<game::ui::UI_Heart>(true))
                 hud["hearts"] = heart->GetTotalHeart();
             if (const auto* gold = w.FindObjectOfType<game::ui::UI_Gold>(true))
                 hud["gold"] = gold->TotalGoldClaim();
             if (const auto* level = w.FindObjectOfType<game::ui::UI_Hud>(true))
                 hud["level"] = level->level();
             if (!hud.empty()) out["hud"] = hud;
         }},
        {"controls",
         [](engine::platform::Engine& e, nlohmann::ordered_json& out) {
             // Which on-screen movement control is on screen: the settings switch between them,
             // and neither is drawn with the keyboard scheme, which hides their whole overlay.
             const auto& w = e.world();
             const auto* dpad = w.FindObjectOfType<game::player::UI_DPad>(true);
             const auto* joystick = w.FindObjectOfType<game::player::UI_JoyStick>(true);
             if (!dpad && !joystick) return;
             const auto* pad = dpad ? dpad->Panel.Get() : nullptr;
             const auto* stick = joystick ? joystick->JoyStickControl.Get() : nullptr;
             out["controls"] = {{"dpad", pad && pad->activeInHierarchy()},
                                {"joystick", stick && stick->object().activeInHierarchy()}};
         }},
        {"ads",
         [](engine::platform::Engine& e, nlohmann::ordered_json& out) {
             if (auto ads = AdsDump(e.world())) out["ads"] = std::move(*ads);
         }},
        {"ghost",
         [](engine::platform::Engine& e, nlohmann::ordered_json& out) {
             // The race against the best run: whether this run is recorded, whether a ghost
             // runs beside it, and the latest split (negative: ahead of the ghost).
             const auto* race = e.world().FindObjectOfType<game::level::GhostRace>(true);
             if (!race) return;
             out["ghost"] = {
                 {"recording", race->recording()},
                 {"running", race->racing()},
                 {"seconds", race->seconds()},
                 {"lead", race->lead() ? nlohmann::ordered_json(*race->lead()) : nlohmann::ordered_json()}};
         }},
        {"fight",
         [](engine::platform::Engine&, nlohmann::ordered_json& out) {
             // A fight course: the phase (searching for TNT, luring the enemies into the safe
             // zone, won once the last is dead), the TNT found, and each enemy.
             const auto* fight = game::modes::LevelFight::Existing();
             if (!fight) return;
             const int tnt = static_cast<int>(fight->TntList.size());
             const bool won = !fight->EnemyList.empty() && fight->totalEnemy() <= 0;
             const char* phase = won ? "won" : fight->totalTnt() > 0 ? "searching" : "luring";
             const auto* p = game::player::SteveController::Existing();
             const engine::kit::Character* c = p ? p->ActiveCharacter() : nullptr;
             nlohmann::ordered_json enemies = nlohmann::ordered_json::array();
             for (const auto& handle : fight->EnemyList) {
                 const game::modes::EnemyFight* e = handle.Get();
                 if (!e) continue;
                 const glm::vec3 at = e->transform().position();
                 nlohmann::ordered_json row = {{"name", e->object().name()},
                                               {"position", {at.x, at.y, at.z}},
                                               {"alive", !e->isDeath()}};
                 row["distance"] = c ? nlohmann::ordered_json(glm::distance(at, c->simulatedPosition()))
                                     : nlohmann::ordered_json();
                 enemies.push_back(std::move(row));
             }
             out["fight"] = {{"phase", phase},
                             {"tnt", {{"found", tnt - std::max(0, fight->totalTnt())}, {"total", tnt}}},
                             {"enemies", std::move(enemies)}};
         }},
        {"stars",
         [](engine::platform::Engine& e, nlohmann::ordered_json& out) {
             // The stars each course holds, and what the screens of this scene show of them:
             // the map's slots (course number: stars lit), the win screen, the menu's total.
             using game::progression::StarModels;
             using game::progression::StarRules;
             nlohmann::ordered_json stars = {{"total", StarModels::Total()}};
             nlohmann::ordered_json courses = nlohmann::ordered_json::object();
             for (const auto& [course, record] : StarModels::Load())
                 courses[course] = StarRules::Count(record.Stars);
             stars["courses"] = courses;
             const auto& w = e.world();
             nlohmann::ordered_json map = nlohmann::ordered_json::object();
             for (const auto* slot : w.FindObjectsOfType<game::progression::LevelSlot>(true))
                 if (const auto* row = slot->Stars.Get(); row && row->object().activeSelf())
                     map[std::to_string(slot->Level())] = row->Lit();
             if (!map.empty()) stars["map"] = map;
             // The parkour win and the boss's victory each hold a row; the one played is shown.
             for (const auto* win : w.FindObjectsOfType<game::ui::UI_WinStars>(true))
                 if (win->Row && win->shownStars() != 0)
                     stars["win"] = {{"earned", StarRules::Count(win->shownStars())},
                                     {"lit", win->Row->Lit()}};
             if (const auto* menu = w.FindObjectOfType<game::ui::UI_PanelStars>(true); menu && menu->TxtStars)
                 stars["menu"] = menu->TxtStars->text;
             out["stars"] = stars;
         }},
        {"focus",
         [](engine::platform::Engine& e, nlohmann::ordered_json& out) {
             // What the keys and a pad would press, by its '/' path from its popup or canvas,
             // and whether its frame is on screen.
             const auto* nav = e.world().FindObjectOfType<engine::ui::FocusNavigator>();
             if (!nav) return;
             const engine::scene::Object* f = nav->focused();
             out["focus"] = {
                 {"element", f ? nlohmann::ordered_json(FocusPath(*f)) : nlohmann::ordered_json()},
                 {"shown", nav->frameShown()}};
         }},
    };
    count = std::size(table);
    return table;
}
}  // namespace

nlohmann::ordered_json BuildDump(engine::platform::Engine& engine) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    std::size_t count = 0;
    const auto* sections = Sections(count);
    for (std::size_t i = 0; i < count; ++i) sections[i].second(engine, out);
    // Added outside the table, so it comes last and is present in every dump, even with an empty
    // store.
    out["prefs"] = PrefsJson(engine.prefs());
    return out;
}

}  // namespace app
