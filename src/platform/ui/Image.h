#pragma once

#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/render/Tintable.h"

namespace engine {

// A picture on the canvas filling its rectangle; without a sprite, a plain coloured rectangle
// (panels, overlays). The fill amount shows part of it: from the left, from the bottom, or
// as a clockwise sweep from the top.
class Image : public Component, public Tintable {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    Image() = default;
    explicit Image(Sprite s, Color c = Color::white()) : sprite_(std::move(s)), color_(c) {}

    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite s) { sprite_ = std::move(s); }
    Color color() const override { return color_; }
    void setColor(Color c) override { color_ = c; }

    Fill fillMethod() const { return fill_; }
    void setFillMethod(Fill f) { fill_ = f; }
    float fillAmount() const { return amount_; }
    void setFillAmount(float a) { amount_ = a < 0 ? 0 : (a > 1 ? 1 : a); }

    // Keeps the sprite's proportions inside the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }
    // Catches touches (so a panel shields the buttons under it).
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }

private:
    Sprite sprite_;
    Color color_ = Color::white();
    Fill fill_ = Fill::None;
    float amount_ = 1;
    bool preserveAspect_ = false;
    bool raycastTarget_ = true;
};

}  // namespace engine
