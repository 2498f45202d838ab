// The replays page under the statistics, and the game-over panel's watch button: each leads
// to the battle it names.
#include <gtest/gtest.h>

#include <fstream>

#include "wiring/Names.h"
#include "battle/BattleFixture.h"
#include "content/menu/MenuLayout.h"
#include "menu/MenuFixture.h"
#include "services/ReplayViewer.h"

namespace {

struct Asked {
    std::string path;
    std::optional<int> battle;
    int times = 0;
};

// Watching as the tests see it: what was asked for.
struct WatchRecorder {
    Asked asked;
    WatchRecorder() {
        ReplayViewer::setOpener([this](const std::string& path, std::optional<int> battle) {
            asked = {path, battle, asked.times + 1};
        });
    }
    ~WatchRecorder() {
        ReplayViewer::setOpener(nullptr);
        ReplayViewer::setCurrentRun("");
    }
};

// One kept run with a finished kill-mode run, then a campaign battle cut short.
void keptRun(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "20261225-214000-001.replay")
        << "1 version \"x\"\n1 note battle killMod 2026-12-25T21:40Z 1\n1 check 00\n5520 note result 7 350 92\n"
           "5520 check 01\n5521 note battle gameScene1 2026-12-25T21:42Z 5522\n7321 check 02\n";
}

}  // namespace

TEST(MenuReplays, ThePageListsTheNewestBattlesAndWatchesTheOneChosen) {
    WatchRecorder watching;
    MenuFixture f;
    keptRun(f.game.dataDir() / "replays");
    f.startPastTutorial();
    ASSERT_TRUE(f.press("stats", true));
    ASSERT_TRUE(f.press(ops::replays, true));
    mainManu& m = f.menu();
    EXPECT_FALSE(f.shown(m.statsPanel));
    ASSERT_TRUE(f.shown(m.replaysPanel));
    EXPECT_EQ(m.replayRows[0]->text(), "2026-12-25 21:42  campaign\nlevel 0   $ 0   0:30");  // cut: its frames' length
    EXPECT_EQ(m.replayRows[1]->text(), "2026-12-25 21:40  kill mode\nwave 7   $ 350   1:32");
    EXPECT_EQ(m.replayRows[2]->text(), "");
    EXPECT_TRUE(f.shown(m.replayWatchButtons[1]));
    EXPECT_FALSE(f.shown(m.replayWatchButtons[2]));
    EXPECT_FALSE(f.shown(m.noReplaysText->gameObject().name()));

    ASSERT_TRUE(f.press(ops::watchReplay, 1));
    EXPECT_EQ(watching.asked.times, 1);
    EXPECT_EQ(watching.asked.path, (f.game.dataDir() / "replays" / "20261225-214000-001.replay").string());
    EXPECT_EQ(watching.asked.battle, 1);
    EXPECT_FALSE(f.press(ops::watchReplay, 2));  // no row there: no button to press

    ASSERT_TRUE(f.press(ops::replays, false));
    EXPECT_TRUE(f.shown(m.statsPanel));
    EXPECT_FALSE(f.shown(m.replaysPanel));
}

TEST(MenuReplays, WithNoReplayThePageSaysSo) {
    MenuFixture f;
    f.startPastTutorial();
    ASSERT_TRUE(f.press("stats", true));
    ASSERT_TRUE(f.press(ops::replays, true));
    mainManu& m = f.menu();
    EXPECT_TRUE(m.noReplaysText->gameObject().activeInHierarchy());
    for (const auto& b : m.replayWatchButtons) EXPECT_FALSE(f.shown(b));
}

// Ship down: the panel's watch button asks for the battle being played, as far as it went.
TEST(MenuReplays, TheGameOverPanelWatchesTheBattleJustPlayed) {
    WatchRecorder watching;
    ReplayViewer::setCurrentRun("/kept/this-run.replay");
    BattleFixture b("killMod");
    ASSERT_TRUE(b.game.press("killModStartButton"));
    EXPECT_FALSE(b.game.press(ops::watchReplay));  // the panel is not up
    b.downShip(3);
    ASSERT_TRUE(b.gc().gameOverPannel->activeSelf());
    ASSERT_TRUE(b.game.press(ops::watchReplay));
    EXPECT_EQ(watching.asked.times, 1);
    EXPECT_EQ(watching.asked.path, "/kept/this-run.replay");
    EXPECT_EQ(watching.asked.battle, std::nullopt);
}
