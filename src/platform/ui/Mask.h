#pragma once

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// Insets of a mask from each edge of its rectangle, in canvas units.
struct MaskPadding {
    float left = 0, bottom = 0, right = 0, top = 0;
    constexpr bool operator==(const MaskPadding&) const = default;
};

// A rectangular mask: its object and everything under it is drawn only inside its rectangle,
// less the padding. A growing top padding hides the picture from the top down.
class Mask : public Component {
public:
    const MaskPadding& padding() const { return padding_; }
    void setPadding(MaskPadding p) { padding_ = p; }
    Rect clipRect() const;
    // The same for the mask's rectangle `rect` (a walk down the canvas has it at hand).
    Rect clipOf(const Rect& rect) const;

private:
    MaskPadding padding_;
};

}  // namespace engine
