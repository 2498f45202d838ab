#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "platform/render/SpriteRenderer.h"

// However high a bird is sorted, the battle is drawn first and the HUD over it: a big sprite
// on top of the first health bar leaves the bar's pixels as they were.
TEST(HudAboveBattle, ASpriteOverTheHealthBarDoesNotCoverIt) {
    BattleFixture b;
    b.ship()._health->totalGreenBar = b.ship()._health->greenBar = 10;
    b.game.stepFrames(2);
    engine::OffscreenRenderer r(540, 960);
    ASSERT_TRUE(r.ok());
    // The first bar's middle: canvas (60, 1830) of 1080 x 1920, so pixel (30, 45).
    const int x = 30, y = 45;
    r.render(b.world());
    const engine::Color bare = r.pixel(x, y);

    auto* shipArt = b.world().findWithTag("player")->getComponent<engine::SpriteRenderer>();
    ASSERT_NE(shipArt, nullptr);
    engine::GameObject& bird = b.world().create("birdOverTheHud");
    // 96 pixels to a unit, the camera's middle at pixel (270, 480).
    bird.transform().setPosition({(x - 270) / 96.0f, (480 - y) / 96.0f, 0});
    bird.transform().setLocalScale({4, 4, 1});
    bird.addComponent<engine::SpriteRenderer>(shipArt->sprite()).setSorting(1000, 1000);
    b.game.stepFrames(1);
    r.render(b.world());
    EXPECT_EQ(r.pixel(x, y), bare);

    // And the sprite is really there: next to the bars it shows.
    const engine::Color besideBars = r.pixel(x, y + 60);
    bird.setActive(false);
    r.render(b.world());
    EXPECT_NE(r.pixel(x, y + 60), besideBars);
}
