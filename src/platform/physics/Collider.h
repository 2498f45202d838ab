#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;

// A trigger area on an object. Every collider of the game is a trigger: it reports the
// contacts that begin to the behaviours of both objects and pushes nothing.
class Collider : public Component {
public:
    Vec3 offset() const { return offset_; }
    void setOffset(Vec3 o) { offset_ = o; markChanged(); }

    // Which colliders may touch at all: two touch only when each one's mask holds the other's
    // category. Kinds that never matter to each other (enemy shots among themselves) skip the
    // physics library's pair work entirely. By default everything touches everything.
    std::uint16_t category() const { return category_; }
    std::uint16_t mask() const { return mask_; }
    void setFilter(std::uint16_t category, std::uint16_t mask) {
        category_ = category;
        mask_ = mask;
        markChanged();
    }

    // Engine side: builds the collider's fixture on the object's body at the given scale.
    virtual b2Fixture* createFixture(b2Body& body, Vec3 scale) const = 0;

protected:
    void markChanged() { ++revision_; }
    void onAttached() override;
    void onDetached() override;

private:
    friend class PhysicsWorld;
    Vec3 offset_{};
    std::uint16_t category_ = 0x0001;
    std::uint16_t mask_ = 0xFFFF;
    unsigned revision_ = 0;
    // Kept by the physics world.
    b2Fixture* fixture_ = nullptr;
    unsigned builtRevision_ = 0;
    Vec3 builtScale_{};
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : radius_(radius) {}
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r; markChanged(); }
    b2Fixture* createFixture(b2Body& body, Vec3 scale) const override;

private:
    float radius_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = {1, 1, 0}) : size_(size) {}
    Vec3 size() const { return size_; }
    void setSize(Vec3 s) { size_ = s; markChanged(); }
    b2Fixture* createFixture(b2Body& body, Vec3 scale) const override;

private:
    Vec3 size_;
};

// A line through points in the object's space; closed, it is a loop (the play-field border).
class EdgeCollider : public Collider {
public:
    EdgeCollider() = default;
    EdgeCollider(std::vector<Vec3> points, bool closed) : points_(std::move(points)), closed_(closed) {}
    const std::vector<Vec3>& points() const { return points_; }
    bool closed() const { return closed_; }
    void setPoints(std::vector<Vec3> points, bool closed) {
        points_ = std::move(points);
        closed_ = closed;
        markChanged();
    }
    b2Fixture* createFixture(b2Body& body, Vec3 scale) const override;

private:
    std::vector<Vec3> points_;
    bool closed_ = false;
};

}  // namespace engine
