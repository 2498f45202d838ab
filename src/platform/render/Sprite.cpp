#include "platform/render/Sprite.h"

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

// Painted into a bitmap of its own and only then shown to other threads, so no thread reads
// half a picture. A painter that throws leaves the sprite unpainted for the next one to try.
void SpriteData::paintNow() const {
    std::lock_guard lock(paintMutex_);
    if (painted_.load(std::memory_order_relaxed)) return;
    Bitmap pixels(width_, height_);
    Painter painter(pixels);
    paint_(painter);
    bitmap_ = std::move(pixels);
    paint_ = nullptr;
    painted_.store(true, std::memory_order_release);
}

}  // namespace engine
