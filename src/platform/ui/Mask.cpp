#include "platform/ui/Mask.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace engine {

Rect Mask::clipRect() const {
    auto* rt = getComponent<RectTransform>();
    return rt ? clipOf(rt->rect()) : Rect{};
}

Rect Mask::clipOf(const Rect& r) const {
    return {r.x + padding_.left, r.y + padding_.bottom, std::max(0.0f, r.w - padding_.left - padding_.right),
            std::max(0.0f, r.h - padding_.bottom - padding_.top)};
}

}  // namespace engine
