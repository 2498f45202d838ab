#pragma once

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/render/Tintable.h"

namespace engine {

// Draws a sprite at its object's place, turn and scale, tinted by a colour. Sprites are drawn
// by sorting layer, then by order within the layer, then in the order they were made.
class SpriteRenderer : public Component, public Tintable {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : sprite_(std::move(sprite)) {}

    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite s) { sprite_ = std::move(s); }

    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    bool flipX() const { return flipX_; }
    void setFlipX(bool on) { flipX_ = on; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool on) { flipY_ = on; }

    int sortingLayer() const { return layer_; }
    int sortingOrder() const { return order_; }
    void setSorting(int layer, int order = 0) {
        layer_ = layer;
        order_ = order;
    }

private:
    Sprite sprite_;
    Color color_ = Color::white();
    bool flipX_ = false, flipY_ = false;
    int layer_ = 0, order_ = 0;
};

}  // namespace engine
