#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/DocsScratchDir.h"
#include "CampaignFixture.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "platform/physics/Collider.h"
#include "wiring/Names.h"

namespace {

std::filesystem::path imagesDir() {
    const char* env = std::getenv("FEATHERSTORM_DOCS_IMAGES");
    const std::filesystem::path dir =
        env ? std::filesystem::path(env) : testing_support::docsScratchDir();
    std::filesystem::create_directories(dir);
    return dir;
}

// Lets the level's own birds come again, with the ship shielded so the picture is calm.
void letBirdsIn(CampaignFixture& f, std::initializer_list<int> kinds) {
    f.gc().birds.clear();
    for (int k : kinds) f.gc().birds.push_back(f.director()._birds[static_cast<size_t>(k)]);
    f.gc().ShildOn = true;
}

}  // namespace

// Draws docs/images/campaign-*.png (into the folder named by FEATHERSTORM_DOCS_IMAGES, else the
// build's own): the level panel after a win, a target counter in play, a countdown level
// and the end panel after the easy campaign.
TEST(DocsImages, CampaignPanelsCountersAndEnd) {
    const std::filesystem::path dir = imagesDir();
    {
        CampaignFixture f(Mode::easy, 1);
        f.start();
        f.gc().killPoint += 240;
        f.gc().E2V1Ball = f.director().counter;
        f.gc().E1V1Ball = f.director().two_Counter;
        f.game.stepSeconds(0.7);
        ASSERT_EQ(f.director().currentLevel, 2);
        EXPECT_TRUE(engine::renderFrameToPng(f.world(), (dir / "campaign-level-panel.png").string()));
    }
    {
        CampaignFixture f(Mode::easy, 0);
        f.start();
        letBirdsIn(f, {0, 1});
        f.game.stepSeconds(2.5);
        f.gc().E1Ball = 2;
        f.game.stepFrames(3);
        EXPECT_TRUE(engine::renderFrameToPng(f.world(), (dir / "campaign-target.png").string()));
    }
    {
        CampaignFixture f(Mode::easy, 5);
        f.start();
        letBirdsIn(f, {0, 1, 2, 3, 4, 5, 6, 10, 11});
        f.game.stepSeconds(4);
        EXPECT_TRUE(engine::renderFrameToPng(f.world(), (dir / "campaign-countdown.png").string()));
    }
    {
        CampaignFixture f(Mode::easy, 11);
        f.start();
        f.gc().boss3Ball = 1;
        f.game.stepFrames(3);
        ASSERT_TRUE(CampaignFixture::shown(f.director().theEndPanel));
        EXPECT_TRUE(engine::renderFrameToPng(f.world(), (dir / "campaign-end.png").string()));
    }
}

// Draws docs/images/campaign-game-over.png, the game-over panel with its two revives (with a
// battery and in place) beside the ways back to level 0, and campaign-restart-question.png,
// the question those ways ask first.
TEST(DocsImages, CampaignGameOverAndTheRestartQuestion) {
    const std::filesystem::path dir = imagesDir();
    CampaignFixture f(Mode::easy, 2);
    gameManager::currentNoOfBattery = 2;
    f.start();
    letBirdsIn(f, {2, 3});
    f.game.stepSeconds(2);
    f.gc().ShildOn = false;
    f.ship()._health->greenBar = 1;
    engine::GameObject& shot = f.world().create("testShot");
    shot.setTag("bullet");
    shot.transform().setPosition(f.world().findWithTag("player")->transform().position());
    shot.addComponent<engine::CircleCollider>(0.1f);
    f.game.stepSeconds(2);
    ASSERT_TRUE(CampaignFixture::shown(f.gc().gameOverPannel));
    EXPECT_TRUE(engine::renderFrameToPng(f.world(), (dir / "campaign-game-over.png").string()));
    ASSERT_TRUE(f.game.press(ops::askRestart));
    f.game.stepFrames(1);
    EXPECT_TRUE(engine::renderFrameToPng(f.world(), (dir / "campaign-restart-question.png").string()));
}
