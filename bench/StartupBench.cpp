// Start-up: the game's art painted on one thread against on several, and the game itself
// started as a player starts it, from exec to its first drawn menu frame, in a window and
// headless. The windowed measure needs a display: run it under `xvfb-run -a`. With
// FEATHERSTORM_PEER_GAME naming another build of the game (one that knows
// --tell-first-frame), each start of that build is timed right after the same start of this one.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/art/GameArt.h"
#include "platform/core/Threads.h"
#include "platform/render/SpriteRegistry.h"

namespace {

// Every sprite of the game painted afresh on `threads` threads (0: one per core).
void BM_PaintEverySprite(benchmark::State& state) {
    const auto threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        engine::SpriteRegistry::clear();
        registerGameArt();
        state.ResumeTiming();
        engine::SpriteRegistry::paintAll(threads);
    }
    const unsigned used = threads ? threads : engine::coreCount();
    state.SetLabel(std::to_string(engine::SpriteRegistry::all().size()) + " sprites on " + std::to_string(used) +
                   (used == 1 ? " thread" : " threads"));
}
BENCHMARK(BM_PaintEverySprite)->ArgName("threads")->Arg(1)->Arg(4)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond);

struct StartTimes {
    double execToFirstFrameMs = -1;   // seen from here
    double gameSaysMs = -1;           // as the game counts it
};

// Starts the game with `args` (and --tell-first-frame), waits for its first-frame line, lets
// it finish its few frames and end.
StartTimes startGame(const char* game, const std::vector<std::string>& args, int cores) {
    int out[2];
    if (pipe(out) != 0) return {};
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (cores > 0) {   // a smaller machine: the game may run on the first `cores` cores only
            cpu_set_t set;
            CPU_ZERO(&set);
            for (int c = 0; c < cores; ++c) CPU_SET(c, &set);
            sched_setaffinity(0, sizeof set, &set);
        }
        dup2(out[1], 1);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, 2);
        close(out[0]);
        std::vector<char*> argv{const_cast<char*>(game), const_cast<char*>("--tell-first-frame")};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(game, argv.data());
        _exit(127);
    }
    close(out[1]);
    StartTimes t;
    std::string text;
    char buf[512];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) {
        text.append(buf, static_cast<size_t>(n));
        const auto line = text.find("first frame after ");
        if (t.execToFirstFrameMs < 0 && line != std::string::npos && text.find('\n', line) != std::string::npos) {
            t.execToFirstFrameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            t.gameSaysMs = std::atof(text.c_str() + line + 18);
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return t;
}

// Exec to the first menu frame on screen of the game at `game`: in a window (on all the
// cores, or on two as a small machine has) or headless.
enum Start { kHeadless, kWindowed, kWindowedOnTwoCores };
void execToFirstMenuFrame(benchmark::State& state, const char* game, Start start) {
    const bool windowed = start != kHeadless;
    const int cores = start == kWindowedOnTwoCores ? 2 : 0;
    if (windowed && !std::getenv("DISPLAY")) {
        state.SkipWithError("no DISPLAY: run under xvfb-run -a");
        return;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);   // a machine without a sound card, unless told otherwise
    const auto folder = std::filesystem::temp_directory_path() / ("featherstorm-start-" + std::to_string(getpid()));
    std::vector<std::string> args = {"--frames", "2", "--data-dir", folder.string()};
    if (!windowed) args.push_back("--headless");
    startGame(game, args, cores);   // the first launch writes the save and shows the tutorial: not what is timed
    double said = 0;
    for (auto _ : state) {
        const StartTimes t = startGame(game, args, cores);
        if (t.execToFirstFrameMs < 0) {
            state.SkipWithError("the game did not tell its first frame");
            break;
        }
        state.SetIterationTime(t.execToFirstFrameMs / 1000);
        said += t.gameSaysMs;
    }
    std::filesystem::remove_all(folder);
    const auto runs = std::max<benchmark::IterationCount>(state.iterations(), 1);
    state.counters["gameSaysMs"] = benchmark::Counter(said / static_cast<double>(runs));
    state.SetLabel(start == kHeadless ? "headless" : cores ? "in a window, on 2 cores" : "in a window");
}

// Each start of this build, and right after it the same start of the peer build when one
// is given, so that the two run under the same load.
const bool kRegistered = [] {
    const char* peer = std::getenv("FEATHERSTORM_PEER_GAME");
    static const std::string peerGame = peer ? peer : "";
    const std::pair<Start, const char*> starts[] = {
        {kWindowed, "window"}, {kWindowedOnTwoCores, "window_on_2_cores"}, {kHeadless, "headless"}};
    for (const auto& [start, name] : starts) {
        const std::string title = std::string("BM_ExecToFirstMenuFrame/") + name;
        benchmark::RegisterBenchmark(title.c_str(), [start = start](benchmark::State& s) {
            execToFirstMenuFrame(s, FEATHERSTORM_BINARY, start);
        })->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
        if (peerGame.empty()) continue;
        benchmark::RegisterBenchmark((title + "/peer").c_str(), [start = start](benchmark::State& s) {
            execToFirstMenuFrame(s, peerGame.c_str(), start);
        })->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
