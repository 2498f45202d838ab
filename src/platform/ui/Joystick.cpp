#include "platform/ui/Joystick.h"

#include "platform/core/Input.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// A hidden stick reads nothing: the keyboard and a gamepad reach the ship only through it, and
// a ship that is down must not drive about unseen.
bool Joystick::reads() const { return !attached() || gameObject().activeInHierarchy(); }

float Joystick::rawHorizontal() const {
    if (!reads()) return 0;
    return dragging_ ? dragH_ : Input::stickHorizontal();
}

namespace {
constexpr float kSnapDeadZone = 0.2f;
}  // namespace

float Joystick::horizontal() const {
    float h = rawHorizontal();
    if (!snapHorizontal_) return h;
    // Snapped, any clear push reads as a full one (driving is always at full speed); a small
    // dead zone keeps a thumb resting near the centre at 0.
    return h > kSnapDeadZone ? 1.0f : (h < -kSnapDeadZone ? -1.0f : 0.0f);
}

float Joystick::vertical() const {
    if (!reads()) return 0;
    return dragging_ ? dragV_ : Input::stickVertical();
}

void Joystick::setDrag(float horizontal, float vertical) {
    dragging_ = true;
    dragH_ = clampf(horizontal, -1, 1);
    dragV_ = clampf(vertical, -1, 1);
}

bool Joystick::hitTest(Vec2 p) const {
    auto* rt = getComponent<RectTransform>();
    return rt && rt->rect().contains(p);
}

void Joystick::beginDrag(Vec2 p) {
    dragOrigin_ = p;
    setDrag(0, 0);
}

void Joystick::dragTo(Vec2 p) {
    if (!dragging_) return;
    Vec2 d = (p - dragOrigin_) * (radius_ > 0 ? 1 / radius_ : 0);
    // Past the rim the stick stays on the rim, in the finger's direction.
    const float len = d.length();
    if (len > 1) d = d * (1 / len);
    setDrag(d.x, d.y);
}

void Joystick::setHandle(RectTransform* knob) { handle_ = knob ? Ref<RectTransform>(knob) : Ref<RectTransform>(); }

void Joystick::refreshHandle() {
    if (!handle_) return;
    handle_->anchorMin = handle_->anchorMax = {0.5f, 0.5f};
    Vec2 at{rawHorizontal() * radius_, vertical() * radius_};
    if (dragging_) {
        // The knob follows the finger from where the drag began.
        auto* rt = getComponent<RectTransform>();
        if (rt) at = at + (dragOrigin_ - rt->rect().centre());
    }
    handle_->anchoredPosition = at;
}

}  // namespace engine
