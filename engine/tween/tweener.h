#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/lifecycle_listener.h"
#include "engine/scene/registry.h"
#include "engine/tween/ease.h"

namespace engine::scene {
class Object;
class World;
}  // namespace engine::scene

namespace engine::tween {

enum class LoopType { Restart, Yoyo };

// A handle to a running tween with chainable settings. Every setter is safe on a tween that
// has already ended (it does nothing), so callers may keep handles around.
class Tween {
  public:
    Tween() = default;
    explicit Tween(std::uint64_t id) : id_(id) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops = -1 repeats forever; Yoyo plays every second loop backwards.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Ends the tween (without completing it) when this object dies.
    Tween& SetTarget(scene::Object* target);
    // Runs on real time, ignoring the time scale.
    Tween& SetUnscaled(bool unscaled = true);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& Pause();
    Tween& Play();
    // With complete, jumps to the end value and calls OnComplete first.
    void Kill(bool complete = false);

    bool IsActive() const;
    bool IsPlaying() const;
    std::uint64_t id() const { return id_; }

  private:
    template <class F>
    void Change(F&& change) const;
    std::uint64_t id_ = 0;
};

// Advances every tween once per frame, after the timed routines.
class Tweener final : public scene::LifecycleListener {
  public:
    explicit Tweener(scene::World& world);
    ~Tweener() override;
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    static Tweener& Get();
    static bool Exists();

    // Applies progress p (eased, 0 at the start value, 1 at the end) to the target.
    // `begin` runs once when the tween starts after its delay (to capture start values).
    Tween Add(float duration, std::function<void()> begin, std::function<void(float)> apply);

    void Tick();
    // Kills every tween aimed at `target`; returns how many.
    int KillTarget(scene::Object& target, bool complete = false);
    void KillAll();
    std::size_t Count() const { return live_; }

    void OnObjectDeactivated(scene::Object&) override {}
    void OnObjectDestroyed(scene::Object& object) override;

  private:
    friend class Tween;
    struct Data {
        std::uint64_t id = 0;
        float duration = 0.0f;
        float delay = 0.0f;
        float elapsed = 0.0f;  // within the current loop, after the delay
        int loops = 1;
        int loopsDone = 0;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::OutQuad;
        scene::Id target;
        bool unscaled = false;
        bool paused = false;
        bool begun = false;
        bool dead = false;
        std::function<void()> begin;
        std::function<void(float)> apply;
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
    };
    Data* Find(std::uint64_t id);
    void Step(Data& d, float dt);
    void Complete(Data& d);
    void Compact();

    scene::World& world_;
    std::vector<std::unique_ptr<Data>> tweens_;
    std::unordered_map<std::uint64_t, Data*> byId_;
    std::size_t live_ = 0;
    std::uint64_t nextId_ = 1;
};

// --- factories ---------------------------------------------------------------------------

// Tweens a number from `from` to `to`, calling `onValue` with each value.
Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
// Tweens whatever `getter` reads (captured when the tween starts) to `to` through `setter`.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 to,
         float duration);
Tween To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 to,
         float duration);
// World position, local position and local scale of an object (the object is the target).
Tween Move(scene::Object& object, glm::vec3 to, float duration);
Tween LocalMove(scene::Object& object, glm::vec3 to, float duration);
Tween Scale(scene::Object& object, glm::vec3 to, float duration);
Tween LocalRotate(scene::Object& object, glm::vec3 eulerDegrees, float duration);
// Kills every tween aimed at the object.
int Kill(scene::Object& target, bool complete = false);

}  // namespace engine::tween
