#include <gtest/gtest.h>

#include "platform/core/World.h"

TEST(Smoke, WorldSteps) {
    engine::World w;
    w.step(1.0f / 60);
    EXPECT_EQ(w.clock().frameCount, 1);
}
