#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/render/Vec2.h"

class GC;
class UIcontroler;
namespace engine {
class RigidBody;
}

// The bomb: thrown straight up from the ship; high on the screen time nearly stops, a flash
// lights up, and the bomb bursts: every enemy shot is gone and for a moment a killing zone
// takes every bird it touches. The object sleeps between throws; each release wakes it.
class BombThrow : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> lightFlash;
    engine::Ref<engine::GameObject> blastEffect;
    engine::Ref<engine::GameObject> bombBody;
    engine::Ref<engine::GameObject> bombBiredKiller;
    engine::Ref<GC> gameControler;
    engine::Ref<engine::RigidBody> bombRB;
    engine::Vec2 forecApply;
    engine::Ref<UIcontroler> uiControler;
    bool check = true;   // the slow-down and burst have not started in this throw
    bool check2 = true;  // the throw has not been cancelled
    std::vector<engine::GameObject*> bullet;

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;
    void blastLight();
    engine::Sequence timeForBlast();
    void blastRemove();

private:
    void slowDown();
    void restoreTime();

    bool timeSlowed_ = false;  // between the slow-down and the burst
};
