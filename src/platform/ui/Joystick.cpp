#include "platform/ui/Joystick.h"

#include "platform/core/Input.h"
#include "platform/core/Math.h"

namespace engine {

float Joystick::horizontal() const {
    float h = dragging_ ? dragH_ : Input::stickHorizontal();
    if (!snapHorizontal_) return h;
    // Snapping keeps a small dead zone so a thumb resting near the centre reads 0.
    return h > 0.5f ? 1.0f : (h < -0.5f ? -1.0f : 0.0f);
}

float Joystick::vertical() const { return dragging_ ? dragV_ : Input::stickVertical(); }

void Joystick::setDrag(float horizontal, float vertical) {
    dragging_ = true;
    dragH_ = clampf(horizontal, -1, 1);
    dragV_ = clampf(vertical, -1, 1);
}

}  // namespace engine
