#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace engine::render {

// The shapes of the built-in particle sheet.
enum class ParticleShape { Glow = 0, Star = 1, Square = 2, Puff = 3 };

// Everything that makes one kind of effect. Times in seconds, distances in world units.
struct ParticleSettings {
    int burst = 0;          // particles at Play
    float rate = 0.0f;      // particles per second while playing
    float duration = 1.0f;  // seconds of emission; < 0 emits until stopped
    glm::vec2 lifetime{0.6f, 1.0f};
    glm::vec2 speed{1.0f, 3.0f};
    glm::vec3 direction{0, 1, 0};
    float spread = 1.0f;  // 0 straight along direction, 1 any way in the hemisphere, 2 all around
    float emitRadius = 0.1f;
    glm::vec3 gravity{0, -6, 0};
    float drag = 0.0f;            // fraction of speed lost per second
    glm::vec2 size{0.2f, 0.05f};  // start, end
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    ParticleShape shape = ParticleShape::Glow;
    BlendMode blend = BlendMode::Additive;
    bool twinkle = false;

    // Coloured bits flying out and falling (coins, pickups).
    static ParticleSettings Burst(glm::vec4 color);
    // Stars that twinkle around the emitter (treasure, skins).
    static ParticleSettings Sparkle(glm::vec4 color);
    // Soft lights drifting upwards without end (checkpoints, fires).
    static ParticleSettings RisingGlow(glm::vec4 color);
    // Flash, fire and smoke (TNT).
    static ParticleSettings Explosion();
};

// A particle effect on its object. It plays when enabled (pooled effects replay on each
// spawn) and advances on scaled game time; randomness is seeded per emitter so runs repeat.
class ParticleEmitter : public scene::Behaviour {
  public:
    ParticleSettings settings;
    bool playOnEnable = true;
    std::uint32_t seed = 1;

    void OnEnable() override;
    void Update() override;

    void Play();
    void Stop();  // stops emitting; live particles finish
    void Clear();
    void Emit(int count);
    void Simulate(float seconds);
    bool playing() const { return playing_; }
    bool alive() const { return playing_ || !particles_.empty(); }

    struct Particle {
        glm::vec3 position, velocity;
        float age, life, spin;
    };
    const std::vector<Particle>& particles() const { return particles_; }

  private:
    float Random01();

    std::vector<Particle> particles_;
    float elapsed_ = 0.0f, carry_ = 0.0f;
    bool playing_ = false;
    std::uint32_t state_ = 0;
};

}  // namespace engine::render
