// Headless frame cost of the engine: objects that each carry a behaviour, a circle trigger
// and a moving transform. Reports the cost per object per frame, with the time spent inside
// Box2D's own step and the search for what touches shown apart from the engine's share. The same
// field runs two ways: as the game runs it, and without colliders (what the objects cost without
// physics, which shows how much of the growth with the field's size is memory alone).
//
// The frames that are measured run in functions of their own, so that an instruction count
// can be limited to them, which no other load on the machine changes:
//   valgrind --tool=callgrind --toggle-collect='*measuredFrame*' featherstorm_bench
//       --benchmark_filter='BM_HeadlessFrame/objects:20000/way:1'
// and '*destroyingFrame*' (or '*plainFrame*') for BM_DestroyEveryCollider.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

// Circles slowly round its own centre, as a bird bobbing across the screen would.
class Orbiter : public engine::Behaviour {
public:
    engine::Vec3 centre;
    float phase = 0;
    int touches = 0;
    void onFrame() override {
        phase += engine::Time::deltaTime() * 2.0f;
        transform().setPosition(centre + engine::Vec3{std::cos(phase), std::sin(phase)} * 0.8f);
    }
    void onTriggerBegin(engine::Collider&) override { ++touches; }
};

// An orbiter that also waits on things, as a blast fading out or a triangle due to leave.
class WaitingOrbiter : public Orbiter {
public:
    void onStart() override {
        startSequence(pause());
        callRepeating(&WaitingOrbiter::tick, 1.0f, 1.0f);
    }
    engine::Sequence pause() { co_await engine::waitSeconds(60.0f); }
    void tick() { ++touches; }
};

enum class Field { Plain, Colliders, CollidersAndWaits };

void buildField(engine::World& w, int count, Field field = Field::Colliders) {
    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& o = w.create("orbiter");
        o.setTag("enemy");
        auto& b = field == Field::CollidersAndWaits ? o.addComponent<WaitingOrbiter>() : o.addComponent<Orbiter>();
        b.centre = {static_cast<float>(i % side) * 1.5f, static_cast<float>(i / side) * 1.5f};
        b.phase = engine::Random::range(0.0f, 6.28f);
        o.transform().setPosition(b.centre);
        if (field != Field::Plain) o.addComponent<engine::CircleCollider>(0.35f);
    }
}

[[gnu::noinline]] void measuredFrame(engine::World& w, float dt) { w.step(dt); }
[[gnu::noinline]] void plainFrame(engine::World& w, float dt) { w.step(dt); }
[[gnu::noinline]] void destroyingFrame(engine::World& w, float dt) { w.step(dt); }

enum class Way { Plain, Colliders };

void BM_HeadlessFrame(benchmark::State& state) {
    engine::Log::setEcho(false);
    engine::Random::seed(1);
    const int count = static_cast<int>(state.range(0));
    const Way way = static_cast<Way>(state.range(1));
    engine::World world;
    world.scenes().add(0, "field", [count, way](engine::World& w) {
        buildField(w, count, way == Way::Plain ? Field::Plain : Field::Colliders);
    });
    world.scenes().loadNow(0);
    for (int i = 0; i < 10; ++i) world.step(1.0f / 60);  // warm up: bodies made, starts run
    world.physics().resetTiming();

    long long frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        measuredFrame(world, 1.0f / 60);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
    }
    const double nsPerObjectFrame = 1e9 / (static_cast<double>(frames) * count);
    const double totalNs = seconds * nsPerObjectFrame;
    const double box2dNs = world.physics().box2dSeconds() * nsPerObjectFrame;
    state.counters["total_ns_per_obj_frame"] = totalNs;
    state.counters["box2d_step_ns_per_obj_frame"] = box2dNs;
    state.counters["engine_ns_per_obj_frame"] = totalNs - box2dNs;
    state.counters["contact_search_ns_per_obj_frame"] = world.physics().searchSeconds() * nsPerObjectFrame;
}

// The field of 1,000 objects in each of several worlds stepped one after another: the engine's
// work per object is that of a small field, but its memory is that of all of them together.
// Beside BM_HeadlessFrame at the same total count it shows how much of the cost per object of a
// big field is its size in memory rather than the work done.
void BM_HeadlessFrameInWorlds(benchmark::State& state) {
    engine::Log::setEcho(false);
    engine::Random::seed(1);
    constexpr int kPerWorld = 1000;
    const int worlds = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<engine::World>> field;
    for (int i = 0; i < worlds; ++i) {
        auto& w = *field.emplace_back(std::make_unique<engine::World>());
        w.scenes().add(0, "field", [](engine::World& world) { buildField(world, kPerWorld); });
        w.scenes().loadNow(0);
        for (int f = 0; f < 10; ++f) w.step(1.0f / 60);
    }
    long long frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (auto& w : field) measuredFrame(*w, 1.0f / 60);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
    }
    state.counters["total_ns_per_obj_frame"] = seconds * 1e9 / (static_cast<double>(frames) * worlds * kPerWorld);
}

// One frame in which every object of a full field is destroyed at once, as the bomb's burst
// and the ship's death sweep the sky, beside the plain frame just before it. Each frame is one
// physics step. Reports both frames and what the destruction adds per destroyed object; the
// same field without colliders (second argument 0) shows what the objects' own end costs, and
// one whose objects each wait on a sequence and a delayed call (2) what the scheduler adds.
void BM_DestroyEveryCollider(benchmark::State& state) {
    engine::Log::setEcho(false);
    const int count = static_cast<int>(state.range(0));
    const Field field = state.range(1) == 0 ? Field::Plain : state.range(1) == 1 ? Field::Colliders
                                                                                : Field::CollidersAndWaits;
    constexpr float kFrame = 0.02f;  // one physics step a frame
    engine::World world;
    world.scenes().add(0, "field", [count, field](engine::World& w) { buildField(w, count, field); });
    double plain = 0, destroying = 0;
    long long frames = 0;
    auto timed = [&world](double& total, void (*frame)(engine::World&, float)) {
        auto t0 = std::chrono::steady_clock::now();
        frame(world, kFrame);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    };
    for (auto _ : state) {
        state.PauseTiming();
        engine::Random::seed(1);
        world.scenes().loadNow(0);
        for (int i = 0; i < 3; ++i) world.step(kFrame);  // the bodies are made
        state.ResumeTiming();
        timed(plain, plainFrame);
        for (const auto& o : world.objects()) world.destroy(o.get());
        timed(destroying, destroyingFrame);
        ++frames;
    }
    const double n = static_cast<double>(frames);
    state.counters["plain_frame_ms"] = plain * 1e3 / n;
    state.counters["destroying_frame_ms"] = destroying * 1e3 / n;
    state.counters["destroy_ns_per_object"] = (destroying - plain) * 1e9 / (n * count);
}

}  // namespace

BENCHMARK(BM_HeadlessFrame)
    ->ArgsProduct({{100, 1000, 5000, 20000, 80000}, {static_cast<int>(Way::Colliders), static_cast<int>(Way::Plain)}})
    ->ArgNames({"objects", "way"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeadlessFrameInWorlds)->Arg(1)->Arg(20)->ArgName("worlds")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DestroyEveryCollider)
    ->ArgsProduct({{2000, 8000, 20000}, {1, 0, 2}})
    ->ArgNames({"objects", "field"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
