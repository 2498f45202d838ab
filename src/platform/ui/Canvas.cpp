#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Mask.h"

namespace engine {

namespace {
using Accepts = std::function<bool(const Canvas::Node&)>;

// An element's subtree top first: a later child over an earlier one, and every child over
// the element itself. True once `accepts` has taken one, which is then `found`.
bool fromTop(GameObject& o, Canvas& canvas, Rect clip, const LayoutFrame& layout, const Accepts& accepts,
             Canvas::Node& found) {
    if (!o.activeSelf()) return false;
    auto* rt = o.getComponent<RectTransform>();
    const Rect rect = rt ? rt->rectIn(layout) : Rect{};
    if (auto* mask = o.getComponent<Mask>(); mask && mask->enabled())
        clip = clip.intersect(rt ? mask->clipOf(rect) : Rect{});
    if (const std::vector<Transform*>& children = o.transform().children(); !children.empty()) {
        const LayoutFrame inner = RectTransform::frameOfChildren(o, rt, rect, layout);
        for (auto c = children.rbegin(); c != children.rend(); ++c)
            if (fromTop((*c)->gameObject(), canvas, clip, inner, accepts, found)) return true;
    }
    const Canvas::Node here{&o, &canvas, clip, rt, layout, rect};
    if (!accepts(here)) return false;
    found = here;
    return true;
}
}  // namespace

std::optional<Canvas::Node> Canvas::topmostWhere(World& world, const Accepts& accepts) {
    std::vector<Canvas*> canvases = world.findComponents<Canvas>();
    std::erase_if(canvases, [](const Canvas* c) { return !c->enabled(); });
    // In sorting order, those of one order as they were found: a stable sort of a few, in place.
    for (size_t i = 1; i < canvases.size(); ++i)
        for (size_t j = i; j > 0 && canvases[j]->sortingOrder() < canvases[j - 1]->sortingOrder(); --j)
            std::swap(canvases[j], canvases[j - 1]);
    Node found{};
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        // A canvas inside another canvas's tree is drawn as part of that one.
        bool nested = false;
        for (GameObject* up = (*c)->gameObject().parent(); up && !nested; up = up->parent())
            nested = up->getComponent<Canvas>() != nullptr;
        const Rect all{0, 0, (*c)->referenceWidth(), (*c)->referenceHeight()};
        if (nested) continue;
        GameObject& root = (*c)->gameObject();
        if (fromTop(root, **c, all, RectTransform::frameOf(root), accepts, found)) return found;
    }
    return std::nullopt;
}

std::vector<Canvas::Node> Canvas::drawOrder(World& world) {
    std::vector<Node> out;
    topmostWhere(world, [&out](const Node& n) {
        out.push_back(n);
        return false;
    });
    std::reverse(out.begin(), out.end());
    return out;
}

}  // namespace engine
