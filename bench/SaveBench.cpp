// The save file: writing and reading a 32-pair store (the game's size) and a 1,000-pair
// one, in memory, against Mono's BinaryFormatter timed inside its own process (so its
// start-up is not counted); and a 32-pair atomic write to disk with and without the flushes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include "platform/device/Storage.h"
#include "state/DataStateCodec.h"
#include "state/SaveSystem.h"

namespace {

// The same store the peer builds for its own timing (SavePeer.cs, BenchStore).
DataState benchStore(int pairs) {
    DataState d;
    for (int i = 0; i < pairs; ++i)
        d.AddItem(SaveData("key" + std::to_string(i), SaveSystem::Crypt(std::to_string(i * 7919), 0x5A)));
    return d;
}

// Nanoseconds per call of f: the best of five runs of about 50 ms each, after a warm-up,
// so that the peer's process just before does not colour the figure.
template <class F>
double nanosecondsPerCall(F&& f) {
    using Clock = std::chrono::steady_clock;
    double best = 0;
    for (int run = 0; run <= 5; ++run) {
        long calls = 0;
        const auto start = Clock::now();
        auto now = start;
        do {
            for (int i = 0; i < 16; ++i) f();
            calls += 16;
            now = Clock::now();
        } while (now - start < std::chrono::milliseconds(50));
        const double ns = std::chrono::duration<double, std::nano>(now - start).count() / static_cast<double>(calls);
        if (run == 1 || (run > 1 && ns < best)) best = ns;  // run 0 only warms up
    }
    return best;
}

// BinaryFormatter's nanoseconds per write or read, or a negative number when it cannot run.
double binaryFormatterNanoseconds(const std::string& what, int pairs, std::string& error) {
    const std::string peer = FEATHERSTORM_SAVE_PEER;
    const std::string mono = FEATHERSTORM_MONO;
    if (peer.empty() || !std::filesystem::exists(peer)) {
        error = "the BinaryFormatter peer is not built (install mono-mcs and mono-runtime)";
        return -1;
    }
    const int iterations = pairs <= 32 ? 20000 : 1000;
    const std::string command = "'" + mono + "' '" + peer + "' bench " + what + " " + std::to_string(pairs) + " " +
                                std::to_string(iterations);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        error = "cannot start " + command;
        return -1;
    }
    char buf[128] = {};
    const bool got = std::fgets(buf, sizeof buf, pipe) != nullptr;
    const int status = pclose(pipe);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "the peer failed: " + command;
        return -1;
    }
    return std::stod(buf);
}

void report(benchmark::State& state, double ours, double theirs) {
    state.counters["ours_ns"] = ours;
    state.counters["binaryformatter_ns"] = theirs;
    state.counters["times_faster"] = theirs / ours;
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

// One run of the peer; the reported time is BinaryFormatter's per call, and the counters
// put ours beside it.
void BM_SaveWrite_BinaryFormatter(benchmark::State& state) {
    const int pairs = static_cast<int>(state.range(0));
    const DataState d = benchStore(pairs);
    for (auto _ : state) {
        std::string error;
        const double theirs = binaryFormatterNanoseconds("write", pairs, error);
        if (theirs < 0) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(theirs * 1e-9);
        report(state, nanosecondsPerCall([&] { benchmark::DoNotOptimize(DataStateCodec::encode(d)); }), theirs);
    }
}

void BM_SaveRead_BinaryFormatter(benchmark::State& state) {
    const int pairs = static_cast<int>(state.range(0));
    const auto bytes = DataStateCodec::encode(benchStore(pairs));
    for (auto _ : state) {
        std::string error;
        const double theirs = binaryFormatterNanoseconds("read", pairs, error);
        if (theirs < 0) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(theirs * 1e-9);
        report(state, nanosecondsPerCall([&] { benchmark::DoNotOptimize(DataStateCodec::decode(bytes)); }), theirs);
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
