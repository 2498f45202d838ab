#pragma once

#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

class Boss3;
class GC;
namespace engine {
class SpriteRenderer;
}

// One of boss 3's tentacles: fires pairs of bacteria in the first attack, flashes on each
// hit and eases back to its living colour, and gives out on its fourth hit.
class b3Tentical : public engine::Behaviour {
public:
    static constexpr int kHitsToGiveOut = 4;

    engine::Template backtirial;
    engine::Ref<engine::SpriteRenderer> rb;
    engine::Color myColor{1, 1, 1, 1};  // its living colour, and its colour once the boss is gone
    engine::Color orignalColor;         // shown again on every hit
    float lerpTime = 4;
    engine::Ref<Boss3> giveAttackNumber;
    std::int32_t bulletHitCount = 0;
    engine::Ref<GC> _gameControle;
    engine::Template partical;
    bool shootBacktirialCheck = true;
    bool itdieCheck = true;
    bool check = true;

    void onStart() override;
    void onFrame() override;
    void onTriggerBegin(engine::Collider& other) override;

    engine::Sequence shootBactirial();

private:
    void easeColour();
};
