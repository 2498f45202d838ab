#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace engine {

Rect Rect::intersect(const Rect& o) const {
    const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    pivot = pivotPoint;
}

void RectTransform::stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {-2 * inset, -2 * inset};
    pivot = {0.5f, 0.5f};
}

LayoutFrame RectTransform::frameOf(const GameObject& o) {
    const GameObject* p = o.parent();
    if (p) return frameOfChildren(*p, p->getComponent<RectTransform>(), frameOf(*p));
    if (auto* canvas = o.getComponent<Canvas>()) return {{0, 0, canvas->referenceWidth(), canvas->referenceHeight()}};
    return {};
}

// An element lays its children out in its own rectangle, a canvas in its reference area at
// its own scale; anything else passes its own frame on.
LayoutFrame RectTransform::frameOfChildren(const GameObject& o, const RectTransform* rt, const LayoutFrame& own) {
    return frameOfChildren(o, rt, rt ? rt->rectIn(own) : Rect{}, own);
}

LayoutFrame RectTransform::frameOfChildren(const GameObject& o, const RectTransform* rt, const Rect& rect,
                                           const LayoutFrame& own) {
    if (rt) {
        const Vec3 s = o.transform().lossyScale();
        return {rect, {s.x, s.y}};
    }
    if (auto* canvas = o.getComponent<Canvas>()) return {{0, 0, canvas->referenceWidth(), canvas->referenceHeight()}};
    return own;
}

Rect RectTransform::rectIn(const LayoutFrame& frame) const {
    const Rect& parent = frame.rect;
    const Vec2 ps = frame.scale;
    const Vec2 amin{parent.x + parent.w * anchorMin.x, parent.y + parent.h * anchorMin.y};
    const Vec2 amax{parent.x + parent.w * anchorMax.x, parent.y + parent.h * anchorMax.y};
    const Vec3 own = transform().localScale();
    const Vec2 size{(amax.x - amin.x + sizeDelta.x * ps.x) * own.x, (amax.y - amin.y + sizeDelta.y * ps.y) * own.y};
    // The object's own local position shifts the element too, so animations can slide it.
    const Vec3 shift = transform().localPosition();
    const Vec2 at{amin.x + (amax.x - amin.x) * pivot.x + (anchoredPosition.x + shift.x) * ps.x,
                  amin.y + (amax.y - amin.y) * pivot.y + (anchoredPosition.y + shift.y) * ps.y};
    return {at.x - size.x * pivot.x, at.y - size.y * pivot.y, size.x, size.y};
}

Vec2 RectTransform::scale() const {
    Vec2 s{1, 1};
    for (const GameObject* o = &gameObject(); o && !o->getComponent<Canvas>(); o = o->parent()) {
        const Vec3 own = o->transform().localScale();
        s = {s.x * own.x, s.y * own.y};
    }
    return s;
}

}  // namespace engine
