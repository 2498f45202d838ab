// The game binary started straight in kill mode on a player's save folder.
#include <gtest/gtest.h>

#include "app/GameProcess.h"

using testing_support::runGame;

namespace {

// The value `save dump` prints for a key, -1 when absent.
long dumpedInt(const std::string& dump, const std::string& key) {
    // The closing quote, tab and opening quote make the key match whole, trailing space included,
    // and leave stol at the first digit: from "killModScore", a tab and "10" it reads 10 and stops
    // at the last quote.
    const std::string head = "\"" + key + "\"\t\"";
    const auto at = dump.find(head);
    return at == std::string::npos ? -1 : std::stol(dump.substr(at + head.size()));
}

}  // namespace

TEST(BattleOnItsOwnProcess, KillModeFromTheCommandLineKeepsTheWalletAndTheBestWaveAndUsesTheFireRate) {
    testing_support::TempFolder dir;
    const std::string file = dir / "Profile.dat";
    // The single quotes carry the key's trailing space through the shell. The folder is fresh, so
    // this first write has the file to create.
    ASSERT_EQ(runGame("save set " + file + " 'killPointGameManager ' 10000 --create").status, 0);
    ASSERT_EQ(runGame("save set " + file + " killModScore 10").status, 0);
    ASSERT_EQ(runGame("save set " + file + " fireRateGM 4").status, 0);

    const auto run = runGame("--headless --scene killMod --autoplay --seconds 40 --seed 3 --data-dir " +
                             dir.path().string() + " --report -");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("\"fireRateGM\": 4"), std::string::npos) << run.out;

    const auto dump = runGame("save dump " + file);
    ASSERT_EQ(dump.status, 0) << dump.out;
    // Strictly more, since the run must also earn points; the wave below may just stay at 10. An
    // absent key gives -1 and fails both.
    EXPECT_GT(dumpedInt(dump.out, "killPointGameManager "), 10000) << "kept and added to: " << dump.out;
    EXPECT_GE(dumpedInt(dump.out, "killModScore"), 10) << dump.out;
}
