#include "platform/core/GameObject.h"

#include <utility>

#include "platform/core/Wiring.h"
#include "platform/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name)
    : world_(world), kinds_(world.componentKinds()), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() { life_->end(name_); }

void GameObject::setName(std::string n) {
    if (WiringLog* log = world_.wiringLog()) log->noteName(n);
    name_ = std::move(n);
}

void GameObject::setTag(std::string t) {
    if (WiringLog* log = world_.wiringLog()) log->noteTag(t);
    if (t == tag_) return;
    std::string old = std::exchange(tag_, std::move(t));
    world_.onTagChanged(*this, old);
}

bool GameObject::compareTag(const std::string& t) const {
    if (WiringLog* log = world_.wiringLog()) log->noteRequest(WiringLog::Kind::Tag, t, "", tag_ == t);
    return tag_ == t;
}

void GameObject::refreshActiveInHierarchy() {
    const Transform* p = transform_.parent();
    const bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    for (Transform* c : transform_.children()) c->gameObject().refreshActiveInHierarchy();
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    bool was = activeInHierarchy();
    activeSelf_ = on;
    refreshActiveInHierarchy();
    bool now = activeInHierarchy();
    if (was != now && !dormant_) world_.onActiveChanged(*this, now);
}

GameObject* GameObject::parent() const {
    Transform* p = transform_.parent();
    return p ? &p->gameObject() : nullptr;
}

void GameObject::setParent(GameObject* p, bool keepWorld) {
    bool was = activeInHierarchy();
    transform_.setParent(p ? &p->transform() : nullptr, keepWorld);
    bool now = activeInHierarchy();
    if (was != now && !dormant_) world_.onActiveChanged(*this, now);
}

void GameObject::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    c->ownerActive_ = &activeInHierarchy_;
    c->life_->kind = &typeid(*c);
    Component& ref = *c;
    components_.push_back(std::move(c));
    world_.onComponentAttached(ref);
}

}  // namespace engine
