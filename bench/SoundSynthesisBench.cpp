// How long the game's sounds take to make at start-up (all effects, and the music track).
#include <benchmark/benchmark.h>

#include "content/sounds/GameSounds.h"

static void BM_MakeEffects(benchmark::State& state) {
    for (auto _ : state) {
        GameSounds s;
        makeEffects(s);
        benchmark::DoNotOptimize(s.bigBlast);
    }
    state.SetLabel("21 effects");
}
BENCHMARK(BM_MakeEffects)->Unit(benchmark::kMillisecond);

static void BM_MakeMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(makeMusic());
    state.SetLabel("eight-bar loop");
}
BENCHMARK(BM_MakeMusic)->Unit(benchmark::kMillisecond);
