#include "platform/render/Sprite.h"

#include "platform/render/Painter.h"

namespace engine {

SpriteData::SpriteData(std::string name, int widthPx, int heightPx, float pixelsPerUnit, Paint paint)
    : name_(std::move(name)), width_(widthPx), height_(heightPx), pixelsPerUnit_(pixelsPerUnit),
      paint_(std::move(paint)) {}

SpriteData::SpriteData(std::string name, Bitmap pixels, float pixelsPerUnit)
    : name_(std::move(name)), width_(pixels.width()), height_(pixels.height()),
      pixelsPerUnit_(pixelsPerUnit), bitmap_(std::move(pixels)) {}

const Bitmap& SpriteData::bitmap() const {
    if (paint_) {
        bitmap_ = Bitmap(width_, height_);
        Painter painter(bitmap_);
        auto paint = std::move(paint_);
        paint_ = nullptr;
        paint(painter);
    }
    return bitmap_;
}

}  // namespace engine
