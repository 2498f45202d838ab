#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Vec2.h"

namespace engine {

class RectTransform;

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
    // Where the drag in progress holds the stick, before any snapping.
    float dragHorizontal() const { return dragH_; }
    float dragVertical() const { return dragV_; }

    // A drag may start anywhere in the stick's area; that point becomes the centre, and the
    // stick is fully over once the finger is `radius` canvas units from it.
    bool hitTest(Vec2 canvasPoint) const;
    void beginDrag(Vec2 canvasPoint);
    void dragTo(Vec2 canvasPoint);
    float radius() const { return radius_; }
    void setRadius(float r) { radius_ = r; }

    // The knob that shows where the stick is; it rests at the centre of the area.
    void setHandle(RectTransform* knob);
    // Puts the knob where the axes are (drag or keyboard); called once a frame by the input.
    void refreshHandle();

private:
    bool reads() const;
    float rawHorizontal() const;

    Ref<RectTransform> handle_;
    Vec2 dragOrigin_{};
    float radius_ = 150;
    float dragH_ = 0, dragV_ = 0;
    bool dragging_ = false;
    bool snapHorizontal_ = false;
};

}  // namespace engine
