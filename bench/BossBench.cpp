// Headless frame cost of the last boss: its twelve tentacles firing their bacteria (the first
// attack held), and the whole fight played by the autopilot. Milliseconds per frame, with
// Box2D's own step shown apart, to set beside the crowded bird battle of EnemyBench.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "BattleSetup.h"
#include "app/Autopilot.h"
#include "battle/GC.h"
#include "bosses/Boss3.h"
#include "bosses/b3Tentical.h"
#include "content/battle/Bosses.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

Boss3& enterBoss3(engine::World& world) {
    BattleSetup::enterBattle(world, "gameScene1");
    GC& gc = *world.findComponent<GC>();
    gc.birds = {engine::Template{}};
    gc.boss3DieLimit = 50;
    engine::GameObject* boss = world.instantiate(battle::bossTemplates()[2]);
    world.step(1.0f / 60);
    return *boss->getComponent<Boss3>();
}

void report(benchmark::State& state, engine::World& world, double seconds, long long frames, double shots) {
    const double n = static_cast<double>(std::max(1LL, frames));
    const double box2d = world.physics().box2dSeconds();
    state.counters["ms_per_frame"] = seconds * 1e3 / n;
    state.counters["box2d_step_ms_per_frame"] = box2d * 1e3 / n;
    state.counters["rest_ms_per_frame"] = (seconds - box2d) * 1e3 / n;
    state.counters["enemy_shots"] = shots / n;
}

void BM_Boss3TentaclesFiring(benchmark::State& state) {
    engine::World world;
    BattleSetup setup(world, "featherstorm-boss-bench", 13);
    Boss3& boss = enterBoss3(world);
    world.findComponent<GC>()->ShildOn = true;  // the ship lives through it
    for (int i = 0; i < 240; ++i) world.step(1.0f / 60);  // every tentacle has fired
    world.physics().resetTiming();

    long long frames = 0;
    double seconds = 0, shots = 0;
    for (auto _ : state) {
        boss.attackNumber = 1;  // the first attack goes on: no tentacle gives out
        shots += static_cast<double>(world.findAllWithTag("bullet").size());
        const auto t0 = std::chrono::steady_clock::now();
        world.step(1.0f / 60);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
    }
    report(state, world, seconds, frames, shots);
}

void BM_Boss3FightByAutopilot(benchmark::State& state) {
    engine::World world;
    BattleSetup setup(world, "featherstorm-boss-fight-bench", 13);
    enterBoss3(world);
    Autopilot pilot(world);
    world.addInputHook([&pilot] { pilot.play(); });
    world.physics().resetTiming();

    long long frames = 0;
    double seconds = 0, shots = 0;
    for (auto _ : state) {
        shots += static_cast<double>(world.findAllWithTag("bullet").size());
        const auto t0 = std::chrono::steady_clock::now();
        world.step(1.0f / 60);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
    }
    report(state, world, seconds, frames, shots);
    state.counters["boss_left"] = static_cast<double>(world.findAllWithTag("boss").size());
}

}  // namespace

BENCHMARK(BM_Boss3TentaclesFiring)->Unit(benchmark::kMillisecond)->MinTime(3.0);
// One fight is about 1,800 frames: a fixed count measures the fight and not what follows it.
BENCHMARK(BM_Boss3FightByAutopilot)->Unit(benchmark::kMillisecond)->Iterations(1800);
