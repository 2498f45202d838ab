#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/render/Bitmap.h"

namespace engine {

class Painter;

// A picture the renderers can draw: its pixels, painted on first use, and its size in the
// world. The pivot is the centre. Any thread may ask for the pixels: the first one paints
// them, one asking meanwhile waits for that painting, and later ones read them as they are.
// A big picture may instead be painted a band of rows at a time, across frames of a thread that
// must never stall; asking for the pixels paints whatever rows are left.
class SpriteData {
public:
    using Paint = std::function<void(Painter&)>;

    SpriteData(std::string name, int widthPx, int heightPx, float pixelsPerUnit, Paint paint);
    SpriteData(std::string name, Bitmap pixels, float pixelsPerUnit);

    const std::string& name() const { return name_; }
    int widthPx() const { return width_; }
    int heightPx() const { return height_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    float worldWidth() const { return width_ / pixelsPerUnit_; }
    float worldHeight() const { return height_ / pixelsPerUnit_; }
    // The pixels; painted the first time they are asked for.
    const Bitmap& bitmap() const;
    bool painted() const { return painted_.load(std::memory_order_acquire); }
    // Paints the next `rows` rows (at least one); true once the picture is whole.
    bool paintRows(int rows) const;
    // How much painting the picture takes, roughly: its pixel count.
    long long paintCost() const { return static_cast<long long>(width_) * height_; }

private:
    void paintNow() const;

    std::string name_;
    int width_, height_;
    float pixelsPerUnit_;
    mutable Paint paint_;
    mutable Bitmap bitmap_;
    mutable Bitmap part_;     // the rows painted so far, until the picture is whole
    mutable int rowsDone_ = 0;
    mutable std::mutex paintMutex_;
    mutable std::atomic<bool> painted_;
};

// Sprites are shared and never change once painted; an empty pointer is "no sprite".
using Sprite = std::shared_ptr<const SpriteData>;

}  // namespace engine
