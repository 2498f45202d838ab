#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/DocsScratchDir.h"
#include "EnemyFixture.h"
#include "enemies/E1V1bullet.h"
#include "enemies/E3Bullet.h"
#include "enemies/E5Bullet.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "render/PngFile.h"

// Draws docs/images/battle-birds.png (into the folder named by FEATHERSTORM_DOCS_IMAGES, else
// the build's own): every bird kind in the sky, their shots on the way down, and the splashes,
// blasts and fields they leave round the ship.
TEST(DocsImages, BattleWithEveryBirdKind) {
    const char* env = std::getenv("FEATHERSTORM_DOCS_IMAGES");
    const std::filesystem::path dir =
        env ? std::filesystem::path(env) : testing_support::docsScratchDir();
    std::filesystem::create_directories(dir);

    EnemyFixture f;
    GC& gc = f.gc();
    gc.ShildOn = true;
    f.parkBirds();
    // Three rows of four, held where they are put: no travel, no bob.
    const float rows[3] = {4.0f, 2.9f, 1.8f};
    const float columns[4] = {-1.95f, -0.65f, 0.65f, 1.95f};
    std::vector<birdMove*> birds;
    for (int k = 0; k < 12; ++k) birds.push_back(&f.bird(static_cast<Kind>(k), {columns[k % 4], rows[k / 4], 0}));
    f.game.stepFrames(1);
    for (int k = 0; k < 12; ++k) {
        birds[k]->sponeLeft = birds[k]->sponeRight = false;
        birds[k]->transform().setPosition({columns[k % 4], rows[k / 4], 0});
    }
    f.putShipAt(0.4f);
    f.game.setStick(0, 1);
    f.game.stepSeconds(0.45);

    // What the shots leave when they land, round the ship.
    const engine::Vec3 ship = f.shipAt();
    auto leave = [&](const engine::Template& t, float dx, float dy) { f.world().instantiate(t, {ship.x + dx, ship.y + dy, 0}); };
    auto shotOf = [&](BirdKind kind) { return f.world().instantiate(battle::birdShot(kind), {0, 6, 0}); };
    leave(shotOf(BirdKind::E5)->getComponent<E5Bullet>()->blastField, -1.6f, 0.3f);
    leave(shotOf(BirdKind::E3)->getComponent<E3Bullet>()->E3blast, 1.7f, 0.9f);
    leave(gc._bodys->waterEffects[0], -0.9f, 1.4f);
    leave(gc._bodys->waterEffects[1], 1.1f, -0.2f);
    leave(gc._bodys->waterEffects[4], -1.6f, 0.3f);
    leave(gc._bodys->enemyBlast[6], 1.3f, 2.2f);
    leave(shotOf(BirdKind::E1V1)->getComponent<E1V1bullet>()->electricField, 0.9f, 0.9f);
    for (engine::GameObject* o : f.world().findAllWithTag("bullet"))
        if (o->transform().position().y > 5.5f) f.world().destroy(o);
    f.world().instantiate(gc.trangle[0], {ship.x - 1.2f, ship.y - 1.2f, 0});
    f.game.stepFrames(3);

    const std::string path = (dir / "battle-birds.png").string();
    ASSERT_TRUE(engine::renderFrameToPng(f.world(), path));
    PngFile png(path);
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), 540);
}
