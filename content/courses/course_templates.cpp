/*
 * Registers one template per course file, together with the item templates that courses spawn. The
 * work is split in two: LoadCourseFiles reads and checks files without touching a registry, and
 * RegisterLoadedCourses then fills both the map in Registry() and the engine's Templates. Each
 * loaded definition is immutable and shared by the map and the template's builder. A file that
 * fails does not stop the others: its messages are returned and its name is registered as broken.
 */
#include "content/courses/course_templates.h"

#include <algorithm>
#include <map>
#include <system_error>
#include <variant>

#include "content/courses/boss_builder.h"
#include "content/courses/course_builder.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particles.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/art/model_catalog.h"
#include "game/base/tags.h"
#include "game/level/explosion.h"
#include "game/level/item_coin_claim.h"

namespace content::courses {

namespace {

using engine::scene::Object;

// Created on first use, so it is ready whenever the first caller comes. It has no lock, so
// registration and lookups belong on the same thread.
std::map<std::string, std::shared_ptr<const CourseDef>>& Registry() {
    static std::map<std::string, std::shared_ptr<const CourseDef>> courses;
    return courses;
}

// A one-shot particle effect that goes back to its pool after `seconds`.
Object* Effect(const std::string& name, const engine::render::ParticleSettings& settings, float seconds) {
    Object* o = engine::scene::World::Get().CreateObject(name);
    o->AddBehaviour<engine::render::ParticleEmitter>()->settings = settings;
    o->AddBehaviour<game::level::Explosion>()->TimeDestroy = seconds;
    return o;
}

// Builds the coin from three objects: a root with the small solid body that moves, a "Face" child
// with the model, and a "Pickup" child with the trigger.
Object* CoinClaim() {
    Object* o = engine::scene::World::Get().CreateObject("Coin_Claim");
    // Its solid body bounces on the blocks but is nothing to the player's body and camera;
    // the pickup volume below stays on the default layer, where the player finds it.
    o->SetLayer(game::frame::Layers::Item);
    auto* rb = o->AddBehaviour<engine::physics::Rigidbody>();
    rb->mass = 0.1f;
    o->AddBehaviour<engine::physics::SphereCollider>()->radius = 0.15f;
    auto* coin = o->AddBehaviour<game::level::Item_Coin_Claim>();
    coin->Rigid = rb;
    Object* face = engine::scene::World::Get().CreateObject("Face", o);
    // The offset and half scale sit on the child, so they change the look without resizing the
    // colliders.
    face->transform().SetLocalPosition({0, -0.25f, 0});
    face->transform().SetLocalScale(glm::vec3(0.5f));
    auto* r = face->AddBehaviour<engine::render::ModelRenderer>();
    r->model = game::art::models::Coin();
    r->material = game::art::ItemsMaterial();
    Object* pickup = engine::scene::World::Get().CreateObject("Pickup", o);
    auto* trigger = pickup->AddBehaviour<engine::physics::SphereCollider>();
    // Wider than the solid sphere of 0.15, so the coin is picked up from a short distance.
    trigger->radius = 0.5f;
    trigger->isTrigger = true;
    pickup->AddBehaviour<game::level::CoinClaimTrigger>();
    return o;
}

}  // namespace

void RegisterItemTemplates() {
    using engine::render::ParticleSettings;
    using engine::scene::Templates;
    Templates::Register("vfx_coin", [] {
        return Effect("vfx_coin", ParticleSettings::Burst({1.0f, 0.85f, 0.3f, 1.0f}), 1.0f);
    });
    Templates::Register("vfx_tnt_explosion",
                        [] { return Effect("vfx_tnt_explosion", ParticleSettings::Explosion(), 1.5f); });
    Templates::Register("vfx_claim_skin", [] {
        return Effect("vfx_claim_skin", ParticleSettings::Sparkle({0.8f, 0.55f, 1.0f, 1.0f}), 1.5f);
    });
    Templates::Register("Coin_Claim", [] { return CoinClaim(); });
    RegisterBossTemplates();
}

LoadedCourses LoadCourseFiles(const std::filesystem::path& folder) {
    LoadedCourses loaded;
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // Only this folder is searched, not those below it, and the extension must match in lower
    // case.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // A folder that cannot be opened gives an empty iteration, so the loop is skipped and the
    // reason is reported here.
    if (ec) loaded.problems.push_back(folder.string() + ": folder: " + ec.message());
    // Directory order is unspecified, so sorting keeps loading and messages repeatable. The order
    // is textual: Level_10 comes before Level_2.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) loaded.files.emplace_back(file, LoadCourseFile(file));
    return loaded;
}

std::vector<std::string> RegisterLoadedCourses(LoadedCourses loaded) {
    // Comes before the courses, so the item templates are registered even if no course loads.
    RegisterItemTemplates();
    std::vector<std::string> problems = std::move(loaded.problems);
    for (auto& [file, result] : loaded.files) {
        if (auto* errors = std::get_if<CourseErrors>(&result)) {
            problems.insert(problems.end(), errors->messages.begin(), errors->messages.end());
            // The game asking for it learns why it cannot have it.
            const std::string reason =
                errors->messages.empty() ? "unreadable course file" : errors->messages.front();
            // A failed file has no definition to take a name from, so its stem stands in. Only the
            // first message becomes the reason; the full list goes to the caller.
            engine::scene::Templates::RegisterBroken(file.stem().string(), reason);
            continue;
        }
        // Moves the definition out of the result, which is not used again. The map and the lambda
        // below each hold a reference, so it lives as long as either does.
        auto def = std::make_shared<const CourseDef>(std::move(std::get<CourseDef>(result)));
        // Registering a name again replaces the earlier definition in the map, while holders of
        // the old pointer keep theirs.
        Registry()[def->name] = def;
        engine::scene::Templates::Register(def->name, [def] { return BuildCourse(def); });
    }
    return problems;
}

std::vector<std::string> RegisterCourseTemplates(const std::filesystem::path& folder) {
    return RegisterLoadedCourses(LoadCourseFiles(folder));
}

std::shared_ptr<const CourseDef> RegisteredCourse(const std::string& name) {
    // Uses find because operator[] would add an empty entry for an unknown name.
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

std::vector<std::string> RegisteredCourseNames() {
    std::vector<std::string> names;
    // The map is ordered by key, so the names come out sorted as text.
    for (const auto& [name, def] : Registry()) names.push_back(name);
    return names;
}

}  // namespace content::courses
