#pragma once

#include "platform/core/Behaviour.h"

// A shot of boss 2's bursts: it flies as its rigid body was set and ends on the ship.
class bossB2Bullet : public engine::Behaviour {
public:
    void onTriggerBegin(engine::Collider& other) override;
};
