#include "platform/render/CameraShake.h"

#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

namespace {
Ref<CameraShake>& shared() {
    static Ref<CameraShake> r;
    return r;
}

// A value in -1..1 fixed for each whole step of t, blended smoothly between steps.
float hashToUnit(std::int32_t n) {
    std::uint32_t h = static_cast<std::uint32_t>(n) * 0x9E3779B1u;
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    h ^= h >> 13;
    return (h & 0xFFFF) / 32767.5f - 1.0f;
}
float smoothNoise(float t) {
    const float f = floorInIntRange(t);  // the noise times a shake reaches are well inside
    const float u = t - f;
    const float s = u * u * (3 - 2 * u);
    const auto i = static_cast<std::int32_t>(f);
    return hashToUnit(i) * (1 - s) + hashToUnit(i + 1) * s;
}
}  // namespace

CameraShake* CameraShake::instance() { return shared().get(); }

void CameraShake::onCreate() { shared() = Ref<CameraShake>(this); }

void CameraShake::shakeOnce(float magnitude, float roughness, float fadeIn, float fadeOut) {
    if (!isActiveAndEnabled()) return;
    Shake s{magnitude, roughness, fadeIn, fadeOut};
    s.seed = static_cast<float>(nextSeed_++ * 97);
    shakes_.push_back(s);
}

float CameraShake::Shake::strength() const {
    if (age < fadeIn) return fadeIn > 0 ? age / fadeIn : 1;
    const float out = age - fadeIn;
    return fadeOut > 0 ? clamp01(1 - out / fadeOut) : 0;
}

void CameraShake::onFrame() { advance(world().clock().unscaledDeltaTime); }

void CameraShake::advance(float dt) {
    Vec3 offset{};
    float turn = 0;
    for (Shake& s : shakes_) {
        s.age += dt;
        s.noiseTime += dt * s.roughness;
        const float k = s.magnitude * s.strength();
        offset.x += smoothNoise(s.noiseTime + s.seed) * k * positionInfluence_.x;
        offset.y += smoothNoise(s.noiseTime + s.seed + 31.7f) * k * positionInfluence_.y;
        turn += smoothNoise(s.noiseTime + s.seed + 63.1f) * k * rotationInfluence_;
    }
    std::erase_if(shakes_, [](const Shake& s) { return s.age >= s.fadeIn + s.fadeOut; });
    if (maxOffset_ > 0) {
        offset.x = clampf(offset.x, -maxOffset_, maxOffset_);
        offset.y = clampf(offset.y, -maxOffset_, maxOffset_);
    }
    if (maxTurn_ > 0) turn = clampf(turn, -maxTurn_, maxTurn_);
    placeCamera(offset, turn);
}

void CameraShake::placeCamera(Vec3 offset, float turn) {
    Transform& t = transform();
    // Someone else moved the camera since the last shake frame: that is the new rest place.
    if (!placed_ || t.localPosition() != lastPlaced_) rest_ = t.localPosition();
    if (!placed_ || t.localEulerAngles().z != lastTurn_) restTurn_ = t.localEulerAngles().z;
    offset_ = offset;
    turn_ = turn;
    lastPlaced_ = rest_ + offset;
    Vec3 e = t.localEulerAngles();
    e.z = restTurn_ + turn;
    lastTurn_ = e.z;
    t.setLocalPosition(lastPlaced_);
    t.setLocalEulerAngles(e);
    placed_ = true;
}

void CameraShake::onDisable() {
    shakes_.clear();
    if (placed_) placeCamera({}, 0);
    placed_ = false;
}

}  // namespace engine
