// Two copies of the game, or the save tool and the game, on one save folder.
#include <gtest/gtest.h>
#include <signal.h>

#include <set>

#include "app/GameProcess.h"
#include "render/XvfbDisplay.h"
#include "state/SerializatorBinary.h"

using namespace testing_support;

namespace {

long numberAfter(const std::string& text, const std::string& head) {
    const auto at = text.find(head);
    return at == std::string::npos ? -1 : std::stol(text.substr(at + head.size()));
}

}  // namespace

TEST(TwoCopies, TheSecondCopySaysTheFolderIsInUseAndTheFirstsProgressIsWhatTheFileHolds) {
    TempFolder dir;
    const std::string file = dir / "Profile.dat";
    ASSERT_EQ(runGame("save set " + file + " 'killPointGameManager ' 500 --create").status, 0);

    // Left at kill mode's start panel, the first copy writes the file once as the scene
    // starts and then not until it quits.
    const pid_t first = startGame({"--headless", "--scene", "killMod", "--seconds", "1000000", "--data-dir",
                                   dir.path().string(), "--report", dir / "first.json"},
                                  dir / "first.out");
    ASSERT_TRUE(folderIsLocked(dir.path())) << fileText(dir / "first.out");
    for (int i = 0; i < 6000 && fileText(dir / "debug.log").find("Save game data") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string before = fileText(file);

    const GameRun second =
        runGame("--headless --scene killMod --autoplay --seconds 30 --data-dir " + dir.path().string() + " --report -");
    EXPECT_NE(second.status, 0);
    EXPECT_EQ(second.out, "featherstorm: the save folder " + dir.path().string() +
                              " is in use by another copy of the game\n");
    const GameRun tool = runGame("save set " + file + " toolWasHere 1");
    EXPECT_EQ(tool.status, 1);
    EXPECT_NE(tool.out.find("is in use"), std::string::npos) << tool.out;
    EXPECT_EQ(fileText(file), before) << "neither touched the file";

    kill(first, SIGTERM);
    EXPECT_EQ(waitForGame(first), 0) << fileText(dir / "first.out");
    const long wallet = numberAfter(fileText(dir / "first.json"), "\"killPointGameManager\": ");
    EXPECT_GE(wallet, 500);
    const GameRun dump = runGame("save dump " + file);
    EXPECT_EQ(numberAfter(dump.out, "\"killPointGameManager \"\t\""), wallet) << dump.out;
    EXPECT_EQ(dump.out.find("toolWasHere"), std::string::npos) << dump.out;

    // Once the first copy is gone the folder is free again.
    EXPECT_EQ(runGame("--headless --frames 5 --data-dir " + dir.path().string()).status, 0);
}

// Writers at once take turns on the folder: the file stays readable and no change is lost.
TEST(TwoCopies, ManySaveToolWritersAtOnceLoseNothing) {
    TempFolder dir;
    const std::string file = dir / "Profile.dat";
    constexpr int kWriters = 12;
    std::vector<pid_t> writers;
    for (int i = 0; i < kWriters; ++i)
        writers.push_back(startGame({"save", "set", file, "writer" + std::to_string(i), std::to_string(i), "--create"},
                                    dir / ("w" + std::to_string(i) + ".out")));
    std::set<std::string> written;
    for (int i = 0; i < kWriters; ++i) {
        const int status = waitForGame(writers[static_cast<size_t>(i)]);
        const std::string out = fileText(dir / ("w" + std::to_string(i) + ".out"));
        if (status == 0)
            written.insert("writer" + std::to_string(i));
        else  // only a machine too busy to let it have its turn in time
            EXPECT_NE(out.find("is in use"), std::string::npos) << status << ": " << out;
    }
    DataState data;
    ASSERT_NO_THROW(data = SerializatorBinary::LoadBinary(file));
    for (const auto& key : written) EXPECT_NE(data.find(key), nullptr) << key;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

// Deleting the lock file under a running copy must not let a second one in.
TEST(TwoCopies, DeletingTheLockFileLetsNoSecondCopyIn) {
    TempFolder dir;
    const pid_t first = startGame({"--headless", "--scene", "killMod", "--seconds", "1000000", "--data-dir",
                                   dir.path().string()},
                                  dir / "first.out");
    ASSERT_TRUE(folderIsLocked(dir.path())) << fileText(dir / "first.out");
    std::filesystem::remove(dir / "featherstorm.lock");

    const GameRun second = runGame("--headless --frames 5 --data-dir " + dir.path().string());
    EXPECT_EQ(second.status, 1) << second.out;
    EXPECT_NE(second.out.find("is in use by another copy"), std::string::npos) << second.out;
    const GameRun tool = runGame("save set " + (dir / "Profile.dat") + " luck 1 --create");
    EXPECT_EQ(tool.status, 1) << tool.out;

    kill(first, SIGTERM);
    EXPECT_EQ(waitForGame(first), 0) << fileText(dir / "first.out");
}

// The refused copy's message box waits for a click; a polite kill must still end it.
TEST(TwoCopies, TheRefusedCopysBoxEndsOnAPoliteKill) {
    const std::string why = ensureDisplay();
    if (!why.empty()) GTEST_SKIP() << why;
    TempFolder dir;
    const pid_t first = startGame({"--headless", "--scene", "killMod", "--seconds", "1000000", "--data-dir",
                                   dir.path().string()},
                                  dir / "first.out");
    ASSERT_TRUE(folderIsLocked(dir.path()));
    for (int sig : {SIGTERM, SIGINT}) {
        const pid_t second = startGame({"--data-dir", dir.path().string()}, dir / "second.out");
        // The line comes once the box is about to show.
        for (int i = 0; i < 6000 && fileText(dir / "second.out").find("in use") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        kill(second, sig);
        int status = 0;
        pid_t ended = 0;
        for (int i = 0; i < 3000 && ended == 0; ++i) {
            ended = waitpid(second, &status, WNOHANG);
            if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (ended == 0) {
            kill(second, SIGKILL);
            waitpid(second, &status, 0);
        }
        EXPECT_EQ(ended, second) << "the box outlived the signal " << sig;
    }
    kill(first, SIGTERM);
    EXPECT_EQ(waitForGame(first), 0);
}
