#pragma once

#include "platform/core/Component.h"
#include "platform/render/Vec2.h"

namespace engine {

// A rectangle on the canvas, in canvas units, y up, from the canvas's bottom-left corner.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
    Rect intersect(const Rect& o) const;
};

// What a parent lays its children out in: its rectangle on the canvas, and the scale of its
// object and its parents, which the children's offsets and sizes grow and shrink by.
struct LayoutFrame {
    Rect rect;
    Vec2 scale{1, 1};
};

// Where a UI element sits inside its parent's rectangle. The anchors are points of the parent
// (0..1 across it); equal anchors pin the element to a point, different ones stretch it with
// the parent. The pivot (0..1 across the element) is the point that sits at the anchored
// position, and the one the object's scale and turn act about. The object's local position
// (x, y, in canvas units) moves the element on from there: animations slide UI that way.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};  // the size, less the span of the anchors

    // Pins the element to one anchor point of the parent at an offset, with a size.
    void place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint = {0.5f, 0.5f});
    // Stretches the element over the whole parent, `inset` canvas units in from each edge.
    void stretch(float inset = 0);

    // The element's rectangle on the canvas, with the scale of its object and its parents.
    Rect rect() const { return rectIn(frameOf(gameObject())); }
    // The same, laid out in `parent`: what a walk down a canvas, which has the parent's frame
    // at hand, asks instead of going up the parents for each element.
    Rect rectIn(const LayoutFrame& parent) const;
    // The frame an object is laid out in ...
    static LayoutFrame frameOf(const GameObject& o);
    // ... and the one it lays its children out in, given its own (`rt` is its RectTransform,
    // if any).
    static LayoutFrame frameOfChildren(const GameObject& o, const RectTransform* rt, const LayoutFrame& own);
    // The same when its rectangle in its own frame, `rect`, is known (nothing if no `rt`).
    static LayoutFrame frameOfChildren(const GameObject& o, const RectTransform* rt, const Rect& rect,
                                       const LayoutFrame& own);
    // The scale of its object and its parents up to the canvas: what a label's letters grow
    // and shrink by with its rectangle, so that a panel that pops in keeps its lines as they are.
    Vec2 scale() const;
};

}  // namespace engine
