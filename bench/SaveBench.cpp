// The save file: writing and reading a 32-pair store (the game's size) and a 1,000-pair
// one, in memory, beside Mono's BinaryFormatter writing and reading the same store with the
// same classes and no binder (bench/SaveBenchPeer.cs, timed inside its own process so that
// its start-up is not counted); and a 32-pair atomic write to disk with and without the
// flushes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "platform/device/Storage.h"
#include "state/DataStateCodec.h"
#include "state/SaveSystem.h"

namespace {

// The same store the peer builds for its own timing (SaveBenchPeer.cs, Store).
DataState benchStore(int pairs) {
    DataState d;
    for (int i = 0; i < pairs; ++i)
        d.AddItem(SaveData("key" + std::to_string(i), SaveSystem::Crypt(std::to_string(i * 7919), 0x5A)));
    return d;
}

// Nanoseconds per call: the best and the median of several runs.
struct Timing {
    double best = 0;
    double median = 0;
};

// Times f the way the peer times BinaryFormatter: a warm-up of 200 ms, then seven runs of
// about 50 ms each, so that the peer's process just before does not colour the figure.
template <class F>
Timing timeCalls(F&& f) {
    using Clock = std::chrono::steady_clock;
    auto run = [&](std::chrono::milliseconds length) {
        long calls = 0;
        const auto start = Clock::now();
        auto now = start;
        do {
            for (int i = 0; i < 8; ++i) f();
            calls += 8;
            now = Clock::now();
        } while (now - start < length);
        return std::chrono::duration<double, std::nano>(now - start).count() / static_cast<double>(calls);
    };
    run(std::chrono::milliseconds(200));
    std::vector<double> runs;
    for (int i = 0; i < 7; ++i) runs.push_back(run(std::chrono::milliseconds(50)));
    std::sort(runs.begin(), runs.end());
    return {runs.front(), runs[runs.size() / 2]};
}

// BinaryFormatter's timing of a write or a read of the store whose bytes (ours) are given;
// false, with the reason, when it cannot run. The peer refuses to time anything if its
// own bytes for the store differ from ours.
bool binaryFormatterTiming(const std::string& what, int pairs, const std::vector<std::uint8_t>& ours, Timing& timing,
                           std::string& error) {
    const std::string peer = FEATHERSTORM_SAVE_BENCH_PEER;
    const std::string mono = FEATHERSTORM_MONO;
    if (peer.empty() || !std::filesystem::exists(peer)) {
        error = "the BinaryFormatter peer is not built (install mono-mcs and mono-runtime)";
        return false;
    }
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("featherstorm-save-bench-" + std::to_string(std::random_device()()));
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(ours.data()), static_cast<std::streamsize>(ours.size()));
    const std::string command =
        "'" + mono + "' '" + peer + "' " + what + " " + std::to_string(pairs) + " '" + file.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        std::filesystem::remove(file);
        error = "cannot start " + command;
        return false;
    }
    char buf[128] = {};
    const bool got = std::fgets(buf, sizeof buf, pipe) != nullptr;
    const int status = pclose(pipe);
    std::filesystem::remove(file);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(buf, "%lf %lf", &timing.best, &timing.median) != 2) {
        error = "the peer failed: " + command;
        return false;
    }
    return true;
}

// The best runs side by side, and the medians' ratio too.
void report(benchmark::State& state, const Timing& ours, const Timing& theirs) {
    state.counters["ours_ns"] = ours.best;
    state.counters["binaryformatter_ns"] = theirs.best;
    state.counters["times_faster"] = theirs.best / ours.best;
    state.counters["times_faster_median"] = theirs.median / ours.median;
}

void BM_SaveWrite_Ours(benchmark::State& state) {
    const DataState d = benchStore(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(DataStateCodec::encode(d));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * DataStateCodec::encode(d).size()));
}

void BM_SaveRead_Ours(benchmark::State& state) {
    const auto bytes = DataStateCodec::encode(benchStore(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(DataStateCodec::decode(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// One run of the peer and one of ours right after it; the reported time is
// BinaryFormatter's best run, and the counters put ours beside it.
void BM_SaveWrite_BinaryFormatter(benchmark::State& state) {
    const int pairs = static_cast<int>(state.range(0));
    const DataState d = benchStore(pairs);
    const auto bytes = DataStateCodec::encode(d);
    for (auto _ : state) {
        Timing theirs;
        std::string error;
        if (!binaryFormatterTiming("write", pairs, bytes, theirs, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(theirs.best * 1e-9);
        report(state, timeCalls([&] { benchmark::DoNotOptimize(DataStateCodec::encode(d)); }), theirs);
    }
}

void BM_SaveRead_BinaryFormatter(benchmark::State& state) {
    const int pairs = static_cast<int>(state.range(0));
    const auto bytes = DataStateCodec::encode(benchStore(pairs));
    for (auto _ : state) {
        Timing theirs;
        std::string error;
        if (!binaryFormatterTiming("read", pairs, bytes, theirs, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(theirs.best * 1e-9);
        report(state, timeCalls([&] { benchmark::DoNotOptimize(DataStateCodec::decode(bytes)); }), theirs);
    }
}

// The atomic write to a real folder (FEATHERSTORM_BENCH_DIR, or ./save-bench under the
// current folder: keep it off a RAM disk to see what the flushes cost).
std::string benchFile() {
    const char* dir = std::getenv("FEATHERSTORM_BENCH_DIR");
    const std::filesystem::path folder = dir ? dir : std::filesystem::current_path() / "save-bench";
    std::filesystem::create_directories(folder);
    return (folder / "Profile.dat").string();
}

void atomicWrite(benchmark::State& state, bool flush) {
    const auto bytes = DataStateCodec::encode(benchStore(32));
    const std::string file = benchFile();
    for (auto _ : state) engine::Storage::writeFileAtomically(file, bytes, flush);
    std::filesystem::remove_all(std::filesystem::path(file).parent_path());
}

void BM_AtomicWrite32_WithFlushToDisk(benchmark::State& state) { atomicWrite(state, true); }
void BM_AtomicWrite32_WithoutFlush(benchmark::State& state) { atomicWrite(state, false); }

}  // namespace

BENCHMARK(BM_SaveWrite_Ours)->Arg(32)->Arg(1000);
BENCHMARK(BM_SaveRead_Ours)->Arg(32)->Arg(1000);
BENCHMARK(BM_SaveWrite_BinaryFormatter)->Arg(32)->Arg(1000)->UseManualTime()->Iterations(1);
BENCHMARK(BM_SaveRead_BinaryFormatter)->Arg(32)->Arg(1000)->UseManualTime()->Iterations(1);
BENCHMARK(BM_AtomicWrite32_WithFlushToDisk)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AtomicWrite32_WithoutFlush)->Unit(benchmark::kMicrosecond);
