/*
 * Keeps a tree of local poses and derives world values from it on demand. Setters for world values
 * convert to the parent's space and go through the local setters, which end in MarkDirty;
 * localToWorld later rebuilds the cached matrix, parents first. World rotation and scale are not
 * cached but multiplied up the parent chain on each call.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine::scene {

void Transform::MarkDirty() {
    // Moves on even if the matrix was already dirty, so a cache comparing versions notices changes
    // made while nobody read the matrix.
    ++version_;
    if (dirty_) {
        // Children of a dirty node are already dirty, but their versions must still move.
        for (Transform* c : children_) c->MarkDirty();
        return;
    }
    dirty_ = true;
    for (Transform* c : children_) c->MarkDirty();
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    // Keeps the stored quaternion at unit length, so rounding errors do not build up when
    // rotations are multiplied onto it again and again.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(glm::quat(glm::radians(degrees)));
}

const glm::mat4& Transform::localToWorld() const {
    if (dirty_) {
        // Applied right to left: scale, rotate, then move. With scale 2, no rotation and position
        // (5,0,0), the local point (1,0,0) lands at (7,0,0).
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::toMat4(localRotation_) *
                          glm::scale(glm::mat4(1.0f), localScale_);
        // The call on the parent refreshes any dirty ancestors first, so a clean node never sits
        // below a dirty one.
        world_ = parent_ ? parent_->localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorld()[3]);
}

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

glm::vec3 Transform::eulerAngles() const {
    return glm::degrees(glm::eulerAngles(rotation()));
}

glm::vec3 Transform::lossyScale() const {
    // Multiplies per axis and ignores the rotations between the levels: 3 under a parent of 2
    // gives 6.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const glm::quat& q) {
    // World rotation is parent times local, so the parent is undone on the left: 120 degrees about
    // Y under a parent turned 90 about Y leaves 30 locally.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(glm::quat(glm::radians(degrees)));
}

void Transform::Rotate(const glm::vec3& axis, float degrees) {
    // The turn goes on the left of the world rotation, which makes the axis a world axis; on the
    // right it would be the object's own. The axis may have any length but zero.
    SetRotation(glm::angleAxis(glm::radians(degrees), glm::normalize(axis)) * rotation());
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 dir = target - position();
    // A target closer than about 1e-6 units gives no direction to normalize, so the rotation stays
    // as it is.
    if (glm::dot(dir, dir) < 1e-12f) return;
    // quatLookAt looks down -Z; our forward is +Z.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(glm::inverse(localToWorld()) * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // The world pose must be read before the links change, since afterwards these calls would go
    // through the new parent.
    const glm::vec3 pos = position();
    const glm::quat rot = rotation();
    const glm::vec3 scale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        // The fields are written directly so that the whole move costs one MarkDirty. That call is
        // needed without worldPositionStays too, as the same local pose now gives another world
        // pose.
        localPosition_ = parent_ ? parent_->InverseTransformPoint(pos) : pos;
        localRotation_ = parent_ ? glm::inverse(parent_->rotation()) * rot : rot;
        localScale_ = parent_ ? scale / parent_->lossyScale() : scale;
    }
    MarkDirty();
}

// The walk starts at this node, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace engine::scene

#include "engine/scene/object.h"

namespace engine::scene {

// Descends one name at a time and takes the first child that matches, without going back: if two
// children are called A and only the second holds B, "A/B" gives null. Empty segments are skipped,
// and a path with no names gives null rather than this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cursor = this;
    std::size_t start = 0;
    while (start < path.size() && cursor) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (Transform* c : cursor->children_)
            if (c->object().name() == part) {
                next = c;
                break;
            }
        cursor = next;
    }
    return cursor == this ? nullptr : const_cast<Transform*>(cursor);
}

}  // namespace engine::scene
