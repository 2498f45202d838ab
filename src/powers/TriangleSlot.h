#pragma once

// A triangle destroyed by the shield or the laser frees the controller's single triangle slot
// this many scaled seconds later: the next triangle comes no sooner than that.
inline constexpr float kTriangleSlotDelay = 3;
