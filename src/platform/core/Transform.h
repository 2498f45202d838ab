#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class GameObject;

// Place, turn and size of an object, relative to its parent. The game is flat: turns about
// the depth axis (z) compose exactly; turns about x and y are kept per object and act as
// mirror flips on children (a half turn about y mirrors x).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    Vec3 localEulerAngles() const { return localEuler_; }
    void setLocalEulerAngles(Vec3 e) { localEuler_ = e; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }

    // In the world: a root object's own values, below a parent worked out through it. Here
    // in the header so that the many asks of a frame about root objects cost no call.
    Vec3 position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }
    void setPosition(Vec3 p);
    Vec3 eulerAngles() const { return parent_ ? parent_->eulerAngles() + localEuler_ : localEuler_; }
    void setEulerAngles(Vec3 e);
    Vec3 lossyScale() const {
        if (!parent_) return localScale_;
        const Vec3 s = parent_->lossyScale();
        return {s.x * localScale_.x, s.y * localScale_.y, s.z * localScale_.z};
    }

    // The object's up axis in the world (y turned by the object's turn about z).
    Vec3 up() const;
    Vec3 right() const;
    // Turns the object about z so that its up axis points along `direction`.
    void setUp(Vec3 direction);

    void translate(Vec3 delta) { setPosition(position() + delta); }
    void rotate(Vec3 eulerDelta) { localEuler_ += eulerDelta; }

    Transform* parent() const { return parent_; }
    // Re-parents this object; with keepWorld the object stays where it is on screen.
    void setParent(Transform* newParent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(children().size()); }
    Transform& child(int index) const { return *children().at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const;
    Transform* find(const std::string& childName) const;
    bool isChildOf(const Transform& other) const;

    // Maps a point given in this object's space into world space, and back.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

private:
    friend class World;
    void detachFromParent();

    GameObject& owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    // A child that leaves empties its place, closed at the next look at the children, so that
    // a crowd of children leaving at once costs one pass and the rest keep their order.
    mutable std::vector<Transform*> children_;
    mutable size_t childHoles_ = 0;
    size_t placeInParent_ = 0;
};

}  // namespace engine
