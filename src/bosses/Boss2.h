#pragma once

#include <vector>

#include "bosses/bossBase.h"
#include "platform/render/Sprite.h"

// The second boss: keeps its height and moves only sideways. Every 8 + 2 real seconds it
// picks an attack, follow-and-fire or spinners from its home column inside a bubble, and
// then turns white for two seconds, when nothing hurts it.
class Boss2 : public bossBase {
public:
    engine::Vec3 bodyPosition;
    std::vector<engine::Template> boss2bullets;
    std::int32_t fireCheck = 0;  // bursts running
    engine::Template spinerAttack;
    std::int32_t noOfSpintAttack = 0;  // spinner sequences running
    engine::Ref<engine::GameObject> bubble;
    engine::Vec3 orignalTranforme;  // the home column
    bool randomAttackChoose = true;
    std::int32_t chooseAttack = 0;  // 0 follow and fire, 1 spinners, 2 pause
    engine::Sprite orignalSprite, bossWhiteSprite;

    Boss2() : bossBase(kBoss2Death, 2) {}

    void onCreate() override;
    void onStart() override;
    void onTriggerBegin(engine::Collider& other) override;

    engine::Sequence randomoAttackChooseTime();
    engine::Sequence fireWithDilay();
    engine::Sequence dropOnPlayer();

protected:
    void aliveFrame() override;
    void hideOnDeath() override;

private:
    void spinnersFromHome();
    void followAndFire();
    void slideToward(float x);

    engine::SequenceId chooser_ = 0;
};
