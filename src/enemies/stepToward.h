#pragma once

#include <cmath>

#include "platform/core/Math.h"

// Moves `from` toward `to` by at most `step` in the plane and puts it at depth 0: lands on
// `to` when it is within reach, never overshoots; a negative step backs away.
inline engine::Vec3 stepToward(engine::Vec3 from, engine::Vec3 to, float step) {
    const float dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (d == 0) return {from.x, from.y, 0};
    if (step >= 0 && d <= step) return {to.x, to.y, 0};
    return {from.x + dx / d * step, from.y + dy / d * step, 0};
}
