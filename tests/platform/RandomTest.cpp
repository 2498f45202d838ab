#include <gtest/gtest.h>

#include <set>

#include "platform/core/Random.h"

TEST(Random, WholeNumberDrawsCoverTheirHalfOpenSpan) {
    struct Case {
        int first, second;
        std::set<int> values;
    };
    const Case cases[] = {
        {0, 3, {0, 1, 2}},
        {9, 7, {8, 9}},          // first bound greater: still first included, second excluded
        {5, 5, {5}},             // equal bounds give that value
        {-3, -1, {-3, -2}},
        {1, 0, {1}},
        {-9, 8, {-9, -8, -7, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7}},
    };
    engine::Random::seed(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 4000; ++i) seen.insert(engine::Random::range(c.first, c.second));
        EXPECT_EQ(seen, c.values) << "bounds " << c.first << ", " << c.second;
    }
}

TEST(Random, FloatDrawsStayInsideBothBoundsAndReachNearThem) {
    engine::Random::seed(3);
    float lo = 10, hi = -10;
    for (int i = 0; i < 20000; ++i) {
        float v = engine::Random::range(2.5f, 4.5f);
        ASSERT_GE(v, 2.5f);
        ASSERT_LE(v, 4.5f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 2.51f);
    EXPECT_GT(hi, 4.49f);
    EXPECT_EQ(engine::Random::range(1.5f, 1.5f), 1.5f);
    float reversed = engine::Random::range(3.0f, 1.0f);
    EXPECT_GE(reversed, 1.0f);
    EXPECT_LE(reversed, 3.0f);
}

TEST(Random, SameSeedGivesTheSameDraws) {
    engine::Random::seed(42);
    std::vector<float> a;
    for (int i = 0; i < 10; ++i) a.push_back(engine::Random::range(0.0f, 1.0f) + engine::Random::range(0, 100));
    engine::Random::seed(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a[i], engine::Random::range(0.0f, 1.0f) + engine::Random::range(0, 100));
}
