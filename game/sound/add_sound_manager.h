#pragma once

namespace engine::scene {
class World;
}

namespace game::sound {

class SoundManager;

// Authors a scene's sound: registers the "sound_pool" template (an object carrying one
// audio source), makes sure the scene has the pool "Pool_Sound" with a few sources ready,
// and adds a "SoundManager" object listing every music and effect clip. Scene builders
// call it once each, after creating their pools.
SoundManager* AddSoundManager(engine::scene::World& world);

// The "sound_pool" template; AddSoundManager registers it, tests may too.
void RegisterSoundTemplates();

}  // namespace game::sound
