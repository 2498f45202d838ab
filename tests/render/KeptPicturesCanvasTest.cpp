#include <gtest/gtest.h>

#include "platform/backend/sdl/OffscreenRenderer.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "render/FrameDifference.h"

namespace {

using engine::Image;

// Four coloured quarters: a fill from the wrong side, or a part taken from the wrong place
// of the kept picture, shows at once.
engine::Sprite quarters() {
    return engine::SpriteRegistry::add("keptPicturesQuarters", 80, 60, 1, [](engine::Painter& p) {
        p.fill(engine::Shape::box({-25, 25}, {25, 25}), engine::Color{0.9f, 0.1f, 0.1f, 1});
        p.fill(engine::Shape::box({25, 25}, {25, 25}), engine::Color{0.1f, 0.8f, 0.1f, 1});
        p.fill(engine::Shape::box({-25, -25}, {25, 25}), engine::Color{0.1f, 0.2f, 0.9f, 1});
        p.fill(engine::Shape::box({25, -25}, {25, 25}), engine::Color::white());
    });
}

struct Shown {
    float x, y, w, h;
    Image::Fill fill;
    float amount;
    bool keepAspect;
    engine::Color color;
};

}  // namespace

// The HUD's pictures, copied through the kept pictures, land where the direct copies do, at
// every kind of fill.
TEST(KeptPictures, CanvasImagesLookLikeTheDirectCopies) {
    engine::World w;
    w.create("camera").addComponent<engine::Camera>().setBackgroundColor({0.3f, 0.3f, 0.3f, 1});
    engine::GameObject& canvas = w.create("Canvas");
    canvas.addComponent<engine::Canvas>(1080, 1920);
    const engine::Sprite sprite = quarters();
    const engine::Color white = engine::Color::white();
    const Shown shown[] = {
        {200, 1700, 300, 200, Image::Fill::None, 1, false, white},
        {700, 1700, 333, 417, Image::Fill::None, 1, true, white},
        {200, 1300, 401, 151, Image::Fill::Horizontal, 0.3f, false, white},
        {700, 1300, 250, 301, Image::Fill::Vertical, 0.7f, false, white},
        {200, 900, 300, 300, Image::Fill::Radial, 0.6f, false, white},
        {700, 900, 161, 121, Image::Fill::None, 1, false, engine::Color{1, 0.6f, 0.6f, 0.5f}},
        {540, 500, 80, 60, Image::Fill::None, 1, false, white},  // at its own size
        {1050, 100, 200, 150, Image::Fill::Horizontal, 0.9f, false, white},  // past the frame's edge
    };
    for (const Shown& s : shown) {
        engine::GameObject& o = w.create("image", &canvas);
        o.addComponent<engine::RectTransform>().place({0, 0}, {s.x, s.y}, {s.w, s.h});
        auto& img = o.addComponent<Image>(sprite, s.color);
        img.setFillMethod(s.fill);
        img.setFillAmount(s.amount);
        img.setPreserveAspect(s.keepAspect);
    }
    w.step(1.0f / 60);

    engine::OffscreenRenderer direct(540, 960), kept(540, 960, engine::SpriteCopies::Cached);
    direct.render(w);
    kept.render(w);
    EXPECT_GE(kept.scene().spriteCache()->pictureCount(), 6u);
    const FrameDifference d = FrameDifference::of(direct, kept);
    EXPECT_LT(d.farShare, 0.001);
    EXPECT_LT(d.meanChannel, 0.1);
}
