#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// An RGBA picture in memory, 8 bits a channel, straight (not premultiplied) alpha, rows from
// the top. Procedural sprites are painted into one before they become textures.
class Bitmap {
public:
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        constexpr bool operator==(const Pixel&) const = default;
    };

    Bitmap() = default;
    Bitmap(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * size_t(height)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }

    Pixel& at(int x, int y) { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }
    const Pixel& at(int x, int y) const { return pixels_[size_t(y) * size_t(width_) + size_t(x)]; }
    const Pixel* data() const { return pixels_.data(); }

    // Lays `c` over the pixel with coverage `cover` (0..1), as paint over paint.
    void blend(int x, int y, Color c, float cover);
    // The pixel `under` with `c` laid over it at opacity `alpha` (0 < alpha <= 1).
    static Pixel over(Pixel under, Color c, float alpha);
    Color colorAt(int x, int y) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace engine
