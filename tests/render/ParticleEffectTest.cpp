#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/ParticleEffect.h"

using engine::ParticleEffect;
using engine::ParticleSettings;

namespace {

ParticleSettings burstOf(int n) {
    ParticleSettings s;
    s.burst = n;
    s.lifetime = {0.5f, 1.0f};
    s.speed = {1, 2};
    return s;
}

ParticleEffect& effect(engine::World& w, ParticleSettings s) {
    return w.create("fx").addComponent<ParticleEffect>(std::move(s));
}

TEST(ParticleEffect, ABurstFliesOutAndDiesWithinItsLifetime) {
    engine::World w;
    auto& fx = effect(w, burstOf(25));
    fx.gameObject().transform().setPosition({2, 3, 0});
    fx.play();
    ASSERT_EQ(fx.particles().size(), 25u);
    fx.advance(0.4f);
    for (const auto& p : fx.particles()) {
        const float d = engine::Vec3::distance(p.position, {2, 3, 0});
        EXPECT_GE(d, 0.4f * 1 - 1e-4f);
        EXPECT_LE(d, 0.4f * 2 + 1e-4f);
    }
    fx.advance(0.65f);
    EXPECT_TRUE(fx.particles().empty());
    EXPECT_FALSE(fx.isAlive());
}

TEST(ParticleEffect, RateEmitsOverTheDurationAndStopLetsParticlesLiveOut) {
    engine::World w;
    ParticleSettings s = burstOf(0);
    s.rate = 100;
    s.duration = 10;
    s.lifetime = {5, 5};
    auto& fx = effect(w, s);
    fx.play();
    for (int i = 0; i < 10; ++i) fx.advance(0.05f);
    EXPECT_NEAR(static_cast<int>(fx.particles().size()), 50, 1);
    fx.stop();
    fx.advance(0.5f);
    EXPECT_NEAR(static_cast<int>(fx.particles().size()), 50, 1) << "no new ones, the old ones still fly";
    EXPECT_TRUE(fx.isAlive());
    fx.clear();
    EXPECT_FALSE(fx.isAlive());
}

TEST(ParticleEffect, LoopingRainKeepsFallingUntilStopped) {
    engine::World w;
    ParticleSettings s = burstOf(0);
    s.rate = 20;
    s.duration = 0.5f;
    s.looping = true;
    s.lifetime = {0.3f, 0.3f};
    s.direction = -90;
    s.spread = 0;
    auto& fx = effect(w, s);
    fx.play();
    for (int i = 0; i < 100; ++i) fx.advance(0.05f);
    EXPECT_TRUE(fx.isEmitting());
    EXPECT_FALSE(fx.particles().empty());
    for (const auto& p : fx.particles()) EXPECT_LT(p.velocity.y, 0);
}

TEST(ParticleEffect, TheSameSeedGivesTheSameParticles) {
    auto run = [] {
        engine::World w;
        engine::Random::seed(42);
        auto& fx = effect(w, burstOf(10));
        fx.play();
        fx.advance(0.2f);
        return fx.particles();
    };
    const auto a = run(), b = run();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].position, b[i].position);
        EXPECT_EQ(a[i].life, b[i].life);
    }
}

TEST(ParticleEffect, PlaysWhenItsObjectWakesAndEndsItsObjectWhenDone) {
    engine::World w;
    ParticleSettings s = burstOf(5);
    s.playOnEnable = true;
    s.destroyWhenDone = true;
    s.duration = 0.05f;
    s.lifetime = {0.1f, 0.1f};
    engine::GameObject& o = w.create("blast");
    auto& fx = o.addComponent<ParticleEffect>(s);
    EXPECT_EQ(fx.particles().size(), 5u);
    auto life = o.lifeToken();
    for (int i = 0; i < 10 && life->alive; ++i) w.step(1.0f / 30);
    EXPECT_FALSE(life->alive);
}

}  // namespace
