#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentKinds.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace engine {

class World;

// A scene object: a name, a tag, an active flag, a transform, children and components.
// Objects are made by the World (World::create, templates, scene builders) and owned by it.
class GameObject {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    World& world() const { return world_; }
    const std::string& name() const { return name_; }
    void setName(std::string n);
    const std::string& tag() const { return tag_; }
    void setTag(std::string t);
    bool compareTag(const std::string& t) const;

    bool activeSelf() const { return activeSelf_; }
    // Kept as activation changes up the tree: asked for every collider and behaviour of a frame.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    GameObject* parent() const;
    GameObject& child(int index) const { return transform_.child(index).gameObject(); }
    int childCount() const { return transform_.childCount(); }
    void setParent(GameObject* parent, bool keepWorld = true);

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& c = *owned;
        attach(std::move(owned));
        return c;
    }
    // First component of the kind, enabled or not; nullptr when there is none.
    template <class T>
    T* getComponent() const {
        ComponentKinds::Answers& answers = kinds_.answersAbout<T>();
        for (const auto& c : components_)
            if (!c->destroyed() && kinds_.is<T>(answers, *c)) return ComponentKinds::as<T>(c.get());
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        ComponentKinds::Answers& answers = kinds_.answersAbout<T>();
        for (const auto& c : components_)
            if (!c->destroyed() && kinds_.is<T>(answers, *c)) out.push_back(ComponentKinds::as<T>(c.get()));
        return out;
    }
    // This object first, then its children depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (T* t = getComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    Ref<GameObject> ref() { return Ref<GameObject>(this, life_); }
    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    // True once destruction is asked for; the object goes at the end of the frame.
    bool destroyRequested() const { return destroyRequested_; }
    bool kept() const { return kept_; }
    std::uint64_t id() const { return id_; }

private:
    friend class World;
    friend class Component;
    friend class Transform;
    void attach(std::unique_ptr<Component> c);
    // Works out activeInHierarchy_ afresh from the parent's, and the children's after it.
    void refreshActiveInHierarchy();

    World& world_;
    ComponentKinds& kinds_;  // the world's
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;  // this object and every one above it active
    bool dormant_ = false;   // built but not yet woken (inside a scene build or a template copy)
    bool destroyRequested_ = false;
    bool kept_ = false;      // survives scene loads
    std::uint64_t id_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
};

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

// Shows or hides the object a reference holds; nothing when the object is gone or was never set.
inline void setActive(const Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace engine
