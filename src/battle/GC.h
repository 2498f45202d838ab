#pragma once

#include <cstdint>
#include <vector>

#include "battle/Bodys.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/render/Vec2.h"

class positons;
namespace engine {
class BoxCollider;
class Camera;
class CameraShake;
class ParticleEffect;
class SpriteRenderer;
class Text;
}  // namespace engine

// The battle's controller and shared blackboard, on the object named "gameController": it
// puts the chosen ship into the scene, spawns birds and triangles, keeps the counters, mirrors
// the kill points into the saved state, runs the ship's death and owns the camera effects.
class GC : public engine::Behaviour {
public:
    // Enemy tuning: scene defaults, replaced per difficulty and per wave by the directors.
    float globleEnemyBulletSpeed = 0;
    float enemyMinSpeed = 0, enemyMaxSpeed = 0;
    float enemyLowMagnitude = 0, enemyHighMagnitude = 0;
    float enemyLowAmplitude = 0, enemyHighAmplitude = 0;
    std::int32_t noOfCircleOnScreen = 2;
    std::int32_t circle = 0;
    bool ShildOn = false;
    bool BombOn = false;
    bool lazerOn = false;
    bool bombDisable = false;
    std::int32_t boss1DieLimit = 0, boss2DieLimit = 0, boss3DieLimit = 0;
    std::int32_t killPoint = 0;
    std::int32_t E1Ball = 0, E1V1Ball = 0, E2Ball = 0, E2V1Ball = 0, E3Ball = 0, E4Ball = 0, E5Ball = 0,
                 E6Ball = 0, E7Ball = 0, E8Ball = 0, E9Ball = 0, E10Ball = 0, E11Ball = 0;
    std::int32_t boss1Ball = 0, boss2Ball = 0, boss3Ball = 0;
    float fillerAmount = 1.0f;
    bool playerRemove = true;
    bool nowPlayerFullHealth = false;
    engine::Ref<engine::GameObject> gameOverPannel;
    engine::Ref<positons> _positions;
    engine::Ref<engine::GameObject> body;  // the ship's place and turn
    engine::Ref<engine::GameObject> body_gameObject;
    engine::Color transparent_color{1, 1, 1, 0};
    engine::Color non_TransparenColor{1, 1, 1, 1};
    engine::Ref<engine::SpriteRenderer> playerBody_SR;
    engine::Ref<engine::SpriteRenderer> nosalBody_SR;
    engine::Ref<engine::BoxCollider> body_BoxCollider;
    engine::Ref<engine::ParticleEffect> responeEffect;
    std::vector<engine::Template> birds;
    std::vector<engine::Template> trangle;
    engine::Ref<engine::GameObject> fireButton;
    engine::Ref<engine::GameObject> slowmoBullton;
    engine::Ref<engine::GameObject> joystickButton;
    BodysRef _bodys;
    std::vector<engine::Template> Player;
    std::int32_t tran = 0;
    std::int32_t noOfBulletFire = 0;
    float startFixedDeltaTime = 0;
    bool startBirdMissCheck = false;
    bool birdMiss = false;
    bool startTrangleAttack = false;
    bool nowBirdSpone = false;
    engine::Ref<engine::Text> noOfBattery_GOP;
    float endOfZoomInCursor = 0.001f;
    float endOfZoomOutCursor = 0.05f;
    float zoomInSpeed = 2;
    float zoomOutSpeed = 6;
    float targetZoomIn = 4;
    float initalZoom = 5;
    float initialPosX = 0, initialPosY = 0;
    engine::Ref<engine::CameraShake> _camerShakerScript;
    engine::Ref<engine::Camera> cam;
    // The corners of the world the backgrounds cover: a close-up never shows past them. Equal
    // corners set no bound.
    engine::Vec2 backgroundMin, backgroundMax;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    bool playerExit() const;
    void gameStart();
    void playerDie();
    void UIElementHidOrShow(bool enable);

    void playerDamageShake();
    void birdDamegeShake();
    void blastShake();
    void smallBlastShake();
    void smallBlastShake2();
    void customShake(float mag, float roughfness, float fadeIN, float fadeOut);

    void ZoomInCamera(engine::GameObject* target);
    void ZoomOutCamera();
    void cameraOrignalPosition();

private:
    void enemySpon();
    void trangleAttack();
    engine::Sequence waitForSecOnly();
    void shake(float magnitude, float roughness, float fadeIn, float fadeOut);
    engine::Vec3 insideBackground(engine::Vec3 centre, float size) const;

    engine::RefList<engine::GameObject> enemy;
    engine::RefList<engine::GameObject> bullet;
};
