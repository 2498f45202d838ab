#include "platform/render/Bitmap.h"

#include <array>

namespace engine {

namespace {
// The nearest byte to v * 255, halves rounded up. The half is added in double, where the sum
// is exact for every float up to 255, so this rounds as std::lround does without its call.
std::uint8_t toByte(float v) {
    const float scaled = clamp01(v) * 255.0f;
    return scaled >= 0 ? static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(scaled) + 0.5)) : 0;
}

// Each byte as a share of 255 (the same division, made once).
constexpr std::array<float, 256> kShareOf = [] {
    std::array<float, 256> share{};
    for (int i = 0; i < 256; ++i) share[size_t(i)] = static_cast<std::uint8_t>(i) / 255.0f;
    return share;
}();
}  // namespace

void Bitmap::blend(int x, int y, Color c, float cover) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const float srcA = clamp01(c.a * cover);
    if (srcA <= 0) return;
    Pixel& p = at(x, y);
    p = over(p, c, srcA);
}

Bitmap::Pixel Bitmap::over(Pixel p, Color c, float srcA) {
    // Opaque paint hides what was under it: the sums below come to the paint's own bytes.
    if (srcA == 1) return {toByte(c.r), toByte(c.g), toByte(c.b), 255};
    const float dstA = kShareOf[p.a];
    const float outA = srcA + dstA * (1 - srcA);
    auto mix = [&](float src, std::uint8_t dst) { return (src * srcA + kShareOf[dst] * dstA * (1 - srcA)) / outA; };
    return {toByte(mix(c.r, p.r)), toByte(mix(c.g, p.g)), toByte(mix(c.b, p.b)), toByte(outA)};
}

Color Bitmap::colorAt(int x, int y) const {
    const Pixel& p = at(x, y);
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
}

}  // namespace engine
