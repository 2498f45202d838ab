#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/core/Template.h"

class GC;
class playerMove;
class positons;

// What every bird does: draws its speed and bob as it comes in, crosses the screen near the
// top bobbing up and down, fires at the ship by its kind's rule and leaves at the far side
// if it survives. The twelve kinds derive from it and bring their own firing and contact rules.
class birdMove : public engine::Behaviour {
public:
    // What a kill of this bird feeds on the controller.
    struct Kill {
        std::int32_t GC::*counter = nullptr;
        std::int32_t points = 0;
        int deathEffect = 0;  // slot of Bodys.enemyBlast
    };

    // Given by the bird's kind: the shot it fires and what its kill feeds.
    engine::Template shot;
    Kill kill;

    std::int32_t enemyColide = 0;
    engine::Ref<positons> _positions;
    engine::Ref<GC> _enemySpone;
    engine::Ref<playerMove> _playerMove;
    std::int32_t noOfFire = 0;
    float speed = 0;
    float magnitude = 0;  // bob frequency, radians per second of game time
    float amplitude = 0;  // bob height
    bool sponeLeft = false;   // came in on the right, travels left
    bool sponeRight = false;  // came in on the left, travels right
    engine::Ref<engine::GameObject> left1, right1, leftborder, rightborder;
    engine::Vec3 orignalSize;

    void onCreate() final;
    void onStart() final;
    void onFrame() final;

    void birdsTravel();
    virtual void birdShootPlayer();
    void onTriggerBegin(engine::Collider& other) override;
    void BombOn() {}

protected:
    // The single-shot rule: one shot (with its sound) once the ship is within range; true
    // in the frame it fires.
    bool fireOnceWithin(float range);
    engine::GameObject* shootFromHere();
    // The drop-burst rule: a run is due while the ship is under the bird and no run goes on;
    // one run drops `drops` shots 0.2 s apart.
    bool burstDue() const;
    engine::Sequence dropBurst(int drops);

    void singleHitContact(engine::Collider& other, std::initializer_list<const engine::Clip*> sounds);
    void multiHitContact(engine::Collider& other, std::int32_t noOfBulletHit, const engine::Clip& sound);

private:
    float distanceToShip() const;
    void recoverScale();
    void travelToward(const engine::Ref<engine::GameObject>& baseline, const engine::Ref<engine::GameObject>& goal);
    void miss();
    void dropOne();
    void die(std::initializer_list<const engine::Clip*> sounds);
    void leaveScreen();
};
