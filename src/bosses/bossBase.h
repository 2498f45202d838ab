#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/core/Template.h"

class GC;
class UIcontroler;
namespace engine {
class Collider;
class ParticleEffect;
class SpriteRenderer;
}  // namespace engine

// What the three bosses share: the hit count and its health report, the swell on a hit and
// the recovery from it, and the death: slow motion and a close-up, the explosion, the
// one-time unlock of a power, and the report to the campaign. Each boss brings its own
// attacks (aliveFrame) and its own row of the death table.
class bossBase : public engine::Behaviour {
public:
    std::int32_t DieLimit = 100;
    std::int32_t currentBulletHit = 0;
    engine::Ref<engine::ParticleEffect> beforEndPartical, afterEndPartical;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Color _color{1, 1, 1, 1};  // the boss's colour after the explosion
    bool check = true;                 // the death has not started
    bool itAlive = true;
    engine::RefList<engine::GameObject> bullet;
    engine::Template bulletParticalEffect;
    engine::Template powerUnlock;  // the power-unlocked notice
    bool zoomIn = false, zoomOut = false;
    engine::Ref<UIcontroler> _UIcontroler;
    engine::Ref<GC> _GC;
    engine::Ref<engine::Collider> _collider;
    engine::Vec3 orignalSize;

    // Per boss: what its death unlocks and reports.
    struct DeathValues {
        float waitAfterBlast;
        bool* unlocked;  // the power's flag in gameManager
        const char* unlockKey;
        std::int32_t noOfDropPowerUnlock;
        std::int32_t whatPowerUse;
        void (UIcontroler::*offerPower)();
        std::int32_t GC::*counter;
        bool raiseCounter;  // boss 1 adds one; bosses 2 and 3 set it to one
    };
    static const DeathValues kBoss1Death, kBoss2Death, kBoss3Death;

    void onFrame() final;

    engine::Sequence dieFunction();

protected:
    bossBase(const DeathValues& death, std::int32_t dieLimit) : death_(death) { DieLimit = dieLimit; }

    // The boss's own work on a frame while it lives.
    virtual void aliveFrame() = 0;
    // What the boss hides or stops when it starts to die.
    virtual void hideOnDeath() {}
    // Extra work at the explosion.
    virtual void onExplosion() {}

    void findHud();
    void findController();
    void reportHealth();
    void recoverScale();
    // A shot or blast that counts: shake, sound and swell, and (bosses 1 and 2) sparks where it struck.
    void hitEffects(engine::Collider& other, float swell, void (GC::*shake)(), bool sparks);
    engine::GameObject* ship() const;
    // Each angle plus its speed for this frame, kept below 360.
    static engine::Vec3 spun(engine::Vec3 angles, engine::Vec3 speed);

private:
    void dyingStep();
    engine::Sequence slowMotionCloseUp();
    engine::Sequence explosion();
    engine::Sequence zoomBackOut(float wait);
    engine::Sequence unlockPower();
    engine::Sequence offerPower();
    void putPowerOnButton();
    void leaveField();

    const DeathValues& death_;
};
