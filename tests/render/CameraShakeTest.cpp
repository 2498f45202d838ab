/*
 * Feeds a camera shake small time steps and checks that whatever it does to the camera is
 * temporary. The camera must be back at rest when the shake runs out or is switched off, and at
 * its new place if something moved it meanwhile. The fixture's resting place, (0, 0, -10), is what
 * offsets are measured from.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/CameraShake.h"

using engine::CameraShake;
using engine::Vec3;

namespace {

struct CameraShakeTest : ::testing::Test {
    engine::World w;
    engine::GameObject& cam = w.create("camera");
    CameraShake& shake = cam.addComponent<CameraShake>();
    // The camera is placed after the shake component was added, so the position at creation is not
    // the one to return to.
    void SetUp() override { cam.transform().setPosition({0, 0, -10}); }
    // Takes the largest offset because a shake swings through its resting place. Measuring also
    // moves the shake on, so a second call continues where the first stopped, and a call can serve
    // just to let time pass.
    float maxOffsetOver(float seconds) {
        float most = 0;
        for (float t = 0; t < seconds; t += 0.02f) {
            shake.advance(0.02f);
            most = std::max(most, (cam.transform().position() - Vec3{0, 0, -10}).length());
        }
        return most;
    }
};

TEST_F(CameraShakeTest, ShakesThenComesBackToRestExactly) {
    shake.shakeOnce(4, 4, 0.1f, 1.0f);
    EXPECT_GT(maxOffsetOver(0.5f), 0.05f);
    // Together 1.2 s have passed, more than the shake's 0.1 s and 1.0 s.
    maxOffsetOver(0.7f);
    EXPECT_EQ(shake.activeShakes(), 0);
    // Compared exactly: a small remainder left by each shake would add up and let the camera
    // drift.
    EXPECT_EQ(cam.transform().position(), (Vec3{0, 0, -10}));
    EXPECT_EQ(cam.transform().localEulerAngles().z, 0);
}

TEST_F(CameraShakeTest, AStrongerShakeMovesTheCameraFurther) {
    shake.shakeOnce(1, 4, 0.1f, 1.0f);
    // 1.2 s also lets the weak shake end, so the strong one is measured alone.
    const float weak = maxOffsetOver(1.2f);
    shake.shakeOnce(5, 4, 0.1f, 1.0f);
    const float strong = maxOffsetOver(1.2f);
    EXPECT_GT(strong, weak * 2);
}

TEST_F(CameraShakeTest, SwitchedOffItIgnoresShakesAndPutsTheCameraBack) {
    shake.shakeOnce(5, 7, 0.1f, 1.0f);
    shake.advance(0.2f);
    // Switching off restores the camera at once, without another advance.
    shake.setEnabled(false);
    EXPECT_EQ(cam.transform().position(), (Vec3{0, 0, -10}));
    shake.shakeOnce(5, 7, 0.1f, 1.0f);
    EXPECT_EQ(shake.activeShakes(), 0);
    shake.setEnabled(true);
    shake.shakeOnce(5, 7, 0.1f, 1.0f);
    // Exactly one: neither the interrupted shake nor the refused one comes back.
    EXPECT_EQ(shake.activeShakes(), 1);
}

TEST_F(CameraShakeTest, FollowsTheCameraWhenSomethingElseMovesIt) {
    shake.shakeOnce(4, 4, 0.1f, 0.5f);
    shake.advance(0.1f);
    cam.transform().setPosition({1, 2, -10});  // a zoom puts the camera elsewhere
    // 0.8 s, enough to outlast what is left of the shake.
    for (int i = 0; i < 40; ++i) shake.advance(0.02f);
    EXPECT_EQ(cam.transform().position(), (Vec3{1, 2, -10}));
}

TEST(CameraShakeInstance, IsTheNewestOne) {
    engine::World w;
    auto& first = w.create("a").addComponent<CameraShake>();
    EXPECT_EQ(CameraShake::instance(), &first);
    auto& second = w.create("b").addComponent<CameraShake>();
    EXPECT_EQ(CameraShake::instance(), &second);
}

}  // namespace
