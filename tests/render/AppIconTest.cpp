// The home-screen icon: a launcher cuts it to a circle, a rounded square or a drop, so it must
// be opaque to its corners and keep the feather inside the middle circle every cut leaves
// (80 % of the width), at every size the page's manifest names.
#include <gtest/gtest.h>

#include <cmath>

#include "content/art/GameArt.h"

TEST(AppIcon, IsOpaqueToTheCornersWithTheFeatherInsideTheSafeCircle) {
    for (int size : {192, 512}) {
        SCOPED_TRACE(size);
        const engine::Bitmap icon = art::paintAppIcon(size);
        ASSERT_EQ(icon.width(), size);
        ASSERT_EQ(icon.height(), size);
        const engine::Bitmap::Pixel back = icon.at(0, 0);
        int feather = 0, outside = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const engine::Bitmap::Pixel p = icon.at(x, y);
                ASSERT_EQ(p.a, 255) << x << "," << y;
                // The feather's glow is faint: only what differs plainly from the ground counts.
                const bool drawn = std::abs(p.r - back.r) + std::abs(p.g - back.g) + std::abs(p.b - back.b) > 60;
                if (!drawn) continue;
                ++feather;
                const float dx = x + 0.5f - size / 2.0f, dy = y + 0.5f - size / 2.0f;
                if (std::sqrt(dx * dx + dy * dy) > 0.4f * size) ++outside;
            }
        EXPECT_GT(feather, size * size / 20);   // the feather is there, and big
        EXPECT_EQ(outside, 0);
    }
}
