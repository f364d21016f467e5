#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/lifecycle_listener.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace engine::scene {

// Builds the contents of a scene when it is loaded by name.
using SceneBuilder = std::function<void(World&)>;

// All scene objects of the running game: the active scene, the scene of objects kept across
// loads, and the behaviours they carry, in creation order.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Get();
    static bool Exists();

    // --- scenes ---
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    // Takes effect at the end of the frame; a later call in the same frame wins.
    // Returns false (and does nothing) for a name that is not registered.
    bool LoadScene(std::string_view name);
    // Replaces the active scene at once. Only for start-up and tests, never inside a frame.
    bool LoadSceneNow(std::string_view name);
    const std::string& activeSceneName() const { return active_->name(); }
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    bool loadPending() const { return !pendingScene_.empty(); }
    // Destroys every object of both scenes, as at shutdown.
    void Clear();

    // --- objects ---
    // A new active object in the active scene, at the root or under `parent`.
    Object* CreateObject(std::string name, Object* parent = nullptr);
    // The object dies at once for everyone (handles, hooks); its memory goes at the end of the frame.
    void Destroy(Object* object);
    // Keeps a root object and its children alive across scene loads.
    void DontDestroyOnLoad(Object* object);

    // Both look in a list of the behaviours of that type kept up to date as behaviours come
    // and go (made on the first look), so the cost is in the matches, not the whole world.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Behaviour* b : TypeList(typeid(T), &IsA<T>))
            if (Counts(*b, includeInactive)) return static_cast<T*>(b);
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Behaviour* b : TypeList(typeid(T), &IsA<T>))
            if (Counts(*b, includeInactive)) out.push_back(static_cast<T*>(b));
        return out;
    }
    // FindObjectOfType for code that names the type only by its id and a test of it, so that
    // its header need not see the world's.
    Behaviour* FindFirstOfType(std::type_index type, bool (*isA)(Behaviour*),
                               bool includeInactive = false) const;
    // First active object with this name, or whose name and ancestors match a '/' path.
    Object* Find(std::string_view nameOrPath) const;
    // Calls fn on every object of both scenes (active or not) in creation order.
    void ForEachObject(const std::function<void(Object&)>& fn) const;

    // --- authoring ---
    // While a scope is open, Awake and OnEnable of new behaviours wait until the scope closes,
    // so scene and template builders can set authored fields before the behaviours wake.
    class BuildScope {
      public:
        explicit BuildScope(World& world);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        World& world_;
    };
    bool building() const { return buildDepth_ > 0; }

    // --- frame phases, called by the frame loop in this order ---
    void RunFixedUpdate();
    void RunUpdate();  // runs pending Start hooks first
    void RunLateUpdate();
    void EndFrame();  // frees destroyed objects and performs a pending scene load
    void BroadcastApplicationPause(bool paused);

    void AddListener(LifecycleListener* listener);
    void RemoveListener(LifecycleListener* listener);

    std::size_t behaviourCount() const { return liveBehaviours_; }

  private:
    friend class Object;
    friend class Behaviour;

    using Matcher = bool (*)(Behaviour*);
    template <class T>
    static bool IsA(Behaviour* b) {
        return dynamic_cast<T*>(b) != nullptr;
    }
    static bool Counts(const Behaviour& b, bool includeInactive);
    // The live behaviours that are a `type`, in creation order.
    const std::vector<Behaviour*>& TypeList(std::type_index type, Matcher matches) const;
    // The lists a behaviour of this concrete type belongs to.
    const std::vector<std::size_t>& ListsOf(const Behaviour& behaviour) const;
    // Drops destroyed behaviours from every list, then frees the destroyed objects.
    void FreeGraveyard();
    // Runs one update phase over the behaviours that may still have work in it.
    void RunPhase(std::vector<Behaviour*>& list, void (Behaviour::*hook)(), unsigned char emptyBit);

    void AttachBehaviour(Object& object, Behaviour& behaviour);
    void WakeIfReady(Behaviour& behaviour);
    void EnableHook(Behaviour& behaviour);
    void DisableHook(Behaviour& behaviour);
    void NotifyDeactivated(Object& object);
    void DestroyTree(Object& object);
    void RemoveFromScene(Object& object);
    void FlushPendingAwake();
    void UnloadActiveScene();
    void CompactBehaviours();

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::string pendingScene_;

    std::vector<Behaviour*> behaviours_;  // creation order; null where one died
    struct TypedList {
        Matcher matches;
        std::vector<Behaviour*> items;
    };
    mutable std::vector<TypedList> typeLists_;
    mutable std::unordered_map<std::type_index, std::size_t> typeListIndex_;
    mutable std::unordered_map<std::type_index, std::vector<std::size_t>> listsByConcreteType_;
    // Who may still do something each phase: a behaviour leaves a list the first time its
    // hook turns out to be the empty default, and dead ones leave at the end of the frame.
    std::vector<Behaviour*> fixedUpdaters_, updaters_, lateUpdaters_;
    bool anyDestroyed_ = false;
    std::size_t liveBehaviours_ = 0;
    std::size_t deadBehaviourSlots_ = 0;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Id> pendingAwake_;
    int buildDepth_ = 0;
    bool bulkRemoval_ = false;

    std::vector<std::unique_ptr<Object>> graveyard_;
    std::vector<LifecycleListener*> listeners_;
};

}  // namespace engine::scene
