#pragma once

#include "platform/core/Math.h"

namespace engine {

// Anything drawn with a colour (sprites, UI images, texts), so that animations can fade and
// tint it without knowing what it is.
class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color color() const = 0;
    virtual void setColor(Color c) = 0;
};

}  // namespace engine
