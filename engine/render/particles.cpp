/*
 * Simulates particle effects on the CPU. Play reseeds the generator and emits the burst; each
 * Update then emits by rate until the duration runs out, and moves, ages and removes the live
 * particles. Emission and live particles are separate, so an effect can stop emitting and still
 * have particles in flight. The presets set only what they need and leave the rest at the struct's
 * defaults.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine::render {

ParticleSettings ParticleSettings::Burst(glm::vec4 color) {
    ParticleSettings s;
    s.burst = 18;
    // Zero duration with the default zero rate makes this a burst only, which Play ends at once.
    s.duration = 0.0f;
    s.lifetime = {0.5f, 0.9f};
    s.speed = {2.5f, 5.0f};
    s.spread = 1.0f;
    s.gravity = {0, -9, 0};
    s.size = {0.16f, 0.06f};
    s.startColor = color;
    s.endColor = glm::vec4(glm::vec3(color), 0.0f);
    s.shape = ParticleShape::Square;
    s.blend = BlendMode::Alpha;
    return s;
}

ParticleSettings ParticleSettings::Sparkle(glm::vec4 color) {
    ParticleSettings s;
    s.burst = 6;
    s.rate = 14.0f;
    s.duration = 1.2f;
    s.lifetime = {0.4f, 0.8f};
    s.speed = {0.2f, 0.8f};
    s.spread = 2.0f;
    s.emitRadius = 0.6f;
    s.gravity = {0, 0.5f, 0};
    s.size = {0.32f, 0.0f};
    s.startColor = color;
    s.endColor = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
    s.shape = ParticleShape::Star;
    s.twinkle = true;
    return s;
}

ParticleSettings ParticleSettings::RisingGlow(glm::vec4 color) {
    ParticleSettings s;
    s.rate = 10.0f;
    // A negative duration skips the end check in Simulate, so emission runs until Stop or Clear.
    s.duration = -1.0f;
    s.lifetime = {1.2f, 2.0f};
    s.speed = {0.6f, 1.3f};
    s.spread = 0.15f;
    s.emitRadius = 0.45f;
    s.gravity = {0, 0.4f, 0};
    s.size = {0.3f, 0.05f};
    s.startColor = color;
    s.endColor = glm::vec4(glm::vec3(color), 0.0f);
    s.shape = ParticleShape::Glow;
    return s;
}

ParticleSettings ParticleSettings::Explosion() {
    ParticleSettings s;
    s.burst = 40;
    s.duration = 0.0f;
    s.lifetime = {0.6f, 1.3f};
    s.speed = {3.0f, 8.0f};
    s.spread = 2.0f;
    s.emitRadius = 0.3f;
    s.gravity = {0, 1.5f, 0};
    s.drag = 2.2f;
    s.size = {0.7f, 1.8f};
    s.startColor = {1.0f, 0.85f, 0.35f, 1.0f};
    s.endColor = {0.25f, 0.2f, 0.2f, 0.0f};
    s.shape = ParticleShape::Puff;
    s.blend = BlendMode::Alpha;
    return s;
}

void ParticleEmitter::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEmitter::Update() {
    if (core::Clock::Exists()) Simulate(core::Clock::Get().DeltaTime());
}

float ParticleEmitter::Random01() {
    // xorshift: cheap, seeded per emitter, identical on every run.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // 24 bits fit a float exactly, and the result can be both 0 and 1.
    return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

void ParticleEmitter::Play() {
    state_ = seed * 2654435761u + 12345u;
    // Xorshift maps zero to zero, so a zero state would repeat forever.
    if (state_ == 0) state_ = 1;
    playing_ = true;
    elapsed_ = 0.0f;
    carry_ = 0.0f;
    Emit(settings.burst);
    if (settings.duration == 0.0f && settings.rate <= 0.0f) playing_ = false;
}

void ParticleEmitter::Stop() {
    playing_ = false;
}
void ParticleEmitter::Clear() {
    particles_.clear();
    playing_ = false;
}

void ParticleEmitter::Emit(int count) {
    const glm::vec3 origin = transform().position();
    const glm::vec3 dir =
        glm::length(settings.direction) > 0 ? glm::normalize(settings.direction) : glm::vec3(0, 1, 0);
    for (int i = 0; i < count; ++i) {
        glm::vec3 random{Random01() * 2 - 1, Random01() * 2 - 1, Random01() * 2 - 1};
        if (glm::length(random) < 1e-3f) random = dir;
        random = glm::normalize(random);
        // Up to a spread of 1, directions behind `dir` are mirrored into its hemisphere; above 1
        // they stay, giving the full sphere.
        if (settings.spread <= 1.0f && glm::dot(random, dir) < 0) random = -random;
        const glm::vec3 d = glm::normalize(glm::mix(dir, random, std::min(settings.spread, 1.0f)) + 1e-4f);
        Particle p;
        glm::vec3 offset{Random01() * 2 - 1, Random01() * 2 - 1, Random01() * 2 - 1};
        // The offset is drawn from a cube, so `emitRadius` is half its side and corners lie
        // further out.
        p.position = origin + offset * settings.emitRadius;
        p.velocity = d * glm::mix(settings.speed.x, settings.speed.y, Random01());
        p.age = 0.0f;
        p.life = glm::mix(settings.lifetime.x, settings.lifetime.y, Random01());
        p.spin = Random01() * 6.2831853f;
        particles_.push_back(p);
    }
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0.0f) return;
    if (playing_) {
        elapsed_ += dt;
        if (settings.rate > 0.0f) {
            // The fraction is carried over: 14 per second at 1/60 s adds 0.233 a step, so the
            // fifth step emits one and keeps 0.167.
            carry_ += settings.rate * dt;
            const int n = static_cast<int>(carry_);
            carry_ -= static_cast<float>(n);
            Emit(n);
        }
        if (settings.duration >= 0.0f && elapsed_ >= settings.duration) playing_ = false;
    }
    // Clamped so that a long step cannot reverse the velocity: drag 2.2 over 0.5 s would give
    // -0.1.
    const float keep = std::max(0.0f, 1.0f - settings.drag * dt);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity = p.velocity * keep + settings.gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

}  // namespace engine::render
