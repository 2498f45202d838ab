// Every battle is kept as a replay in the data folder while it is played, and plays back to
// the same run from the save as it was, without touching the player's save.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>

#include "app/GameProcess.h"
#include "state/GameVersion.h"
#include "render/XvfbDisplay.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

// The replay files of a data folder, oldest first.
std::vector<std::string> replaysIn(const std::string& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& f : fs::directory_iterator(folder + "/replays", ec)) out.push_back(f.path().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Every file of the folder, by name, with its bytes.
std::map<std::string, std::string> folderBytes(const std::string& folder) {
    std::map<std::string, std::string> out;
    for (const auto& f : fs::recursive_directory_iterator(folder))
        if (f.is_regular_file() && f.path().filename() != "debug.log") out[f.path().string()] = fileText(f.path().string());
    return out;
}

std::string reportFrames(const std::string& reportPath) {
    const std::string report = fileText(reportPath);
    const auto at = report.find("\"frames\":");
    return at == std::string::npos ? "" : report.substr(at + 10, report.find_first_of(",}", at) - at - 10);
}

struct KeptRun {
    const char* name;
    const char* args;
    const char* scene;  // the battle the replay holds
};
const KeptRun kKeptRuns[] = {
    {"kill mode", "--scene killMod --autoplay --seconds 30 --seed 5", "killMod"},
    {"a campaign battle from the menu", "--autoplay --autoplay-mode campaign --seconds 40 --seed 6", "gameScene1"},
};

}  // namespace

// A second session, on the progress the first one made: its replay begins with that save and
// plays to the same report; watching leaves every file of the player's folder as it was.
TEST(KeptReplay, ABattlePlayedIsKeptAndReplaysToTheSameRunWithoutTouchingTheSave) {
    for (const KeptRun& run : kKeptRuns) {
        SCOPED_TRACE(run.name);
        TempFolder dir;
        const std::string data = dir / "data";
        ASSERT_EQ(runGame("--headless --scene killMod --autoplay --seconds 20 --seed 2 --data-dir " + data).status, 0);
        const GameRun played =
            runGame(std::string("--headless ") + run.args + " --data-dir " + data + " --report " + (dir / "played.json"));
        ASSERT_EQ(played.status, 0) << played.out;
        const auto replays = replaysIn(data);
        ASSERT_EQ(replays.size(), 2u);
        const std::string kept = fileText(replays.back());
        EXPECT_NE(kept.find(std::string("1 version \"") + kGameVersion + "\"\n"), std::string::npos);
        EXPECT_NE(kept.find("1 file \"Profile.dat\" "), std::string::npos);  // the first session's progress
        EXPECT_NE(kept.find(std::string(" note battle ") + run.scene + " "), std::string::npos);
        EXPECT_NE(kept.find(" note result "), std::string::npos);

        const auto before = folderBytes(data);
        const GameRun watched =
            runGame("--headless --replay " + replays.back() + " --data-dir " + data + " --report " + (dir / "watched.json"));
        EXPECT_EQ(watched.status, 0) << watched.out;
        EXPECT_EQ(fileText(dir / "watched.json"), fileText(dir / "played.json"));
        EXPECT_EQ(folderBytes(data), before);
    }
}

// In a window (under Xvfb), with its uneven frame times, a battle is kept all the same; and
// watched in a window, whatever the viewer presses reaches nothing of the save.
TEST(KeptReplay, AWindowedBattleIsKeptAndWatchedInAWindowWithoutTouchingTheSave) {
    const std::string noDisplay = ensureDisplay();
    if (!noDisplay.empty()) GTEST_SKIP() << noDisplay;
    TempFolder dir;
    const std::string data = dir / "data";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string asanBefore = asan ? asan : "";
    setenv("ASAN_OPTIONS", (asanBefore + ":detect_leaks=0").c_str(), 1);  // the X libraries' own leaks
    const GameRun played = runGame("--scene killMod --autoplay --frames 240 --seed 3 --data-dir " + data + " --report " +
                                   (dir / "played.json"));
    ASSERT_EQ(played.status, 0) << played.out;
    ASSERT_EQ(played.out.find("running headless instead"), std::string::npos) << played.out;
    const GameRun replayed = runGame("--headless --replay " + replaysIn(data).back() + " --report " + (dir / "replayed.json"));
    EXPECT_EQ(replayed.status, 0) << replayed.out;
    EXPECT_EQ(fileText(dir / "replayed.json"), fileText(dir / "played.json"));

    const auto before = folderBytes(data);
    const pid_t game = startGame({"--replay", replaysIn(data).back(), "--data-dir", data}, dir / "out.txt");
    std::this_thread::sleep_for(std::chrono::seconds(3));
    kill(game, SIGTERM);
    const int status = waitForGame(game);
    unsetenv("SDL_AUDIODRIVER");
    if (asan)
        setenv("ASAN_OPTIONS", asanBefore.c_str(), 1);
    else
        unsetenv("ASAN_OPTIONS");
    EXPECT_EQ(status, 0) << fileText(dir / "out.txt");
    EXPECT_EQ(fileText(dir / "out.txt").find("running headless instead"), std::string::npos);
    EXPECT_EQ(folderBytes(data), before);
}

// A replay from another version, or one damaged, is refused in one line and plays nothing.
TEST(KeptReplay, AForeignOrDamagedReplayIsRefusedInOneLine) {
    TempFolder dir;
    const std::string data = dir / "data";
    ASSERT_EQ(runGame("--headless --scene killMod --autoplay --seconds 10 --seed 4 --data-dir " + data).status, 0);
    const std::string kept = fileText(replaysIn(data).back());
    const std::string version = std::string("1 version \"") + kGameVersion + "\"";
    const auto stick = kept.find(" stick ", kept.size() / 2);
    ASSERT_NE(stick, std::string::npos);
    std::string turned = kept;
    turned[kept.find_first_of("0123456789", stick + 7)] ^= 1;  // one digit of a stick
    std::string foreign = kept;
    foreign.replace(kept.find(version), version.size(), "1 version \"0.1.0\"");
    struct Case {
        const char* name;
        std::string text;
        std::string says;
    };
    const Case cases[] = {
        {"a stick turned", turned, "it is damaged (the block that ends at line "},
        {"another version", foreign, std::string("it was made by featherstorm 0.1.0 and this is ") + kGameVersion},
        {"no replay at all", "1 stick 1 0\n", "it is no replay kept by the game"},
        {"cut inside its first block", kept.substr(0, kept.find(" sum ") - 1), "it is damaged (not one whole block)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir / "bad.replay", std::ios::binary | std::ios::trunc) << c.text;
        const GameRun r = runGame("--headless --replay " + (dir / "bad.replay"));
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out.rfind("featherstorm: cannot play " + (dir / "bad.replay") + ": " + c.says, 0), 0u) << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    }
}

// Killed without warning in the middle of a battle, the game leaves a replay that plays up
// to its last whole frame, and as the run went (no frame differs).
TEST(KeptReplay, AReplayCutByAKillPlaysToItsLastWholeFrame) {
    TempFolder dir;
    const std::string data = dir / "data";
    const pid_t game = startGame({"--headless", "--scene", "killMod", "--autoplay", "--seconds", "1000000", "--data-dir", data},
                                 dir / "out.txt");
    // Written as the run goes: a block reaches the disk at least once a second of play.
    std::uintmax_t size = 0;
    for (int i = 0; i < 6000 && size < 200000; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const auto replays = replaysIn(data);
        std::error_code ec;
        if (!replays.empty()) size = fs::file_size(replays.back(), ec);
    }
    kill(game, SIGKILL);
    EXPECT_EQ(waitForGame(game), -1);
    ASSERT_GE(size, 200000u) << fileText(dir / "out.txt");
    const std::string cut = fileText(replaysIn(data).back());
    ASSERT_EQ(cut.find(" end\n"), std::string::npos);
    // The last whole frame: the last one checked before the last block's sum.
    const auto sum = cut.rfind(" sum ");
    const auto check = cut.rfind(" check ", sum);
    const auto lineStart = cut.rfind('\n', check) + 1;
    const std::string lastWhole = cut.substr(lineStart, check - lineStart);
    // And a cut inside a block (a write cut short) keeps the blocks before it.
    std::ofstream(dir / "torn.replay", std::ios::binary) << cut << "123 stick 0.5";
    for (const std::string& file : {replaysIn(data).back(), dir / "torn.replay"}) {
        SCOPED_TRACE(file);
        const GameRun r = runGame("--headless --replay " + file + " --report " + (dir / "cut.json"));
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(reportFrames(dir / "cut.json"), lastWhole);
    }
}
