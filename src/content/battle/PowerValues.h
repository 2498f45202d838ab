#pragma once

#include "platform/core/Math.h"

// The designers' values of the powers: how drops and meteors fall, the bomb's reach, the
// shield's and the laser's size.
namespace battle {

// A drop drifts down slowly enough to be steered under: about 3 s from the top to the ship.
inline constexpr float kDropGravity = 0.2f;
inline constexpr float kDropRadius = 0.5f;  // the bubble and a little of its glow
inline constexpr float kDropEndTime = 0.5f;  // the catch's swell and fade
// Drops come at 18 whole-number places (-9 to 8) and meteors at 24 (-12 to 11); these
// spacings spread them over the view's width (half width about 2.8) so all can be seen and
// every drop is within the ship's drive.
inline constexpr float kDropLaneWidth = 0.3f;
inline constexpr float kMeteorLaneWidth = 0.24f;

// Meteors: slot 0 is the big one at the middle, slots 1 to 3 the smaller volley. They fall
// at half gravity and pass through everything; what they touch is taken as by the bomb.
inline constexpr float kMeteorGravity = 0.5f;
inline constexpr float kMeteorRadius[4] = {0.55f, 0.38f, 0.32f, 0.42f};
inline constexpr float kMeteorScale[4] = {1.5f, 1.0f, 0.85f, 1.1f};

// The bomb: its mass comes from its round collider at the physics' density of 1, and a
// radius of 0.5642 makes it 1. The throw of 10.5 then leaves the ship at 10.5 units per
// second; from the ship's height it passes the burst height 0.6 s later and would top out
// near the top of the view.
inline constexpr float kBombRadius = 0.5642f;
inline constexpr float kBombScale = 0.55f;
// The killing zone reaches past both edges of the view and every bird's height while the
// bomb drifts on after its burst.
inline constexpr float kBombKillRadius = 7.0f;
inline constexpr float kBurstRingScale = 4.0f;  // the shock ring's picture, 4 units across

// The shield bubble around the ship and the laser beam from the nozzle to the top.
inline constexpr float kShieldRadius = 0.83f;   // the bubble's edge, before the child's scale
inline constexpr float kLaserWidth = 0.32f;
inline constexpr float kLaserLength = 6.4f;
inline constexpr engine::Vec3 kLaserOffset{0, 3.7f, 0};  // its foot at the nozzle

}  // namespace battle
