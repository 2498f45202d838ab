#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "support/DocsScratchDir.h"
#include "app/Autopilot.h"
#include "content/Scenes.h"
#include "modes/killMod.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "platform/device/NetworkReachability.h"
#include "platform/device/Storage.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "render/FrameDifference.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"
#include "support/HeadlessGame.h"

namespace {

// Sprites and particles in sight: how busy a frame is.
int thingsDrawn(engine::World& world) {
    int n = 0;
    for (const auto& obj : world.objects()) {
        if (!obj->activeInHierarchy()) continue;
        if (auto* s = obj->getComponent<engine::SpriteRenderer>(); s && s->enabled() && s->sprite()) ++n;
        if (auto* p = obj->getComponent<engine::ParticleEffect>(); p && p->enabled()) n += int(p->particles().size());
    }
    return n;
}

float cameraTurn() {
    const float z = engine::Camera::main()->transform().eulerAngles().z;
    return std::fabs(z > 180 ? z - 360 : z);
}

}  // namespace

// Draws docs/images/software-before.png and software-after.png: one busy kill-mode frame,
// the camera turned by a shake, its sprites copied straight from their textures and through
// the kept turned pictures (as a machine without a GPU draws it). The two look the same.
TEST(SoftwareRenderer, KeptTurnedPicturesLookLikeTheDirectOnes) {
    const char* env = std::getenv("FEATHERSTORM_DOCS_IMAGES");
    const std::filesystem::path dir =
        env ? std::filesystem::path(env) : testing_support::docsScratchDir();
    std::filesystem::create_directories(dir);

    testing_support::HeadlessGame game(7);
    gameManager::resetStatics();
    SaveSystem::reset();
    engine::NetworkReachability::setOverride(true);
    engine::Storage::setFolder(game.dataDir().string());
    registerGameScenes(game.world().scenes());
    game.loadScene(0);
    Autopilot pilot(game.world());
    pilot.setPreferKillMode(true);
    game.world().addInputHook([&pilot] { pilot.play(); });

    // Into wave 10, then on to a crowded moment while the camera shakes.
    ASSERT_TRUE(game.stepUntil(
        [&] {
            auto* k = game.world().findComponent<killMod>();
            return k && k->waveLevel >= 10;
        },
        60 * 600));
    ASSERT_TRUE(game.stepUntil([&] { return cameraTurn() > 1 && thingsDrawn(game.world()) >= 300; }, 60 * 30));

    engine::OffscreenRenderer direct(540, 960), kept(540, 960, engine::SpriteCopies::Cached);
    direct.render(game.world());
    kept.render(game.world());
    ASSERT_GT(kept.scene().spriteCache()->pictureCount(), 20u);
    EXPECT_TRUE(direct.savePng((dir / "software-before.png").string()));
    EXPECT_TRUE(kept.savePng((dir / "software-after.png").string()));

    // Only the edges of things differ a little: an angle rounded to a step, a place to a
    // whole pixel, a puff's size to the nearest kept one.
    const FrameDifference d = FrameDifference::of(direct, kept);
    EXPECT_LT(d.farShare, 0.01);
    EXPECT_LT(d.meanChannel, 2.0);
    engine::NetworkReachability::setOverride(std::nullopt);
}
