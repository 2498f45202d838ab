#pragma once

#include "platform/core/Behaviour.h"

// The campaign director, on the object named "levels". So far it holds only what the
// electric-laser walls read; the level flow itself comes with the campaign's own work.
class levels : public engine::Behaviour {
public:
    bool electricLaserDestory = true;  // tells the electric-laser walls to remove themselves
};
