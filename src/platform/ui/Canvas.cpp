#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Mask.h"

namespace engine {

namespace {
void collect(GameObject& o, Canvas& canvas, Rect clip, std::vector<Canvas::Node>& out) {
    if (!o.activeSelf()) return;
    if (auto* mask = o.getComponent<Mask>(); mask && mask->enabled()) clip = clip.intersect(mask->clipRect());
    out.push_back({&o, &canvas, clip});
    for (Transform* c : o.transform().children()) collect(c->gameObject(), canvas, clip, out);
}
}  // namespace

std::vector<Canvas::Node> Canvas::drawOrder(World& world) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : world.findComponents<Canvas>())
        if (c->enabled()) canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
    std::vector<Node> out;
    for (Canvas* c : canvases) {
        Rect all{0, 0, c->referenceWidth(), c->referenceHeight()};
        // A canvas inside another canvas's tree is drawn as part of that one.
        GameObject* up = c->gameObject().parent();
        bool nested = false;
        for (; up; up = up->parent()) nested = nested || up->getComponent<Canvas>() != nullptr;
        if (!nested) collect(c->gameObject(), *c, all, out);
    }
    return out;
}

}  // namespace engine
