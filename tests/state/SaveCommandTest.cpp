// "featherstorm save dump|set": a player's tool to inspect, back up and repair progress.
#include <gtest/gtest.h>

#include <vector>

#include "app/SaveCommand.h"
#include "state/DataStateCodec.h"
#include "state/SaveFixture.h"
#include "state/SerializatorBinary.h"

namespace {

// Runs the save command in this process, as a shell would call it, and checks its exit code, its
// two output streams and the bytes it leaves on disk. Each case builds a word list, passes it
// through run and reads the Result; most then dump the file or load it with the game's own reader
// to see what was written. Exit code 0 means done, 1 that the file or value was refused, and 2
// that the command line itself was wrong.
struct Result {
    int code;
    std::string out;
    std::string err;
};

Result run(std::vector<std::string> words) {
    // The list is a copy, so the caller's words stay as they were. This insertion must come before
    // the pointers are taken, because it moves the strings.
    words.insert(words.begin(), {"featherstorm", "save"});
    // The pointers lead into the strings' own buffers, so words must stay alive and unchanged
    // until the command returns.
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = runSaveCommand(static_cast<int>(argv.size()), argv.data());
    std::string out = testing::internal::GetCapturedStdout();
    std::string err = testing::internal::GetCapturedStderr();
    return {code, out, err};
}

using SaveCommandTest = SaveFixture;

TEST_F(SaveCommandTest, SetCreatesAndDumpPrintsThePairsInOrder) {
    const std::string file = profilePath();
    EXPECT_EQ(run({"set", file, "killPointGameManager ", "1500", "--create"}).code, 0);
    EXPECT_EQ(run({"set", file, "name", "tab\there \"quoted\" \u00e9"}).code, 0);
    EXPECT_EQ(run({"set", file, "killPointGameManager ", "2000"}).code, 0) << "replaces in place";

    // Three sets but only two additions, hence size 2 and version 2; the replaced key keeps its
    // first place. The tab between key and value is a real one, while the tab inside the name is
    // printed as a backslash and a t, so a pair stays on one line.
    const Result r = run({"dump", file});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "# size=2 capacity=4 version=2\n"
              "\"killPointGameManager \"\t\"2000\"\n"
              "\"name\"\t\"tab\\there \\\"quoted\\\" \u00e9\"\n");
    EXPECT_TRUE(otherFiles().empty()) << "written atomically, no temporary left";

    // The game reads what the tool wrote.
    SaveSystem::Initialize("Profile.dat");
    EXPECT_EQ(SaveSystem::GetInt("killPointGameManager "), 2000);
}

TEST_F(SaveCommandTest, TheScrambleConstantCanBeGivenInDecimalOrHex) {
    const std::string file = profilePath();
    EXPECT_EQ(run({"set", file, "a", "12", "--scramble", "0x21", "--create"}).code, 0);
    // 33 is 0x21 in decimal, so this dump undoes what the set above did. Without the option the
    // default constant is used and the value comes out as another text.
    EXPECT_EQ(run({"dump", file, "--scramble", "33"}).out, "# size=1 capacity=4 version=1\n\"a\"\t\"12\"\n");
    EXPECT_NE(run({"dump", file}).out, "# size=1 capacity=4 version=1\n\"a\"\t\"12\"\n");
    // On disk the value is "12" with each character scrambled: 0x31 ^ 0x21 is 0x10 and 0x32 ^ 0x21
    // is 0x13.
    EXPECT_EQ(SerializatorBinary::LoadBinary(file).items[0].Value, SaveSystem::Crypt("12", 0x21));
}

TEST_F(SaveCommandTest, AnUnreadableFileIsOneLineAndExitOneAndIsNotTouched) {
    const std::string file = profilePath();
    auto bytes = DataStateCodec::encode(DataState{});
    bytes.resize(bytes.size() - 1);  // no MessageEnd
    writeBytes(file, bytes);
    // Both commands have to read the file first, so both stop at the same place: the offset
    // reported is the shortened length, where the missing last byte should have been.
    for (const auto& words : std::vector<std::vector<std::string>>{{"dump", file}, {"set", file, "a", "1"}}) {
        const Result r = run(words);
        EXPECT_EQ(r.code, 1);
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find("offset " + std::to_string(bytes.size())), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("MessageEnd"), std::string::npos) << r.err;
    }
    EXPECT_EQ(readBytes(file), bytes);

    const Result missing = run({"dump", (folder() / "none.dat").string()});
    EXPECT_EQ(missing.code, 1);
    EXPECT_NE(missing.err.find("offset 0: cannot open"), std::string::npos) << missing.err;
}

TEST_F(SaveCommandTest, WrongUsageExitsTwo) {
    // No file called "f" is made here: the words are judged before any file matters, which is why
    // the answer is 2 and not the 1 of a missing file. The scramble rows cover an absent value,
    // one above a byte, bad hex digits and a negative number.
    const std::vector<std::vector<std::string>> wrong = {
        {}, {"dump"}, {"dump", "a", "b"}, {"set", "f", "k"}, {"set", "f", "", "v"}, {"fix", "f"},
        {"dump", "f", "--scramble"}, {"dump", "f", "--scramble", "256"}, {"dump", "f", "--scramble", "0xZZ"},
        {"dump", "f", "--scramble", "-1"},
    };
    for (const auto& w : wrong) {
        const Result r = run(w);
        EXPECT_EQ(r.code, 2) << testing::PrintToString(w);
        EXPECT_NE(r.err.find("usage"), std::string::npos);
    }
}

// What the tool writes is what the game will read as meant.
TEST_F(SaveCommandTest, AMissingFileIsMadeOnlyWhenAskedTo) {
    const std::string file = profilePath();
    const Result r = run({"set", file, "killModScore", "3"});
    EXPECT_EQ(r.code, 1);
    // The refusal names the flag that would help, so a mistyped path does not quietly become a new
    // save.
    EXPECT_NE(r.err.find("no such save file (--create makes a new one)"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(run({"set", file, "killModScore", "3", "--create"}).code, 0);
    EXPECT_EQ(run({"set", file, "killModScore", "4"}).code, 0) << "an existing file needs no flag";
}

TEST_F(SaveCommandTest, ValuesAreCheckedAgainstTheKeysTheGameReads) {
    const std::string file = profilePath();
    ASSERT_EQ(run({"set", file, "killModScore", "1", "--create"}).code, 0);
    struct Case {
        std::string key, value;
        int code;
        std::string written;  // as dump shows it; empty when refused
        std::string says;     // part of the one line on standard error; empty for none
    };
    // All rows work on the same file, so a key set twice shows its latest value. Accepted texts
    // are stored in the game's form: "true" becomes "1", " 6 " becomes "6" and "2,5" becomes
    // "2.5". A doubtful key or value, such as fps 50, is still written with exit code 0 and only
    // earns a note.
    const std::vector<Case> cases = {
        {"easyMod", "true", 0, "1", "wrote \"1\" for \"true\""},
        {"hardMod", "No", 0, "0", "wrote \"0\""},
        {"godMod", "1", 0, "1", ""},
        {"godMod", "maybe", 1, "", "is not a flag"},
        {"fireRateGM", "5", 0, "5", ""},
        {"fireRateGM", " 6 ", 0, "6", ""},
        {"fireRateGM", "five", 1, "", "is not a whole number"},
        {"fireRateGM", "99", 1, "", "\"fireRateGM\" is 0 to 8, not 99"},
        {"currentPlayerIndex", "-1", 1, "", "0 to 3"},
        {"slowForHowMuchSec", "2,5", 0, "2.5", ""},
        {"slowForHowMuchSec", "nan", 1, "", "is not a number"},
        {"musicVolume", "1e9", 1, "", "0 to 100"},
        {"fps", "50", 0, "50", "no frame-rate cap"},
        {"killPointGameManager", "5", 0, "5", "did you mean \"killPointGameManager \", with its trailing blank?"},
        {"FireRateGm", "5", 0, "5", "did you mean \"fireRateGM\"?"},
        {"myOwnNote", "anything", 0, "anything", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " = " + c.value);
        // Taken anew for each row, since earlier accepted rows have already changed the file.
        const auto before = readBytes(file);
        const Result r = run({"set", file, c.key, c.value});
        EXPECT_EQ(r.code, c.code) << r.err;
        if (c.says.empty())
            EXPECT_EQ(r.err, "");
        else
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_LE(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        if (c.code != 0) {
            EXPECT_EQ(readBytes(file), before) << "a refused value leaves the file alone";
            continue;
        }
        const std::string dump = run({"dump", file}).out;
        EXPECT_NE(dump.find("\"" + c.key + "\"\t\"" + c.written + "\""), std::string::npos) << dump;
    }
    // --raw writes what it is given, for trying how the game copes with a broken file.
    EXPECT_EQ(run({"set", file, "fireRateGM", "abc", "--raw"}).code, 0);
    EXPECT_NE(run({"dump", file}).out.find("\"fireRateGM\"\t\"abc\""), std::string::npos);
}

TEST_F(SaveCommandTest, AFileBiggerThanTheGameReadsIsNeverWritten) {
    const std::string file = profilePath();
    ASSERT_EQ(run({"set", file, "killModScore", "1", "--create"}).code, 0);
    const auto before = readBytes(file);
    // The value alone fills the whole limit, so the key and the format's own bytes must push the
    // file past it.
    const Result r = run({"set", file, "note", std::string(SerializatorBinary::kMaxFileBytes, 'a')});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("refused: the file would have more than the"), std::string::npos) << r.err.substr(0, 200);
    EXPECT_EQ(readBytes(file), before);
}

}  // namespace
