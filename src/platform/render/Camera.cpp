#include "platform/render/Camera.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace engine {

Camera* Camera::main() { return World::hasCurrent() ? main(World::current()) : nullptr; }

Camera* Camera::main(World& world) {
    Camera* first = nullptr;
    for (Camera* c : world.findComponents<Camera>()) {
        if (!c->enabled()) continue;
        if (c->compareTag(mainTag)) return c;
        if (!first) first = c;
    }
    return first;
}

Vec3 Camera::worldToViewportPoint(Vec3 p) const {
    const Vec3 centre = transform().position();
    // The view turns with the camera (a shake may roll it a little).
    const float a = -transform().eulerAngles().z * kDegToRad;
    const float dx = p.x - centre.x, dy = p.y - centre.y;
    const float rx = dx * std::cos(a) - dy * std::sin(a);
    const float ry = dx * std::sin(a) + dy * std::cos(a);
    return {0.5f + rx / viewWidth(), 0.5f + ry / viewHeight(), p.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 v) const {
    const Vec3 centre = transform().position();
    const float a = transform().eulerAngles().z * kDegToRad;
    const float rx = (v.x - 0.5f) * viewWidth(), ry = (v.y - 0.5f) * viewHeight();
    return {centre.x + rx * std::cos(a) - ry * std::sin(a), centre.y + rx * std::sin(a) + ry * std::cos(a), v.z};
}

}  // namespace engine
