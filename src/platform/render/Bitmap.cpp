#include "platform/render/Bitmap.h"

#include <cmath>

namespace engine {

namespace {
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f)); }
}  // namespace

void Bitmap::blend(int x, int y, Color c, float cover) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float srcA = clamp01(c.a * cover);
    if (srcA <= 0) return;
    Pixel& p = at(x, y);
    const float dstA = p.a / 255.0f;
    const float outA = srcA + dstA * (1 - srcA);
    auto mix = [&](float src, std::uint8_t dst) {
        return (src * srcA + dst / 255.0f * dstA * (1 - srcA)) / outA;
    };
    p = {toByte(mix(c.r, p.r)), toByte(mix(c.g, p.g)), toByte(mix(c.b, p.b)), toByte(outA)};
}

Color Bitmap::colorAt(int x, int y) const {
    const Pixel& p = at(x, y);
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
}

}  // namespace engine
