#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

Component::~Component() { markDead(); }

void Component::markDead() {
    dead_ = true;
    life_->end(owner_ ? owner_->name() : std::string());
}

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::compareTag(const std::string& t) const { return owner_->compareTag(t); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (owner_ && !owner_->dormant_ && owner_->activeInHierarchy())
        owner_->world().onComponentEnabledChanged(*this, on);
}

}  // namespace engine
