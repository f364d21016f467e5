/*
 * Objects are recycled by switching them off and on: a free instance is simply an inactive one,
 * and there is no separate free list. Awake enters the pool in a registry by name, Find looks it
 * up there, and OnDestroy takes it out. Spawn reuses or creates an instance and raises its life
 * counter, which a timed Despawn remembers so that it ends only that use. Handles are stored
 * rather than pointers, since an instance can be destroyed while the pool still lists it.
 */
#include "engine/pool/pool.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/routine/scheduler.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace engine::pool {

namespace {
// Live pools by name. A scene carries at most one pool of each name.
std::map<std::string, scene::Handle<Pool>, std::less<>>& Registry() {
    static std::map<std::string, scene::Handle<Pool>, std::less<>> pools;
    return pools;
}
}  // namespace

Pool* Pool::Find(std::string_view poolName) {
    auto it = Registry().find(poolName);
    return it == Registry().end() ? nullptr : it->second.Get();
}

void Pool::Awake() {
    Registry()[poolName_] = scene::Handle<Pool>(this);
}

void Pool::OnDestroy() {
    auto it = Registry().find(poolName_);
    // A newer pool may have taken over the name in Awake; its entry must survive the end of this
    // one.
    if (it != Registry().end() && it->second.Get() == this) Registry().erase(it);
}

// Free instances count towards `count`: with two inactive ones present, a count of 5 takes those
// two and creates three. A missing template ends the loop at the first Spawn.
void Pool::Preload(std::string_view templateName, int count) {
    // All are taken before any goes back: one returned at once would be handed out again,
    // and the pool would end up holding a single instance.
    std::vector<scene::Object*> taken;
    for (int i = 0; i < count; ++i) {
        scene::Object* o = Spawn(templateName, transform().position(), glm::quat(1, 0, 0, 0));
        if (!o) break;
        taken.push_back(o);
    }
    for (scene::Object* o : taken) o->SetActive(false);
}

scene::Object* Pool::Spawn(std::string_view templateName, const glm::vec3& position,
                           const glm::quat& rotation) {
    auto& list = instances_[std::string(templateName)];
    // Handles of destroyed objects go first, with their life counters, so the search below can
    // dereference each one left.
    std::erase_if(list, [this](const scene::ObjectHandle& h) {
        if (h) return false;
        lives_.erase(Key(h.id()));
        return true;
    });
    scene::Object* chosen = nullptr;
    for (const auto& h : list)
        if (!h->activeSelf()) {
            chosen = h.Get();
            break;
        }
    if (!chosen) {
        chosen = scene::Templates::Instantiate(templateName);
        if (!chosen) {
            core::Log("[Pool] - " + poolName_ + " has no template " + std::string(templateName));
            return nullptr;
        }
        chosen->SetActive(false);
        chosen->SetName(std::string(templateName));
        chosen->transform().SetParent(&transform(), false);
        list.emplace_back(chosen);
    }
    chosen->transform().SetPosition(position);
    chosen->transform().SetRotation(rotation);
    // Raised before activation, so a timed Despawn requested by code that SetActive runs already
    // gets the new life.
    ++lives_[Key(chosen->id())];
    chosen->SetActive(true);
    return chosen;
}

void Pool::Despawn(scene::Object& instance) {
    if (!instance.activeSelf() || !Owns(instance)) return;
    instance.SetActive(false);
    if (instance.parent() != &object()) instance.transform().SetParent(&transform(), true);
}

// Say the instance is on life 3 when this is called. If it is returned early and spawned again, it
// is on life 4 when the wait ends, and the old request does nothing.
void Pool::Despawn(scene::Object& instance, float seconds) {
    if (!instance.activeSelf() || !Owns(instance)) return;
    if (seconds <= 0.0f) {
        Despawn(instance);
        return;
    }
    routine::Scheduler::Get().Start(
        *this, DespawnLater(scene::ObjectHandle(&instance), lives_[Key(instance.id())], seconds));
}

routine::Routine Pool::DespawnLater(scene::ObjectHandle instance, std::uint64_t life, float seconds) {
    co_await routine::WaitSeconds(seconds);
    // Resolved only after the wait, because the object may have been destroyed meanwhile.
    scene::Object* o = instance.Get();
    if (o && lives_[Key(o->id())] == life) Despawn(*o);
}

bool Pool::Owns(const scene::Object& instance) const {
    // Instances may be re-parented while in use, so ownership is by membership.
    for (const auto& [name, list] : instances_)
        for (const auto& h : list)
            if (h.Get() == &instance) return true;
    return false;
}

std::size_t Pool::CountActive(std::string_view templateName) const {
    auto it = instances_.find(templateName);
    if (it == instances_.end()) return 0;
    return static_cast<std::size_t>(std::count_if(it->second.begin(), it->second.end(),
                                                  [](const auto& h) { return h && h->activeSelf(); }));
}

// Handles of destroyed objects are included until the next Spawn of this template drops them;
// CountActive skips them.
std::size_t Pool::CountAll(std::string_view templateName) const {
    auto it = instances_.find(templateName);
    return it == instances_.end() ? 0 : it->second.size();
}

}  // namespace engine::pool
