// Headless frames per second of a campaign battle played by the autopilot, and the peak
// memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>

#include "app/Autopilot.h"
#include "BattleSetup.h"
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

}  // namespace

BENCHMARK(BM_AutopilotBattle)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
