#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/DocsScratchDir.h"
#include "BossFixture.h"
#include "app/Autopilot.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "render/PngFile.h"

// Draws docs/images/boss1-fight.png, boss2-fight.png, boss3-fight.png and boss-death.png (into
// the folder named by FEATHERSTORM_DOCS_IMAGES, else the build's own): each boss fought by the
// autopilot, and the last boss at its explosion with the camera closed in.
namespace {

std::filesystem::path imageDir() {
    const char* env = std::getenv("FEATHERSTORM_DOCS_IMAGES");
    const std::filesystem::path dir =
        env ? std::filesystem::path(env) : testing_support::docsScratchDir();
    std::filesystem::create_directories(dir);
    return dir;
}

void save(BossFixture& f, const char* name) {
    const std::string path = (imageDir() / name).string();
    ASSERT_TRUE(engine::renderFrameToPng(f.world(), path));
    PngFile png(path);
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), 540);
}

struct Piloted : BossFixture {
    Autopilot pilot{world()};
    Piloted() {
        world().addInputHook([this] { pilot.play(); });
        gc().ShildOn = false;
    }
};

}  // namespace

TEST(DocsImages, Boss1Fight) {
    Piloted f;
    Boss1& b = f.boss1();
    // Caught at rest: glowing, spinning, a shot on its way.
    ASSERT_TRUE(f.game.stepUntil([&] { return b.arrived() && b.absorb->activeSelf() && f.count("bullet") >= 2; }, 1200));
    save(f, "boss1-fight.png");
}

TEST(DocsImages, Boss2Fight) {
    Piloted f;
    Boss2& b = f.boss2();
    b.chooseAttack = 1;  // the spinners from home, in the bubble
    ASSERT_TRUE(f.game.stepUntil([&] { return f.named("spiner") >= 1 && b.bubble->activeSelf(); }, 600));
    f.game.stepFrames(12);
    save(f, "boss2-fight.png");
}

TEST(DocsImages, Boss3Fight) {
    Piloted f;
    Boss3& b = f.boss3();
    // Some tentacles given out (pale), bacteria in the air.
    ASSERT_TRUE(f.game.stepUntil([&] { return b.noOfTentialDie >= 4 && f.named("backtirial") >= 6; }, 3000));
    save(f, "boss3-fight.png");
}

TEST(DocsImages, BossDeath) {
    BossFixture f;
    Boss3& b = f.boss3();
    f.game.stepSeconds(1.5);
    b.attackNumber = 2;
    const double t0 = f.kill();
    f.stepTo(t0 + 0.8 + 0.12);  // just after the explosion, the camera closed in
    EXPECT_LT(f.zoom(), 4.6f);
    save(f, "boss-death.png");
}
