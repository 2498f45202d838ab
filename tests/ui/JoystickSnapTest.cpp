/*
 * Checks that snapping turns a horizontal push of 0.25 or more into a full 1 or -1 and one of 0.15
 * or less into 0.
 */
#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "platform/ui/Joystick.h"

TEST(JoystickSnap, AnyClearPushReadsFullWhileARestingThumbReadsZero) {
    engine::Joystick stick;
    const std::pair<float, float> cases[] = {{0.3f, 1}, {1, 1}, {0.1f, 0}, {-0.15f, 0}, {-0.25f, -1}, {-1, -1}, {0, 0}};
    stick.setSnapHorizontal(true);
    for (auto [raw, snapped] : cases) {
        engine::Input::setStick(raw, 0);
        EXPECT_EQ(stick.horizontal(), snapped) << raw;
    }
    // With snapping off, the raw 0.3 comes through.
    stick.setSnapHorizontal(false);
    engine::Input::setStick(0.3f, 0.9f);
    EXPECT_FLOAT_EQ(stick.horizontal(), 0.3f);
    engine::Input::reset();
}
