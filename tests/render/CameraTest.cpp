/*
 * Checks the camera's conversion between world and viewport points, and which camera counts as the
 * main one. A viewport runs from (0, 0) at the lower left to (1, 1) at the upper right. The
 * orthographic size is half the view's height, and the aspect gives the width from it.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/Camera.h"

using engine::Camera;
using engine::Vec3;

namespace {

Camera& makeCamera(engine::World& w, Vec3 at, float size, float aspect, float turn = 0) {
    engine::GameObject& o = w.create("camera");
    o.transform().setPosition(at);
    o.transform().setLocalEulerAngles({0, 0, turn});
    auto& c = o.addComponent<Camera>();
    c.setOrthographicSize(size);
    c.setAspect(aspect);
    return c;
}

TEST(Camera, ViewportOfTheUnitPointGivesTheViewSizeOnAPortraitScreen) {
    engine::World w;
    // Size 5 makes the view 10 high and 10 * 9 / 16 = 5.625 wide. The point (1, 1) therefore lands
    // at 0.5 + 1 / 10 = 0.6 in y and about 0.678 in x.
    Camera& cam = makeCamera(w, {0, 0, -10}, 5, 9.0f / 16.0f);
    const Vec3 v = cam.worldToViewportPoint({1, 1, 0});
    // The play field measures itself this way: 1 / (v - 0.5) is the view's width and height.
    EXPECT_NEAR(1 / (v.x - 0.5f), 5.625f, 1e-4f);
    EXPECT_NEAR(1 / (v.y - 0.5f), 10.0f, 1e-4f);
    EXPECT_NEAR(cam.viewWidth(), 5.625f, 1e-5f);
}

TEST(Camera, WorldAndViewportPointsMapBothWays) {
    struct Case {
        Vec3 camera;
        float size, aspect, turn;
        Vec3 world, viewport;
    };
    // In the fourth case the view reaches from y = -6 to 2, so (3, 2) is the middle of its top
    // edge. In the last, the turned camera has world up on its right.
    const Case cases[] = {
        {{0, 0, 0}, 5, 0.5625f, 0, {0, 0, 0}, {0.5f, 0.5f, 0}},
        {{0, 0, 0}, 5, 0.5625f, 0, {-2.8125f, -5, 0}, {0, 0, 0}},
        {{0, 0, 0}, 5, 0.5625f, 0, {2.8125f, 5, 0}, {1, 1, 0}},
        {{3, -2, 0}, 4, 1, 0, {3, 2, 0}, {0.5f, 1, 0}},
        {{0, 0, 0}, 5, 1, 90, {0, 5, 0}, {1, 0.5f, 0}},  // the view turned a quarter to the left
    };
    for (const Case& c : cases) {
        engine::World w;
        Camera& cam = makeCamera(w, c.camera, c.size, c.aspect, c.turn);
        const Vec3 v = cam.worldToViewportPoint(c.world);
        EXPECT_NEAR(v.x, c.viewport.x, 1e-4f);
        EXPECT_NEAR(v.y, c.viewport.y, 1e-4f);
        // Starts from the table's viewport point, not from v, so errors in the two directions
        // can't cancel out.
        const Vec3 back = cam.viewportToWorldPoint(c.viewport);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
    }
}

TEST(Camera, MainCameraIsTheTaggedOneAndNeverAnInactiveOne) {
    engine::World w;
    Camera& plain = makeCamera(w, {}, 5, 1);
    Camera& tagged = makeCamera(w, {}, 5, 1);
    tagged.gameObject().setTag("MainCamera");
    // The tag wins although the plain camera was made first.
    EXPECT_EQ(Camera::main(w), &tagged);
    tagged.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(w), &plain);
    // Here only the component is off while its object stays active; that rules a camera out as
    // well.
    plain.setEnabled(false);
    EXPECT_EQ(Camera::main(w), nullptr);
}

}  // namespace
