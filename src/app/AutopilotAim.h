#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

// Where a bird will be when a shot fired now comes up to its height, as the pilot reckons
// from where it is and which way it flies: birds cross fast, so the pilot leads them.
float leadX(const engine::GameObject& bird, engine::Vec3 ship);
