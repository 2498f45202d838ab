// Headless frames per second of a campaign battle played by the autopilot, and the peak
// memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "app/Autopilot.h"
#include "BattleSetup.h"
#include "battle/GC.h"
#include "modes/killMod.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

void BM_AutopilotBattle(benchmark::State& state) {
    {
        engine::World world;
        BattleSetup setup(world, "featherstorm-bench", 7);
        BattleSetup::enterBattle(world, "battleField");
        Autopilot pilot(world);
        world.addInputHook([&pilot] { pilot.play(); });
        for (int i = 0; i < 60; ++i) world.step(1.0f / 60);  // into the fight
        world.physics().resetTiming();

        long long frames = 0;
        for (auto _ : state) {
            world.step(1.0f / 60);
            ++frames;
        }
        state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
        state.counters["live_objects"] = static_cast<double>(world.liveObjectCount());
        state.counters["box2d_ms_per_frame"] = world.physics().box2dSeconds() * 1e3 / std::max(1LL, frames);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A kill-mode frame at wave 20, played by the autopilot with its ship kept alive by the shield:
// the birds of a late wave, their shots, the ship's. Milliseconds per frame, with Box2D's own
// step and the search for what touches shown apart.
constexpr int kLateWave = 20;
constexpr int kMostFramesToLateWave = 60 * 60 * 30;

void BM_KillModeLateWaveFrame(benchmark::State& state) {
    engine::World world;
    BattleSetup setup(world, "featherstorm-bench-late-wave", 7);
    world.scenes().loadNow(0);
    Autopilot pilot(world);
    pilot.setPreferKillMode(true);
    world.addInputHook([&pilot, &world] {
        pilot.play();
        if (GC* gc = world.findComponent<GC>()) gc->ShildOn = true;
    });
    const bool reached = [&] {
        for (int i = 0; i < kMostFramesToLateWave; ++i) {
            if (auto* k = world.findComponent<killMod>(); k && k->waveLevel >= kLateWave) return true;
            world.step(1.0f / 60);
        }
        return false;
    }();
    if (!reached) {
        state.SkipWithError("the autopilot never reached wave 20");
        return;
    }
    world.physics().resetTiming();
    long long frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        world.step(1.0f / 60);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
    }
    const double n = static_cast<double>(std::max(1LL, frames));
    state.counters["ms_per_frame"] = seconds * 1e3 / n;
    state.counters["box2d_step_ms_per_frame"] = world.physics().box2dSeconds() * 1e3 / n;
    state.counters["contact_search_ms_per_frame"] = world.physics().searchSeconds() * 1e3 / n;
    state.counters["colliders"] = world.physics().colliderCount();
    state.counters["live_objects"] = static_cast<double>(world.liveObjectCount());
    auto* k = world.findComponent<killMod>();
    state.counters["wave_at_end"] = k ? k->waveLevel : -1;
}

}  // namespace

BENCHMARK(BM_KillModeLateWaveFrame)->Unit(benchmark::kMillisecond)->Iterations(1200);  // twenty seconds of wave 20
BENCHMARK(BM_AutopilotBattle)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
