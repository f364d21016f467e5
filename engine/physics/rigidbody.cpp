#include "engine/physics/rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace engine::physics {

namespace {
btRigidBody* BodyOf(const Collider* c) {
    return c ? btRigidBody::upcast(c->bulletObject()) : nullptr;
}
}  // namespace

Collider* Rigidbody::collider() const {
    return object().GetBehaviour<Collider>();
}

glm::vec3 Rigidbody::velocity() const {
    const btRigidBody* b = BodyOf(collider());
    return b ? ToGlm(b->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    if (btRigidBody* b = BodyOf(collider())) {
        b->setLinearVelocity(ToBt(v));
        b->activate(true);
    }
}

glm::vec3 Rigidbody::angularVelocity() const {
    const btRigidBody* b = BodyOf(collider());
    return b ? ToGlm(b->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
    if (btRigidBody* b = BodyOf(collider())) {
        b->setAngularVelocity(ToBt(w));
        b->activate(true);
    }
}

void Rigidbody::AddImpulse(const glm::vec3& impulse) {
    if (btRigidBody* b = BodyOf(collider())) {
        b->applyCentralImpulse(ToBt(impulse));
        b->activate(true);
    }
}

void Rigidbody::AddForce(const glm::vec3& force) {
    if (btRigidBody* b = BodyOf(collider())) {
        b->applyCentralForce(ToBt(force));
        b->activate(true);
    }
}

void Rigidbody::Refresh() {
    if (Collider* c = collider()) c->Rebuild();
}

// The collider may have woken first; it then built a static body, so rebuild it as a moving one.
void Rigidbody::OnEnable() {
    Refresh();
}

// NOTE: disabling a Rigidbody keeps its body as it is; remove the collider to stop it.
void Rigidbody::OnDisable() {}

}  // namespace engine::physics
