#pragma once

#include <box2d/b2_shape.h>

#include <cstdint>

namespace engine {

// Box2D's own rules for a pair of sensors, which the grid keeps.

inline bool isLine(b2Shape::Type t) { return t == b2Shape::e_edge || t == b2Shape::e_chain; }

// Box2D has no contact between two lines.
inline bool canTouch(b2Shape::Type a, b2Shape::Type b) { return !(isLine(a) && isLine(b)); }

// Box2D hands a contact's two fixtures to the listener in the order its contact kinds are
// made for: a box or a line before a circle, a line before a box. Where both shapes are of one
// kind its order is arbitrary.
inline bool comesBefore(b2Shape::Type a, b2Shape::Type b) {
    if (b == b2Shape::e_circle) return a != b2Shape::e_circle;
    if (b == b2Shape::e_polygon) return isLine(a);
    return false;
}

// Two colliders may touch only when each one's mask holds the other's category.
inline bool filtersMeet(std::uint16_t categoryA, std::uint16_t maskA, std::uint16_t categoryB, std::uint16_t maskB) {
    return (maskA & categoryB) != 0 && (categoryA & maskB) != 0;
}

}  // namespace engine
