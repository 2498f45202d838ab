// The whole kill-mode loop as a player lives it: the menu, kill mode, waves flown by the
// autopilot, the last death and its bonus, back to the menu, quit; then a new launch.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <random>

#include "app/Autopilot.h"
#include "battle/GC.h"
#include "content/Scenes.h"
#include "menu/mainManu.h"
#include "modes/killMod.h"
#include "platform/backend/headless/InputScript.h"
#include "platform/core/Log.h"
#include "platform/device/NetworkReachability.h"
#include "platform/device/Storage.h"
#include "platform/ui/Text.h"
#include "state/DataState.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"
#include "support/HeadlessGame.h"
#include "wiring/Names.h"

namespace {

// A fresh run of the app on the save folder: statics and store forgotten, the menu loaded.
struct Launch {
    testing_support::HeadlessGame game;
    explicit Launch(const std::filesystem::path& dir) {
        gameManager::resetStatics();
        SaveSystem::reset();
        engine::NetworkReachability::setOverride(true);
        engine::Storage::setFolder(dir.string());
        registerGameScenes(game.world().scenes());
        game.loadScene(0);
        game.stepFrames(2);
    }
    ~Launch() {
        SaveSystem::reset();
        engine::NetworkReachability::setOverride(std::nullopt);
    }
    template <class F>
    bool until(F f, int frames) { return game.stepUntil(f, frames); }
    // Opens the statistics page (once) and reads one of its labels.
    std::string statsLine(engine::Ref<engine::Text> mainManu::*label) {
        mainManu* menu = game.world().findComponent<mainManu>();
        if (!statsOpen_) openStats();
        return menu && (menu->*label) ? (menu->*label)->text() : "";
    }

private:
    bool statsOpen_ = false;
    void openStats() {
        statsOpen_ = true;
        // As a player would: once the home page has come to rest.
        game.stepUntil([&] { return engine::canClickButtonBoundTo(game.world(), ops::stats, true); }, 120);
        EXPECT_TRUE(game.press(ops::stats, true));
    }
};

std::string runGame(const std::string& args) {
    std::string out;
    FILE* p = popen((std::string(FEATHERSTORM_BINARY) + " " + args + " 2>/dev/null").c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    pclose(p);
    return out;
}

}  // namespace

TEST(KillModeLoop, WavesDeathBonusMenuQuitAndTheNextLaunchShowsTheSameRecord) {
    std::random_device rd;
    const auto dir = std::filesystem::temp_directory_path() / ("featherstorm-loop-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    std::int32_t wallet = 0, best = 0;
    {
        Launch run(dir);
        engine::World& w = run.game.world();
        Autopilot pilot(w);
        pilot.setPreferKillMode(true);
        pilot.setStartAgain(false);
        bool piloting = true;
        w.addInputHook([&] {
            if (piloting) pilot.play();
        });
        ASSERT_TRUE(run.until([&] { return w.scenes().activeName() == "killMod"; }, 2000));
        gameManager::currentNoOfBattery = 0;  // the first death is the last

        GC* gc = nullptr;
        ASSERT_TRUE(run.until(
            [&] {
                gc = w.findComponent<GC>();
                return gc && gc->playerRemove;
            },
            60 * 60 * 20));
        killMod& director = *w.findComponent<killMod>();
        EXPECT_GE(director.waveLevel, 2) << "the autopilot should outlive the first wave";
        EXPECT_EQ(director.bonusPaid, director.waveLevel * 50);
        run.game.stepSeconds(5);  // the count-up settles
        wallet = gameManager::killPointGameManager;
        best = gameManager::killModScore;
        EXPECT_EQ(best, director.waveLevel);
        EXPECT_EQ(director.afterDiekillShow->text(), "$ " + std::to_string(wallet));
        EXPECT_GT(wallet, director.bonusPaid) << "birds were shot as well";

        piloting = false;  // from here on the player's own hand
        ASSERT_TRUE(run.game.press(ops::killModHomeWithoutAd));
        ASSERT_TRUE(run.until([&] { return w.scenes().activeName() == "mainManu"; }, 600));
        EXPECT_EQ(run.statsLine(&mainManu::killModScore), std::to_string(best) + "x");
        w.quit();
    }
    ASSERT_TRUE(std::filesystem::exists(dir / "Profile.dat"));

    // A new process: the report holds the values the statistics show.
    const std::string report = runGame("--headless --frames 10 --data-dir " + dir.string() + " --report -");
    EXPECT_NE(report.find("\"killPointGameManager\": " + std::to_string(wallet)), std::string::npos) << report;
    EXPECT_NE(report.find("\"killModScore\": " + std::to_string(best)), std::string::npos) << report;

    // And the statistics page of a fresh start shows them.
    {
        Launch again(dir);
        EXPECT_EQ(again.statsLine(&mainManu::killModScore), std::to_string(best) + "x");
        const std::string points = again.statsLine(&mainManu::statsKillPoints);
        EXPECT_NE(points.find(std::to_string(wallet)), std::string::npos) << points;
    }
    std::filesystem::remove_all(dir);
}

// A session killed at any moment loses at most a minute of play: the store reaches the disk
// as each session starts, at each game over once its bonus is in, and at least every 60 s of
// play. Flown by the autopilot through several lives and restarts; at every frame the store is
// compared with what the last write put on disk.
TEST(KillModeLoop, NoMoreThanAMinuteOfPlayIsEverOffTheDisk) {
    std::random_device rd;
    const auto dir = std::filesystem::temp_directory_path() / ("featherstorm-loop-" + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    {
        Launch run(dir);
        engine::World& w = run.game.world();
        Autopilot pilot(w);
        pilot.setPreferKillMode(true);
        pilot.setStartAgain(true);
        w.addInputHook([&] { pilot.play(); });
        ASSERT_TRUE(run.until([&] { return w.scenes().activeName() == "killMod"; }, 2000));
        gameManager::currentNoOfBattery = 0;  // each death ends a session

        DataState onDisk = *SaveSystem::data;
        const std::string file = (dir / "Profile.dat").string();
        int writes = 0;
        engine::Storage::setWriteListener([&](const std::string& path) {
            if (path != file) return;
            onDisk = *SaveSystem::data;
            ++writes;
        });
        int gameOvers = 0;
        bool wasDown = false;
        double playOffDisk = 0, mostPlayOffDisk = 0;
        for (int frame = 0; frame < 60 * 60 * 30; ++frame) {
            run.game.stepFrames(1);
            GC* gc = w.findComponent<GC>();
            const bool down = gc && gc->playerRemove;
            if (down && !wasDown) ++gameOvers;
            wasDown = down;
            if (*SaveSystem::data == onDisk) {
                playOffDisk = 0;
            } else if (gc && gc->nowBirdSpone) {
                playOffDisk += run.game.frameTime();
                mostPlayOffDisk = std::max(mostPlayOffDisk, playOffDisk);
            }
        }
        engine::Storage::setWriteListener({});
        EXPECT_GE(gameOvers, 2) << "the autopilot should have died and started again";
        EXPECT_GT(mostPlayOffDisk, 30) << "lives long enough for the minute's saves to matter";
        EXPECT_LE(mostPlayOffDisk, 60 + 2 * run.game.frameTime()) << writes << " writes, " << gameOvers << " game overs";
    }
    std::filesystem::remove_all(dir);
}
