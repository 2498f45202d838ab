/*
 * Spins a wheel frame by frame and reads its angle to tell how many rotation steps have run.
 * Stepping goes on until clickOff or a disable, and after either one only clickOn brings it back.
 */
#include "services/rotation.h"

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "wiring/Names.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60;

struct Spinner {
    World w;
    rotation* r = nullptr;
    Spinner() {
        r = &w.create("wheel").addComponent<rotation>();
        r->zRotation = 2;
        r->xRotation = 0.5f;
    }
    // Each step adds 2, so half this angle is the number of steps; the longest run here ends near
    // 122, well short of a full turn.
    float z() { return r->transform().localEulerAngles().z; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) w.step(kFrame);
    }
};
}  // namespace

TEST(rotation, SpinsAboutEveryAxisFromTheFirstFrames) {
    Spinner s;
    EXPECT_EQ(s.z(), 0);
    s.frames(1);
    EXPECT_EQ(s.z(), 2);   // the first step comes before the first frame
    s.frames(60);
    // One step about every 0.0167 s: a second brings 59 or 60 steps, never more than frames.
    EXPECT_GE(s.z(), 2 * 58);
    EXPECT_LE(s.z(), 2 * 61);
    // x grows by 0.5 for every 2 of z, hence the quarter.
    EXPECT_FLOAT_EQ(s.r->transform().localEulerAngles().x, s.z() / 4);
}

TEST(rotation, ClickOffStopsAndClickOnStartsAgain) {
    Spinner s;
    s.frames(10);
    ASSERT_TRUE(s.r->callOperation(ops::clickOff));
    const float stopped = s.z();
    s.frames(30);
    EXPECT_EQ(s.z(), stopped);
    ASSERT_TRUE(s.r->callOperation(ops::clickOn));
    s.frames(30);
    EXPECT_GT(s.z(), stopped + 2 * 25);
}

TEST(rotation, DisablingStopsForGoodUntilClickOn) {
    Spinner s;
    s.frames(10);
    // Enabling again must not resume the spin, whether the component or its whole object was
    // switched off.
    s.r->setEnabled(false);
    s.r->setEnabled(true);
    const float stopped = s.z();
    s.frames(30);
    EXPECT_EQ(s.z(), stopped);
    s.r->gameObject().setActive(false);
    s.r->gameObject().setActive(true);
    s.frames(30);
    EXPECT_EQ(s.z(), stopped);
    s.r->clickOn();
    s.frames(5);
    EXPECT_GT(s.z(), stopped);
}
