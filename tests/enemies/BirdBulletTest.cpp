/*
 * Fires bird shots at the ship and checks their aim, speed, burst and hit. A shot fixes its aim
 * point when it is made, near where the ship is then, and does not follow the ship afterwards. It
 * ends either by bursting at that point, leaving a splash and for some kinds a blast or field, or
 * by meeting the ship, which costs health and leaves no splash. Several tests skip the flight by
 * placing the shot straight above its aim.
 */
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "enemies/E8Bullet.h"
#include "platform/render/CameraShake.h"

namespace {

// A shot of the slot copied where it bursts in its first frame: straight above its aim point.
birdBullet& shotAboveItsAim(EnemyFixture& f, const engine::Template& t, float height = 3) {
    engine::GameObject* o = f.world().instantiate(t, {0, height, 0});
    birdBullet& b = *o->getComponent<birdBullet>();
    // The aim's x includes a random offset, so it is known only once the copy exists. The very
    // same value is assigned because the burst compares x exactly.
    o->transform().setPosition({b.bodyPosition.x, height, 0});
    return b;
}

}  // namespace

TEST(BirdBullet, FlyToWhereTheShipWasAndBurstThreeTenthsBelowIt) {
    EnemyFixture f;
    f.parkBirds();
    birdMove& bird = f.bird(kE1, {1.5f, 2.5f, 0});
    f.game.stepFrames(1);
    engine::GameObject* shotObject = f.world().find("E1bullet");
    ASSERT_TRUE(shotObject);
    birdBullet& shot = *shotObject->getComponent<birdBullet>();
    // Read before the stick moves the ship, as the aim belongs to this position.
    const float firedAtX = f.shipAt().x;
    EXPECT_FLOAT_EQ(shot.bodyPosition.x, firedAtX + shot._divertedFromPlayer);
    EXPECT_FLOAT_EQ(shot.bodyPosition.y, f.shipAt().y);
    EXPECT_LE(std::fabs(shot._divertedFromPlayer), 0.3f);
    // A copy, because the shot is destroyed before the splash is compared with its aim.
    const engine::Vec2 aim = shot.bodyPosition;

    f.game.setStick(-1, 0);  // drive away at once
    // The reference turns empty when the object is destroyed, which is how the loop below sees the
    // end of the flight.
    engine::Ref<engine::GameObject> ref = shotObject;
    ASSERT_TRUE(f.game.stepUntil([&] { return !ref; }, 120));
    f.game.setStick(0, 0);
    // The ship must really have left, or a splash at the old place would not show that the aim
    // stayed put.
    EXPECT_LT(f.shipAt().x, firedAtX - 2);
    engine::GameObject* splash = f.world().find("waterEffect");
    ASSERT_TRUE(splash);
    EXPECT_FLOAT_EQ(splash->transform().position().x, aim.x);
    // The burst is 0.3 below the aim and the splash stands 0.04 above the burst: an aim at y = -4
    // puts it at -4.26.
    EXPECT_NEAR(splash->transform().position().y, aim.y - 0.3f + 0.04f, 1e-5);
    // Still the full bar: the shot missed.
    EXPECT_EQ(f.ship()._health->greenBar, 5);
    EXPECT_EQ(bird.noOfFire, 1);
}

TEST(BirdBullet, ComparesXAloneAndExactly) {
    EnemyFixture f;
    birdBullet& shot = shotAboveItsAim(f, battle::birdShot(BirdKind::E2));
    engine::Ref<engine::GameObject> ref = &shot.gameObject();
    f.game.stepFrames(1);
    EXPECT_FALSE(ref);
    engine::GameObject* splash = f.world().find("waterEffect");
    ASSERT_TRUE(splash);
    EXPECT_GT(splash->transform().position().y, 2.9f);  // burst where it was, high above the ship

    // A hair beside the aim point's x it flies on.
    engine::GameObject* o = f.world().instantiate(battle::birdShot(BirdKind::E2), {0, 3, 0});
    birdBullet& beside = *o->getComponent<birdBullet>();
    // One thousandth to the side is enough to miss an exact comparison, so the shot must outlive
    // several frames.
    o->transform().setPosition({beside.bodyPosition.x + 1e-3f, 3, 0});
    engine::Ref<engine::GameObject> besideRef = o;
    f.game.stepFrames(5);
    EXPECT_TRUE(besideRef);
}

TEST(BirdBullet, SpeedAddsTheGlobalSpeedExceptTheFastElectricShot) {
    struct Case {
        const char* name;
        BirdKind kind;
        float own, spread;  // the template's speed and largest random increase
        bool fixedAtSix;
    };
    const Case cases[] = {
        {"E1bullet", BirdKind::E1, 5, 1, false},    {"E2Bullet", BirdKind::E2, 5, 1.5f, false},
        {"E5Bullet", BirdKind::E5, 4, 0.5f, false}, {"E8drop", BirdKind::E8, 3, 1, false},
        {"E1V1bullet", BirdKind::E1V1, 5, 1, false},   {"E2V1bullet", BirdKind::E2V1, 5, 0, true},
    };
    // The second value is what tells the fixed speed apart. With a global speed of 1 the fast
    // electric shot's 5 + 1 would be 6 anyway; with 10 an added global speed would give 15.
    for (float global : {1.0f, 10.0f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " global " + std::to_string(global));
            EnemyFixture f;
            f.gc().globleEnemyBulletSpeed = global;
            // Starts well to the side, since a shot standing at its aim's x would burst before its
            // flight could be measured.
            engine::GameObject* o = f.world().instantiate(battle::birdShot(c.kind), {2, 4, 0});
            birdBullet& shot = *o->getComponent<birdBullet>();
            // The first frame is left out of the measurement, which starts from a shot already
            // under way.
            f.game.stepFrames(1);
            const engine::Vec3 p0 = o->transform().position();
            f.game.stepFrames(1);
            // One frame is a sixtieth of a second, so a step of 0.1 means a speed of 6.
            const float flown = engine::Vec3::distance(p0, o->transform().position()) * 60;
            if (c.fixedAtSix) {
                EXPECT_FLOAT_EQ(shot.enmemyBulletSpeed, 6);
            } else {
                EXPECT_GE(shot.enmemyBulletSpeed, c.own + global);
                // For E2Bullet with a global speed of 10 the range is 15 to 16.5.
                EXPECT_LE(shot.enmemyBulletSpeed, c.own + global + c.spread);
                EXPECT_FLOAT_EQ(shot.enmemyBulletSpeed, c.own + global + shot._randomSpeedIncrease);
            }
            EXPECT_NEAR(flown, shot.enmemyBulletSpeed, 0.01f);
        }
    }
}

TEST(BirdBullet, BurstsShakeTheCameraByKind) {
    enum Shake { None, Small, Strong };
    struct Case {
        const char* name;
        BirdKind kind;
        Shake shake;
        const char* leaves;  // what the burst leaves besides the splash
    };
    const Case cases[] = {
        {"E1bullet", BirdKind::E1, Small, nullptr},   {"E2Bullet", BirdKind::E2, Small, nullptr},
        {"E3Bullet", BirdKind::E3, Small, "blast"},   {"E4Bullet", BirdKind::E4, Small, "blast"},
        {"E5Bullet", BirdKind::E5, Strong, "blast"},  {"E7Bullet", BirdKind::E7, Strong, "blast"},
        {"E8drop", BirdKind::E8, None, nullptr},      {"E9drop", BirdKind::E9, None, nullptr},
        {"E10drop", BirdKind::E10, None, nullptr},     {"E1V1bullet", BirdKind::E1V1, Small, "electricField"},
        {"E2V1bullet", BirdKind::E2V1, Small, "electricField"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnemyFixture f;
        engine::CameraShake* shaker = engine::CameraShake::instance();
        ASSERT_TRUE(shaker);
        shotAboveItsAim(f, battle::birdShot(c.kind));
        f.game.stepFrames(1);
        // Stops here if the shot is still flying, as the checks below would then say nothing about
        // its burst.
        ASSERT_EQ(f.named(c.name), 0) << "did not burst";
        EXPECT_EQ(f.named("waterEffect"), 1);
        // The count is 1 for a small and a strong shake alike; only how long it lasts, checked
        // further down, tells them apart.
        EXPECT_EQ(shaker->activeShakes(), c.shake == None ? 0 : 1);
        if (c.leaves) {
            engine::GameObject* left = f.world().find(c.leaves);
            ASSERT_TRUE(left);
            EXPECT_EQ(left->tag(), "bullet");
        }
        // The small shake fades out after 0.5 s, the strong one after 0.7 s.
        f.game.stepSeconds(0.65);
        // At 0.65 s a small shake is over and a strong one still runs.
        EXPECT_EQ(shaker->activeShakes(), c.shake == Strong ? 1 : 0);
    }
}

TEST(BirdBullet, EndsOnTheShipAndTheShipTakesTheHit) {
    EnemyFixture f;
    f.parkBirds();
    // The ship is left standing, so the shot reaches it before its burst point, which lies below
    // the ship's position.
    f.bird(kE1, {0.5f, 2.5f, 0});
    engine::Ref<engine::GameObject> shot;
    f.game.stepFrames(1);
    shot = f.world().find("E1bullet");
    ASSERT_TRUE(shot);
    ASSERT_TRUE(f.game.stepUntil([&] { return !shot; }, 120));
    // One hit takes one from the bar of five.
    EXPECT_EQ(f.ship()._health->greenBar, 4);
    EXPECT_EQ(f.named("waterEffect"), 0);  // met the ship on the way: no burst
}
