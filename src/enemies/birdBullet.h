#pragma once

#include "battle/Bodys.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/render/Vec2.h"

class GC;

// A bird's shot: flies straight to where the ship's body was when it was fired (shifted a
// little sideways) and bursts there into a splash, unless it meets the ship on the way. The
// nine kinds derive from it and add what happens where they burst.
class birdBullet : public engine::Behaviour {
public:
    engine::Ref<GC> _GC;
    BodysRef _bodys;
    engine::Vec2 bodyPosition;  // the aim reference, fixed at firing
    float enmemyBulletSpeed = 5;
    engine::Template waterEffect;  // the splash left where it bursts
    float _divertedFromPlayer = 0;
    float _randomSpeedIncrease = 0;
    float divertedFromPlayer = 0;   // largest sideways aim offset
    float randomSpeedIncrease = 0;  // largest extra speed

    void onCreate() final;
    void onStart() override {}
    void onFrame() override;
    void onTriggerBegin(engine::Collider& other) final;

protected:
    // Flies one frame toward the aim point, 0.3 below the aimed body position; true when the
    // shot has come to the aim point's x and bursts.
    bool flyToAimPoint();
    // The splash, slightly above the burst point and turned at random.
    void splash();
    // Copies an effect where the shot is, unturned.
    void leaveHere(const engine::Template& effect);
    // Picks this kind's splash from the controller's catalogue.
    void useSplash(int slot);
    void smallBlastShake();
    void blastShake();
    void end();
};
