/*
 * Adds a random turn of up to 360 degrees to one local Euler angle on enabling, on top of the
 * angle already there.
 */
#include "enemies/randomParticleRotation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"

void randomParticleRotation::onEnable() {
    const float r = engine::Random::range(0.0f, 1.0f) * 360;
    engine::Vec3 e = transform().localEulerAngles();
    if (x) {
        e.x += r;
    } else if (y) {
        e.y += r;
    } else if (z) {
        e.z += r;
    } else {
        // No axis chosen: the transform is left untouched.
        return;
    }
    transform().setLocalEulerAngles(e);
}
