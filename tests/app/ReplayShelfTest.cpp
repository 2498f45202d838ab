// Which kept replays go when the folder is pruned.
#include <gtest/gtest.h>

#include <fstream>

#include "app/GameProcess.h"
#include "state/ReplayShelf.h"

using testing_support::TempFolder;

namespace {

// Only the wave varies between kill runs, so nothing else can decide which of them is the best.
ReplayBattle killRun(int wave) { return {"killMod", "2026-12-25T10:00Z", 1, 100, wave, 10}; }
ReplayBattle campaign() { return {"gameScene1", "2026-12-25T10:00Z", 1, 100, 2, 10}; }

// `n` files, oldest first, one campaign battle each, of `bytes` each.
std::vector<ReplayShelf::Entry> files(int n, std::uintmax_t bytes = 1000) {
    std::vector<ReplayShelf::Entry> out;
    for (int i = 0; i < n; ++i) {
        char name[32];
        // The zero-padded number makes the order of the names the order of age: r002 sorts before
        // r010.
        std::snprintf(name, sizeof name, "r%03d.replay", i);
        out.push_back({name, bytes, {campaign()}});
    }
    return out;
}

}  // namespace

// Each case hands toRemove its entries, oldest first, and the name of the file being written, and
// compares the exact list of names it gives back, order included.
TEST(ReplayShelf, KeepsTheLastBattlesAndTheBestWaveThenTheSizeBound) {
    struct Case {
        const char* name;
        std::vector<ReplayShelf::Entry> entries;
        std::string current;
        std::vector<std::string> removed;
    };
    // Of 22 battles the last twenty are in files 2 to 21, which leaves 0 and 1 to go. File 0 holds
    // wave 9, better than the 3 in file 5, so it stays and only r001 is removed.
    auto withBestWaveFirst = files(22);
    withBestWaveFirst[0].battles = {killRun(9)};
    withBestWaveFirst[5].battles = {killRun(3)};
    // Battles are counted, not files: the 25 in the newest file already fill the twenty, so both
    // older files go.
    auto manyInOne = files(3);
    manyInOne[2].battles.assign(25, campaign());
    auto noBattle = files(2);
    noBattle[0].battles.clear();
    noBattle[1].battles.clear();
    // The extra byte makes three such files exceed kMostBytes, so two fit and the two oldest of
    // four go. When r000 is being written it takes one of the two places, r003 the other, and the
    // two between them go.
    const std::uintmax_t third = ReplayShelf::kMostBytes / 3;
    auto big = files(4, third + 1);
    const Case cases[] = {
        {"twenty battles, all stay", files(20), "", {}},
        {"the oldest beyond twenty go", files(22), "", {"r000.replay", "r001.replay"}},
        {"the best wave stays however old", withBestWaveFirst, "", {"r001.replay"}},
        {"one file of many battles holds the last twenty", manyInOne, "", {"r000.replay", "r001.replay"}},
        {"a run without a battle goes, unless it is the one being written", noBattle, "r001.replay",
         {"r000.replay"}},
        {"beyond 5 MB the oldest go first", big, "", {"r000.replay", "r001.replay"}},
        {"the file being written stays even when the oldest", big, "r000.replay", {"r001.replay", "r002.replay"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReplayShelf::toRemove(c.entries, c.current), c.removed);
    }
}

// On real files: the notes a file holds are its battles, newest listed first.
TEST(ReplayShelf, ListsTheBattlesOfTheFilesInTheFolderNewestFirst) {
    TempFolder dir;
    // One file with two battles. The first ends at its result, frame 300; the second has no
    // result, so the check at frame 900 is its last known frame.
    std::ofstream(dir / "20261225-100000-001.replay")
        << "1 version \"x\"\n1 note battle killMod 2026-12-25T10:00Z 1\n1 check 00\n300 note result 7 350\n300 check 01\n"
           "301 note battle gameScene1 2026-12-25T10:01Z 302\n900 check 02\n";
    std::ofstream(dir / "20261225-110000-001.replay") << "1 version \"x\"\n5 check 00\n";
    // This holds a battle note too, but its name does not end in .replay, so it must not be
    // listed.
    std::ofstream(dir / "notes.txt") << "1 note battle killMod x 1\n";
    const auto listed = ReplayShelf::battles(dir.path().string());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].battle.scene, "gameScene1");
    // The place of the battle within its own file, counted from 1.
    EXPECT_EQ(listed[0].index, 2);
    EXPECT_EQ(listed[0].battle.firstFrame, 302);
    EXPECT_EQ(listed[0].battle.lastFrame, 900);  // cut before its end: up to its last whole frame
    EXPECT_EQ(listed[1].battle.scene, "killMod");
    EXPECT_EQ(listed[1].battle.reached, 7);
    EXPECT_EQ(listed[1].battle.killPoints, 350);
    EXPECT_EQ(listed[1].battle.lastFrame, 300);
    EXPECT_EQ(ReplayShelf::prune(dir.path().string(), ""), 1);  // the run without a battle
}
