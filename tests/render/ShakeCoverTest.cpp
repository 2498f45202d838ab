#include <gtest/gtest.h>

#include <cmath>

#include "battle/BattleFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShake.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// The view's four corners in the world, with the camera's turn.
std::array<engine::Vec2, 4> viewCorners(const engine::Camera& cam) {
    const engine::Vec3 c = cam.transform().position();
    const float a = cam.transform().eulerAngles().z * 3.14159265f / 180;
    const float hw = cam.viewWidth() / 2, hh = cam.viewHeight() / 2;
    std::array<engine::Vec2, 4> out{};
    int i = 0;
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            const float x = sx * hw, y = sy * hh;
            out[i++] = {c.x + x * std::cos(a) - y * std::sin(a), c.y + x * std::sin(a) + y * std::cos(a)};
        }
    return out;
}

bool covers(const engine::GameObject& bg, engine::Vec2 p) {
    const auto* sr = bg.getComponent<engine::SpriteRenderer>();
    const engine::Vec3 at = bg.transform().position(), scale = bg.transform().lossyScale();
    const float hw = sr->sprite()->worldWidth() * scale.x / 2, hh = sr->sprite()->worldHeight() * scale.y / 2;
    return std::fabs(p.x - at.x) <= hw && std::fabs(p.y - at.y) <= hh;
}

}  // namespace

// Kills, hits and blasts all shake the camera, and shakes add up; however hard the battle
// shakes, the background must still fill the whole view, never showing the sky behind it.
TEST(ShakeCover, TheBackgroundFillsTheViewUnderTheStrongestShakesTheBattleMakes) {
    for (const char* scene : {"killMod", "gameScene1"}) {
        SCOPED_TRACE(scene);
        BattleFixture b(scene);
        const auto& cam = *b.world().findComponent<engine::Camera>();
        int frames = 0, uncovered = 0;
        for (int burst = 0; burst < 6; ++burst) {
            // A death blast, a hit on the ship and a crowd of kills at once.
            b.gc().blastShake();
            b.gc().playerDamageShake();
            for (int k = 0; k < 6; ++k) b.gc().birdDamegeShake();
            for (int f = 0; f < 40; ++f, ++frames) {
                b.game.stepFrames(1);
                for (const char* name : {"snowBG", "fireBG", "magicBG"}) {
                    engine::GameObject* bg = b.world().find(name);
                    if (!bg) continue;
                    for (engine::Vec2 p : viewCorners(cam))
                        if (!covers(*bg, p)) ++uncovered;
                }
            }
        }
        EXPECT_EQ(uncovered, 0) << "corners outside the background over " << frames << " frames";
    }
}
