// The game binary fed mistakes and oddities: each is one line and an exit, never a hang or a crash.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>

#include "app/GameProcess.h"

using namespace testing_support;

namespace {

// Collects the lines after the heading that are indented by four blanks and have a digit as their
// fifth character, so each begins with a frame number. The first empty line after the example has
// begun ends it; empty lines and prose before it are passed over. The indentation stays in the
// script.
std::string readmeInputExample() {
    const std::string readme = fileText(std::string(FEATHERSTORM_SOURCE_DIR) + "/README.md");
    const auto start = readme.find("### Input scripts");
    std::string script;
    // If the heading is gone, find gives npos and substr throws, so the test fails here instead of
    // running an empty script.
    std::istringstream in(readme.substr(start));
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("    ", 0) == 0 && line.size() > 4 && std::isdigit(static_cast<unsigned char>(line[4])))
            script += line + "\n";
        else if (!script.empty() && line.empty())
            break;
    return script;
}

// Counts line ends, not lines: "a\nb" gives 1. A one-line error therefore has to end in a newline
// to count as 1.
int lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

}  // namespace

TEST(BadInput, TheReadmesInputScriptExampleRuns) {
    TempFolder dir;
    const std::string script = readmeInputExample();
    // Shows that the example was really found and that a remark on an action's line came along, so
    // the run below also covers trailing remarks.
    ASSERT_NE(script.find("# the stick"), std::string::npos) << script;
    // The stream is a temporary, closed at the end of this statement, so the script is fully on
    // disk before the game starts. The other scripts in these tests are written the same way.
    std::ofstream(dir / "example.txt") << script;
    const GameRun r = runGame("--headless --frames 70 --data-dir " + (dir / "data") + " --input " + (dir / "example.txt"));
    EXPECT_EQ(r.status, 0) << r.out;
}

TEST(BadInput, MistakesInAnInputScriptAreRefusedWithTheirLineBeforeTheRun) {
    TempFolder dir;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1 stick 0 0\n2 stick nan 0\n", "line 2: stick axes must lie in -1..1"},
        {"1 stick inf 0\n", "line 1: stick axes must lie in -1..1"},
        {"1 stick 0 1.5\n", "line 1: stick axes must lie in -1..1"},
        {"1 stick 0 x\n", "line 1: stick axes must be numbers"},
        {"# a comment\n\n3 key spacebar\n", "line 3: unknown key \"spacebar\""},
        {"1 keydown \"pad q\"\n", "line 1: unknown key \"pad q\""},
        {"1 click fire\n", "line 1: no scene has a button for \"fire\""},
        // A frame past any clock the run could reach: the script would never end.
        {"1 stick 0 0\n20000000000 end\n", "line 2: expected a frame number (1 to 10000000000) and an action"},
    };
    for (const auto& [script, says] : cases) {
        std::ofstream(dir / "in.txt") << script;
        const GameRun r = runGame("--headless --seconds 100000 --data-dir " + (dir / "data") + " --input " + (dir / "in.txt"));
        EXPECT_EQ(r.status, 2) << script;
        // The whole output is compared, so a second line, or anything printed by a run that had
        // already begun, fails the case too.
        EXPECT_EQ(r.out, "featherstorm: input script " + says + "\n") << script;
    }
    // Keys as the window names them, a gamepad's buttons, a quoted name with a blank.
    std::ofstream(dir / "in.txt") << "1 key left\n2 keydown \"left shift\"\n3 keyup \"pad a\"\n4 key f11 # full screen\n";
    // The last action is on frame 4, so five frames are enough to reach all of them.
    EXPECT_EQ(runGame("--headless --frames 5 --data-dir " + (dir / "data") + " --input " + (dir / "in.txt")).status, 0);
}

TEST(BadInput, EmptyNamesFoldersAndUnwritableOutputsAreOneLineErrorsBeforeTheRun) {
    TempFolder dir;
    const std::string data = " --data-dir " + (dir / "data");
    // The first case leaves out the common data folder because that option is the one under test.
    // The cases with 100000 seconds ask for a long run, so a mistake noticed only at the end would
    // cost far more than one noticed at the start.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"--headless --data-dir ''", "--data-dir needs a value, not an empty one"},
        {"--headless --input ''" + data, "--input needs a value, not an empty one"},
        {"--headless --scene ''" + data, "--scene needs a value, not an empty one"},
        {"--headless --seconds 100000 --input " + dir.path().string() + data, "is a folder, not a file"},
        {"--headless --seconds 100000 --report /no/such/folder/r.json" + data, "there is no folder /no/such/folder"},
        {"--headless --seconds 100000 --screenshot " + dir.path().string() + data, "it is a folder"},
        {"--headless --scene nowhere" + data, "no scene \"nowhere\"; the scenes are mainManu (0), gameScene1 (1), killMod (2)"},
    };
    for (const auto& [args, says] : cases) {
        const GameRun r = runGame(args);
        EXPECT_EQ(r.status, 2) << args;
        // Output without the word "usage" must be exactly one line. Output with it is compared
        // with its own count, so its length is left open.
        EXPECT_EQ(lines(r.out), r.out.find("usage") == std::string::npos ? 1 : lines(r.out)) << r.out;
        EXPECT_NE(r.out.find(says), std::string::npos) << args << ": " << r.out;
    }
}

TEST(BadInput, AnOversizedInputScriptIsRefused) {
    TempFolder dir;
    { std::ofstream(dir / "big.txt") << "1 stick 0 0\n"; }
    // Grows the file to 67108865 bytes, one more than 64 MiB. The first line is a valid action, so
    // the size is what gets the script refused.
    std::filesystem::resize_file(dir / "big.txt", (64u << 20) + 1);  // sparse: costs no disk
    const GameRun r = runGame("--headless --frames 1 --data-dir " + (dir / "data") + " --input " + (dir / "big.txt"));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find("more than the"), std::string::npos) << r.out;
}

// A FIFO where the save should be used to block the game for ever at start-up.
TEST(BadInput, AFifoAsTheSaveFileIsKeptAsideWithoutWaiting) {
    TempFolder dir;
    const std::string file = dir / "Profile.dat";
    // Opening a FIFO to read normally waits until someone opens it to write, and nobody does here.
    // Both the dump and the run have to look at the file's type before they open it.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    const GameRun dump = runGame("save dump " + file);
    EXPECT_EQ(dump.status, 1);
    EXPECT_NE(dump.out.find("is not a regular file"), std::string::npos) << dump.out;

    const GameRun r = runGame("--headless --frames 5 --data-dir " + dir.path().string());
    EXPECT_EQ(r.status, 0) << r.out;
    int keptFifos = 0;
    // The entry must still be a FIFO under its new name: the odd file is moved aside as it is, not
    // replaced by a regular file. The type is asked of the folder entry, as opening it could block
    // this test.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        if (e.path().filename().string().rfind("Profile.dat.damaged-", 0) == 0 && e.is_fifo()) ++keptFifos;
    EXPECT_EQ(keptFifos, 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << "the run wrote a fresh save";
}

TEST(BadInput, AHangUpEndsTheRunLikeAPoliteKillAndSaves) {
    TempFolder dir;
    // The key ends in a blank, which is part of its name; the quotes keep it.
    ASSERT_EQ(runGame("save set " + (dir / "Profile.dat") + " 'killPointGameManager ' 100 --create").status, 0);
    const pid_t game = startGame({"--headless", "--scene", "killMod", "--seconds", "1000000", "--data-dir",
                                  dir.path().string(), "--report", dir / "r.json"},
                                 dir / "out.txt");
    // A SIGHUP that no handler catches simply ends a process. The signal is sent only once the
    // game holds its data folder, which shows that it has got through that much of its start.
    ASSERT_TRUE(folderIsLocked(dir.path()));
    kill(game, SIGHUP);
    EXPECT_EQ(waitForGame(game), 0) << fileText(dir / "out.txt");
    EXPECT_NE(fileText(dir / "debug.log").find("[SaveGame] --> Save game data"), std::string::npos);
    // The run was asked for 1000000 seconds, so a report with its frame count means the signal led
    // through the normal end of a run.
    EXPECT_NE(fileText(dir / "r.json").find("\"frames\""), std::string::npos);
}

TEST(BadInput, ADataFolderMadeByTheRunGetsItsDebugLog) {
    TempFolder dir;
    // Neither "new" nor "deeper" exists yet, so the run has to make both levels before its log can
    // be opened there.
    const GameRun r = runGame("--headless --frames 5 --data-dir " + (dir / "new/deeper"));
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(fileText(dir / "new/deeper/debug.log").find("[SaveGame]"), std::string::npos);
}

TEST(BadInput, NumbersThatWouldNeverEndTheRunAreRefused) {
    TempFolder dir;
    // 1e23 and 1e-38 are finite and positive, so a check for finite numbers alone would let them
    // through; each value has to lie within a range.
    for (const char* args : {"--seconds inf", "--seconds 1e23", "--seconds nan", "--dt 1e-38", "--dt inf",
                                    "--frames 99999999999999"}) {
        const GameRun r = runGame(std::string("--headless ") + args + " --data-dir " + (dir / "data"));
        EXPECT_EQ(r.status, 2) << args;
        // A search backwards from position 0 can match only at the very start, so this tests for a
        // prefix.
        EXPECT_EQ(r.out.rfind("featherstorm: bad value for ", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("(a number from "), std::string::npos) << r.out;
    }
    EXPECT_NE(runGame("--help").out.find("0 to 10000000"), std::string::npos) << "the ranges are in the help";
}

// A headless script that never says where it ends ends with its last action.
TEST(BadInput, AHeadlessScriptWithoutAnEndEndsWithItsLastAction) {
    TempFolder dir;
    std::ofstream(dir / "in.txt") << "1 stick 1 0\n40 stick 0 0\n";
    const GameRun r = runGame("--headless --data-dir " + (dir / "data") + " --input " + (dir / "in.txt") + " --report -");
    EXPECT_EQ(r.status, 0) << r.out;
    // The last action is on frame 40, and the run counts 41 frames.
    EXPECT_NE(r.out.find("\"frames\": 41"), std::string::npos) << r.out;
}

// Bytes from a crafted file or script reach the terminal escaped, and a huge one cut short.
TEST(BadInput, FileBytesAndScriptTextArePrintedEscapedAndCut) {
    TempFolder dir;
    const std::string file = dir / "Profile.dat";
    ASSERT_EQ(runGame("save set " + file + " luck 1 --create").status, 0);
    std::string bytes = fileText(file);
    const auto at = bytes.find("DataState");
    ASSERT_NE(at, std::string::npos);
    // The new text is also nine bytes: D, a, escape, [, 2, J, newline, S, t. Printed raw, the
    // escape sequence would clear the terminal and the newline would split the message in two.
    bytes.replace(at, 9, "Da\x1b[2J\nSt");   // the same length: the file stays well formed
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    const GameRun dump = runGame("save dump " + file);
    EXPECT_EQ(dump.status, 1);
    EXPECT_EQ(dump.out.find('\x1b'), std::string::npos) << dump.out;
    EXPECT_EQ(lines(dump.out), 1) << dump.out;
    // The backslashes are doubled here because the dump must show the escapes as visible text,
    // \x1b and \x0a, in place of the bytes themselves.
    EXPECT_NE(dump.out.find("Da\\x1b[2J\\x0aSt"), std::string::npos) << dump.out;

    // A name of 10 MiB keeps the file below the size refused in the oversized script test, so here
    // it is the action that is refused, and the message has to shorten the name.
    std::ofstream(dir / "in.txt") << "1 click " << std::string(10u << 20, 'k') << "\n";
    const GameRun run = runGame("--headless --data-dir " + (dir / "data") + " --input " + (dir / "in.txt"));
    EXPECT_EQ(run.status, 2);
    EXPECT_LT(run.out.size(), 1000u);
    EXPECT_EQ(lines(run.out), 1);
}

TEST(BadInput, ARecordingThatCannotBeWrittenIsAnErrorExit) {
    TempFolder dir;
    // /dev/full opens normally but fails each write with "no space left", so the error shows only
    // when the recording's data is really written out.
    const GameRun r = runGame("--headless --frames 200 --data-dir " + (dir / "data") + " --record /dev/full");
    EXPECT_EQ(r.status, 1) << r.out;
    const std::string said = "featherstorm: cannot write the recording to /dev/full (is the disk full?)\n";
    // Guards the subtraction below: with a shorter output the unsigned difference would wrap round
    // and substr would throw.
    ASSERT_GE(r.out.size(), said.size()) << r.out;
    EXPECT_EQ(r.out.substr(r.out.size() - said.size()), said) << r.out;
}

// A small folder of its own that fills up, where the machine lets the test make one.
class SmallDisk {
public:
    explicit SmallDisk(const std::filesystem::path& at) : at_(at) {
        std::filesystem::create_directories(at);
        // Mounting usually needs special rights. When it fails, an ordinary folder is left at the
        // path and mounted() is false.
        mounted_ = std::system(("mount -t tmpfs -o size=256k tmpfs " + at.string() + " 2>/dev/null").c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) std::system(("umount " + at_.string()).c_str());
    }
    bool mounted() const { return mounted_; }
    // Takes every free byte left.
    void fill() const {
        // Call this only when mounted() holds, or it would fill the machine's own disk. Flushing
        // after each block of 4096 bytes makes a full disk show at once, so the loop ends after at
        // most 64 blocks on a 256k disk.
        std::ofstream out(at_ / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
        }
    }

private:
    std::filesystem::path at_;
    bool mounted_ = false;
};

TEST(BadInput, AFullDiskIsToldOnScreenAndInTheExitCode) {
    TempFolder dir;
    // Declared after the temporary folder and so destroyed before it: the disk is unmounted before
    // the folder around it goes, also when the test is skipped.
    SmallDisk disk(dir.path() / "data");
    if (!disk.mounted()) GTEST_SKIP() << "this machine does not let the test mount a small disk";
    const std::string file = dir / "data/Profile.dat";
    // The save is made while there is still room, so the run starts from a good file and there is
    // something to lose.
    ASSERT_EQ(runGame("save set " + file + " 'killPointGameManager ' 100 --create").status, 0);
    const std::string before = fileText(file);
    disk.fill();

    // The report goes beside the small disk, not onto it, so it can still be written and tell of
    // the failed save.
    const GameRun r = runGame("--headless --scene killMod --autoplay --seconds 90 --data-dir " + (dir / "data") +
                              " --report " + (dir / "report.json"));
    EXPECT_EQ(r.status, 4) << r.out;
    EXPECT_NE(r.out.find("some progress of this run could not be saved"), std::string::npos) << r.out;
    const std::string report = fileText(dir / "report.json");
    EXPECT_NE(report.find("The game could not be saved"), std::string::npos) << report;
    EXPECT_NE(report.find("No space left on device"), std::string::npos) << report;
    // Byte for byte the same: a save that emptied the old file before writing the new one would
    // fail here.
    EXPECT_EQ(fileText(file), before) << "the last save is whole";
}

// Killed without warning an hour into a session, kill mode loses at most the last minute:
// here, killed once its progress has reached the disk, the file holds it and reads.
TEST(BadInput, AKilledKillModeSessionKeepsWhatItSaved) {
    TempFolder dir;
    const std::string file = dir / "Profile.dat";
    ASSERT_EQ(runGame("save set " + file + " 'killPointGameManager ' 100 --create").status, 0);
    const std::string before = fileText(file);
    const pid_t game = startGame({"--headless", "--scene", "killMod", "--autoplay", "--seconds", "1000000",
                                  "--data-dir", dir.path().string()},
                                 dir / "out.txt");
    // Kill points come in within a minute of play; the store then reaches the disk.
    bool saved = false;
    // At most 24000 waits of 10 ms, so about four minutes of real time before the test gives up.
    for (int i = 0; i < 24000 && !saved; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::string now = fileText(file);
        // A changed file is not enough; it must also hold the kill-mode record's key, which shows
        // that progress from the battle was stored.
        saved = now != before && now.find("killModScore") != std::string::npos;
    }
    // SIGKILL cannot be caught, so the game has no chance to save on its way out. The process is
    // killed and waited for before the assertion on saved, so a failed test leaves no game
    // running.
    kill(game, SIGKILL);
    EXPECT_EQ(waitForGame(game), -1);
    ASSERT_TRUE(saved) << fileText(dir / "out.txt");
    const GameRun dump = runGame("save dump " + file);
    EXPECT_EQ(dump.status, 0) << dump.out;
    const auto at = dump.out.find("\"killPointGameManager \"\t\"");
    ASSERT_NE(at, std::string::npos) << dump.out;
    // The text searched for is 25 characters long: the quoted key is 23, then a tab and a quote.
    // The number starts right after it, and stol stops at the closing quote. The wallet began at
    // 100, so anything above that was earned in the killed session.
    EXPECT_GT(std::stol(dump.out.substr(at + 25)), 100) << dump.out;
}
