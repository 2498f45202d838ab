#include "services/rotation.h"

#include "platform/core/Transform.h"
#include "wiring/Names.h"

namespace {
constexpr float kStep = 0.0167f;   // about one step a frame at 60 frames a second
}

rotation::rotation() {
    expose(ops::clickOn, [this] { clickOn(); });
    expose(ops::clickOff, [this] { clickOff(); });
}

// At once, then every step.
void rotation::onStart() { clickOn(); }

// Once switched off by disabling, only clickOn() starts the spinning again.
void rotation::onDisable() { cancelCalls(); }

void rotation::clickOn() {
    rotate();
    callRepeating(&rotation::rotate, kStep, kStep);
}

void rotation::clickOff() { cancelCall(&rotation::rotate); }

void rotation::rotate() {
    engine::Transform& t = transform();
    t.setLocalEulerAngles(t.localEulerAngles() + engine::Vec3{xRotation, yRotation, zRotation});
}
