/*
 * Drops a spinning hazard on a spot fixed at its start. onStart stores the ship's position once,
 * so later dodging does not change the target; each frame then turns, slides and perhaps lowers
 * the object, and touching the player destroys it.
 */
#include "bosses/B2Shoot.h"

#include <cmath>

#include "battle/GC.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "wiring/Names.h"

void B2Shoot::onStart() {
    if (engine::GameObject* c = world().find(names::gameController)) _GC = c->getComponent<GC>();
    if (_GC && _GC->body) {
        const engine::Vec3 s = _GC->body->transform().position();
        bodyPosition = {s.x, s.y};
    }
    currentRotation = transform().eulerAngles();
    angleToRotate = {0, 0, 1000};
}

// The column tests compare truncated x, so the column round 0 is two units wide.
void B2Shoot::onFrame() {
    const float dt = engine::Time::deltaTime();
    currentRotation = {std::fmod(currentRotation.x + angleToRotate.x * dt, 360.0f),
                       std::fmod(currentRotation.y + angleToRotate.y * dt, 360.0f),
                       std::fmod(currentRotation.z + angleToRotate.z * dt, 360.0f)};
    transform().setEulerAngles(currentRotation);
    engine::Vec3 p = transform().position();
    // A truncated x is compared with the exact target, so for a target of 2.5 the slide goes on
    // closing in even during the fall.
    if (static_cast<float>(static_cast<int>(p.x)) != bodyPosition.x)
        p.x += (bodyPosition.x - p.x) * engine::clamp01(10 * engine::Time::fixedDeltaTime());
    // For that target the fall starts once x is at least 2 and below 3.
    if (static_cast<int>(p.x) == static_cast<int>(bodyPosition.x)) p.y -= 8 * engine::Time::fixedDeltaTime();
    transform().setPosition({p.x, p.y, 0});
}

// The ship's own handler deals the damage.
void B2Shoot::onTriggerBegin(engine::Collider& other) {
    if (other.compareTag(tags::player)) world().destroy(&gameObject());
}
