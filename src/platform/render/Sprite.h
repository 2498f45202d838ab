#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/render/Bitmap.h"

namespace engine {

class Painter;

// A picture the renderers can draw: its pixels, painted on first use, and its size in the
// world. The pivot is the centre.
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
    bool painted() const { return !paint_; }

private:
    std::string name_;
    int width_, height_;
    float pixelsPerUnit_;
    mutable Paint paint_;
    mutable Bitmap bitmap_;
};

// Sprites are shared and never change once painted; an empty pointer is "no sprite".
using Sprite = std::shared_ptr<const SpriteData>;

}  // namespace engine
