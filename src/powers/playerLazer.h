#pragma once

#include "platform/core/Behaviour.h"

// The laser beam above the ship: it burns away the enemy shots and triangles it touches,
// silently, and frees the triangle slot as the shield does. Birds fly through it unharmed.
class playerLazer : public engine::Behaviour {
public:
    void onTriggerBegin(engine::Collider& other) override;

private:
    void freeTriangleSlot();
};
