#include "content/playground/Drifter.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void Drifter::onFrame() {
    engine::Transform& t = transform();
    engine::Vec3 p = t.position() + velocity * engine::Time::deltaTime();
    if (p.x > halfWidth || p.x < -halfWidth) velocity.x = -velocity.x;
    if (p.y > halfHeight || p.y < -halfHeight) velocity.y = -velocity.y;
    t.setPosition(p);
}

void Drifter::onTriggerBegin(engine::Collider&) { ++touches; }
