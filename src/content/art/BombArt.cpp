#include "content/art/ArtKit.h"
#include "content/art/GameArt.h"
#include "content/art/Palette.h"
#include "content/art/PowerIcons.h"
#include "platform/render/SpriteRegistry.h"

using engine::Color;
using engine::Painter;
using engine::Shape;
using engine::rgb;

namespace art {

namespace {
// The thrown bomb: the power button's bomb, big, with a burning fuse.
void bombBody(Painter& p) {
    p.glow(Shape::circle({17, 34}, 6), engine::withAlpha(palette::flame, 0.6f), 10);
    bombIcon(p, 1.25f);
}

// The white flash just before the burst: a hot core with soft rays.
void bombFlash(Painter& p) {
    p.glow(Shape::circle({0, 0}, 26), engine::withAlpha(rgb(0xfff4c0), 0.8f), 22);
    p.fill(star({0, 0}, 48, 10, 8, 0), engine::withAlpha(palette::white, 0.55f));
    p.fill(Shape::circle({0, 0}, 20), palette::white);
}

// The burst's shock ring: a bright orange band fading outward and inward.
void bombBurst(Painter& p) {
    p.fill(Shape::circle({0, 0}, 48),
           Painter::radial({0, 0}, 48, engine::withAlpha(rgb(0xffe08a), 0.15f), engine::withAlpha(palette::flame, 0.0f)));
    p.glow(Shape::ring({0, 0}, 40, 5), engine::withAlpha(rgb(0xffb040), 0.8f), 8);
    p.fill(Shape::ring({0, 0}, 40, 3), engine::withAlpha(rgb(0xfff0c8), 0.95f));
}
}  // namespace

void registerBombArt() {
    using engine::SpriteRegistry;
    SpriteRegistry::add("bombBody", 128, 128, 1.0f, [](Painter& p) { bombBody(p); });
    SpriteRegistry::add("bombFlash", 128, 128, 1.0f, [](Painter& p) { bombFlash(p); });
    SpriteRegistry::add("bombBurst", 256, 256, 1.0f, [](Painter& p) { bombBurst(p); });
}

}  // namespace art
