#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class UIcontroler;
namespace engine {
class Animator;
class RigidBody;
class SpriteRenderer;
}  // namespace engine

// A power-up falling from above the screen. It picks its power when it appears (and tells
// the HUD at once), falls by gravity, and hands the power to the HUD when the ship touches
// it; one that nobody catches is gone below the screen.
class powerDrop : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> powerDroperSP;
    std::int32_t powerNo = 0;
    engine::Ref<engine::RigidBody> rb;
    engine::Ref<engine::Animator> _animator;

    void onCreate() override;
    void onFrame() override;
    void onTriggerBegin(engine::Collider& other) override;
    void powerEnable();
    void destroyThis();

private:
    engine::Ref<UIcontroler> _UIcontroler;
};
