#pragma once

#include "platform/render/Painter.h"

// The shared look of every sprite: an ink outline, a body lit from the top left with a soft
// highlight, and a soft drop shadow where something floats.
namespace art {

inline constexpr float kOutline = 2.6f;  // art units (the sprite is 100 wide)

// An outlined, shaded body part.
void part(engine::Painter& p, const engine::Shape& s, engine::Color base, float outline = kOutline);
// The same without the outline (details inside a part).
void shade(engine::Painter& p, const engine::Shape& s, engine::Color base);
// A soft dark shadow below a shape.
void dropShadow(engine::Painter& p, const engine::Shape& s, float drop = 4);
// A white shine on the upper-left of a round part.
void shine(engine::Painter& p, engine::Vec2 centre, float radius);
// A glowing orb (bullets, sparks, energy).
void orb(engine::Painter& p, engine::Vec2 centre, float radius, engine::Color color);
// A zig-zag bolt from a to b (electric effects).
engine::Shape bolt(engine::Vec2 a, engine::Vec2 b, int zigs, float width, float swing);
// A star with `points` tips.
engine::Shape star(engine::Vec2 centre, float outer, float inner, int points, float turnDegrees = 90);

}  // namespace art
