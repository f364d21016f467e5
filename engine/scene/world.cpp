/*
 * Keeps the objects of two scenes, drives their behaviours through waking, starting, updating and
 * destruction, and answers lookups by name and type. New behaviours enter through AttachBehaviour,
 * wake at once or when the outermost BuildScope closes, and wait in pendingStart_ for a RunUpdate.
 * Destruction has two stages: DestroyTree runs the hooks and marks things dead, while their memory
 * stays in graveyard_ until FreeGraveyard, so pointers held by a running loop remain readable.
 * EndFrame must therefore come after the phases, since it frees that memory and may replace the
 * active scene.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <cassert>

#include "engine/core/log.h"
#include "engine/scene/path.h"

namespace engine::scene {

namespace {
World* gWorld = nullptr;
}

World::World()
    : active_(std::make_unique<Scene>("")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    assert(gWorld == nullptr && "only one world at a time");
    gWorld = this;
}

World::~World() {
    Clear();
    gWorld = nullptr;
}

void World::Clear() {
    // Tear down like a final unload so every behaviour sees OnDisable and OnDestroy.
    pendingScene_.clear();
    UnloadActiveScene();
    while (!persistent_->objects_.empty()) {
        Object* o = persistent_->objects_.back().get();
        while (o->parent()) o = o->parent();
        DestroyTree(*o);
    }
    FreeGraveyard();
}

World& World::Get() {
    assert(gWorld != nullptr);
    return *gWorld;
}

bool World::Exists() {
    return gWorld != nullptr;
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool World::HasScene(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

bool World::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        core::Log("[World] - no scene named " + std::string(name));
        return false;
    }
    pendingScene_ = std::string(name);
    return true;
}

bool World::LoadSceneNow(std::string_view name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        core::Log("[World] - no scene named " + std::string(name));
        return false;
    }
    UnloadActiveScene();
    // Dead objects still hold a scene_ pointer to the old scene, so they are freed before active_
    // is replaced. Their memory goes at once, which is why no phase loop may be running during
    // this call.
    FreeGraveyard();
    active_ = std::make_unique<Scene>(std::string(name));
    BuildScope scope(*this);
    it->second(*this);
    return true;
}

void World::UnloadActiveScene() {
    // Destroy whole trees from their roots so children never outlive parents; the list is
    // cleared in one go afterwards instead of erasing entry by entry.
    bulkRemoval_ = true;
    // While bulkRemoval_ is set, RemoveFromScene leaves a null slot instead of erasing, so the
    // sceneIndex_ of the other objects stays right and the scans here test for null.
    for (;;) {
        // Repeat: an OnDestroy hook may create objects in the dying scene.
        std::vector<Object*> roots;
        for (const auto& o : active_->objects_)
            if (o && !o->destroyed_ && !o->parent()) roots.push_back(o.get());
        if (roots.empty()) break;
        for (Object* root : roots) DestroyTree(*root);
    }
    bulkRemoval_ = false;
    for (auto& o : active_->objects_)
        if (o) graveyard_.push_back(std::move(o));
    active_->objects_.clear();
}

// ---------------------------------------------------------------- objects

Object* World::CreateObject(std::string name, Object* parent) {
    Scene& scene = parent ? parent->scene() : *active_;
    auto owned = std::make_unique<Object>(*this, scene, std::move(name));
    Object* o = owned.get();
    o->sceneIndex_ = scene.objects_.size();
    scene.objects_.push_back(std::move(owned));
    if (parent) {
        o->transform_.SetParent(&parent->transform_, false);
        o->activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return o;
}

void World::Destroy(Object* object) {
    if (!object || object->destroyed_) return;
    DestroyTree(*object);
}

void World::DestroyTree(Object& object) {
    // An OnDestroy may destroy another object of the same sweep (a sibling, a later root)
    // before the sweep reaches it; that one is already gone.
    if (object.destroyed_) return;
    // An active object runs its own OnDisable, then the full teardown of its children, then its
    // own OnDestroy. The flag is cleared before the hooks, so a nested Destroy of the same object
    // skips this block and finishes the job, which the check below detects.
    if (object.activeInHierarchy_) {
        object.activeInHierarchy_ = false;
        for (auto& b : object.behaviours_) DisableHook(*b);
        NotifyDeactivated(object);
        if (object.destroyed_) return;  // an OnDisable destroyed it
    }
    object.destroyed_ = true;
    anyDestroyed_ = true;
    // Walks a copy, because each child detaches itself through SetParent at the end of its own
    // DestroyTree and so changes the parent's list.
    for (Transform* c : std::vector<Transform*>(object.transform_.children())) DestroyTree(c->object());
    for (auto& b : object.behaviours_) {
        if (b->awake_) b->OnDestroy();
        b->destroyed_ = true;
        Registry::Get().Remove(b->id_);
    }
    for (auto& b : object.behaviours_) {
        // The slot is nulled rather than erased, which keeps listIndex_ valid for the other
        // behaviours; CompactBehaviours closes the gaps later.
        behaviours_[b->listIndex_] = nullptr;
        --liveBehaviours_;
        ++deadBehaviourSlots_;
        if (b->startQueued_) std::erase(pendingStart_, b.get());
    }
    // Listeners are told while id_ is still set, because Tweener matches its targets by that id.
    // The copy lets a listener unregister during the call.
    for (LifecycleListener* l : std::vector<LifecycleListener*>(listeners_)) l->OnObjectDestroyed(object);
    Registry::Get().Remove(object.id_);
    object.id_ = Id{};
    if (object.transform_.parent()) object.transform_.SetParent(nullptr, false);
    RemoveFromScene(object);
}

void World::RemoveFromScene(Object& object) {
    auto& list = object.scene_->objects_;
    const std::size_t i = object.sceneIndex_;
    assert(i < list.size() && list[i].get() == &object);
    std::unique_ptr<Object> owned = std::move(list[i]);
    if (bulkRemoval_) {
        graveyard_.push_back(std::move(owned));
        return;
    }
    // Keep creation order (FindObjectOfType and ForEachObject rely on it).
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    // Entries after the gap have moved down by one: removing index 2 of five puts the old 3 and 4
    // at 2 and 3, so renumbering starts at i.
    for (std::size_t k = i; k < list.size(); ++k) list[k]->sceneIndex_ = k;
    graveyard_.push_back(std::move(owned));
}

void World::DontDestroyOnLoad(Object* object) {
    if (!object || object->destroyed_ || object->scene_ == persistent_.get()) return;
    while (object->parent()) object = object->parent();
    // Gathers the tree breadth first, so parents come before their children in the persistent list
    // too. The move runs no lifecycle hooks.
    std::vector<Object*> tree{object};
    for (std::size_t k = 0; k < tree.size(); ++k)
        for (Transform* c : tree[k]->transform_.children()) tree.push_back(&c->object());
    for (Object* o : tree) {
        auto& from = o->scene_->objects_;
        std::unique_ptr<Object> owned = std::move(from[o->sceneIndex_]);
        from.erase(from.begin() + static_cast<std::ptrdiff_t>(o->sceneIndex_));
        for (std::size_t k = o->sceneIndex_; k < from.size(); ++k) from[k]->sceneIndex_ = k;
        o->scene_ = persistent_.get();
        o->sceneIndex_ = persistent_->objects_.size();
        persistent_->objects_.push_back(std::move(owned));
    }
}

Object* World::Find(std::string_view nameOrPath) const {
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    for (const Scene* s : {persistent_.get(), active_.get()})
        for (const auto& o : s->objects_) {
            if (!o->activeInHierarchy_) continue;
            if (isPath ? MatchesPath(*o, nameOrPath) : o->name_ == nameOrPath) return o.get();
        }
    return nullptr;
}

void World::ForEachObject(const std::function<void(Object&)>& fn) const {
    for (const Scene* s : {persistent_.get(), active_.get()}) {
        // Index loop: fn may create objects.
        for (std::size_t i = 0; i < s->objects_.size(); ++i) fn(*s->objects_[i]);
    }
}

// ---------------------------------------------------------------- behaviour lifecycle

void World::AttachBehaviour(Object& object, Behaviour& behaviour) {
    behaviour.listIndex_ = behaviours_.size();
    behaviours_.push_back(&behaviour);
    ++liveBehaviours_;
    // ListsOf uses typeid, so the behaviour must be fully constructed by now; during a base
    // constructor typeid would report the base type.
    for (std::size_t list : ListsOf(behaviour)) typeLists_[list].items.push_back(&behaviour);
    fixedUpdaters_.push_back(&behaviour);
    updaters_.push_back(&behaviour);
    lateUpdaters_.push_back(&behaviour);
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(behaviour.id_);
        return;
    }
    if (object.activeInHierarchy_) WakeIfReady(behaviour);
}

// Runs Awake once in a behaviour's life, then OnEnable if it is enabled. Awake may destroy the
// behaviour or deactivate its object, so both are tested again in between.
void World::WakeIfReady(Behaviour& b) {
    if (b.destroyed_ || buildDepth_ > 0 || !b.object_->activeInHierarchy_) return;
    if (!b.awake_) {
        b.awake_ = true;
        b.Awake();
        if (b.destroyed_ || !b.object_->activeInHierarchy_) return;
    }
    if (b.enabled_) EnableHook(b);
}

void World::EnableHook(Behaviour& b) {
    b.OnEnable();
    // Start is queued once: startQueued_ stays set while a disabled behaviour waits in the queue,
    // so enabling it again adds no second entry.
    if (!b.started_ && !b.startQueued_ && !b.destroyed_) {
        b.startQueued_ = true;
        pendingStart_.push_back(&b);
    }
}

void World::DisableHook(Behaviour& b) {
    if (b.awake_ && b.enabled_ && !b.destroyed_) b.OnDisable();
}

void World::NotifyDeactivated(Object& object) {
    for (LifecycleListener* l : std::vector<LifecycleListener*>(listeners_)) l->OnObjectDeactivated(object);
}

World::BuildScope::BuildScope(World& world) : world_(world) {
    ++world_.buildDepth_;
}

World::BuildScope::~BuildScope() {
    // Scopes nest: closing an inner one takes the depth from 2 to 1 and wakes nothing, while the
    // outermost reaches 0 and flushes.
    if (--world_.buildDepth_ == 0) world_.FlushPendingAwake();
}

void World::FlushPendingAwake() {
    std::vector<Id> pending;
    pending.swap(pendingAwake_);
    for (Id id : pending)
        if (auto* b = static_cast<Behaviour*>(Registry::Get().Lookup(id))) WakeIfReady(*b);
}

// ---------------------------------------------------------------- frame phases

void World::RunPhase(std::vector<Behaviour*>& list, void (Behaviour::*hook)(), unsigned char emptyBit) {
    // Index loop: a hook may add behaviours, which lands them at the end (they have not
    // started, so this frame skips them anyway).
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        // Start runs in RunUpdate, so a new behaviour can get its first Update and LateUpdate in
        // that same frame, but its first FixedUpdate in the next one at the earliest.
        if (!b || b->destroyed_ || !b->started_ || !b->enabled_ || !b->object_->activeInHierarchy_) continue;
        (b->*hook)();
        // The hook may have destroyed b, but its memory lasts until the graveyard is freed.
        // Nulling the slot keeps the loop's indexes valid, and anyDestroyed_ makes FreeGraveyard
        // sweep it out even if nothing died.
        if (b->emptyHooks_ & emptyBit) {
            list[i] = nullptr;
            anyDestroyed_ = true;  // compact at the end of the frame
        }
    }
}

void World::RunFixedUpdate() {
    RunPhase(fixedUpdaters_, &Behaviour::FixedUpdate, Behaviour::kNoFixedUpdate);
}

void World::RunUpdate() {
    if (!pendingStart_.empty()) {
        std::vector<Behaviour*> starting;
        // Behaviours queued by a Start hook land in the emptied pendingStart_ and get their own
        // Start in the next frame.
        starting.swap(pendingStart_);
        for (std::size_t i = 0; i < starting.size(); ++i) {
            Behaviour* b = starting[i];
            if (!b) continue;
            // Start hooks may destroy other pending behaviours; DestroyTree cleared them from
            // pendingStart_, but not from this copy, so look each one up again.
            if (b->destroyed_) continue;
            if (b->enabled_ && b->object_->activeInHierarchy_) {
                b->startQueued_ = false;
                // Set before the call, so a behaviour that disables and enables itself inside
                // Start is not queued again.
                b->started_ = true;
                b->Start();
            } else {
                pendingStart_.push_back(b);
            }
        }
    }
    RunPhase(updaters_, &Behaviour::Update, Behaviour::kNoUpdate);
}

void World::RunLateUpdate() {
    RunPhase(lateUpdaters_, &Behaviour::LateUpdate, Behaviour::kNoLateUpdate);
}

void World::BroadcastApplicationPause(bool paused) {
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->awake_ && b->enabled_ && b->object_->activeInHierarchy_) b->OnApplicationPause(paused);
    }
}

void World::EndFrame() {
    if (!pendingScene_.empty()) {
        std::string name;
        // The swap empties pendingScene_ before the load, so a LoadScene call made by a hook or
        // builder is kept for the next EndFrame.
        name.swap(pendingScene_);
        LoadSceneNow(name);
    }
    FreeGraveyard();
    // Compacts only above 64 dead slots that also exceed a quarter of the list: 100 of 300
    // qualifies (400 > 300), 100 of 500 does not. No loop is using slot indexes at this point.
    if (deadBehaviourSlots_ > 64 && deadBehaviourSlots_ * 4 > behaviours_.size()) CompactBehaviours();
}

bool World::Counts(const Behaviour& b, bool includeInactive) {
    return !b.destroyed_ && (includeInactive || b.object_->activeInHierarchy_);
}

Behaviour* World::FindFirstOfType(std::type_index type, bool (*isA)(Behaviour*), bool includeInactive) const {
    for (Behaviour* b : TypeList(type, isA))
        if (Counts(*b, includeInactive)) return b;
    return nullptr;
}

// The first request for a type scans behaviours_; later AttachBehaviour appends and FreeGraveyard
// prunes. The returned reference points into typeLists_, so it holds only until the first request
// for another type grows that vector.
const std::vector<Behaviour*>& World::TypeList(std::type_index type, Matcher matches) const {
    if (auto it = typeListIndex_.find(type); it != typeListIndex_.end()) return typeLists_[it->second].items;
    TypedList list{matches, {}};
    for (Behaviour* b : behaviours_)
        if (b && !b->destroyed_ && matches(b)) list.items.push_back(b);
    typeListIndex_.emplace(type, typeLists_.size());
    typeLists_.push_back(std::move(list));
    listsByConcreteType_.clear();  // every concrete type may belong to the new list
    return typeLists_.back().items;
}

const std::vector<std::size_t>& World::ListsOf(const Behaviour& behaviour) const {
    const std::type_index type(typeid(behaviour));
    auto it = listsByConcreteType_.find(type);
    if (it == listsByConcreteType_.end()) {
        std::vector<std::size_t> lists;
        for (std::size_t i = 0; i < typeLists_.size(); ++i)
            if (typeLists_[i].matches(const_cast<Behaviour*>(&behaviour))) lists.push_back(i);
        it = listsByConcreteType_.emplace(type, std::move(lists)).first;
    }
    return it->second;
}

void World::FreeGraveyard() {
    // The lists still point at the dead, whose memory goes with the graveyard.
    if (anyDestroyed_) {
        // Has to precede graveyard_.clear(), since the predicate reads destroyed_ inside the dead
        // behaviours. behaviours_ needs no sweep here, because DestroyTree has already nulled
        // their slots.
        const auto gone = [](const Behaviour* b) { return !b || b->destroyed_; };
        for (TypedList& list : typeLists_) std::erase_if(list.items, gone);
        for (auto* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) std::erase_if(*list, gone);
        anyDestroyed_ = false;
    }
    graveyard_.clear();
}

void World::CompactBehaviours() {
    std::erase(behaviours_, nullptr);
    for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->listIndex_ = i;
    deadBehaviourSlots_ = 0;
}

void World::AddListener(LifecycleListener* listener) {
    // The world does not own its listeners: one must be removed before it dies, as Tweener does in
    // its destructor.
    listeners_.push_back(listener);
}

void World::RemoveListener(LifecycleListener* listener) {
    std::erase(listeners_, listener);
}

}  // namespace engine::scene
