#include "platform/ui/FreshPress.h"

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/render/Animator.h"

namespace engine {

bool fullyShown(const GameObject& o) {
    if (!o.activeInHierarchy()) return false;
    for (const GameObject* p = &o; p; p = p->parent())
        if (const auto* a = p->getComponent<Animator>(); a && a->isActiveAndEnabled() && a->playingOnce()) return false;
    return true;
}

void FreshPress::update(bool shownNow) {
    if (!shownNow)
        since_.reset();
    else if (!since_)
        since_ = Input::pressCount();
}

}  // namespace engine
