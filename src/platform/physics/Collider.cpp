/*
 * Turns circle, box and edge colliders into Box2D shapes and registers them with the physics world
 * while they are attached. Each shape has the offset and scale already worked in but not the
 * object's position or rotation, so it has to be built again when the scale, offset or size
 * changes.
 */
#include "platform/physics/Collider.h"

#include <box2d/box2d.h>

#include <cmath>

#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {

// The offset is added before scaling, so it grows and mirrors with the object: point 1, offset 2
// and scale 3 give 9.
b2Vec2 scaledPoint(Vec3 p, Vec3 offset, Vec3 scale) {
    return {(p.x + offset.x) * scale.x, (p.y + offset.y) * scale.y};
}

}  // namespace

void Collider::onAttached() { world().physics().addCollider(*this); }
void Collider::onDetached() { world().physics().removeCollider(*this); }

std::unique_ptr<b2Shape> CircleCollider::makeShape(Vec3 scale) const {
    auto shape = std::make_unique<b2CircleShape>();
    // A circle cannot become an ellipse, so the larger axis decides: radius 0.5 at scale (2, -3)
    // gives 1.5.
    float s = std::max(std::fabs(scale.x), std::fabs(scale.y));
    shape->m_radius = std::max(radius_ * s, 0.001f);
    shape->m_p = scaledPoint({}, offset(), scale);
    return shape;
}

std::unique_ptr<b2Shape> BoxCollider::makeShape(Vec3 scale) const {
    auto shape = std::make_unique<b2PolygonShape>();
    // Half extents must be positive; a mirrored scale would otherwise turn the box's corners
    // inside out.
    float hx = std::max(std::fabs(size_.x * scale.x) * 0.5f, 0.001f);
    float hy = std::max(std::fabs(size_.y * scale.y) * 0.5f, 0.001f);
    shape->SetAsBox(hx, hy, scaledPoint({}, offset(), scale), 0.0f);
    return shape;
}

std::unique_ptr<b2Shape> EdgeCollider::makeShape(Vec3 scale) const {
    // Box2D needs points that are apart; near-duplicates are dropped.
    std::vector<b2Vec2> pts;
    for (Vec3 p : points_) {
        b2Vec2 v = scaledPoint(p, offset(), scale);
        // Squared lengths are compared, so a point must lie more than two slops from the last one
        // kept, measured after scaling.
        if (pts.empty() || b2DistanceSquared(pts.back(), v) > 4 * b2_linearSlop * b2_linearSlop) pts.push_back(v);
    }
    // The loop joins its last point to its first by itself; a repeated first point would add an
    // edge of almost no length.
    if (closed_ && pts.size() > 2 && b2DistanceSquared(pts.front(), pts.back()) <= 4 * b2_linearSlop * b2_linearSlop)
        pts.pop_back();
    if (pts.size() < 2) return nullptr;
    auto shape = std::make_unique<b2ChainShape>();
    // A closed line reduced to two points is built as an open chain, since a loop needs three.
    if (closed_ && pts.size() >= 3) {
        shape->CreateLoop(pts.data(), static_cast<int32>(pts.size()));
    } else {
        // The neighbours past each end continue the line straight: ends at x 0 and 1 give -1 and
        // 2.
        b2Vec2 before = pts.front() + (pts.front() - pts[1]);
        b2Vec2 after = pts.back() + (pts.back() - pts[pts.size() - 2]);
        shape->CreateChain(pts.data(), static_cast<int32>(pts.size()), before, after);
    }
    return shape;
}

}  // namespace engine
