// The start-up timing line: one line, once, in a window and headless alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>

#include "app/GameProcess.h"
#include "render/XvfbDisplay.h"

using namespace testing_support;

namespace {

// How many "first frame after N ms" lines the output holds, and the last N.
int firstFrameLines(const std::string& out, double& ms) {
    static const std::regex line(R"((^|\n)first frame after ([0-9]+\.[0-9]) ms\n)");
    int n = 0;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it, ++n)
        ms = std::stod((*it)[2]);
    return n;
}

}  // namespace

TEST(FirstFrame, AHeadlessRunTellsItsFirstFrameOnce) {
    TempFolder dir;
    const GameRun r = runGame("--headless --frames 30 --tell-first-frame --data-dir " + (dir / "data"));
    ASSERT_EQ(r.status, 0) << r.out;
    double ms = -1;
    EXPECT_EQ(firstFrameLines(r.out, ms), 1) << r.out;
    EXPECT_GT(ms, 0);
    EXPECT_EQ(firstFrameLines(runGame("--headless --frames 30 --data-dir " + (dir / "data")).out, ms), 0);
}

TEST(FirstFrame, AWindowedRunTellsItsFirstFrameOnce) {
    const std::string noDisplay = ensureDisplay();
    if (!noDisplay.empty()) GTEST_SKIP() << noDisplay;
    TempFolder dir;
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // the machine may have no sound card
    // The X and GL libraries a window loads and unloads leak a little, out of the leak
    // checker's sight; the windowed tests in this process cover leaks of ours.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string asanBefore = asan ? asan : "";
    setenv("ASAN_OPTIONS", (asanBefore + ":detect_leaks=0").c_str(), 1);
    const GameRun r = runGame("--frames 30 --tell-first-frame --data-dir " + (dir / "data"));
    unsetenv("SDL_AUDIODRIVER");
    if (asan)
        setenv("ASAN_OPTIONS", asanBefore.c_str(), 1);
    else
        unsetenv("ASAN_OPTIONS");
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_EQ(r.out.find("running headless instead"), std::string::npos) << r.out;
    double ms = -1;
    EXPECT_EQ(firstFrameLines(r.out, ms), 1) << r.out;
    EXPECT_GT(ms, 0);
}
