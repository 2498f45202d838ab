#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;

namespace engine {

// Moves its object by velocity, impulses and gravity instead of by its transform.
// While not simulated the object takes part in no contacts at all.
class RigidBody : public Component {
public:
    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    float angularVelocity() const;          // degrees per second
    void setAngularVelocity(float degreesPerSecond);
    // An instant change of momentum (mass 1 unless the colliders say otherwise).
    void addImpulse(Vec3 impulse);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float g);
    bool simulated() const { return simulated_; }
    void setSimulated(bool on) { simulated_ = on; }
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool on) { freezeRotation_ = on; }

protected:
    void onAttached() override;
    void onDetached() override;

private:
    friend class PhysicsWorld;
    b2Body* body_ = nullptr;  // set by the physics world while the body exists
    bool weighed_ = false;    // its body has the mass of its colliders (only while simulated)
    Vec3 velocity_{};
    float angularVelocity_ = 0;
    Vec3 pendingImpulse_{};
    float gravityScale_ = 1;
    bool simulated_ = true;
    bool freezeRotation_ = false;
};

}  // namespace engine
