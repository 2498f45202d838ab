#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// An orthographic camera centred on its object's position. Its view is `size` units from the
// centre to the top edge and `aspect` (width / height) as wide as it is tall.
class Camera : public Component {
public:
    // The camera the game looks through: the first active one tagged "MainCamera", else the
    // first active camera; nullptr when there is none. Without a world, the current world's.
    static Camera* main(World& world);
    static Camera* main();
    static constexpr const char* mainTag = "MainCamera";

    float orthographicSize() const { return size_; }
    void setOrthographicSize(float halfHeight) { size_ = halfHeight; }
    float aspect() const { return aspect_; }
    void setAspect(float widthOverHeight) { aspect_ = widthOverHeight; }
    float viewHeight() const { return 2 * size_; }
    float viewWidth() const { return 2 * size_ * aspect_; }

    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color c) { background_ = c; }

    // Viewport coordinates run 0..1 across the view, from the bottom-left corner; z passes through.
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 viewportToWorldPoint(Vec3 viewport) const;

private:
    float size_ = 5;
    float aspect_ = 9.0f / 16.0f;
    Color background_ = Color::black();
};

}  // namespace engine
