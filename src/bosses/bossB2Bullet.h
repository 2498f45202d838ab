#pragma once

#include "platform/core/Behaviour.h"

// A shot of boss 2's bursts: it flies as its rigid body was set and ends on the ship. A
// burst reaches past the sides of the field, and a shot fired there never crosses the border
// that takes the others away: below `goneBelow` it is out of sight for good and goes.
class bossB2Bullet : public engine::Behaviour {
public:
    float goneBelow = -6;

    void onFrame() override;
    void onTriggerBegin(engine::Collider& other) override;
};
