#pragma once

#include "platform/core/Component.h"

namespace engine {

// The on-screen stick. Its axes come from a drag inside its area while one lasts, and
// otherwise from the keyboard, a gamepad or a script (engine::Input).
class Joystick : public Component {
public:
    float horizontal() const;
    float vertical() const;

    // Horizontal snapping: the horizontal axis reads -1, 0 or 1.
    bool snapHorizontal() const { return snapHorizontal_; }
    void setSnapHorizontal(bool on) { snapHorizontal_ = on; }

    // A touch or mouse drag in progress (set by the backends).
    void setDrag(float horizontal, float vertical);
    void endDrag() { dragging_ = false; }
    bool dragging() const { return dragging_; }

private:
    float dragH_ = 0, dragV_ = 0;
    bool dragging_ = false;
    bool snapHorizontal_ = false;
};

}  // namespace engine
