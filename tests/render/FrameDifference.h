#pragma once

#include <algorithm>
#include <cmath>

#include "platform/backend/sdl/OffscreenRenderer.h"

// How far apart two frames of the same size are: the share of pixels with a colour channel
// off by more than a quarter, and the mean difference of a channel (0..255).
struct FrameDifference {
    double farShare = 0, meanChannel = 0;

    static FrameDifference of(const engine::OffscreenRenderer& a, const engine::OffscreenRenderer& b) {
        long long far = 0;
        double sum = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const engine::Color p = a.pixel(x, y), q = b.pixel(x, y);
                const float d[] = {std::fabs(p.r - q.r), std::fabs(p.g - q.g), std::fabs(p.b - q.b)};
                if (*std::max_element(d, d + 3) > 0.25f) ++far;
                sum += d[0] + d[1] + d[2];
            }
        const double pixels = double(a.width()) * a.height();
        return {far / pixels, sum / (3 * pixels) * 255};
    }
};
