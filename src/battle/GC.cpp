#include "battle/GC.h"

#include <string>

#include "battle/BattleStats.h"
#include "battle/positons.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShake.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "services/soundManger.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"
#include "wiring/Names.h"

void GC::onCreate() {
    BattleStats::reset();
    engine::World& w = world();
    if (!playerExit()) {
        const int index = gameManager::currentPlayerIndex;
        if (index >= 0 && index < static_cast<int>(Player.size())) w.instantiate(Player[index]);
    }
    if (engine::GameObject* ship = w.findWithTag(tags::player)) {
        body_gameObject = ship;
        body = ship;
        if (ship->childCount() > 2) responeEffect = ship->child(2).getComponent<engine::ParticleEffect>();
        if (ship->childCount() > 0) nosalBody_SR = ship->child(0).getComponent<engine::SpriteRenderer>();
        playerBody_SR = ship->getComponent<engine::SpriteRenderer>();
        body_BoxCollider = ship->getComponent<engine::BoxCollider>();
    }
    if (engine::GameObject* p = w.find(names::position)) _positions = p->getComponent<positons>();
    playerRemove = false;
    startFixedDeltaTime = engine::Time::fixedDeltaTime();
    killPoint = gameManager::killPointGameManager;
    gameStart();
}

void GC::onStart() {
    tran = 0;
    cam = engine::Camera::main();
    if (cam) {
        initalZoom = cam->orthographicSize();
        initialPosX = cam->transform().position().x;
        initialPosY = cam->transform().position().y;
    }
    targetZoomIn = 4;
    zoomInSpeed = 2;
    zoomOutSpeed = 6;
}

void GC::onFrame() {
    if (killPoint != gameManager::killPointGameManager) {
        gameManager::killPointGameManager = killPoint;
        SaveSystem::SetInt("killPointGameManager ", killPoint);
    }
    if (circle < 0) circle = 0;
    if (nowBirdSpone) enemySpon();
    if (startTrangleAttack) trangleAttack();
}

bool GC::playerExit() const { return world().findWithTag(tags::player) != nullptr; }

void GC::gameStart() {
    setActive(slowmoBullton, true);
    setActive(fireButton, true);
    setActive(gameOverPannel, false);
}

void GC::enemySpon() {
    if (birds.empty() || birds[0].empty() || circle >= noOfCircleOnScreen) return;
    const engine::Template& pick = birds[engine::Random::range(0, static_cast<int>(birds.size()))];
    if (!_positions || _positions->sponPosition.size() < 2) return;
    const auto& point = _positions->sponPosition[engine::Random::range(0, 2)];
    if (!point) return;
    // An empty place in the list brings no bird, so it takes no place on screen either.
    if (world().instantiate(pick, point->transform().position())) ++circle;
}

void GC::trangleAttack() {
    if (tran > 0 || trangle.empty() || !body) return;
    const engine::Vec3 ship = body->transform().position();
    const engine::Vec3 at{engine::Random::range(ship.x - 2, ship.x + 2), ship.y - 2.5f, 0};
    world().instantiate(trangle[0], at, body->transform().eulerAngles());
    ++tran;
}

void GC::playerDie() {
    nowBirdSpone = false;
    engine::World& w = world();
    bullet = w.findAllWithTag(tags::bullet);
    for (engine::GameObject* b : bullet) w.destroy(b);
    enemy = w.findAllWithTag(tags::enemy);
    for (engine::GameObject* e : enemy) w.destroy(e);
    circle = 0;
    startSequence(waitForSecOnly());
}

engine::Sequence GC::waitForSecOnly() {
    if (playerBody_SR) playerBody_SR->setColor(transparent_color);
    if (nosalBody_SR) nosalBody_SR->setColor(transparent_color);
    if (body_BoxCollider) body_BoxCollider->setEnabled(false);
    co_await engine::waitRealSeconds(1.5f);
    engine::Time::setTimeScale(1);
    engine::Time::setFixedDeltaTime(startFixedDeltaTime);
    if (noOfBattery_GOP) noOfBattery_GOP->setText(std::to_string(gameManager::currentNoOfBattery) + "X");
    playerRemove = true;
    setActive(gameOverPannel, true);
}

void GC::UIElementHidOrShow(bool enable) {
    setActive(slowmoBullton, enable);
    setActive(fireButton, enable);
    setActive(joystickButton, enable);
}

void GC::shake(float magnitude, float roughness, float fadeIn, float fadeOut) {
    engine::CameraShake* shaker = engine::CameraShake::instance();
    if (shaker) shaker->shakeOnce(magnitude, roughness, fadeIn, fadeOut);
}

void GC::playerDamageShake() {
    soundManger::play(soundManger::playerDamage);
    shake(5, 7, 0.1f, 1.0f);
}
void GC::birdDamegeShake() { shake(4, 4, 0.1f, 1.0f); }
void GC::blastShake() { shake(4, 5, 0.1f, 0.7f); }
void GC::smallBlastShake() { shake(2, 0.5f, 0.1f, 0.5f); }
void GC::smallBlastShake2() { shake(2, 1.5f, 0.1f, 0.5f); }
void GC::customShake(float mag, float roughfness, float fadeIN, float fadeOut) { shake(mag, roughfness, fadeIN, fadeOut); }

void GC::ZoomInCamera(engine::GameObject* target) {
    if (!cam || !target) return;
    if (_camerShakerScript && _camerShakerScript->enabled()) _camerShakerScript->setEnabled(false);
    const float size = cam->orthographicSize();
    if (size - targetZoomIn < endOfZoomInCursor) return;
    const float t = engine::clamp01(engine::Time::deltaTime() * zoomInSpeed);
    cam->setOrthographicSize(size + (targetZoomIn - size) * t);
    engine::Transform& ct = cam->transform();
    const engine::Vec3 p = ct.position();
    const engine::Vec3 goal = target->transform().position();
    ct.setPosition(insideBackground({p.x + (goal.x - p.x) * t, p.y + (goal.y - p.y) * t, p.z}, cam->orthographicSize()));
}

// A boss beaten high up or far aside would pull the close-up past the backgrounds' edge and
// show the bare sky colour: the centre is held in far enough that the whole view stays on them.
engine::Vec3 GC::insideBackground(engine::Vec3 centre, float size) const {
    if (!(backgroundMax.x > backgroundMin.x && backgroundMax.y > backgroundMin.y)) return centre;
    auto hold = [](float v, float low, float high) { return low <= high ? engine::clampf(v, low, high) : (low + high) / 2; };
    const float halfWidth = size * cam->aspect();
    centre.x = hold(centre.x, backgroundMin.x + halfWidth, backgroundMax.x - halfWidth);
    centre.y = hold(centre.y, backgroundMin.y + size, backgroundMax.y - size);
    return centre;
}

void GC::ZoomOutCamera() {
    if (!cam) return;
    const float size = cam->orthographicSize();
    engine::Transform& ct = cam->transform();
    const engine::Vec3 p = ct.position();
    if (initalZoom - size >= endOfZoomOutCursor) {
        const float t = engine::clamp01(engine::Time::deltaTime() * zoomOutSpeed);
        cam->setOrthographicSize(size + (initalZoom - size) * t);
        ct.setPosition(insideBackground({p.x + (initialPosX - p.x) * t, p.y + (initialPosY - p.y) * t, p.z},
                                        cam->orthographicSize()));
        return;
    }
    if (_camerShakerScript) _camerShakerScript->setEnabled(true);
    cam->setOrthographicSize(initalZoom);
    ct.setPosition({initialPosX, initialPosY, p.z});
}

void GC::cameraOrignalPosition() {
    if (!cam) return;
    const engine::Vec3 p = cam->transform().position();
    cam->transform().setPosition({initialPosX, initialPosY, p.z});
    if (_camerShakerScript && !_camerShakerScript->enabled()) _camerShakerScript->setEnabled(true);
}
