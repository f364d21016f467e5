/*
 * Spawns an effect from a template and leaves its removal to a routine run by the caller's object.
 */
#include "game/level/level_effects.h"

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace game::level {

namespace {
frame::Routine DestroyLater(engine::scene::ObjectHandle handle, double seconds) {
    co_await engine::routine::WaitSeconds(seconds);
    // The handle gives null once the effect is gone, so one destroyed early is not destroyed
    // twice.
    if (engine::scene::Object* o = handle.Get()) engine::scene::World::Get().Destroy(o);
}
}  // namespace

void SpawnTimedEffect(frame::MonoBase& owner, std::string_view name, const glm::vec3& at, float seconds) {
    engine::scene::Object* effect = nullptr;
    {
        // Placed before it wakes, so it starts where it belongs.
        engine::scene::World::BuildScope scope(engine::scene::World::Get());
        effect = engine::scene::Templates::Instantiate(name);
        // Leaving here also skips the routine, as there is nothing to remove.
        if (!effect) return;
        effect->transform().SetPosition(at);
        effect->transform().SetRotation(glm::quat(1, 0, 0, 0));
    }
    owner.StartCoroutine(DestroyLater(effect, seconds));
}

}  // namespace game::level
