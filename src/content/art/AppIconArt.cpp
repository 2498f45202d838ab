// The game's icon for a phone's home screen and the browser's tab.
#include <cmath>

#include "content/art/GameArt.h"
#include "platform/render/Painter.h"

using engine::Bitmap;
using engine::Painter;
using engine::Shape;
using engine::rgb;

namespace art {

namespace {
// The feather's share of the icon's width: its tips and its glow stay inside the middle 80 %.
constexpr float kFeatherShare = 0.66f;
}  // namespace

Bitmap paintAppIcon(int sizePx) {
    Bitmap icon(sizePx, sizePx);
    Painter back(icon);
    // Corner to corner, one flat colour: a launcher's mask finds no empty pixel to show, and
    // the picture stays small to download.
    back.fill(Shape::box({0, 0}, {60, 60}), rgb(0x1b2548));
    const int featherPx = static_cast<int>(std::lround(sizePx * kFeatherShare));
    Bitmap feather(featherPx, featherPx);
    Painter front(feather);
    paintFeather(front);
    const int offset = (sizePx - featherPx) / 2;
    for (int y = 0; y < featherPx; ++y)
        for (int x = 0; x < featherPx; ++x) icon.blend(x + offset, y + offset, feather.colorAt(x, y), 1);
    return icon;
}

}  // namespace art
