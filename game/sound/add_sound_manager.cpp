/*
 * Prepares a scene's audio objects: a template that builds one-shot sources, a pool stocked from
 * it, and a SoundManager filled with the loaded clips. The template has to be registered before
 * the pool is asked to preload, because the pool is given just the template's name.
 */
#include "game/sound/add_sound_manager.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/clip_cache.h"
#include "engine/pool/pool.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/base/pool_utils.h"
#include "game/sound/clip_names.h"
#include "game/sound/sound_manager.h"

namespace game::sound {

namespace {
constexpr const char* kSoundTemplate = "sound_pool";
// Enough for a chest's burst, a click and steps at once without making objects mid-run.
constexpr int kPreloadedSources = 8;
}  // namespace

void RegisterSoundTemplates() {
    // Repeated calls, one per scene built for example, leave the existing registration alone.
    if (engine::scene::Templates::Has(kSoundTemplate)) return;
    engine::scene::Templates::Register(kSoundTemplate, [] {
        engine::scene::Object* o = engine::scene::World::Get().CreateObject(kSoundTemplate);
        // A plain 2D one-shot source: effects of this game are not placed in space.
        o->AddBehaviour<engine::audio::AudioSource>();
        return o;
    });
}

SoundManager* AddSoundManager(engine::scene::World& world) {
    RegisterSoundTemplates();
    const std::string poolName(frame::PoolUtils::kSoundPool);
    engine::scene::Object* poolObject = world.Find(poolName);
    engine::pool::Pool* pool = poolObject ? poolObject->GetBehaviour<engine::pool::Pool>() : nullptr;
    // Also reached when an object of that name exists but carries no Pool behaviour.
    if (!pool) pool = world.CreateObject(poolName)->AddBehaviour<engine::pool::Pool>(poolName);
    // Tops the pool up instead of adding a full batch: with 3 sources present it preloads 5, and
    // with 8 or more it does nothing.
    if (pool->CountAll(kSoundTemplate) < kPreloadedSources)
        pool->Preload(kSoundTemplate, kPreloadedSources - static_cast<int>(pool->CountAll(kSoundTemplate)));

    auto* manager = world.CreateObject("SoundManager")->AddBehaviour<SoundManager>();
    // A clip that yields null is skipped, so the manager's lists may be shorter than the name
    // tables.
    for (std::string_view name : ClipNames::kMusics)
        if (auto clip = engine::audio::ClipCache::Load(name)) manager->musics.push_back(std::move(clip));
    for (std::string_view name : ClipNames::kSounds)
        if (auto clip = engine::audio::ClipCache::Load(name)) manager->sounds.push_back(std::move(clip));
    return manager;
}

}  // namespace game::sound
