#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Math.h"

// The floor without the library call is the library's floor wherever it is used: fractions and
// whole numbers either side of zero, the last fractions a float holds, and the far ends the
// collision grid's cells reach.
TEST(MathTest, TheFloorInAnIntsRangeIsTheLibrarysFloor) {
    const float cases[] = {0.0f,       -0.0f,       0.25f,      -0.25f,      1.0f,       -1.0f,
                           2.5f,       -2.5f,       0.999999f,  -0.999999f,  1e-30f,     -1e-30f,
                           8388607.5f, -8388607.5f, 8388608.0f, -8388609.0f, 123456.78f, -123456.78f,
                           1e9f,       -1e9f,       999999936.0f, -999999936.0f};
    for (const float v : cases) {
        SCOPED_TRACE(v);
        EXPECT_EQ(engine::floorInIntRange(v), std::floor(v));
        EXPECT_EQ(static_cast<int>(engine::floorInIntRange(v)), static_cast<int>(std::floor(v)));
    }
}
