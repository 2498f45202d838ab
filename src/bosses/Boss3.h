#pragma once

#include "bosses/bossBase.h"

// The last boss. First attack: it sways and spins while its twelve tentacles fire; it cannot
// be hurt itself. Once every tentacle has given out, the second attack: it follows the ship
// sideways firing bursts, and now the ship's shots count.
class Boss3 : public bossBase {
public:
    static constexpr int kTentacles = 12;

    std::int32_t attackNumber = 1;  // 1 first attack, 2 second; anything else holds it at its start
    std::int32_t noOfTentialDie = 0;
    engine::Vec3 currentRotation;
    engine::Vec3 angleToRotate;
    engine::Vec3 origanalPosition;
    std::int32_t lerpSpeed = 10;
    engine::Template boss3A2;  // the second attack's shot
    std::int32_t fireCheck = 0;
    engine::Vec3 bodyPosition;
    bool teneticalDestroy = false;  // the tentacles show their final colour

    Boss3() : bossBase(kBoss3Death, 40) {}

    void onCreate() override;
    void onStart() override;
    void onTriggerBegin(engine::Collider& other) override;

    void firstAttack();
    void secondAttack();
    engine::Sequence secondAttackCorotine();

protected:
    void aliveFrame() override;
    void onExplosion() override { teneticalDestroy = true; }
};
