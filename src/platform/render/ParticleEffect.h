#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/render/Particles.h"
#include "platform/render/Sprite.h"
#include "platform/render/Vec2.h"

namespace engine {

// A range a particle's value is drawn from (both ends included).
struct FloatRange {
    float min = 0, max = 0;
};

// How an effect looks and moves. Effects of the game are tables of these values in content/.
struct ParticleSettings {
    enum class Area { Point, Circle, Box };

    Sprite sprite;
    float duration = 1;          // seconds of emission per play
    bool looping = false;        // emit again and again until stopped
    bool playOnEnable = false;   // starts when its object wakes or is switched on
    bool destroyWhenDone = false;  // ends its object once it has played out
    bool realTime = false;       // ignores slow motion
    int burst = 0;               // particles at once when a play starts
    float rate = 0;              // particles per second while emitting
    int maxParticles = 300;

    Area area = Area::Point;
    Vec2 areaSize{0, 0};        // radius (circle) or half size (box)
    float direction = 90;       // degrees, 90 is up
    float spread = 360;         // degrees, centred on the direction
    FloatRange speed{1, 2};
    FloatRange lifetime{0.5f, 1};
    FloatRange size{0.2f, 0.3f};
    float endSize = 1;          // size at the end of life, as a factor of the start size
    FloatRange spin{0, 0};      // degrees per second
    bool alignToMotion = false; // turns each particle along its flight (rain, sparks)
    Vec3 gravity{0, 0, 0};
    float drag = 0;             // fraction of speed lost per second
    Color startColor = Color::white();
    Color endColor{1, 1, 1, 0};
    bool worldSpace = true;     // particles stay where they were born when the effect moves
    int sortingLayer = 0, sortingOrder = 0;
};

// A particle effect with play and stop: bursts, trails (emission while moving) and rain.
// Every draw comes from the game's seeded random source, so a replay looks the same.
class ParticleEffect : public Behaviour {
public:
    using Particle = engine::Particle;

    ParticleEffect() = default;
    explicit ParticleEffect(ParticleSettings s) : settings_(std::move(s)) {}

    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }

    // Starts emitting from the start (a burst, then the rate for the duration).
    void play();
    // Stops emitting; particles in flight live out their lives.
    void stop();
    // Stops and removes every particle.
    void clear();
    bool isEmitting() const { return emitting_; }
    // Emitting or with particles still alive.
    bool isAlive() const { return emitting_ || !particles_.empty(); }

    const Particles& particles() const { return particles_; }
    // A particle's place in the world and its colour now.
    Vec3 worldPosition(const Particle& p) const;
    Color colorOf(const Particle& p) const;
    float sizeOf(const Particle& p) const;

    // Advances the effect by `dt` seconds (the frame calls it; tests may too).
    void advance(float dt);

    void onEnable() override;
    void onFrame() override;

private:
    void emit(int count);

    ParticleSettings settings_;
    Particles particles_;
    bool emitting_ = false;
    float elapsed_ = 0;
    float emitCarry_ = 0;
};

}  // namespace engine
