#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/DocsScratchDir.h"
#include "battle/BattleFixture.h"
#include "modes/killMod.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "wiring/Names.h"

// Draws docs/images/killmode-wave.png and killmode-gameover.png (into the folder named by
// FEATHERSTORM_DOCS_IMAGES, else the build's own): a new wave's banner, and the game-over
// screen with the death bonus counted into the wallet.
TEST(DocsImages, KillModeWaveBannerAndGameOver) {
    const char* env = std::getenv("FEATHERSTORM_DOCS_IMAGES");
    const std::filesystem::path dir =
        env ? std::filesystem::path(env) : testing_support::docsScratchDir();
    std::filesystem::create_directories(dir);

    BattleFixture b("killMod");
    killMod& k = *b.world().findComponent<killMod>();
    gameManager::currentNoOfBattery = 1;
    ASSERT_TRUE(b.game.press(ops::killModStartButton));
    b.gc().ShildOn = true;
    b.gc().birds = k._birds;
    b.game.stepSeconds(1.5);
    while (k.waveLevel < 4) {
        k.waveFiller->setFillAmount(0.9999f);
        b.game.stepFrames(1);
    }
    b.game.stepSeconds(0.6);
    ASSERT_TRUE(k.waveLevelBackAnimtionGO->activeSelf());
    EXPECT_TRUE(engine::renderFrameToPng(b.world(), (dir / "killmode-wave.png").string()));

    b.game.stepSeconds(3);
    b.gc().ShildOn = false;
    b.gc().killPoint += 85;
    b.downShip(6);
    ASSERT_TRUE(b.gc().gameOverPannel->activeSelf());
    EXPECT_EQ(k.bonusPaid, 200);
    EXPECT_TRUE(engine::renderFrameToPng(b.world(), (dir / "killmode-gameover.png").string()));
}

// Draws docs/images/killmode-hud-longest.png: the HUD of a ten-bar ship with a ten-digit
// wallet counting up (its pop at its biggest) and a three-digit wave.
TEST(DocsImages, KillModeHudWithTheLongestValues) {
    const char* env = std::getenv("FEATHERSTORM_DOCS_IMAGES");
    const std::filesystem::path dir =
        env ? std::filesystem::path(env) : testing_support::docsScratchDir();
    std::filesystem::create_directories(dir);

    BattleFixture b("killMod");
    killMod& k = *b.world().findComponent<killMod>();
    ASSERT_TRUE(b.game.press(ops::killModStartButton));
    b.gc().ShildOn = true;
    b.gc().birds = k._birds;
    b.ship()._health->totalGreenBar = b.ship()._health->greenBar = 10;
    b.game.stepSeconds(1.5);
    k.waveLevelText->setText("128x");
    k.waveFiller->setFillAmount(0.6f);
    b.gc().killPoint = 2147483647;
    b.game.stepFrames(60);
    EXPECT_TRUE(engine::renderFrameToPng(b.world(), (dir / "killmode-hud-longest.png").string()));
}
