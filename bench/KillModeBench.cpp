// Headless frames per second of kill mode at a late wave, where the sky is busiest: the
// autopilot plays from the menu up to the wave, then the frames after it are timed, with the
// autopilot still playing (pilot:1) or with the game left to itself (pilot:0), which shows
// how much of a frame is the autopilot's. The ship carries plenty of batteries, so that a
// loss is revived and the waves go on. The frames run in a function of their own, so that
// a profile can be limited to them:
//   valgrind --tool=callgrind --toggle-collect='*killModeFrame*' featherstorm_bench
//       --benchmark_filter='BM_KillModeLateWave/pilot:1' --benchmark_min_time=0.2
#include <benchmark/benchmark.h>

#include "app/Autopilot.h"
#include "BattleSetup.h"
#include "modes/killMod.h"
#include "state/gameManager.h"

namespace {

constexpr int kLateWave = 20;
constexpr int kMostFramesToIt = 60 * 60 * 20;
constexpr float kFrame = 1.0f / 60;
constexpr int kBatteries = 1000;

[[gnu::noinline]] void killModeFrame(engine::World& w) {
    w.step(kFrame);
    benchmark::ClobberMemory();  // no tail call: a profile sees the frame end
}

void BM_KillModeLateWave(benchmark::State& state) {
    engine::World world;
    BattleSetup setup(world, "featherstorm-bench-killmode", 7);
    world.scenes().loadNow(0);
    Autopilot pilot(world);
    pilot.setPreferKillMode(true);
    bool piloting = true;
    world.addInputHook([&] {
        if (piloting) pilot.play();
    });
    int frames = 0;
    auto wave = [&world] {
        const killMod* k = world.findComponent<killMod>();
        return k ? k->waveLevel : 0;
    };
    while (wave() < kLateWave && frames < kMostFramesToIt) {
        if (gameManager::currentNoOfBattery == 0) gameManager::currentNoOfBattery = kBatteries;
        world.step(kFrame);
        ++frames;
    }
    if (wave() < kLateWave) {
        state.SkipWithError("the autopilot never reached the late wave");
        return;
    }
    piloting = state.range(0) != 0;
    long long timed = 0;
    for (auto _ : state) {
        killModeFrame(world);
        ++timed;
    }
    state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(timed), benchmark::Counter::kIsRate);
    state.counters["frames_to_the_wave"] = frames;
    state.counters["live_objects"] = static_cast<double>(world.liveObjectCount());
}

}  // namespace

BENCHMARK(BM_KillModeLateWave)->ArgName("pilot")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
