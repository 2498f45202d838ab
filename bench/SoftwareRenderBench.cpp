// Kill mode drawn by SDL's software renderer at the phone's 540 x 960, as a machine without a
// GPU driver shows it: the autopilot plays to a busy wave, then the next ten seconds of the
// battle are drawn frame by frame, sprites copied straight from their textures or through the
// kept turned pictures. Both draw the very same frames (the same seed and input).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/Autopilot.h"
#include "BattleSetup.h"
#include "content/art/GameArt.h"
#include "content/battle/Enemies.h"
#include "modes/killMod.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr int kBusyWave = 10;         // birds, their shots and the death effects fill the sky
constexpr int kMostFramesToIt = 60 * 600;
constexpr int kFramesDrawn = 600;

// Sprites and particles in sight: how busy a frame is.
int thingsDrawn(engine::World& world) {
    int n = 0;
    for (const auto& obj : world.objects()) {
        if (!obj->activeInHierarchy()) continue;
        if (auto* s = obj->getComponent<engine::SpriteRenderer>(); s && s->enabled() && s->sprite()) ++n;
        if (auto* p = obj->getComponent<engine::ParticleEffect>(); p && p->enabled()) n += int(p->particles().size());
    }
    return n;
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * double(v.size())))];
}

void BM_KillModeSoftwareFrame(benchmark::State& state) {
    const auto copies = state.range(0) ? engine::SpriteCopies::Cached : engine::SpriteCopies::Direct;
    engine::World world;
    BattleSetup setup(world, "featherstorm-bench-software", 7);
    world.scenes().loadNow(0);
    Autopilot pilot(world);
    pilot.setPreferKillMode(true);
    world.addInputHook([&pilot] { pilot.play(); });
    const bool busy = [&] {
        for (int i = 0; i < kMostFramesToIt; ++i) {
            if (auto* k = world.findComponent<killMod>(); k && k->waveLevel >= kBusyWave) return true;
            world.step(1.0f / 60);
        }
        return false;
    }();
    if (!busy) {
        state.SkipWithError("the autopilot never reached the busy wave");
        return;
    }

    engine::OffscreenRenderer r(540, 960, copies);
    r.render(world);  // the sprites' textures made once, as at start-up
    std::vector<double> ms;
    double busiestMs = 0;
    int busiest = -1;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        r.render(world);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        if (const int n = thingsDrawn(world); n > busiest) {
            busiest = n;
            busiestMs = ms.back();
        }
        world.step(1.0f / 60);
        state.ResumeTiming();
    }
    state.counters["p50_ms"] = percentile(ms, 0.5);
    state.counters["p90_ms"] = percentile(ms, 0.9);
    state.counters["max_ms"] = percentile(ms, 1.0);
    state.counters["busiest_ms"] = busiestMs;
    state.counters["busiest_things"] = busiest;
    if (const engine::TurnedSpriteCache* cache = r.scene().spriteCache()) {
        state.counters["pictures"] = static_cast<double>(cache->pictureCount());
        state.counters["pictures_made"] = static_cast<double>(cache->made());
        state.counters["cache_MiB"] = static_cast<double>(cache->bytes()) / (1 << 20);
    }
}

// A bird sprite scaled to three quarters and turned by 37 degrees, 100 times a frame: the cost
// of one turned copy (the frame's clearing included), straight from the texture or from the
// kept picture.
void BM_SoftwareTurnedCopy(benchmark::State& state) {
    const auto copies = state.range(0) ? engine::SpriteCopies::Cached : engine::SpriteCopies::Direct;
    registerGameArt();
    engine::World w;
    w.create("camera").addComponent<engine::Camera>();
    const engine::Sprite bird = engine::SpriteRegistry::get(battle::birdName(BirdKind::E1));
    for (int i = 0; i < 100; ++i) {
        engine::GameObject& o = w.create("bird");
        o.transform().setPosition({-2 + 0.04f * float(i), 4 - 0.08f * float(i), 0});
        o.transform().setLocalEulerAngles({0, 0, 37});
        o.transform().setLocalScale({0.75f, 0.75f, 1});
        o.addComponent<engine::SpriteRenderer>(bird);
    }
    engine::OffscreenRenderer r(540, 960, copies);
    r.render(w);
    for (auto _ : state) r.render(w);
    state.counters["per_copy"] =
        benchmark::Counter(100.0 * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_SoftwareTurnedCopy)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KillModeSoftwareFrame)
    ->ArgName("cached")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kFramesDrawn)
    ->Unit(benchmark::kMillisecond);
