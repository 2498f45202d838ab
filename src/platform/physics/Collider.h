#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Shape;

namespace engine {

class PhysicsWorld;

// Every collider weighs the same per unit of area; a simulated body's mass is its colliders'.
inline constexpr float kSensorDensity = 1.0f;

// A trigger area on an object. Every collider of the game is a trigger: it reports the
// contacts that begin to the behaviours of both objects and pushes nothing.
class Collider : public Component {
public:
    Vec3 offset() const { return offset_; }
    void setOffset(Vec3 o) { offset_ = o; markChanged(); }

    // Which colliders may touch at all: two touch only when each one's mask holds the other's
    // category. The filter only turns a pair down once the grid has found the two near each
    // other, so kinds kept apart this way still cost that search; a crowd (below) does not.
    // By default everything touches everything.
    std::uint16_t category() const { return category_; }
    std::uint16_t mask() const { return mask_; }
    void setFilter(std::uint16_t category, std::uint16_t mask) {
        category_ = category;
        mask_ = mask;
        markChanged();
    }

    // A collider of a crowd (the hundreds of enemy shots in a busy sky) never touches another
    // collider of the crowd, whatever their filters, and is looked up only by the colliders its
    // filter lets it touch. Otherwise it touches just what any other collider would.
    bool crowd() const { return crowd_; }
    void setCrowd(bool on) {
        crowd_ = on;
        markChanged();
    }

    // Engine side: the collider's shape at the given scale, in its object's space (none for an
    // edge too short to be one).
    virtual std::unique_ptr<b2Shape> makeShape(Vec3 scale) const = 0;

protected:
    void markChanged() { ++revision_; }
    void onAttached() override;
    void onDetached() override;

private:
    friend class PhysicsWorld;
    Vec3 offset_{};
    std::uint16_t category_ = 0x0001;
    std::uint16_t mask_ = 0xFFFF;
    bool crowd_ = false;
    unsigned revision_ = 0;
    std::uint32_t slot_ = UINT32_MAX;  // its place in the physics world's table
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : radius_(radius) {}
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r; markChanged(); }
    std::unique_ptr<b2Shape> makeShape(Vec3 scale) const override;

private:
    float radius_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = {1, 1, 0}) : size_(size) {}
    Vec3 size() const { return size_; }
    void setSize(Vec3 s) { size_ = s; markChanged(); }
    std::unique_ptr<b2Shape> makeShape(Vec3 scale) const override;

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
    std::unique_ptr<b2Shape> makeShape(Vec3 scale) const override;

private:
    std::vector<Vec3> points_;
    bool closed_ = false;
};

}  // namespace engine
