#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "battle/BattleFixture.h"
#include "battle/TestKeyboard.h"
#include "modes/CampaignFixture.h"
#include "platform/physics/Collider.h"
#include "modes/levels.h"
#include "platform/core/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonRow.h"
#include "platform/ui/UiInput.h"
#include "services/ReplayViewer.h"
#include "wiring/Names.h"

namespace {

using Keyboard = TestKeyboard;

void tap(BattleFixture& b, Keyboard& keys, const char* key) {
    keys.down = key;
    b.game.stepFrames(2);
}

}  // namespace

// Return or space presses a panel's main button: kill mode's start, a level's start.
TEST(PanelKeys, ReturnOrSpaceStartsKillModeAndTheLevel) {
    for (const char* key : {"return", "space"}) {
        SCOPED_TRACE(key);
        {
            BattleFixture b("killMod");
            Keyboard ui(b.world());
            b.game.stepSeconds(0.3);  // the panel on screen, settled
            ASSERT_FALSE(b.gc().nowBirdSpone);
            tap(b, ui, key);
            EXPECT_TRUE(b.gc().nowBirdSpone) << "kill mode started";
        }
        {
            BattleFixture b("gameScene1");
            Keyboard ui(b.world());
            b.game.stepSeconds(0.3);  // the panel has popped in
            ASSERT_FALSE(b.gc().nowBirdSpone);
            tap(b, ui, key);
            EXPECT_TRUE(b.gc().nowBirdSpone) << "the level started";
        }
    }
}

// A key let go before the frame that saw it go down still counts as a fresh press.
TEST(PanelKeys, AQuickTapBetweenTwoFramesStartsTheLevel) {
    BattleFixture b("gameScene1");
    Keyboard ui(b.world());
    b.game.stepSeconds(0.3);
    ASSERT_FALSE(b.gc().nowBirdSpone);
    ui.flick = "return";
    b.game.stepFrames(2);
    EXPECT_TRUE(b.gc().nowBirdSpone);
}

namespace {

// Records what the game-over panel's WATCH asked to play, and forgets it afterwards.
struct WatchSpy {
    std::vector<std::string> asked;
    WatchSpy() {
        ReplayViewer::setCurrentRun("/kept/this-run.replay");
        ReplayViewer::setOpener([this](const std::string& path, std::optional<int>) { asked.push_back(path); });
    }
    ~WatchSpy() {
        ReplayViewer::setOpener(nullptr);
        ReplayViewer::setCurrentRun("");
    }
};

}  // namespace

// On the game-over panel the arrows walk battery, restart, menu and WATCH, and return takes
// the one in focus: the battery first while one is left, restart when none is. WATCH plays the
// run just lost and leaves the panel up.
TEST(PanelKeys, TheArrowsWalkTheGameOverChoicesAndReturnTakesOne) {
    WatchSpy watched;
    BattleFixture b("killMod");
    Keyboard ui(b.world());
    b.game.stepSeconds(0.3);
    tap(b, ui, "return");  // start
    ASSERT_TRUE(b.gc().nowBirdSpone);
    gameManager::currentNoOfBattery = 1;
    b.downShip(1.6);
    ASSERT_TRUE(b.gc().gameOverPannel->activeSelf());
    auto* row = b.gc().gameOverPannel->getComponent<engine::ButtonRow>();
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->focused(), nullptr);
    EXPECT_EQ(row->focused()->operation(), ops::batteryUseButton);
    tap(b, ui, "right");
    EXPECT_EQ(row->focused()->operation(), ops::startAgainKillerMod);
    tap(b, ui, "right");
    EXPECT_EQ(row->focused()->operation(), ops::killModHomeWithoutAd);
    tap(b, ui, "right");
    EXPECT_EQ(row->focused()->operation(), ops::watchReplay);
    tap(b, ui, "right");
    EXPECT_EQ(row->focused()->operation(), ops::batteryUseButton);  // round again
    tap(b, ui, "left");
    EXPECT_EQ(row->focused()->operation(), ops::watchReplay);
    tap(b, ui, "return");
    EXPECT_EQ(watched.asked, std::vector<std::string>{"/kept/this-run.replay"});
    EXPECT_TRUE(b.gc().gameOverPannel->activeSelf()) << "watching leaves the choice open";
    tap(b, ui, "left");
    EXPECT_EQ(row->focused()->operation(), ops::killModHomeWithoutAd);
    tap(b, ui, "left");
    tap(b, ui, "left");
    tap(b, ui, "return");
    EXPECT_EQ(gameManager::currentNoOfBattery, 0) << "revived with the battery";
    EXPECT_FALSE(b.gc().gameOverPannel->activeSelf());

    b.game.stepSeconds(1.2);
    b.downShip(1.6);
    ASSERT_TRUE(b.gc().gameOverPannel->activeSelf());
    EXPECT_EQ(row->focused()->operation(), ops::startAgainKillerMod) << "no battery left: restart first";
}

// Fire (space) and an arrow held down through a death press nothing on the game-over panel,
// however long they stay down; let go and pressed again, they work.
TEST(PanelKeys, KeysHeldThroughADeathPressNothingOnThePanel) {
    CampaignFixture f(Mode::easy, 0);
    Keyboard keys(f.world());
    gameManager::currentNoOfBattery = 1;
    f.start();
    keys.hold("space");
    keys.hold("right");
    f.game.stepFrames(3);
    f.ship()._health->greenBar = 1;
    engine::GameObject& shot = f.world().create("testShot");
    shot.setTag("bullet");
    shot.transform().setPosition(f.world().findWithTag("player")->transform().position());
    shot.addComponent<engine::CircleCollider>(0.1f);
    f.game.stepSeconds(5);
    ASSERT_TRUE(CampaignFixture::shown(f.gc().gameOverPannel)) << "Ship down stays up";
    auto* row = f.gc().gameOverPannel->getComponent<engine::ButtonRow>();
    EXPECT_EQ(row->focused()->operation(), ops::batteryUseButton) << "the held arrow moved nothing";
    EXPECT_EQ(gameManager::currentNoOfBattery, 1);
    keys.release("space");
    keys.release("right");
    f.game.stepFrames(2);
    keys.down = "left";
    f.game.stepFrames(2);
    EXPECT_EQ(row->focused()->operation(), ops::watchReplay) << "WATCH is one step left of the battery";
    keys.down = "right";
    f.game.stepFrames(2);
    keys.down = "right";
    f.game.stepFrames(2);
    EXPECT_EQ(row->focused()->operation(), ops::startAgainButton);
    keys.down = "return";
    f.game.stepFrames(2);
    EXPECT_FALSE(CampaignFixture::shown(f.gc().gameOverPannel)) << "revived in place";
}

// The level panel takes its keys once it has popped in: a return pressed, or fire held, while
// it comes starts nothing, and a level won with fire held down leaves the next panel up.
TEST(PanelKeys, TheLevelPanelTakesOnlyKeysPressedOnceItHasPoppedIn) {
    CampaignFixture f(Mode::easy, 0);
    Keyboard keys(f.world());
    ASSERT_TRUE(CampaignFixture::shown(f.director().levelCompaletPanel));
    keys.down = "return";
    f.game.stepFrames(2);
    f.game.stepSeconds(1);
    EXPECT_FALSE(f.gc().nowBirdSpone) << "a press while the panel popped in starts nothing";
    keys.down = "return";
    f.game.stepFrames(2);
    ASSERT_TRUE(f.gc().nowBirdSpone);
    f.game.stepSeconds(0.5);

    keys.hold("space");
    f.game.stepFrames(2);
    f.gc().E1Ball = f.director().counter;  // the level's last kills
    f.game.stepSeconds(3);
    EXPECT_EQ(f.director().currentLevel, 1);
    EXPECT_TRUE(CampaignFixture::shown(f.director().levelCompaletPanel)) << "the next panel stays up";
    EXPECT_FALSE(f.gc().nowBirdSpone);
}
