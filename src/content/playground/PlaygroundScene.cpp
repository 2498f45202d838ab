#include "content/playground/PlaygroundScene.h"

#include "content/playground/Drifter.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "wiring/Names.h"

namespace {
constexpr int kDots = 40;
constexpr float kDotRadius = 0.2f;
constexpr float kSpeedMin = 0.5f;
constexpr float kSpeedMax = 3.0f;
}  // namespace

void buildPlaygroundScene(engine::World& world) {
    for (int i = 0; i < kDots; ++i) {
        engine::GameObject& dot = world.create("dot");
        dot.setTag(tags::dot);
        dot.transform().setPosition({engine::Random::range(-2.5f, 2.5f), engine::Random::range(-4.5f, 4.5f)});
        auto& d = dot.addComponent<Drifter>();
        d.velocity = {engine::Random::range(kSpeedMin, kSpeedMax) * (i % 2 ? 1.0f : -1.0f),
                      engine::Random::range(kSpeedMin, kSpeedMax) * (i % 3 ? 1.0f : -1.0f)};
        dot.addComponent<engine::CircleCollider>(kDotRadius);
    }
}
