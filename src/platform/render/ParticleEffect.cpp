#include "platform/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace engine {

void ParticleEffect::play() {
    emitting_ = true;
    elapsed_ = 0;
    emitCarry_ = 0;
    emit(settings_.burst);
}

void ParticleEffect::stop() { emitting_ = false; }

void ParticleEffect::clear() {
    emitting_ = false;
    particles_.clear();
}

void ParticleEffect::onEnable() {
    if (settings_.playOnEnable) play();
}

void ParticleEffect::onFrame() {
    const auto& clock = world().clock();
    advance(settings_.realTime ? clock.unscaledDeltaTime : clock.deltaTime);
    if (settings_.destroyWhenDone && !isAlive()) world().destroy(&gameObject());
}

void ParticleEffect::advance(float dt) {
    particles_.advance(dt, settings_.gravity * dt, settings_.drag > 0, std::max(0.0f, 1 - settings_.drag * dt));
    if (!emitting_) return;
    elapsed_ += dt;
    emitCarry_ += settings_.rate * dt;
    const int due = static_cast<int>(emitCarry_);
    emitCarry_ -= static_cast<float>(due);
    emit(due);
    if (elapsed_ >= settings_.duration) {
        if (settings_.looping) {
            elapsed_ = 0;
            emit(settings_.burst);
        } else {
            emitting_ = false;
        }
    }
}

void ParticleEffect::emit(int count) {
    if (count <= 0) return;  // most frames of a steady rate: the effect's place is not asked then
    const ParticleSettings& s = settings_;
    const Vec3 origin = s.worldSpace ? transform().position() : Vec3{};
    const Vec3 scale = transform().lossyScale();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < s.maxParticles; ++i) {
        Particle p;
        Vec3 offset;
        if (s.area == ParticleSettings::Area::Circle) {
            float a = Random::range(0.0f, 360.0f) * kDegToRad;
            float r = s.areaSize.x * std::sqrt(Random::value());
            offset = {std::cos(a) * r, std::sin(a) * r, 0};
        } else if (s.area == ParticleSettings::Area::Box) {
            offset = {Random::range(-s.areaSize.x, s.areaSize.x), Random::range(-s.areaSize.y, s.areaSize.y), 0};
        }
        const float turn = s.worldSpace ? transform().eulerAngles().z : 0;
        const float dir = (s.direction + turn + Random::range(-s.spread / 2, s.spread / 2)) * kDegToRad;
        const float speed = Random::range(s.speed.min, s.speed.max);
        // Local particles are scaled with the effect when drawn; world ones are scaled now.
        p.position = s.worldSpace ? origin + Vec3{offset.x * scale.x, offset.y * scale.y, 0} : offset;
        p.velocity = Vec3{std::cos(dir), std::sin(dir), 0} * speed;
        p.life = std::max(0.01f, Random::range(s.lifetime.min, s.lifetime.max));
        p.size = Random::range(s.size.min, s.size.max);
        p.angle = s.alignToMotion ? 0 : Random::range(0.0f, 360.0f);
        p.spin = Random::range(s.spin.min, s.spin.max);
        particles_.push(p);
    }
}

Vec3 ParticleEffect::worldPosition(const Particle& p) const {
    return settings_.worldSpace ? p.position : transform().transformPoint(p.position);
}

Color ParticleEffect::colorOf(const Particle& p) const {
    const float t = clamp01(p.age / p.life);
    const Color& a = settings_.startColor;
    const Color& b = settings_.endColor;
    return {lerpf(a.r, b.r, t), lerpf(a.g, b.g, t), lerpf(a.b, b.b, t), lerpf(a.a, b.a, t)};
}

float ParticleEffect::sizeOf(const Particle& p) const {
    return p.size * lerpf(1, settings_.endSize, clamp01(p.age / p.life));
}

}  // namespace engine
