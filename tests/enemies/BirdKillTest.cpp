#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "app/Autopilot.h"
#include "platform/render/CameraShake.h"
#include "wiring/Names.h"

namespace {

struct Kill {
    Kind kind;
    int hits;
    std::int32_t GC::*counter;
    int points;
    int deathEffect;
};
const Kill kKills[] = {
    {kE1, 1, &GC::E1Ball, 5, 0},     {kE1V1, 1, &GC::E1V1Ball, 5, 0}, {kE2, 1, &GC::E2Ball, 5, 1},
    {kE2V1, 1, &GC::E2V1Ball, 5, 1}, {kE3, 2, &GC::E3Ball, 10, 2},    {kE4, 2, &GC::E4Ball, 10, 3},
    {kE5, 3, &GC::E5Ball, 15, 4},    {kE6, 3, &GC::E6Ball, 15, 4},    {kE7, 3, &GC::E7Ball, 20, 5},
    {kE8, 4, &GC::E8Ball, 20, 6},    {kE9, 4, &GC::E9Ball, 20, 5},    {kE10, 4, &GC::E10Ball, 25, 7},
};

int allKills(GC& gc) {
    return gc.E1Ball + gc.E1V1Ball + gc.E2Ball + gc.E2V1Ball + gc.E3Ball + gc.E4Ball + gc.E5Ball + gc.E6Ball +
           gc.E7Ball + gc.E8Ball + gc.E9Ball + gc.E10Ball + gc.E11Ball;
}

}  // namespace

TEST(BirdKill, EachKindTakesItsHitsThenCountsItsKillPointsAndDeathEffect) {
    for (const Kill& k : kKills) {
        SCOPED_TRACE(battle::birdName(k.kind));
        EnemyFixture f;
        f.parkBirds();
        GC& gc = f.gc();
        gc.ShildOn = true;
        const int points = gc.killPoint;
        birdMove& b = f.bird(k.kind, {0.5f, 2.5f, 0});
        engine::Ref<engine::GameObject> ref = &b.gameObject();
        f.game.stepFrames(1);
        const engine::Vec3 size = b.transform().localScale();
        for (int hit = 1; hit < k.hits; ++hit) {
            f.touch(b.gameObject(), "playerBullet");
            ASSERT_TRUE(ref) << "down after " << hit;
            EXPECT_EQ(b.enemyColide, hit);
            // It swelled by 0.15 and is easing back by 20 % a frame (one or two frames since the
            // hit, as the physics steps fall), then is back to its own size.
            const float left = (b.transform().localScale().x - size.x) / 0.15f;
            EXPECT_TRUE(std::fabs(left - 0.8f) < 1e-3f || std::fabs(left - 0.64f) < 1e-3f) << left;
            f.game.stepSeconds(1);
            EXPECT_NEAR(b.transform().localScale().x, size.x, 1e-4);
        }
        // Contacts of other kinds count as no hit.
        f.touch(b.gameObject(), "bullet");
        ASSERT_TRUE(ref);
        EXPECT_EQ(allKills(gc), 0);

        engine::CameraShake* shaker = engine::CameraShake::instance();
        const int shakesBefore = shaker->activeShakes();
        f.touch(b.gameObject(), "playerBullet");
        EXPECT_FALSE(ref);
        EXPECT_EQ(gc.*k.counter, 1);
        EXPECT_EQ(allKills(gc), 1);
        EXPECT_EQ(gc.killPoint - points, k.points);
        EXPECT_EQ(gc.circle, 0);
        EXPECT_EQ(f.named("enemyBlast" + std::to_string(k.deathEffect)), 1);
        EXPECT_GE(shaker->activeShakes(), shakesBefore + 1);
        f.game.stepSeconds(1.25);
        EXPECT_EQ(f.named("enemyBlast" + std::to_string(k.deathEffect)), 0);  // gone after 1.2 s
    }
}

TEST(BirdKill, TheBombZoneKillsAnUnhitBirdAtOnceWithItsPoints) {
    for (Kind kind : {kE10, kE1, kE5}) {
        SCOPED_TRACE(battle::birdName(kind));
        EnemyFixture f;
        f.parkBirds();
        GC& gc = f.gc();
        const int points = gc.killPoint;
        birdMove& b = f.bird(kind, {-0.5f, 2.5f, 0});
        engine::Ref<engine::GameObject> ref = &b.gameObject();
        f.game.stepFrames(1);
        // The bomb zone and a shot touch it in the same step: one kill, counted once.
        engine::GameObject& bomb = f.world().create("bombZone");
        bomb.setTag("bombBiredKiller");
        bomb.transform().setPosition(b.transform().position());
        bomb.addComponent<engine::CircleCollider>(1.0f);
        engine::GameObject& shot = f.world().create("shot");
        shot.setTag("playerBullet");
        shot.transform().setPosition(b.transform().position());
        shot.addComponent<engine::CircleCollider>(0.1f);
        f.game.stepFrames(1);
        EXPECT_FALSE(ref);
        EXPECT_EQ(allKills(gc), 1);
        EXPECT_EQ(gc.circle, 0);
        if (kind == kE10) {
            EXPECT_EQ(gc.E10Ball, 1);
            EXPECT_EQ(gc.killPoint - points, 25);
        }
    }
}

// The whole road of a kill through the controls: the ship fires from below, the bird swells
// at each hit and goes at its last, and the controller counts it and mirrors the points.
TEST(BirdKill, ShotDownThroughTheFireButton) {
    EnemyFixture f;
    f.parkBirds();
    GC& gc = f.gc();
    gc.ShildOn = true;
    birdMove& b = f.bird(kE5, {f.shipAt().x, 2.5f, 0});
    engine::Ref<engine::GameObject> ref = &b.gameObject();
    f.game.setStick(0, 1);  // aim straight up
    for (int shot = 0; shot < 3 && ref; ++shot) {
        ASSERT_TRUE(f.game.press(ops::playerFire));
        f.game.stepSeconds(0.5);
    }
    EXPECT_FALSE(ref);
    EXPECT_EQ(gc.E5Ball, 1);
    EXPECT_EQ(gameManager::killPointGameManager, 15);
    EXPECT_EQ(gc.noOfBulletFire, 0);  // every shot stopped at the bird
}

// The campaign scene, as a person starts it, brings every kind; the autopilot fights them.
TEST(BirdKill, TheAutopilotFightsEveryKindInTheCampaignScene) {
    EnemyFixture f;
    GC& gc = f.gc();
    gc.birds = battle::birdTemplates();
    gameManager::currentNoOfBattery = 50;
    Autopilot pilot(f.world());
    f.world().addInputHook([&pilot] { pilot.play(); });
    std::set<std::string> kinds;
    for (int frame = 0; frame < 120 * 60; ++frame) {
        f.game.stepFrames(1);
        for (engine::GameObject* bird : f.world().findAllWithTag("enemy")) kinds.insert(bird->name());
    }
    EXPECT_EQ(kinds.size(), 12u);
    const std::int32_t GC::*counters[] = {&GC::E1Ball, &GC::E1V1Ball, &GC::E2Ball, &GC::E2V1Ball,
                                          &GC::E3Ball, &GC::E4Ball,   &GC::E5Ball, &GC::E6Ball,
                                          &GC::E7Ball, &GC::E8Ball,   &GC::E9Ball, &GC::E10Ball};
    int kindsKilled = 0;
    for (auto counter : counters) kindsKilled += gc.*counter > 0 ? 1 : 0;
    EXPECT_GT(allKills(gc), 20);
    EXPECT_GE(kindsKilled, 10);
    EXPECT_EQ(gc.E11Ball, 0);
}

// A shot that misses must be counted back at the border, or the ship soon cannot fire at all.
TEST(BirdKill, MissedShotsAlwaysFreeTheirPlaceAtTheBorder) {
    EnemyFixture f;
    f.game.setStick(0, 1);
    for (int k = 0; k < 24; ++k) {
        SCOPED_TRACE(k);
        f.putShipAt(-2.2f + 0.19f * static_cast<float>(k));
        f.game.stepFrames(k % 3 + 1);  // shots leave at every phase of the physics step
        ASSERT_TRUE(f.game.press(ops::playerFire));
        f.game.stepSeconds(0.9);
        ASSERT_EQ(f.gc().noOfBulletFire, 0);
        ASSERT_EQ(f.count("playerBullet"), 0);
    }
}
