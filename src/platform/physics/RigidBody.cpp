#include "platform/physics/RigidBody.h"

#include <box2d/box2d.h>

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

void RigidBody::onAttached() { world().physics().addBody(*this); }
void RigidBody::onDetached() { world().physics().removeBody(*this); }

Vec3 RigidBody::velocity() const {
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y, 0};
}

void RigidBody::setVelocity(Vec3 v) {
    velocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float RigidBody::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void RigidBody::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void RigidBody::addImpulse(Vec3 impulse) {
    // A body not yet weighed (its object asleep, or just woken) has no mass yet to take the
    // impulse; it is given at the next physics step, once its colliders have weighed it.
    if (body_ && weighed_) {
        body_->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
        velocity_ = velocity();
    } else {
        pendingImpulse_ += impulse;
    }
}

void RigidBody::setGravityScale(float g) {
    gravityScale_ = g;
    if (body_) body_->SetGravityScale(g);
}

}  // namespace engine
