// What the player sees when the save lets them down: the menu of a real launch on a damaged
// save, then a disk that will not take the save; each kind of trouble on screen once, for a
// few seconds, the next one after it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameProcess.h"
#include "content/SaveNoticeLayout.h"
#include "content/Scenes.h"
#include "platform/core/GameObject.h"
#include "platform/device/NetworkReachability.h"
#include "platform/device/Storage.h"
#include "platform/ui/Text.h"
#include "state/SaveNotice.h"
#include "state/SaveSystem.h"
#include "state/SaveTrouble.h"
#include "state/gameManager.h"
#include "support/HeadlessGame.h"

namespace {

using testing_support::TempFolder;

// The strip's words while it shows, or nothing.
std::string onScreen(engine::World& w) {
    const SaveNotice* n = w.findComponent<SaveNotice>();
    if (!n || !n->strip->activeInHierarchy()) return "";
    return n->words->text();
}

}  // namespace

TEST(SaveNotice, EachKindOfTroubleShowsOnceOnScreenForAFewSeconds) {
    TempFolder dir;
    gameManager::resetStatics();
    SaveSystem::reset();
    engine::NetworkReachability::setOverride(true);
    engine::Storage::setFolder(dir.path().string());
    // A last good copy beside a save that no longer reads.
    const std::string file = dir / "Profile.dat";
    SaveSystem::Initialize("Profile.dat");
    SaveSystem::SetInt("killPointGameManager ", 321);
    SaveSystem::SaveToDisk();
    SaveSystem::reset();
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    {
        testing_support::HeadlessGame game;
        registerGameScenes(game.world().scenes());
        game.loadScene(0);
        game.stepFrames(2);
        engine::World& w = game.world();
        EXPECT_EQ(gameManager::killPointGameManager, 321);
        EXPECT_NE(onScreen(w).find("back as it was at the last good save"), std::string::npos) << onScreen(w);

        // A folder where the file should go: every save from here on fails.
        std::filesystem::remove(file);
        std::filesystem::create_directories(file);
        SaveSystem::SaveToDisk();
        game.stepSeconds(save_notice::kSecondsShown / 2);
        EXPECT_NE(onScreen(w).find("back as it was"), std::string::npos) << "the first stays its time";
        game.stepSeconds(save_notice::kSecondsShown / 2 + 0.1);
        EXPECT_NE(onScreen(w).find("could not be saved"), std::string::npos) << onScreen(w);
        for (int i = 0; i < 10; ++i) SaveSystem::SaveToDisk();
        game.stepSeconds(save_notice::kSecondsShown + 0.1);
        EXPECT_EQ(onScreen(w), "") << "told once, however often it fails";
        EXPECT_EQ(SaveTrouble::entries().size(), 2u);
    }
    SaveSystem::reset();
    engine::NetworkReachability::setOverride(std::nullopt);
}
