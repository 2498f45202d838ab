#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "app/Autopilot.h"
#include "enemies/EnemyFixture.h"

namespace {

// A battle with the ship in the middle and nothing flying; the autopilot plays it.
struct PilotedBattle : EnemyFixture {
    explicit PilotedBattle(bool novice, unsigned seed = 1) : pilot(world()) {
        gc().nowBirdSpone = false;
        gc().startTrangleAttack = false;
        if (novice) pilot.playAsNovice(seed);
        world().addInputHook([this] { pilot.play(); });
        putShipAt(0);
        game.stepFrames(2);
    }

    // A shot falling straight onto the ship from `above`, at `speed`.
    void dropShotOnShip(float above, float speed) {
        engine::GameObject& s = world().create("testShot");
        s.setTag("bullet");
        s.transform().setPosition(shipAt() + engine::Vec3{0, above, 0});
        s.addComponent<engine::CircleCollider>(0.12f);
        auto& rb = s.addComponent<engine::RigidBody>();
        rb.setGravityScale(0);
        rb.setVelocity({0, -speed, 0});
    }

    // Frames until the ship has moved off its spot, at most `limit`.
    int framesUntilItMoves(int limit) {
        const float from = shipAt().x;
        for (int frame = 1; frame <= limit; ++frame) {
            game.stepFrames(1);
            if (std::fabs(shipAt().x - from) > 0.01f) return frame;
        }
        return limit + 1;
    }

    Autopilot pilot;
};

}  // namespace

// The same shot on its way to the same ship: the normal pilot steps aside at once, the novice
// only once a quarter of a second of game time has passed since it first could have seen it.
TEST(AutopilotNovice, StepsAsideFromAShotAQuarterOfASecondLaterThanTheNormalPilot) {
    const int reaction = static_cast<int>(std::lround(AutopilotNovice::kReactionTime * 60));
    int normal = 0, novice = 0;
    {
        PilotedBattle b(false);
        b.dropShotOnShip(2.0f, 3.0f);
        normal = b.framesUntilItMoves(60);
    }
    {
        PilotedBattle b(true);
        b.dropShotOnShip(2.0f, 3.0f);
        novice = b.framesUntilItMoves(60);
        EXPECT_EQ(b.count("bullet"), 1) << "it still got out of the way";
    }
    EXPECT_LE(normal, 3);
    EXPECT_GE(novice, normal + reaction - 1);
    EXPECT_LE(novice, 60) << "it never stepped aside";
}

// A shot far up is no worry to the novice yet: it waits until the shot is close.
TEST(AutopilotNovice, LeavesAShotFarAboveAloneUntilItComesClose) {
    PilotedBattle b(true);
    b.dropShotOnShip(4.5f, 3.0f);
    // Seen at 2.5 units, 2 units down from 4.5: two thirds of a second, then the reaction time.
    const int frames = b.framesUntilItMoves(120);
    EXPECT_GE(frames, static_cast<int>((2.0 / 3.0 + AutopilotNovice::kReactionTime) * 60) - 2);
    EXPECT_LE(frames, 120);
}

// Its wandering aim comes from its own seed: the same seed flies the same path after a bird,
// another seed another path, and the game's own draws are the same either way.
TEST(AutopilotNovice, AimsTheSameWayForTheSameSeedAndAnotherWayForAnother) {
    auto path = [](unsigned seed) {
        PilotedBattle b(true, seed);
        b.parkBirds();
        b.bird(kE1, {1.2f, 2.5f, 0});
        std::vector<float> xs;
        for (int frame = 0; frame < 180; ++frame) {
            b.game.stepFrames(1);
            xs.push_back(b.shipAt().x);
        }
        return xs;
    };
    const std::vector<float> first = path(7);
    EXPECT_EQ(first, path(7));
    EXPECT_NE(first, path(8));
}
