#include <gtest/gtest.h>

#include <cmath>

#include "modes/CampaignFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShake.h"
#include "platform/render/SpriteRenderer.h"

// Each of the four ships, driven hard against either side of the field, stays whole in sight:
// its body's picture never crosses the edge of the view at rest.
TEST(ShipAtTheEdge, EveryShipStaysWholeInSightAtEitherSide) {
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE("ship " + std::to_string(index));
        CampaignFixture f(Mode::easy, 1);
        gameManager::currentPlayerIndex = index;
        f.enterCampaign();
        f.start();
        f.gc()._camerShakerScript->setEnabled(false);
        engine::GameObject& ship = *f.world().findWithTag("player");
        const auto& body = *ship.getComponent<engine::SpriteRenderer>();
        const float half = body.sprite()->worldWidth() * std::fabs(ship.transform().lossyScale().x) / 2;
        const engine::Camera& cam = *engine::Camera::main();
        for (float side : {-1.0f, 1.0f}) {
            f.game.setStick(side, 0);
            for (int frame = 0; frame < 120; ++frame) {
                f.game.stepFrames(1);
                const float x = ship.transform().position().x - cam.transform().position().x;
                ASSERT_LE(std::fabs(x) + half, cam.viewWidth() / 2 + 1e-4f)
                    << "frame " << frame << ": the ship at " << ship.transform().position().x;
            }
            EXPECT_NEAR(ship.transform().position().x, side > 0 ? f.ship().maxX : f.ship().minX, 1e-4) << "at the side";
        }
    }
}
