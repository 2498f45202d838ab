#include <gtest/gtest.h>

#include "app/GameProcess.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct GameRun {
    int status = -1;
    std::string out;
};

// Runs the game binary with the given arguments; standard error goes along with the output.
// Each run has a save folder of its own: a running game holds its folder, so runs at once on
// the per-user folder would turn each other away.
GameRun runGame(const std::string& args) {
    GameRun r;
    const auto dir = std::filesystem::temp_directory_path() / ("featherstorm-runner-" + std::to_string(getpid()) + "-" +
                                                               std::to_string(std::rand()));
    std::string cmd = std::string(FEATHERSTORM_BINARY) + " --data-dir " + dir.string() + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return r;
}

}  // namespace

TEST(Runner, HelpListsTheOptions) {
    GameRun r = runGame("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* opt : {"--headless", "--frames", "--seconds", "--seed", "--scene", "--data-dir", "--input",
                            "--report", "--dt", "--screenshot"})
        EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

TEST(Runner, HeadlessRunWritesItsReport) {
    GameRun r = runGame("--headless --scene playground --frames 90 --seed 4 --report -");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"frames\": 90"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"name\": \"playground\""), std::string::npos);
    EXPECT_NE(r.out.find("\"index\": 99"), std::string::npos);
    EXPECT_NE(r.out.find("\"dot\": 40"), std::string::npos);
}

TEST(Runner, SecondsAndFrameTimeSetTheLength) {
    GameRun r = runGame("--headless --scene 99 --seconds 2 --dt 0.05 --report -");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"frames\": 40"), std::string::npos) << r.out;
}

TEST(Runner, SameSeedSameRun) {
    GameRun a = runGame("--headless --scene playground --frames 30 --seed 9 --report -");
    GameRun b = runGame("--headless --scene playground --frames 30 --seed 9 --report -");
    EXPECT_EQ(a.out, b.out);
}

TEST(Runner, MistakesStopWithAClearMessage) {
    const std::pair<const char*, const char*> cases[] = {
        {"--frames", "needs a value"},
        {"--frames -3", "bad value"},
        {"--dt 0", "bad value"},
        {"--bogus", "unknown option"},
        {"--headless --scene nowhere --frames 1", "no scene"},
        {"--headless --scene 99 --frames 1 --input /nonexistent/script.txt", "cannot read"},
    };
    for (auto [args, message] : cases) {
        GameRun r = runGame(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.out.find(message), std::string::npos) << args << ": " << r.out;
    }
}

TEST(Runner, WithoutADisplayTheGameCommandRunsHeadlessAndShowsProgress) {
    GameRun r = runGame("--scene playground --seconds 3");
    // Under a display the window opens instead; this check is for machines without one.
    if (std::getenv("DISPLAY")) GTEST_SKIP() << "a display is present";
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("no display found"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("frame 180"), std::string::npos) << r.out;
}

// The kill comes once the game holds its folder, which may still be before its first frame on
// a busy machine: the run must end as quitting does then too, writing the store it has.
TEST(Runner, APoliteKillEndsTheRunLikeQuittingAndKeepsTheSave) {
    testing_support::TempFolder dir;
    ASSERT_EQ(testing_support::runGame("save set " + (dir / "Profile.dat") + " 'killPointGameManager ' 4321 --create").status, 0);
    std::ofstream(dir / "start.txt") << "2 click killModStartButton\n";
    const pid_t game = testing_support::startGame({"--headless", "--scene", "killMod", "--seconds", "1000000", "--data-dir",
                                                   dir.path().string(), "--input", dir / "start.txt", "--report",
                                                   dir / "r.json"},
                                                  dir / "out.txt");
    ASSERT_TRUE(testing_support::folderIsLocked(dir.path()));
    kill(game, SIGTERM);
    EXPECT_EQ(testing_support::waitForGame(game), 0) << testing_support::fileText(dir / "out.txt");
    EXPECT_NE(testing_support::fileText(dir / "debug.log").find("[SaveGame] --> Save game data"), std::string::npos);
    EXPECT_NE(testing_support::fileText(dir / "r.json").find("\"frames\""), std::string::npos);
    // The stop is seen at the next frame; a loaded machine may deliver it after a few hundred
    // headless frames of kill mode, whose points are then kept too. None is ever lost.
    const auto dump = testing_support::runGame("save dump " + (dir / "Profile.dat"));
    std::smatch points;
    ASSERT_TRUE(std::regex_search(dump.out, points, std::regex("\"killPointGameManager \"\t\"([0-9]+)\""))) << dump.out;
    EXPECT_GE(std::stoll(points[1].str()), 4321) << dump.out;
}
