#pragma once

#include <cstdint>
#include <vector>

#include "battle/Bodys.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/render/Vec2.h"

class GC;
class UIcontroler;
class health;
namespace engine {
class Animator;
class Joystick;
class ParticleEffect;
class SpriteRenderer;
}  // namespace engine

// The player's ship: drives sideways with the stick held low, aims its nozzle with the stick
// pushed up, fires, takes damage and dies into the controller's death sequence. Each of the
// four ships is a subclass with its own bar count and sprite lists.
class playerMove : public engine::Behaviour {
public:
    float angle = 0.5f;
    BodysRef _blueBodys;
    engine::Ref<GC> _gameController;
    float playerSpeed = 6;
    float startPlayerSpeed = 6;
    engine::Ref<engine::Joystick> _joystick;
    float hor = 0;
    engine::Ref<engine::Animator> nosalAnimation;
    engine::Ref<engine::ParticleEffect> nosalBlast;
    engine::Ref<engine::ParticleEffect> bodyDamageEffect;
    engine::Ref<engine::ParticleEffect> theEndBlast;
    engine::Ref<engine::ParticleEffect> newBirthEffect;
    engine::Ref<engine::ParticleEffect> powerGain;
    engine::Ref<engine::GameObject> nosal;
    engine::Ref<engine::SpriteRenderer> thisbody;
    engine::Ref<engine::SpriteRenderer> thisNosal;
    float slowDownFactor = 0.05f;
    float startFixedDeltaTime = 0, startTimeScale = 0;
    std::int32_t i = 0;
    engine::Vec2 pos;
    engine::Ref<engine::GameObject> firePoint;
    engine::Template bullet;
    float minX = 0, maxX = 0;
    // How far inside the field's side borders the ship's centre stops.
    float edgeInset = 0.6f;
    engine::Ref<health> _health;
    std::int32_t fireRate = 2;
    engine::Ref<engine::GameObject> powerShildGameObject;
    engine::Ref<engine::GameObject> lazerGameObject;
    float powerShildTime = 8;
    float lazerTime = 3;
    engine::Ref<UIcontroler> _UIcontroler;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onTriggerBegin(engine::Collider& other) override;

    void functionForStart();
    void move();
    void playerStopper();
    void shoot();
    void nosalmove();
    void playerTheEnd();
    void powerShildUse();
    void lazerUse();
    void powerGainEffectPlay();

    // What sets the four ships apart.
    virtual std::int32_t barCount() const = 0;
    virtual const std::vector<engine::Sprite>& bodySprites() const = 0;
    virtual const std::vector<engine::Sprite>& nosalSprites() const = 0;

protected:
    static const std::vector<engine::Sprite>& none();

private:
    void restoreFullHealth();
    void aim();
    void shildOff();
    void lazerOff();
};
