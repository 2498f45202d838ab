/*
 * Works out where an object stands in the world from place, turn and scale values kept relative to
 * its parent. A local point is scaled, turned and shifted at each level on the way up to the root;
 * the way back undoes these steps from the root down. World setters turn the asked value into a
 * local one through the parent. Parent links and child lists change together, and a child's stored
 * index must match its slot in the parent's list.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"

namespace engine {

namespace {

// Applies a turn given as angles in degrees to a point: about z exactly, about x and y as
// the flat projection of the turn (cosine of the angle on the other axis).
Vec3 applyTurn(Vec3 euler, Vec3 p) {
    float cx = std::cos(euler.x * kDegToRad);
    float cy = std::cos(euler.y * kDegToRad);
    p.x *= cy;
    p.y *= cx;
    float c = std::cos(euler.z * kDegToRad);
    float s = std::sin(euler.z * kDegToRad);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// Reverses applyTurn step by step: z first, then the x and y factors. At a quarter turn about x or
// y the cosine is nearly zero and the flattened coordinate can't be recovered, so it is left
// undivided.
Vec3 undoTurn(Vec3 euler, Vec3 p) {
    float c = std::cos(euler.z * kDegToRad);
    float s = std::sin(euler.z * kDegToRad);
    Vec3 q{p.x * c + p.y * s, -p.x * s + p.y * c, p.z};
    float cx = std::cos(euler.x * kDegToRad);
    float cy = std::cos(euler.y * kDegToRad);
    if (std::fabs(cy) > 1e-6f) q.x /= cy;
    if (std::fabs(cx) > 1e-6f) q.y /= cx;
    return q;
}

Vec3 scaled(Vec3 a, Vec3 s) { return {a.x * s.x, a.y * s.y, a.z * s.z}; }

// An axis with a scale of about zero gives 0 instead of a division by it.
Vec3 unscaled(Vec3 a, Vec3 s) {
    auto div = [](float v, float k) { return std::fabs(k) > 1e-9f ? v / k : 0.0f; };
    return {div(a.x, s.x), div(a.y, s.y), div(a.z, s.z)};
}

}  // namespace

Vec3 Transform::transformPoint(Vec3 local) const {
    Vec3 p = localPosition_ + applyTurn(localEuler_, scaled(local, localScale_));
    return parent_ ? parent_->transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Vec3 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    return unscaled(undoTurn(localEuler_, p - localPosition_), localScale_);
}

void Transform::setPosition(Vec3 p) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(p) : p;
}

void Transform::setEulerAngles(Vec3 e) {
    localEuler_ = parent_ ? e - parent_->eulerAngles() : e;
}

Vec3 Transform::up() const {
    float z = eulerAngles().z * kDegToRad;
    return {-std::sin(z), std::cos(z), 0};
}

Vec3 Transform::right() const {
    float z = eulerAngles().z * kDegToRad;
    return {std::cos(z), std::sin(z), 0};
}

void Transform::setUp(Vec3 direction) {
    if (direction.x == 0 && direction.y == 0) return;
    // With up as (-sin z, cos z), a direction of (1, 0) gives atan2(-1, 0), a turn of -90 degrees.
    float z = std::atan2(-direction.x, direction.y) * kRadToDeg;
    Vec3 e = eulerAngles();
    e.z = z;
    setEulerAngles(e);
}

void Transform::detachFromParent() {
    if (!parent_) return;
    // Only the slot is emptied, so the siblings' stored indexes stay right until children() closes
    // the gaps and renumbers: [A, null, C] becomes [A, C], with C moved from 2 to 1.
    parent_->children_[placeInParent_] = nullptr;
    ++parent_->childHoles_;
    parent_ = nullptr;
}

const std::vector<Transform*>& Transform::children() const {
    if (childHoles_ > 0) {
        std::erase(children_, nullptr);
        for (size_t i = 0; i < children_.size(); ++i) children_[i]->placeInParent_ = i;
        childHoles_ = 0;
    }
    return children_;
}

void Transform::setParent(Transform* newParent, bool keepWorld) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->isChildOf(*this)) return;  // would make a loop
    // World values are read while the old parent is still linked, since they are worked out
    // through it.
    Vec3 worldPos = position();
    Vec3 worldEuler = eulerAngles();
    Vec3 worldScale = lossyScale();
    detachFromParent();
    parent_ = newParent;
    if (parent_) {
        placeInParent_ = parent_->children_.size();
        parent_->children_.push_back(this);
    }
    if (keepWorld) {
        setPosition(worldPos);
        setEulerAngles(worldEuler);
        // A world scale of 6 under a parent scaled by 2 becomes a local 3.
        localScale_ = parent_ ? unscaled(worldScale, parent_->lossyScale()) : worldScale;
    }
    gameObject().refreshActiveInHierarchy();
}

Transform* Transform::find(const std::string& childName) const {
    for (Transform* c : children())
        if (c->gameObject().name() == childName) return c;
    return nullptr;
}

bool Transform::isChildOf(const Transform& other) const {
    for (const Transform* t = parent_; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

}  // namespace engine
