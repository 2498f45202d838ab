#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/DocsScratchDir.h"
#include "PowersFixture.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "render/PngFile.h"

namespace {

std::filesystem::path imagesDir() {
    const char* env = std::getenv("FEATHERSTORM_DOCS_IMAGES");
    const std::filesystem::path dir =
        env ? std::filesystem::path(env) : testing_support::docsScratchDir();
    std::filesystem::create_directories(dir);
    return dir;
}

// A sky of parked birds over the ship, shooting down at it.
void sky(PowersFixture& f) {
    f.gc().ShildOn = true;  // nothing hurts the ship before the picture
    f.parkBirds();
    const engine::Vec3 at[] = {{-1.8f, 3.6f, 0}, {0.2f, 3.0f, 0}, {1.9f, 3.8f, 0}, {-0.9f, 2.2f, 0}, {1.2f, 2.0f, 0}};
    const Kind kinds[] = {kE3, kE1, kE5, kE2, kE4};
    for (int k = 0; k < 5; ++k) f.bird(kinds[k], at[k]);
}

void save(PowersFixture& f, const char* name) {
    const std::string path = (imagesDir() / name).string();
    ASSERT_TRUE(engine::renderFrameToPng(f.world(), path));
    EXPECT_TRUE(PngFile(path).ok());
}

}  // namespace

// Draws docs/images/powers-*.png: the shield and the laser taking shots, with a drop falling
// and the next power waiting on the button; the bomb's burst; a meteor shower.
TEST(DocsImages, Powers) {
    {
        PowersFixture f;
        sky(f);
        f.game.stepSeconds(1.2);
        f.release(1);
        f.world().instantiate(f.ui().dropPower, {-1.4f, 1.0f, 0})->getComponent<engine::RigidBody>()->setGravityScale(0);
        f.ui().whatPowerUse = 2;
        f.ui().bombEnable();  // the bomb waits on the button
        f.game.stepSeconds(0.7);
        save(f, "powers-shield.png");
    }
    {
        PowersFixture f;
        sky(f);
        f.game.stepSeconds(1.0);
        f.release(3);
        f.game.stepSeconds(0.4);
        save(f, "powers-laser.png");
    }
    {
        PowersFixture f;
        sky(f);
        f.game.stepSeconds(1.0);
        f.release(2);
        ASSERT_TRUE(f.game.stepUntil([&] { return f.bomb().child(3).activeSelf(); }, 600));
        f.game.stepFrames(6);
        save(f, "powers-bomb.png");
    }
    {
        PowersFixture f;
        sky(f);
        f.game.stepSeconds(0.5);
        f.release(0);
        f.game.stepSeconds(1.5);
        save(f, "powers-meteors.png");
    }
}
