#include "engine/physics/static_boxes.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <tuple>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/bullet_world.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"

namespace engine::physics {

StaticBoxes::StaticBoxes() = default;

StaticBoxes::~StaticBoxes() {
    RemoveFromWorld();
}

void StaticBoxes::SetBoxes(std::vector<StaticBox> boxes) {
    const bool wasInWorld = inWorld_;
    RemoveFromWorld();
    boxes_ = std::move(boxes);
    if (wasInWorld) AddToWorld();
}

void StaticBoxes::Rebuild() {
    if (!inWorld_) return;
    RemoveFromWorld();
    AddToWorld();
}

void StaticBoxes::OnEnable() {
    AddToWorld();
}

void StaticBoxes::OnDisable() {
    RemoveFromWorld();
}

void StaticBoxes::OnDestroy() {
    RemoveFromWorld();
}

namespace {

// Spreads the low 10 bits of v three apart.
std::uint32_t Spread(std::uint32_t v) {
    v &= 0x3ffu;
    v = (v | (v << 16)) & 0x030000ffu;
    v = (v | (v << 8)) & 0x0300f00fu;
    v = (v | (v << 4)) & 0x030c30c3u;
    v = (v | (v << 2)) & 0x09249249u;
    return v;
}

// The order to insert the boxes in. The broadphase builds its tree one insertion at a time,
// each box going down to its nearest neighbour, so a level's own order (row after row) grows
// it deep and lopsided: inserting ten thousand boxes then costs half a billion instructions,
// and rays and sweeps visit more nodes. Along a Z-order curve through the centres, neighbours
// are close in the list too; taking that list coarse to fine (index bits reversed: the
// middle, then the quarters...) fills the tree level by level, so it stays balanced and
// tight. Rebuilding the tree afterwards would cost tens of milliseconds for thousands.
std::vector<std::uint32_t> InsertionOrder(const std::vector<StaticBox>& boxes) {
    glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (const StaticBox& b : boxes) {
        const glm::vec3 c = (b.min + b.max) * 0.5f;
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    const glm::vec3 scale = 1023.0f / glm::max(hi - lo, glm::vec3(1e-6f));
    std::vector<std::pair<std::uint32_t, std::uint32_t>> curve(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const glm::uvec3 q((((boxes[i].min + boxes[i].max) * 0.5f) - lo) * scale);
        curve[i] = {Spread(q.x) | (Spread(q.y) << 1) | (Spread(q.z) << 2), static_cast<std::uint32_t>(i)};
    }
    std::sort(curve.begin(), curve.end());
    unsigned bits = 0;
    while ((std::size_t{1} << bits) < curve.size()) ++bits;
    std::vector<std::uint32_t> order;
    order.reserve(curve.size());
    for (std::size_t k = 0; k < (std::size_t{1} << bits); ++k) {
        std::size_t reversed = 0;
        for (unsigned b = 0; b < bits; ++b)
            if (k & (std::size_t{1} << b)) reversed |= std::size_t{1} << (bits - 1 - b);
        if (reversed < curve.size()) order.push_back(curve[reversed].second);
    }
    return order;
}

}  // namespace

// The bodies go into the broadphase only, not into Bullet's list of collision objects: a
// step walks that list several times over (bounds, islands, kinematic state), which is
// what made every block cost something each frame. Queries and pairs come from the
// broadphase, and a body Bullet does not list acts as a fixed body in contacts.
void StaticBoxes::AddToWorld() {
    if (inWorld_ || !PhysicsWorld::Exists()) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    btBroadphaseInterface& broadphase = world.impl_->broadphase;
    const scene::Transform& t = transform();
    const glm::vec3 scale = glm::abs(t.lossyScale());
    const btQuaternion rotation = ToBt(t.rotation());
    const int layer = object().layer();
    const int group = static_cast<int>(LayerBit(layer));
    const int mask = static_cast<int>(world.CollisionMask(layer));

    // A level repeats a handful of sizes: one shape per size.
    std::map<std::tuple<float, float, float>, btBoxShape*> bySize;
    bodies_.reset(new btCollisionObject[boxes_.size()]);
    const std::vector<std::uint32_t> order = InsertionOrder(boxes_);
    for (const std::uint32_t i : order) {
        const StaticBox& b = boxes_[i];
        const glm::vec3 half = glm::abs(b.max - b.min) * scale * 0.5f;
        auto [it, added] = bySize.try_emplace({half.x, half.y, half.z}, nullptr);
        if (added) {
            shapes_.push_back(std::make_unique<btBoxShape>(ToBt(half)));
            it->second = shapes_.back().get();
        }
        btCollisionObject& body = bodies_[i];
        body.setCollisionShape(it->second);
        body.setWorldTransform(btTransform(rotation, ToBt(t.TransformPoint((b.min + b.max) * 0.5f))));
        body.setUserPointer(this);
        body.setUserIndex(kUserStaticBoxes);
        // Sleeping, so pairs with other resting bodies are skipped, as for static colliders.
        body.forceActivationState(ISLAND_SLEEPING);
        btVector3 lo, hi;
        it->second->getAabb(body.getWorldTransform(), lo, hi);
        body.setBroadphaseHandle(broadphase.createProxy(lo, hi, it->second->getShapeType(), &body, group,
                                                        mask, &world.impl_->dispatcher));
    }
    inWorld_ = true;
    world.Register(*this);
}

void StaticBoxes::RemoveFromWorld() {
    if (!inWorld_) return;
    inWorld_ = false;
    if (PhysicsWorld::Exists()) {
        PhysicsWorld& world = PhysicsWorld::Get();
        world.Unregister(*this);
        // Destroying a proxy also drops its pairs and their contact points.
        btBroadphaseInterface& broadphase = world.impl_->broadphase;
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            btCollisionObject& body = bodies_[i];
            broadphase.destroyProxy(body.getBroadphaseHandle(), &world.impl_->dispatcher);
            body.setBroadphaseHandle(nullptr);
        }
    }
    bodies_.reset();
    shapes_.clear();
}

}  // namespace engine::physics
