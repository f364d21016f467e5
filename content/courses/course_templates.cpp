#include "content/courses/course_templates.h"

#include <algorithm>
#include <map>
#include <system_error>
#include <variant>

#include "content/courses/course_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/box_visual.h"
#include "engine/render/model_renderer.h"
#include "game/art/model_catalog.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/level/explosion.h"
#include "game/level/item_coin_claim.h"

namespace content::courses {

namespace {

using engine::scene::Object;

std::map<std::string, std::shared_ptr<const CourseDef>>& Registry() {
    static std::map<std::string, std::shared_ptr<const CourseDef>> courses;
    return courses;
}

void AddCube(Object* parent, const std::string& name, const glm::vec3& at, float size, const glm::vec4& color) {
    Object* o = engine::scene::World::Get().CreateObject(name, parent);
    o->transform().SetLocalPosition(at);
    auto* v = o->AddBehaviour<engine::render::BoxVisual>();
    v->size = glm::vec3(size);
    v->color = color;
}

// A burst of small cubes that goes back to its pool after `seconds`.
Object* Burst(const std::string& name, const glm::vec4& color, float spread, float seconds) {
    Object* o = engine::scene::World::Get().CreateObject(name);
    o->AddBehaviour<game::level::Explosion>()->TimeDestroy = seconds;
    const glm::vec3 offsets[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, -1}, {0.6f, 0.6f, 0.6f}};
    int i = 0;
    for (const glm::vec3& d : offsets) AddCube(o, "Piece_" + std::to_string(i++), d * spread, 0.18f + 0.1f * spread, color);
    return o;
}

Object* CoinClaim() {
    Object* o = engine::scene::World::Get().CreateObject("Coin_Claim");
    auto* rb = o->AddBehaviour<engine::physics::Rigidbody>();
    rb->mass = 0.1f;
    o->AddBehaviour<engine::physics::SphereCollider>()->radius = 0.15f;
    auto* coin = o->AddBehaviour<game::level::Item_Coin_Claim>();
    coin->Rigid = rb;
    Object* face = engine::scene::World::Get().CreateObject("Face", o);
    face->transform().SetLocalPosition({0, -0.25f, 0});
    face->transform().SetLocalScale(glm::vec3(0.5f));
    auto* r = face->AddBehaviour<engine::render::ModelRenderer>();
    r->model = game::art::models::Coin();
    r->material = game::art::ItemsMaterial();
    Object* pickup = engine::scene::World::Get().CreateObject("Pickup", o);
    auto* trigger = pickup->AddBehaviour<engine::physics::SphereCollider>();
    trigger->radius = 0.5f;
    trigger->isTrigger = true;
    pickup->AddBehaviour<game::level::CoinClaimTrigger>();
    return o;
}

}  // namespace

void RegisterItemTemplates() {
    using engine::scene::Templates;
    Templates::Register("vfx_coin", [] { return Burst("vfx_coin", {1.0f, 0.9f, 0.4f, 1.0f}, 0.35f, 0.6f); });
    Templates::Register("vfx_tnt_explosion", [] { return Burst("vfx_tnt_explosion", {1.0f, 0.5f, 0.15f, 1.0f}, 1.0f, 1.0f); });
    Templates::Register("vfx_claim_skin", [] { return Burst("vfx_claim_skin", {0.75f, 0.5f, 1.0f, 1.0f}, 0.6f, 1.0f); });
    Templates::Register("Coin_Claim", [] { return CoinClaim(); });
}

std::vector<std::string> RegisterCourseTemplates(const std::filesystem::path& folder) {
    RegisterItemTemplates();
    std::vector<std::string> problems;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) problems.push_back(folder.string() + ": folder: " + ec.message());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        auto loaded = LoadCourseFile(file);
        if (auto* errors = std::get_if<CourseErrors>(&loaded)) {
            problems.insert(problems.end(), errors->messages.begin(), errors->messages.end());
            continue;
        }
        auto def = std::make_shared<const CourseDef>(std::move(std::get<CourseDef>(loaded)));
        Registry()[def->name] = def;
        engine::scene::Templates::Register(def->name, [def] { return BuildCourse(def); });
    }
    return problems;
}

std::shared_ptr<const CourseDef> RegisteredCourse(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

std::vector<std::string> RegisteredCourseNames() {
    std::vector<std::string> names;
    for (const auto& [name, def] : Registry()) names.push_back(name);
    return names;
}

}  // namespace content::courses
