/*
 * Measures the main camera's view and places up to four markers from it; without a camera they
 * stay where they are.
 */
#include "battle/positons.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

void positons::onCreate() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vec3 v = cam->worldToViewportPoint({1, 1, 0});
    // With the camera centred on the origin, v.x = 0.6 means 1 / 0.1 = 10 units of width.
    x = 1 / (v.x - 0.5f);
    y = 1 / (v.y - 0.5f);
    const float height = y / 2 - 2.5f;
    const engine::Vec3 points[4] = {
        {x / 2 + 2, height, 0},
        {-x / 2 - 2, height, 0},
        {-x / 2, height, 0},
        {x / 2, height, 0},
    };
    for (size_t i = 0; i < sponPosition.size() && i < 4; ++i)
        if (sponPosition[i]) sponPosition[i]->transform().setPosition(points[i]);
}
