// A recorded run replays to the same report; a replay that goes another way names the frame.
#include <gtest/gtest.h>

#include "app/GameProcess.h"
#include "render/XvfbDisplay.h"

using namespace testing_support;

namespace {

// The runs replayed on every build. One line adds a run.
struct RecordedRun {
    const char* name;
    const char* args;
};
const RecordedRun kRuns[] = {
    {"kill mode", "--scene killMod --autoplay --seconds 40 --seed 5"},
    {"campaign battle", "--scene gameScene1 --autoplay --seconds 40 --seed 6"},
    {"from the menu into kill mode", "--autoplay --autoplay-mode killMod --seconds 30 --seed 7"},
};

struct Recording {
    std::string script, report;
};

Recording record(const TempFolder& dir, const std::string& args) {
    const GameRun r = runGame("--headless " + args + " --data-dir " + (dir / "recorded") + " --record " +
                              (dir / "run.txt") + " --report " + (dir / "recorded.json"));
    EXPECT_EQ(r.status, 0) << r.out;
    return {fileText(dir / "run.txt"), fileText(dir / "recorded.json")};
}

// Replays `script` on a fresh save folder, as the recorded run began.
GameRun replay(const TempFolder& dir, const std::string& script, const std::string& name) {
    std::ofstream(dir / (name + ".txt")) << script;
    return runGame("--headless --input " + (dir / (name + ".txt")) + " --data-dir " + (dir / name) + " --report " +
                   (dir / (name + ".json")));
}

// The first line from `from` on that sets the stick, turned the other way.
std::string withOneStickTurned(const std::string& script, long long from, long long& frame) {
    std::istringstream in(script);
    std::string out, line;
    bool done = false;
    while (std::getline(in, line)) {
        long long f = 0;
        char verb[16] = {};
        float h = 0, v = 0;
        if (!done && std::sscanf(line.c_str(), "%lld %15s %f %f", &f, verb, &h, &v) == 4 &&
            std::string(verb) == "stick" && f >= from && h != 0) {
            line = std::to_string(f) + " stick " + std::to_string(-h) + " " + std::to_string(v);
            frame = f;
            done = true;
        }
        out += line + "\n";
    }
    return out;
}

}  // namespace

TEST(Replay, EveryRecordedRunReplaysToTheSameReport) {
    for (const RecordedRun& run : kRuns) {
        SCOPED_TRACE(run.name);
        TempFolder dir;
        const Recording rec = record(dir, run.args);
        ASSERT_NE(rec.script.find(" end\n"), std::string::npos);
        const GameRun r = replay(dir, rec.script, "replayed");
        EXPECT_EQ(r.status, 0) << r.out;  // a difference names its first frame here
        EXPECT_EQ(fileText(dir / "replayed.json"), rec.report);
    }
}

TEST(Replay, AChangedReplayFailsAndNamesTheFrameWhereItParts) {
    TempFolder dir;
    const Recording rec = record(dir, kRuns[0].args);
    long long changed = -1;
    const std::string script = withOneStickTurned(rec.script, 200, changed);
    ASSERT_GT(changed, 0);
    const GameRun r = replay(dir, script, "changed");
    EXPECT_EQ(r.status, 3) << r.out;
    EXPECT_NE(r.out.find("featherstorm: the replay differs from its recording from frame " + std::to_string(changed) +
                         " on\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(fileText(dir / "changed.json"), rec.report);
}

// A run in a real window, with its uneven frame times, replays headless all the same.
TEST(Replay, AWindowedRunReplaysHeadless) {
    const std::string noDisplay = ensureDisplay();
    if (!noDisplay.empty()) GTEST_SKIP() << noDisplay;
    TempFolder dir;
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // the machine may have no sound card
    // The X and GL libraries a window loads and unloads leak a little, out of the leak
    // checker's sight; the windowed tests in this process cover leaks of ours.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string asanBefore = asan ? asan : "";
    setenv("ASAN_OPTIONS", (asanBefore + ":detect_leaks=0").c_str(), 1);
    const GameRun windowed = runGame("--scene killMod --autoplay --frames 240 --seed 4 --data-dir " + (dir / "recorded") +
                                     " --record " + (dir / "run.txt") + " --report " + (dir / "recorded.json"));
    unsetenv("SDL_AUDIODRIVER");
    if (asan)
        setenv("ASAN_OPTIONS", asanBefore.c_str(), 1);
    else
        unsetenv("ASAN_OPTIONS");
    ASSERT_EQ(windowed.status, 0) << windowed.out;
    ASSERT_EQ(windowed.out.find("running headless instead"), std::string::npos) << windowed.out;
    const GameRun r = replay(dir, fileText(dir / "run.txt"), "replayed");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(fileText(dir / "replayed.json"), fileText(dir / "recorded.json"));
}
