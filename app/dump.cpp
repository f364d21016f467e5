#include "app/dump.h"

#include <functional>
#include <string_view>
#include <utility>

#include "engine/platform/engine.h"
#include "engine/prefs/store.h"
#include "game/player/steve_controller.h"

namespace app {

nlohmann::ordered_json PrefsJson(const engine::prefs::Store& store) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : store.entries()) {
        switch (value.kind) {
            case engine::prefs::Store::Kind::Int: out[key] = static_cast<int>(value.i); break;
            case engine::prefs::Store::Kind::Float: out[key] = static_cast<float>(value.f); break;
            case engine::prefs::Store::Kind::String: out[key] = value.s; break;
        }
    }
    return out;
}

namespace {
using Section = std::function<void(engine::platform::Engine&, nlohmann::ordered_json&)>;

// One row per section. A section writes its key only when the scene has what it describes.
const std::pair<std::string_view, Section>* Sections(std::size_t& count) {
    static const std::pair<std::string_view, Section> table[] = {
        {"scene", [](engine::platform::Engine& e, nlohmann::ordered_json& out) {
             out["scene"] = e.world().activeSceneName();
         }},
        {"player", [](engine::platform::Engine&, nlohmann::ordered_json& out) {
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
                 {"view", p->ViewType == game::frame::GameEnum::ViewType::FirstPerson ? "FirstPerson" : "ThirdPerson"},
                 {"dead", p->IsDeath()},
             };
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
    out["prefs"] = PrefsJson(engine.prefs());
    return out;
}

}  // namespace app
