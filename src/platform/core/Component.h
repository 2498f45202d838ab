#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Ref.h"

namespace engine {

class Behaviour;
class ComponentKinds;
class GameObject;
class Transform;
class World;

// Something attached to a scene object: a behaviour, a collider, a sprite, a widget.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *owner_; }
    // False for a component made on its own, outside any object (as some tests do).
    bool attached() const { return owner_ != nullptr; }
    Transform& transform() const;
    World& world() const;
    const std::string& tag() const;
    bool compareTag(const std::string& t) const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and on an object that is active with all its parents (asked of every
    // behaviour each frame, so it reads its object's flag without a call).
    bool isActiveAndEnabled() const { return enabled_ && !dead_ && *ownerActive_; }

    template <class T>
    T* getComponent() const;

    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    bool destroyed() const { return dead_; }

protected:
    // The engine's own components hook in here (colliders register with the physics world).
    virtual void onAttached() {}
    virtual void onDetached() {}
    // Called when the component's effective activity changes (object activation or enabled flag).
    virtual void onActivityChanged(bool /*active*/) {}

private:
    friend class Behaviour;
    friend class ComponentKinds;
    friend class GameObject;
    friend class World;
    // The world sorts behaviours from other components on every attach, wake and death; a
    // dynamic_cast there cost more than the rest of an object's end.
    Behaviour* asBehaviour() const { return behaviour_; }
    Behaviour* behaviour_ = nullptr;  // this, when it is a behaviour
    GameObject* owner_ = nullptr;
    const bool* ownerActive_ = nullptr;  // the owner's activeInHierarchy, set with owner_
    int kind_ = -1;                  // the world's number for its kind, once attached
    std::uint64_t attachOrder_ = 0;  // its place among its object's components, for lookups
    bool enabled_ = true;
    bool dead_ = false;  // kept beside the token: the frame loop asks every component each frame
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    void markDead();
};

}  // namespace engine
