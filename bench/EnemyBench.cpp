// Headless frame cost of a crowded battle: 50 birds of every kind crossing and firing, and
// 2,000 enemy shots of every kind in flight. Reports milliseconds per frame, with the time
// spent inside Box2D's own step shown apart from the rest (the game and the engine).
#include "BattleSetup.h"
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "battle/GC.h"
#include "content/Scenes.h"
#include "content/battle/Enemies.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/device/NetworkReachability.h"
#include "platform/device/Storage.h"
#include "platform/physics/PhysicsWorld.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"

namespace {

constexpr int kBirds = 50;
constexpr int kShots = 2000;

// Keeps the sky full: every shot that burst or hit is replaced, anywhere in the view.
void topUpShots(engine::World& world, const std::vector<engine::Template>& kinds, int& next) {
    int live = static_cast<int>(world.findAllWithTag("bullet").size());
    for (; live < kShots; ++live) {
        const engine::Vec3 at{engine::Random::range(-2.6f, 2.6f), engine::Random::range(-4.5f, 4.5f), 0};
        world.instantiate(kinds[static_cast<size_t>(next++) % kinds.size()], at);
    }
}

void BM_CrowdedBattle(benchmark::State& state) {
    {
        engine::World world;
        BattleSetup setup(world, "featherstorm-enemy-bench", 11);
        BattleSetup::enterBattle(world, "battleField");
        GC& gc = *world.findComponent<GC>();
        gc.birds = battle::birdTemplates();
        gc.noOfCircleOnScreen = kBirds;
        gc.ShildOn = true;               // the ship lives through it all
        gc.globleEnemyBulletSpeed = -3;  // slow shots stay in the air longer

        std::vector<engine::Template> kinds = battle::birdShootBulletTemplates();
        for (const auto& t : battle::birdShootVariantTemplates()) kinds.push_back(t);
        int next = 0;
        for (int i = 0; i < 120; ++i) {  // warm up: the birds come in one per frame
            topUpShots(world, kinds, next);
            world.step(1.0f / 60);
        }
        world.physics().resetTiming();

        long long frames = 0;
        double seconds = 0, birds = 0, shots = 0;
        for (auto _ : state) {
            topUpShots(world, kinds, next);
            shots += static_cast<double>(world.findAllWithTag("bullet").size());
            birds += static_cast<double>(world.findAllWithTag("enemy").size());
            const auto t0 = std::chrono::steady_clock::now();
            world.step(1.0f / 60);
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            ++frames;
        }
        const double n = static_cast<double>(std::max(1LL, frames));
        const double box2d = world.physics().box2dSeconds();
        state.counters["ms_per_frame"] = seconds * 1e3 / n;
        state.counters["box2d_step_ms_per_frame"] = box2d * 1e3 / n;
        state.counters["rest_ms_per_frame"] = (seconds - box2d) * 1e3 / n;
        state.counters["birds"] = birds / n;
        state.counters["shots"] = shots / n;
        state.counters["shots_replaced_per_frame"] = static_cast<double>(next) / static_cast<double>(frames + 120);
    }
}

}  // namespace

BENCHMARK(BM_CrowdedBattle)->Unit(benchmark::kMillisecond)->MinTime(3.0);
