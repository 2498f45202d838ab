#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace engine {
class Image;
}

// The HUD's health bar, on the object named "health": one image per bar the ship has, full
// ones first.
class health : public engine::Behaviour {
public:
    std::int32_t totalGreenBar = 0;
    std::int32_t greenBar = 0;
    std::vector<engine::Ref<engine::Image>> _greenBar;
    engine::Sprite fullHealth;
    engine::Sprite emptyHealth;

    void onFrame() override;
};
