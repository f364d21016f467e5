/*
 * Wraps one Bullet world: it keeps the registered colliders and fixed boxes in lists, advances the
 * simulation and turns what touches into calls on behaviours. Colliders that may move are compared
 * with their transforms on every sync, the remaining static ones only a slice per step. After the
 * simulation has advanced, contacts and trigger overlaps are gathered as sorted pairs of object
 * ids and merged against the pairs of the step before, which yields enter, stay and exit. Ids are
 * looked up again around the hooks, because a hook may destroy objects. Queries build a
 * short-lived Bullet callback that filters by layer and trigger flag, then map the Bullet objects
 * they hit back to scene objects.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cassert>

#include "engine/core/clock.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/static_boxes.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

namespace engine::physics {

namespace {
// Not an owning pointer: the constructor sets it and the destructor clears it, so Get() works only
// between the two.
PhysicsWorld* gPhysics = nullptr;

// Contacts closer than this count as touching (Bullet keeps points a little past contact).
constexpr btScalar kTouchDistance = btScalar(0.005);

// Gathers the bodies that overlap a probe shape. Triggers are dropped in needsCollision, before
// any exact shape test is spent on them.
struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* self = nullptr;
    bool triggers = false;
    std::vector<const btCollisionObject*> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ContactResultCallback::needsCollision(proxy)) return false;
        const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != self && (triggers || IsSolid(o));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet can also report points that are still slightly apart; a positive distance is a
        // gap, so only zero or negative ones count as overlap.
        if (cp.getDistance() > btScalar(0)) return 0;
        // The probe can come as either side of the pair, so the other body is picked by
        // comparison.
        const btCollisionObject* other =
            a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
        // One body can yield several contact points, so it is stored only the first time.
        if (std::find(found.begin(), found.end(), other) == found.end()) found.push_back(other);
        return 0;
    }
};

// Closest-hit ray that passes through triggers unless the caller asked for them.
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    bool triggers = false;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!ClosestRayResultCallback::needsCollision(proxy)) return false;
        return triggers || IsSolid(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
};

// Answers yes or no for a single pair. It takes no margin, unlike the solid contacts, which
// already count within kTouchDistance.
struct TouchCallback : btCollisionWorld::ContactResultCallback {
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (cp.getDistance() <= btScalar(0)) touching = true;
        return 0;
    }
};

// Calls `hook` on every active, enabled behaviour of the object, stopping if it dies.
template <class Fn>
void ForEachBehaviour(scene::Id objectId, Fn&& hook) {
    // The cast is unchecked, so the id must be that of an Object and not of some other registered
    // thing.
    auto* object = static_cast<scene::Object*>(scene::Registry::Get().Lookup(objectId));
    if (!object) return;
    // The hooks may add, remove or destroy behaviours, so the loop runs over handles taken
    // beforehand. One that died or was disabled by an earlier hook is skipped, and one added
    // meanwhile is not called in this round.
    std::vector<scene::Handle<scene::Behaviour>> targets;
    for (const auto& b : object->behaviours()) targets.emplace_back(b.get());
    for (auto& h : targets) {
        if (!scene::Registry::Get().Lookup(objectId)) return;
        if (scene::Behaviour* b = h.Get(); b && b->isActiveAndEnabled()) hook(*b);
    }
}

scene::Object* Resolve(scene::Id id) {
    return static_cast<scene::Object*>(scene::Registry::Get().Lookup(id));
}
}  // namespace

// The user pointer carries no type of its own, so the user index decides the cast. Whoever sets
// one must set the matching other: a character stores its Object directly, while colliders and
// fixed boxes store themselves.
scene::Object* ObjectOf(const btCollisionObject* object) {
    if (!object) return nullptr;
    switch (object->getUserIndex()) {
        case kUserCollider:
            return &static_cast<Collider*>(object->getUserPointer())->object();
        case kUserCharacter:
            return static_cast<scene::Object*>(object->getUserPointer());
        case kUserStaticBoxes:
            return &static_cast<StaticBoxes*>(object->getUserPointer())->object();
        // Bodies without a known kind, such as the probe in OverlapSphere, belong to no object.
        default:
            return nullptr;
    }
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    assert(gPhysics == nullptr && "only one physics world at a time");
    gPhysics = this;
    impl_->world.setGravity(btVector3(0, -9.81f, 0));
    // Without this callback Bullet does not fill the overlap lists of ghost objects, and
    // CollectTriggers would find nothing to test.
    impl_->world.getPairCache()->setInternalGhostPairCallback(&impl_->ghostPairs);
    impl_->world.getPairCache()->setOverlapFilterCallback(&impl_->filter);
    // Static bodies get their bounds updated when they move (SyncFromTransform), so the
    // step need not refresh thousands of course blocks that never do.
    impl_->world.setForceUpdateAllAabbs(false);
    std::fill(std::begin(layerMatrix_), std::end(layerMatrix_), kAllLayers);
    // Starting at the current game time keeps InterpolationAlpha from seeing a huge gap before the
    // first step.
    if (core::Clock::Exists()) simTicks_ = core::Clock::Get().Now();
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders still alive lose their bodies now; they would otherwise point into a dead world.
    for (Collider* c : std::vector<Collider*>(watched_)) c->RemoveFromWorld();
    // These loops run over copies, so a removal that edits the member list cannot upset the
    // iteration.
    for (Collider* c : std::vector<Collider*>(statics_)) c->RemoveFromWorld();
    for (StaticBoxes* s : std::vector<StaticBoxes*>(fixedSets_)) s->RemoveFromWorld();
    // Cleared last, so that Get() still works for whatever the removals above call.
    gPhysics = nullptr;
}

// Precondition: a world exists. Code that may run without one asks Exists() first.
PhysicsWorld& PhysicsWorld::Get() {
    assert(gPhysics != nullptr);
    return *gPhysics;
}

bool PhysicsWorld::Exists() {
    return gPhysics != nullptr;
}

btCollisionWorld& PhysicsWorld::collisionWorld() {
    return impl_->world;
}

void PhysicsWorld::SetGravity(const glm::vec3& g) {
    impl_->world.setGravity(ToBt(g));
}

glm::vec3 PhysicsWorld::gravity() const {
    return ToGlm(impl_->world.getGravity());
}

// Keeps the matrix symmetric by changing both rows. Ignoring 3 against 5 clears bit 5 in row 3 and
// bit 3 in row 5. A layer outside 0..31 changes nothing, and a equal to b switches collisions
// within one layer.
void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= kLayerCount || b >= kLayerCount) return;
    if (ignore) {
        layerMatrix_[a] &= ~LayerBit(b);
        layerMatrix_[b] &= ~LayerBit(a);
    } else {
        layerMatrix_[a] |= LayerBit(b);
        layerMatrix_[b] |= LayerBit(a);
    }
    // Bodies already in the world keep their old masks until rebuilt.
    std::vector<Collider*> all = watched_;
    // A merged copy of both lists, since a rebuild may take a collider out of its list and
    // register it again while this loop runs.
    all.insert(all.end(), statics_.begin(), statics_.end());
    for (Collider* c : all) {
        const int layer = c->object().layer();
        if (layer == a || layer == b) c->Rebuild();
    }
    for (StaticBoxes* s : std::vector<StaticBoxes*>(fixedSets_)) {
        const int layer = s->object().layer();
        if (layer == a || layer == b) s->Rebuild();
    }
}

// A layer outside the matrix gets every bit. Its LayerBit is 0 though, so a body added with layer
// 40 has an empty group and PairFilter rejects its pairs.
LayerMask PhysicsWorld::CollisionMask(int layer) const {
    return layer >= 0 && layer < kLayerCount ? layerMatrix_[layer] : kAllLayers;
}

// Files the collider under the list its type calls for and remembers its slot there. The type must
// be final by now and stay unchanged until Unregister, which uses it to decide whether triggers_
// holds the collider too.
void PhysicsWorld::Register(Collider& c) {
    ++addedSinceOptimize_;
    c.watched_ = c.type_ != BodyType::Static;
    auto& list = c.watched_ ? watched_ : statics_;
    c.worldIndex_ = list.size();
    list.push_back(&c);
    if (c.type_ == BodyType::Trigger) triggers_.push_back(&c);
}

// Removes in constant time by moving the last entry into the gap, so list order is not kept.
// Taking A out of [A, B, C] gives [C, B] with C's index set to 0. If the collider is itself the
// last entry, it is written onto itself and then popped.
void PhysicsWorld::Unregister(Collider& c) {
    auto& list = c.watched_ ? watched_ : statics_;
    const std::size_t i = c.worldIndex_;
    assert(i < list.size() && list[i] == &c);
    list[i] = list.back();
    list[i]->worldIndex_ = i;
    list.pop_back();
    if (c.type_ == BodyType::Trigger) std::erase(triggers_, &c);
}

// Fixed boxes do not count towards rebalancing the broadphase: they arrive in an order that
// keeps its tree tight, and rebuilding a tree of thousands costs far more than it saves.
void PhysicsWorld::Register(StaticBoxes& s) {
    // Counts single boxes, not sets, for bodyCount(). The set must hold the same number of boxes
    // when it is unregistered, or the total drifts.
    fixedBodies_ += s.boxes().size();
    s.worldIndex_ = fixedSets_.size();
    fixedSets_.push_back(&s);
}

void PhysicsWorld::Unregister(StaticBoxes& s) {
    const std::size_t i = s.worldIndex_;
    assert(i < fixedSets_.size() && fixedSets_[i] == &s);
    fixedBodies_ -= s.boxes().size();
    fixedSets_[i] = fixedSets_.back();
    fixedSets_[i]->worldIndex_ = i;
    fixedSets_.pop_back();
}

// Moves a static collider that was seen moving into watched_, where SyncTransforms checks it every
// time. Nothing here moves it back; it is filed afresh only when registered again.
void PhysicsWorld::Promote(Collider& c) {
    if (c.watched_) return;
    // Must come before watched_ is set, because Unregister reads that flag to choose the list to
    // remove from.
    Unregister(c);
    c.watched_ = true;
    c.worldIndex_ = watched_.size();
    watched_.push_back(&c);
    if (c.type_ == BodyType::Trigger) triggers_.push_back(&c);
}

// The mask is taken from the layer matrix as it stands at this call.
void PhysicsWorld::AddCharacterObject(btCollisionObject* object, int layer) {
    impl_->world.addCollisionObject(object, static_cast<int>(LayerBit(layer)),
                                    static_cast<int>(CollisionMask(layer)));
}

void PhysicsWorld::RemoveCharacterObject(btCollisionObject* object) {
    impl_->world.removeCollisionObject(object);
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object) {
    return object && object->getUserIndex() == kUserCollider
               ? static_cast<Collider*>(object->getUserPointer())
               : nullptr;
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::SyncTransforms() {
    // A course built block by block leaves the broadphase tree lopsided; rebalance it once
    // after a burst of additions so sweeps and rays cost the same on any course size.
    if (addedSinceOptimize_ > 256) {
        impl_->broadphase.optimize();
        // Starts the count again, so the next rebalance waits for another 257 added colliders.
        addedSinceOptimize_ = 0;
    }
    // A dynamic body follows its transform only when game code moved it (a teleport); the
    // others follow it whenever it moved.
    for (Collider* c : watched_)
        if (c->syncedVersion_ != c->transform().version()) c->SyncFromTransform();
}

// Checks one slice of the static colliders per step and lets the cursor run round the list.
void PhysicsWorld::ScanStatics() {
    if (statics_.empty()) return;
    // Rounded up, so that even one collider gives a slice of 1. With 20 colliders and 8 slices it
    // is (20 + 7) / 8 = 3, and a full round takes 7 steps.
    const std::size_t slice = (statics_.size() + kStaticSlices - 1) / kStaticSlices;
    // Collected first and promoted afterwards, because Promote reorders statics_ while the loop
    // above is indexing it.
    std::vector<Collider*> moved;
    for (std::size_t n = 0; n < slice && !statics_.empty(); ++n) {
        if (staticCursor_ >= statics_.size()) staticCursor_ = 0;
        Collider* c = statics_[staticCursor_++];
        if (c->syncedVersion_ != c->transform().version()) moved.push_back(c);
    }
    for (Collider* c : moved) {
        c->SyncFromTransform();
        Promote(*c);
    }
}

// The order matters: poses go into Bullet before the simulation and come out after it, and events
// are sent last, so hooks see the finished poses of this step.
void PhysicsWorld::Step(float dt) {
    ScanStatics();
    SyncTransforms();
    // Zero substeps makes Bullet advance once by exactly dt, without its own accumulator or
    // interpolation; fixed stepping is left to the caller.
    impl_->world.stepSimulation(dt, 0);
    for (Collider* c : watched_)
        if (c->type_ == BodyType::Dynamic) c->SyncToTransform();
    ++stepCount_;
    // simTicks_ is the game time the current poses stand for. Say a step is 10 ticks and 100
    // becomes 110: with the clock at 114 it stays, and the alpha is 0.4; with the clock at 125 the
    // gap of 15 is over a step, so it jumps to 125.
    simTicks_ += core::kFixedStepTicks;
    if (core::Clock::Exists()) {
        const core::Ticks now = core::Clock::Get().Now();
        // The clock dropped a backlog (a stall): draw from the newest step.
        if (now - simTicks_ >= core::kFixedStepTicks || simTicks_ > now) simTicks_ = now;
    }
    CollectContacts();
    DeliverCollisions();
    CollectTriggers();
    DeliverTriggers();
}

float PhysicsWorld::InterpolationAlpha() const {
    // Without a clock there is no time between steps to measure, so a whole step is reported.
    if (!core::Clock::Exists()) return 1.0f;
    const double a = static_cast<double>(core::Clock::Get().Now() - simTicks_) /
                     static_cast<double>(core::kFixedStepTicks);
    // Clamped because the clock may have run more than a step ahead: 12 ticks into a step of 10
    // gives 1, not 1.2.
    return static_cast<float>(std::clamp(a, 0.0, 1.0));
}

// Gives both orders of a pair the same key. Objects with index 7 and 3 become {3, 7} with swapped
// set, which tells the caller to flip the normal and relative velocity as well.
PhysicsWorld::PairKey PhysicsWorld::MakeKey(scene::Id a, scene::Id b, bool* swapped) {
    const bool swap = b.index < a.index || (b.index == a.index && b.generation < a.generation);
    if (swapped) *swapped = swap;
    return swap ? PairKey{b, a} : PairKey{a, b};
}

// Orders by all four numbers, so two keys tie only when they are equal. The sorts, the duplicate
// removal and the merges all depend on this one order.
bool PhysicsWorld::Less(const PairKey& x, const PairKey& y) {
    auto tie = [](const PairKey& k) {
        return std::tuple(k.a.index, k.a.generation, k.b.index, k.b.generation);
    };
    return tie(x) < tie(y);
}

void PhysicsWorld::ReportContact(scene::Object& a, scene::Object& b, const glm::vec3& point,
                                 const glm::vec3& normalOnB) {
    bool swapped = false;
    // The normal has to point from the key's second object to its first, hence the flip. The
    // velocity stays zero for reported contacts.
    Contact c{MakeKey(a.id(), b.id(), &swapped), point, swapped ? -normalOnB : normalOnB, glm::vec3(0.0f)};
    contacts_.push_back(c);
}

void PhysicsWorld::CollectContacts() {
    // contacts_ already holds what the characters reported since the last step.
    btDispatcher& dispatcher = *impl_->world.getDispatcher();
    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* a = m->getBody0();
        const btCollisionObject* b = m->getBody1();
        // Triggers are left to CollectTriggers.
        if (!IsSolid(a) || !IsSolid(b)) continue;
        const btManifoldPoint* touching = nullptr;
        for (int k = 0; k < m->getNumContacts() && !touching; ++k)
            if (m->getContactPoint(k).getDistance() <= kTouchDistance) touching = &m->getContactPoint(k);
        // Bullet keeps a manifold while two bodies are merely near each other, so its existence
        // alone is no contact.
        if (!touching) continue;
        scene::Object* oa = ObjectOf(a);
        scene::Object* ob = ObjectOf(b);
        // Bodies without an object have nobody to tell, and two bodies of the same object do not
        // collide with each other as far as events go.
        if (!oa || !ob || oa == ob) continue;
        bool swapped = false;
        Contact c{MakeKey(oa->id(), ob->id(), &swapped), ToGlm(touching->getPositionWorldOnB()),
                  ToGlm(touching->m_normalWorldOnB), glm::vec3(0.0f)};
        if (swapped) c.normalOnB = -c.normalOnB;
        // upcast gives null for anything that is not a rigid body, which then counts as standing
        // still.
        const auto* ra = btRigidBody::upcast(a);
        const auto* rb = btRigidBody::upcast(b);
        const glm::vec3 va = ra ? ToGlm(ra->getLinearVelocity()) : glm::vec3(0.0f);
        const glm::vec3 vb = rb ? ToGlm(rb->getLinearVelocity()) : glm::vec3(0.0f);
        // Velocity of the key's first object as seen from its second, so it follows the swap just
        // like the normal.
        c.relativeVelocity = swapped ? vb - va : va - vb;
        contacts_.push_back(c);
    }
    // Sorting puts equal pairs side by side for the removal below, and DeliverCollisions needs the
    // order for its merge. An object resting on three boxes of one set ends up with a single
    // contact.
    std::sort(contacts_.begin(), contacts_.end(),
              [](const Contact& x, const Contact& y) { return Less(x.key, y.key); });
    contacts_.erase(std::unique(contacts_.begin(), contacts_.end(),
                                [](const Contact& x, const Contact& y) { return x.key == y.key; }),
                    contacts_.end());
}

// Walks this step's and the last step's sorted contacts together. With P < Q < R, a previous list
// {P, Q} and a current list {Q, R} give exit for P, nothing for Q and enter for R. An exit carries
// the point, normal and velocity stored on the last step of contact.
void PhysicsWorld::DeliverCollisions() {
    auto deliver = [](const Contact& c, bool enter) {
        // a sees b; the normal on b points from b towards a, as Collision wants for a.
        scene::Object* oa = Resolve(c.key.a);
        scene::Object* ob = Resolve(c.key.b);
        // If either object is gone nothing is sent, so the survivor gets no exit for a destroyed
        // partner.
        if (!oa || !ob) return;
        scene::Collision forA{ob, c.point, c.normalOnB, c.relativeVelocity};
        scene::Collision forB{oa, c.point, -c.normalOnB, -c.relativeVelocity};
        ForEachBehaviour(c.key.a, [&](scene::Behaviour& bh) {
            enter ? bh.OnCollisionEnter(forA) : bh.OnCollisionExit(forA);
        });
        // forB points at the first object, so the second side is skipped if the first side's hooks
        // destroyed it.
        if (!Resolve(c.key.a)) return;
        ForEachBehaviour(c.key.b, [&](scene::Behaviour& bh) {
            enter ? bh.OnCollisionEnter(forB) : bh.OnCollisionExit(forB);
        });
    };
    std::vector<Contact> current;
    // Leaves contacts_ empty before any hook runs, so contacts reported from inside a hook count
    // for the next step.
    current.swap(contacts_);
    std::size_t i = 0, j = 0;
    while (i < current.size() || j < previousContacts_.size()) {
        if (j == previousContacts_.size() ||
            (i < current.size() && Less(current[i].key, previousContacts_[j].key))) {
            deliver(current[i++], true);
        } else if (i == current.size() || Less(previousContacts_[j].key, current[i].key)) {
            deliver(previousContacts_[j++], false);
        } else {
            // Still touching: there is no stay call for collisions, so both lists just advance.
            ++i;
            ++j;
        }
    }
    previousContacts_.swap(current);
}

void PhysicsWorld::CollectTriggers() {
    triggerPairs_.clear();
    for (Collider* t : triggers_) {
        // Relies on triggers_ holding only colliders that are in the world with a ghost object as
        // their body, because the cast is unchecked.
        auto* ghost = static_cast<btPairCachingGhostObject*>(t->bulletObject());
        scene::Object& self = t->object();
        const int n = ghost->getNumOverlappingObjects();
        for (int i = 0; i < n; ++i) {
            btCollisionObject* other = ghost->getOverlappingObject(i);
            if (!IsSolid(other)) continue;  // triggers do not trigger each other
            scene::Object* o = ObjectOf(other);
            if (!o || o == &self) continue;
            // The broadphase pair only says the boxes overlap; ask for a real touch.
            TouchCallback touch;
            impl_->world.contactPairTest(ghost, other, touch);
            if (touch.touching) triggerPairs_.push_back(PairKey{self.id(), o->id()});
        }
    }
    // Ordered by (trigger, other); not symmetric, since each side learns a different thing.
    std::sort(triggerPairs_.begin(), triggerPairs_.end(), Less);
    // An object with several trigger colliders or several touching bodies would otherwise give the
    // same pair more than once, and with it repeated events.
    triggerPairs_.erase(std::unique(triggerPairs_.begin(), triggerPairs_.end()), triggerPairs_.end());
}

// The same merge as for collisions, with a stay call added. A body inside a trigger for three
// steps gets enter, stay, stay, then exit on the fourth. Both objects are told, each being handed
// the other.
void PhysicsWorld::DeliverTriggers() {
    enum class Phase { Enter, Stay, Exit };
    auto deliver = [](const PairKey& k, Phase phase) {
        scene::Object* trigger = Resolve(k.a);
        scene::Object* other = Resolve(k.b);
        if (!trigger || !other) return;
        auto call = [phase](scene::Behaviour& bh, scene::Object& o) {
            switch (phase) {
                case Phase::Enter:
                    bh.OnTriggerEnter(o);
                    break;
                case Phase::Stay:
                    bh.OnTriggerStay(o);
                    break;
                case Phase::Exit:
                    bh.OnTriggerExit(o);
                    break;
            }
        };
        ForEachBehaviour(k.a, [&](scene::Behaviour& bh) {
            // Looked up again before every hook, since the previous one may have destroyed the
            // other object.
            if (scene::Object* o = Resolve(k.b)) call(bh, *o);
        });
        ForEachBehaviour(k.b, [&](scene::Behaviour& bh) {
            if (scene::Object* o = Resolve(k.a)) call(bh, *o);
        });
    };
    std::vector<PairKey> current = triggerPairs_;
    std::size_t i = 0, j = 0;
    while (i < current.size() || j < previousTriggerPairs_.size()) {
        if (j == previousTriggerPairs_.size() ||
            (i < current.size() && Less(current[i], previousTriggerPairs_[j]))) {
            deliver(current[i++], Phase::Enter);
        } else if (i == current.size() || Less(previousTriggerPairs_[j], current[i])) {
            deliver(previousTriggerPairs_[j++], Phase::Exit);
        } else {
            deliver(current[i], Phase::Stay);
            ++i;
            ++j;
        }
    }
    // The list stays sorted, as the merge of the next step requires.
    previousTriggerPairs_.swap(current);
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::CheckSphere(const glm::vec3& center, float radius, LayerMask mask,
                               QueryTriggers triggers) const {
    std::vector<scene::Object*> found;
    // Runs the full overlap, so bodies that belong to no object do not count here either.
    return OverlapSphere(center, radius, mask, found, triggers) > 0;
}

std::size_t PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, LayerMask mask,
                                        std::vector<scene::Object*>& out, QueryTriggers triggers) const {
    // A zero or negative radius becomes a tiny sphere, so the query then acts as a point test.
    btSphereShape sphere(std::max(radius, 0.001f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    OverlapCallback cb;
    cb.self = &probe;
    cb.triggers = triggers == QueryTriggers::Collide;
    // Bullet tests group against mask in both directions. Putting the query in every layer passes
    // the other body's own mask unless that is 0, which leaves `mask` to pick the layers.
    cb.m_collisionFilterGroup = static_cast<int>(kAllLayers);
    cb.m_collisionFilterMask = static_cast<int>(mask);
    impl_->world.contactTest(&probe, cb);
    // Characters count like any collider of their layer: a reach test aimed at the player's
    // layer must find the player's capsule, which is the only body it has.
    const std::size_t before = out.size();
    for (const btCollisionObject* o : cb.found) {
        scene::Object* object = ObjectOf(o);
        // Only the entries added by this call are searched. An object the caller already had in
        // `out` is added and counted again, so the result depends on this query alone.
        if (object &&
            std::find(out.begin() + static_cast<std::ptrdiff_t>(before), out.end(), object) == out.end())
            out.push_back(object);
    }
    return out.size() - before;
}

bool PhysicsWorld::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           LayerMask mask, RaycastHit* hit, QueryTriggers triggers) const {
    const float len = glm::length(direction);
    // A zero direction cannot be normalised. On this and every other false return `hit` is left
    // untouched.
    if (len <= 0.0f || maxDistance <= 0.0f) return false;
    // The direction's length does not matter: (0, 0, 2) with maxDistance 10 ends 10 units along z.
    const glm::vec3 to = origin + direction / len * maxDistance;
    RayCallback cb(ToBt(origin), ToBt(to));
    cb.triggers = triggers == QueryTriggers::Collide;
    cb.m_collisionFilterGroup = static_cast<int>(kAllLayers);
    cb.m_collisionFilterMask = static_cast<int>(mask);
    impl_->world.rayTest(ToBt(origin), ToBt(to), cb);
    if (!cb.hasHit()) return false;
    if (hit) {
        hit->collider = ColliderOf(cb.m_collisionObject);
        hit->object = ObjectOf(cb.m_collisionObject);
        hit->point = ToGlm(cb.m_hitPointWorld);
        hit->normal = ToGlm(cb.m_hitNormalWorld);
        // The fraction covers the whole ray, so 0.25 of a ray of 10 is a distance of 2.5.
        hit->distance = cb.m_closestHitFraction * maxDistance;
    }
    return true;
}

bool PhysicsWorld::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                              float maxDistance, LayerMask mask, RaycastHit* hit,
                              const scene::Object* ignore) const {
    const float len = glm::length(direction);
    if (len <= 0.0f || maxDistance <= 0.0f) return false;
    const glm::vec3 to = origin + direction / len * maxDistance;
    btSphereShape sphere(std::max(radius, 0.001f));
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform end(btQuaternion::getIdentity(), ToBt(to));
    // This callback drops triggers, which is why there is no trigger option here, and it ignores
    // surfaces the sphere is moving away from.
    SolidSweepCallback cb(from.getOrigin(), end.getOrigin());
    cb.ignore = ignore;
    cb.m_collisionFilterGroup = static_cast<int>(kAllLayers);
    cb.m_collisionFilterMask = static_cast<int>(mask);
    impl_->world.convexSweepTest(&sphere, from, end, cb);
    if (!cb.hasHit()) return false;
    if (hit) {
        hit->collider = ColliderOf(cb.m_hitCollisionObject);
        hit->object = ObjectOf(cb.m_hitCollisionObject);
        hit->point = ToGlm(cb.m_hitPointWorld);
        hit->normal = ToGlm(cb.m_hitNormalWorld);
        // Measured at the sphere's centre, while the point lies on the surface that was hit. A
        // sphere of radius 0.5 swept straight at a wall 3 units away reports a distance of about
        // 2.5.
        hit->distance = cb.m_closestHitFraction * maxDistance;
    }
    return true;
}

}  // namespace engine::physics
