#include "platform/render/Sprite.h"

#include <algorithm>

#include "platform/render/Painter.h"

namespace engine {

SpriteData::SpriteData(std::string name, int widthPx, int heightPx, float pixelsPerUnit, Paint paint)
    : name_(std::move(name)), width_(widthPx), height_(heightPx), pixelsPerUnit_(pixelsPerUnit),
      paint_(std::move(paint)), painted_(!paint_) {}

SpriteData::SpriteData(std::string name, Bitmap pixels, float pixelsPerUnit)
    : name_(std::move(name)), width_(pixels.width()), height_(pixels.height()),
      pixelsPerUnit_(pixelsPerUnit), bitmap_(std::move(pixels)), painted_(true) {}

const Bitmap& SpriteData::bitmap() const {
    if (!painted()) paintNow();
    return bitmap_;
}

void SpriteData::paintNow() const { paintRows(height_); }

// Painted into a bitmap of its own and only then shown to other threads, so no thread reads
// half a picture. A painter that throws leaves the sprite unpainted, to be started again from
// a clean bitmap by the next one to try.
bool SpriteData::paintRows(int rows) const {
    std::lock_guard lock(paintMutex_);
    if (painted_.load(std::memory_order_relaxed)) return true;
    if (rowsDone_ == 0) part_ = Bitmap(width_, height_);
    const int end = std::min(height_, rowsDone_ + std::max(1, rows));
    try {
        Painter painter(part_, rowsDone_, end);
        paint_(painter);
    } catch (...) {
        rowsDone_ = 0;
        throw;
    }
    rowsDone_ = end;
    if (rowsDone_ < height_) return false;
    bitmap_ = std::move(part_);
    paint_ = nullptr;
    painted_.store(true, std::memory_order_release);
    return true;
}

}  // namespace engine
