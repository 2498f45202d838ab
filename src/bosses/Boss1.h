#pragma once

#include <utility>
#include <vector>

#include "bosses/bossBase.h"

class GC;

// The first boss: wanders between random points of the upper field; each time it comes to
// rest it spins, shows its absorb glow and fires a shot every half second. A hit of the
// ship's shot counts one, the bomb's blast five.
class Boss1 : public bossBase {
public:
    engine::Ref<GC>& _gameControler = _GC;
    engine::Ref<engine::GameObject> leftPosition, rightPosition;
    bool _bool = true;  // the wander sequence may start
    engine::Vec3 newPositionLoad;
    engine::Vec3& orignalScale = orignalSize;
    engine::Vec3 currentRotation;
    engine::Vec3 angleToRotate;  // degrees per second while resting
    float bossMoveSpeed = 10;
    engine::Ref<engine::GameObject> absorb;
    std::vector<engine::Template> bossBullet;  // the first four are fired
    bool bossShoot = true;

    Boss1() : bossBase(kBoss1Death, 100) {}

    void onCreate() override;
    void onStart() override;
    void onTriggerBegin(engine::Collider& other) override;

    engine::Sequence boss1Move();
    engine::Sequence nowShoot();
    // Whether the boss stands in the same unit cell as its target.
    bool arrived() const;
    // The lowest-left and highest-right wander targets: the upper field, clear of the sides.
    std::pair<engine::Vec3, engine::Vec3> wanderArea() const;

protected:
    void aliveFrame() override;
    void hideOnDeath() override;

private:
    void drawTarget();
    void restAndFire();
    void approach();
};
