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

// Those that die leave from among the living, and the living keep their order and each its
// own flight, with gravity, with and without drag, whatever their number (a few, or more than
// are moved at a time).
TEST(ParticleEffect, TheLivingKeepTheirOrderAndFlightAsOthersDieAmongThem) {
    for (const float drag : {0.5f, 0.0f})
        for (const int count : {3, 40}) {
            SCOPED_TRACE("drag " + std::to_string(drag) + ", " + std::to_string(count) + " particles");
            engine::World w;
            engine::Random::seed(7);
            ParticleSettings s = burstOf(count);
            s.lifetime = {0.1f, 1.0f};
            s.gravity = {0.5f, -3, 0.25f};
            s.drag = drag;
            s.spin = {-90, 90};
            auto& fx = effect(w, s);
            fx.play();
            std::vector<ParticleEffect::Particle> expected(fx.particles().begin(), fx.particles().end());
            for (int frame = 0; frame < 12; ++frame) {
                const float dt = 0.05f;
                fx.advance(dt);
                std::vector<ParticleEffect::Particle> living;
                for (ParticleEffect::Particle p : expected) {
                    p.age += dt;
                    if (p.age >= p.life) continue;
                    p.velocity += s.gravity * dt;
                    if (drag > 0) p.velocity *= 1 - s.drag * dt;
                    p.position += p.velocity * dt;
                    p.angle += p.spin * dt;
                    living.push_back(p);
                }
                expected = living;
                ASSERT_EQ(fx.particles().size(), expected.size()) << "frame " << frame;
                for (size_t i = 0; i < expected.size(); ++i) {
                    const ParticleEffect::Particle got = fx.particles()[i], want = expected[i];
                    EXPECT_EQ(got.position, want.position) << "frame " << frame << ", particle " << i;
                    EXPECT_EQ(got.velocity, want.velocity) << "frame " << frame << ", particle " << i;
                    EXPECT_EQ(got.age, want.age);
                    EXPECT_EQ(got.life, want.life);
                    EXPECT_EQ(got.size, want.size);
                    EXPECT_EQ(got.angle, want.angle);
                    EXPECT_EQ(got.spin, want.spin);
                }
            }
            EXPECT_LT(expected.size(), static_cast<size_t>(count));
            EXPECT_GT(expected.size(), 0u);
        }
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
