// Headless frames per second of a campaign battle played by the autopilot, and the peak
// memory of the process.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>

#include "app/Autopilot.h"
#include "content/Scenes.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/device/NetworkReachability.h"
#include "platform/device/Storage.h"
#include "platform/physics/PhysicsWorld.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"

namespace {

void BM_AutopilotBattle(benchmark::State& state) {
    engine::Log::setEcho(false);
    engine::Random::seed(7);
    gameManager::resetStatics();
    SaveSystem::reset();
    engine::NetworkReachability::setOverride(true);
    const auto dir = std::filesystem::temp_directory_path() / "featherstorm-bench";
    std::filesystem::create_directories(dir);
    engine::Storage::setFolder(dir.string());
    {
        engine::World world;
        registerGameScenes(world.scenes());
        world.scenes().loadNow(0);
        world.scenes().load("gameScene1");
        world.step(1.0f / 60);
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
    engine::NetworkReachability::setOverride(std::nullopt);
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_AutopilotBattle)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
