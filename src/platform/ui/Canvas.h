#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class World;
class GameObject;

// The root of a user interface, laid out at a reference resolution and scaled to the view.
// Its children are drawn in hierarchy order (a later sibling over an earlier one); canvases
// are drawn by their sorting order over the world.
class Canvas : public Component {
public:
    Canvas() = default;
    Canvas(float referenceWidth, float referenceHeight) : width_(referenceWidth), height_(referenceHeight) {}

    float referenceWidth() const { return width_; }
    float referenceHeight() const { return height_; }
    int sortingOrder() const { return order_; }
    void setSortingOrder(int order) { order_ = order; }

    // One element of a canvas as it is drawn: the object, the clip its masks leave it, its
    // RectTransform (if any), the frame it is laid out in and its rectangle there (when it
    // has a RectTransform).
    struct Node {
        GameObject* object;
        Canvas* canvas;
        Rect clip;
        RectTransform* rectTransform;
        LayoutFrame layout;
        Rect rect;
    };
    // Every active UI element of every active canvas, bottom first.
    static std::vector<Node> drawOrder(World& world);
    // The same elements top first, up to the first that `accepts` takes: that one, if any.
    // Nothing is listed on the way, so a finger's look stops where it lands.
    static std::optional<Node> topmostWhere(World& world, const std::function<bool(const Node&)>& accepts);

private:
    float width_ = 1080, height_ = 1920;
    int order_ = 0;
};

}  // namespace engine
