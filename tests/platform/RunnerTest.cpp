#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

TEST(Runner, APoliteKillEndsTheRunLikeQuittingAndKeepsTheSave) {
    const auto dir = std::filesystem::temp_directory_path() / ("featherstorm-term-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "start.txt") << "2 click killModStartButton\n";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string data = dir.string(), input = (dir / "start.txt").string(), report = (dir / "r.json").string();
        execl(FEATHERSTORM_BINARY, FEATHERSTORM_BINARY, "--headless", "--scene", "killMod", "--seconds", "1000000",
              "--data-dir", data.c_str(), "--input", input.c_str(), "--report", report.c_str(), nullptr);
        _exit(127);
    }
    // Long enough to start the mode and clear a few waves, whatever the build.
    for (int i = 0; i < 100 && !std::filesystem::exists(dir / "debug.log"); ++i) usleep(50000);
    usleep(1500000);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(std::filesystem::exists(dir / "Profile.dat"));
    EXPECT_TRUE(std::filesystem::exists(dir / "r.json"));
    std::filesystem::remove_all(dir);
}
