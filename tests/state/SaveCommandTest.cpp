// "featherstorm save dump|set": a player's tool to inspect, back up and repair progress.
#include <gtest/gtest.h>

#include <vector>

#include "app/SaveCommand.h"
#include "state/DataStateCodec.h"
#include "state/SaveFixture.h"
#include "state/SerializatorBinary.h"

namespace {

struct Result {
    int code;
    std::string out;
    std::string err;
};

Result run(std::vector<std::string> words) {
    words.insert(words.begin(), {"featherstorm", "save"});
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
    EXPECT_EQ(run({"set", file, "killPointGameManager ", "1500"}).code, 0);
    EXPECT_EQ(run({"set", file, "name", "tab\there \"quoted\" \u00e9"}).code, 0);
    EXPECT_EQ(run({"set", file, "killPointGameManager ", "2000"}).code, 0) << "replaces in place";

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
    EXPECT_EQ(run({"set", file, "a", "12", "--scramble", "0x21"}).code, 0);
    EXPECT_EQ(run({"dump", file, "--scramble", "33"}).out, "# size=1 capacity=4 version=1\n\"a\"\t\"12\"\n");
    EXPECT_NE(run({"dump", file}).out, "# size=1 capacity=4 version=1\n\"a\"\t\"12\"\n");
    EXPECT_EQ(SerializatorBinary::LoadBinary(file).items[0].Value, SaveSystem::Crypt("12", 0x21));
}

TEST_F(SaveCommandTest, AnUnreadableFileIsOneLineAndExitOneAndIsNotTouched) {
    const std::string file = profilePath();
    auto bytes = DataStateCodec::encode(DataState{});
    bytes.resize(bytes.size() - 1);  // no MessageEnd
    writeBytes(file, bytes);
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

}  // namespace
