#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "EnemyFixture.h"
#include "enemies/E1V1bullet.h"
#include "enemies/E2V1bullet.h"
#include "enemies/blastEffect.h"
#include "enemies/E5Bullet.h"
#include "enemies/randomParticleRotation.h"
#include "enemies/trangleMove.h"
#include "modes/levels.h"
#include "content/battle/EnemyValues.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "wiring/Names.h"

TEST(Triangle, OneAtATimeAndTheNextTheFrameAfterTheSlotFrees) {
    EnemyFixture f;
    GC& gc = f.gc();
    gc.ShildOn = true;
    gc.startTrangleAttack = true;
    std::set<std::uint64_t> seen;
    int freedFrame = -1, launches = 0;
    for (int frame = 0; frame < 60 * 14; ++frame) {
        const int tranBefore = gc.tran;
        f.game.stepFrames(1);
        const auto live = f.world().findAllWithTag("trangle");
        ASSERT_LE(live.size(), 1u) << "frame " << frame;
        for (engine::GameObject* t : live)
            if (seen.insert(t->id()).second) {
                ++launches;
                const engine::Vec3 p = t->transform().position();
                EXPECT_NEAR(p.y, f.shipAt().y - 2.5f, 0.1f);
                EXPECT_LE(std::fabs(p.x - f.shipAt().x), 2.0f + 1e-4f);
                if (freedFrame >= 0) {
                    EXPECT_EQ(frame, freedFrame + 1);
                }
            }
        if (tranBefore == 1 && gc.tran == 0) freedFrame = frame;
    }
    EXPECT_GE(launches, 2);
}

TEST(Triangle, GoesThreeSecondsAfterItFirstCrossesTheBorder) {
    EnemyFixture f;
    GC& gc = f.gc();
    gc.ShildOn = true;
    // Below the view: it touches the border at once, on its way in.
    engine::GameObject* t = f.world().instantiate(gc.trangle[0], {2, -5.3f, 0});
    ++gc.tran;
    engine::Ref<engine::GameObject> ref = t;
    EXPECT_FLOAT_EQ(t->getComponent<trangleMove>()->speed, 4.5f);
    f.game.stepSeconds(2.95);
    ASSERT_TRUE(ref);
    const float y = ref->transform().position().y;
    EXPECT_NEAR(y, -5.3f + 4.5f * 2.95f, 0.1f);  // straight up at its speed
    EXPECT_NEAR(ref->transform().position().x, 2, 1e-4);
    f.game.stepSeconds(0.1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(gc.tran, 0);
    EXPECT_NEAR(y + 4.5f * 0.05f, -5.3f + 13.5f, 0.15f);  // 13.5 units further up
    // Its second crossing (out at the top) scheduled a call too: it never runs on the dead triangle.
    f.game.stepSeconds(3);
    EXPECT_EQ(gc.tran, 0);
}

// With the ship at the side of the field, some triangles are launched beside it: they fly
// up past the field without touching its border, and go once above it. None stays out of
// sight longer than one that crossed the border, and the launches go on.
TEST(Triangle, OneLaunchedBesideTheFieldGoesOnceAboveItAndFreesTheSlot) {
    EnemyFixture f;
    GC& gc = f.gc();
    gc.ShildOn = true;
    f.putShipAt(f.ship().maxX);
    gc.startTrangleAttack = true;
    const engine::Camera& cam = *engine::Camera::main();
    const float halfWidth = cam.viewWidth() / 2, halfHeight = cam.orthographicSize();
    std::map<std::uint64_t, double> offSince;
    std::set<std::uint64_t> seen;
    double longest = 0;
    int beside = 0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        f.game.stepFrames(1);
        const double now = f.world().clock().time;
        std::map<std::uint64_t, double> still;
        for (engine::GameObject* t : f.world().findAllWithTag("trangle")) {
            const engine::Vec3 p = t->transform().position();
            if (seen.insert(t->id()).second && p.x > halfWidth + battle::kTriangleHitRadius) ++beside;
            if (std::fabs(p.x) < halfWidth && std::fabs(p.y) < halfHeight) continue;  // in sight
            auto it = offSince.find(t->id());
            still[t->id()] = it == offSince.end() ? now : it->second;
            longest = std::max(longest, now - still[t->id()]);
        }
        offSince.swap(still);
    }
    EXPECT_GE(beside, 2) << "triangles launched beside the field, of " << seen.size();
    EXPECT_GE(seen.size(), 8u) << "the slot keeps coming free";
    // One that crossed the border at the top goes 3 s later, out of sight all that time.
    EXPECT_LT(longest, 3.2) << "seconds a triangle stayed out of sight";
}

TEST(Triangle, ShipShotsPassThroughAndTheShipIsHurt) {
    EnemyFixture f;
    GC& gc = f.gc();
    engine::GameObject* t = f.world().instantiate(gc.trangle[0], {f.shipAt().x, -4.5f, 0});
    ++gc.tran;
    engine::Ref<engine::GameObject> ref = t;
    f.game.setStick(0, 1);
    f.game.press(ops::playerFire);
    f.game.stepSeconds(1);
    EXPECT_TRUE(ref);
    EXPECT_EQ(f.ship()._health->greenBar, 4);
}

TEST(Blast, TouchesTheShipOnceAndOnlyInItsFirstMoments) {
    EnemyFixture f;
    const auto& bomb = f.world().instantiate(battle::birdShot(BirdKind::E5), {0, 4, 0})->getComponent<E5Bullet>()->blastField;
    // On the ship: one hit, and the blast switches itself off at once.
    engine::GameObject* onShip = f.world().instantiate(bomb, f.shipAt());
    f.game.stepFrames(2);
    EXPECT_EQ(f.ship()._health->greenBar, 4);
    EXPECT_FALSE(onShip->getComponent<engine::CircleCollider>()->enabled());
    // Driving out and back in within its hurting time: no second hit.
    f.game.setStick(1, 0);
    f.game.stepSeconds(0.1);
    f.game.setStick(-1, 0);
    f.game.stepSeconds(0.1);
    f.game.setStick(0, 0);
    f.game.stepFrames(1);
    EXPECT_EQ(f.ship()._health->greenBar, 4);

    // Beside the ship, untouched: it stops touching anything after its time and goes after 2 s.
    engine::GameObject* beside = f.world().instantiate(bomb, {f.shipAt().x + 2, f.shipAt().y, 0});
    engine::Ref<engine::GameObject> ref = beside;
    auto* collider = beside->getComponent<engine::CircleCollider>();
    const float hurt = beside->getComponent<blastEffect>()->timeToRemoveCollider;
    f.game.stepSeconds(hurt - 0.05f);
    EXPECT_TRUE(collider->enabled());
    f.game.stepSeconds(0.1);
    EXPECT_FALSE(collider->enabled());
    f.game.setStick(1, 0);  // into it: nothing
    f.game.stepSeconds(0.3);
    EXPECT_EQ(f.ship()._health->greenBar, 4);
    f.game.stepSeconds(2 - hurt - 0.3f - 0.1f);
    EXPECT_TRUE(ref);
    f.game.stepSeconds(0.1);
    EXPECT_FALSE(ref);
}

TEST(DroppedShot, TouchesNothingAboveOneAndHitsTheShipBelow) {
    EnemyFixture f;
    // Dropped above the view: the border lets it through, as its collider is off.
    engine::GameObject* drop = f.world().instantiate(battle::birdShot(BirdKind::E8), {0, 5.5f, 0});
    engine::Ref<engine::GameObject> ref = drop;
    // Nearly straight down onto an aim point within the ship's reach, with the ship waiting there.
    const float aimX = 0.5f;
    drop->getComponent<birdBullet>()->bodyPosition.x = aimX;
    drop->transform().setPosition({aimX + 0.05f, 5.5f, 0});
    f.putShipAt(aimX);
    auto* collider = drop->getComponent<engine::CircleCollider>();
    bool touchedHigh = false;
    while (ref && ref->transform().position().y > 1) {
        touchedHigh = touchedHigh || collider->enabled();
        f.game.stepFrames(1);
    }
    ASSERT_TRUE(ref);
    EXPECT_FALSE(touchedHigh);
    f.game.stepFrames(1);
    EXPECT_TRUE(collider->enabled());
    ASSERT_TRUE(f.game.stepUntil([&] { return !ref; }, 120));
    EXPECT_EQ(f.ship()._health->greenBar, 4);

    // One that bursts high (above its aim point at once) never touched anything.
    engine::GameObject* high = f.world().instantiate(battle::birdShot(BirdKind::E9), {0, 3, 0});
    high->transform().setPosition({high->getComponent<birdBullet>()->bodyPosition.x, 3, 0});
    auto* highCollider = high->getComponent<engine::CircleCollider>();
    EXPECT_FALSE(highCollider->enabled());
    f.game.stepFrames(1);
    EXPECT_EQ(f.named("E9drop"), 0);
}

TEST(Splash, ShowsThenFadesInTwoRealTimeStepsAndGoesLater) {
    EnemyFixture f;
    engine::Time::setTimeScale(0.5f);  // slow motion: scaled waits take twice as long
    engine::GameObject* o = f.world().instantiate(f.gc()._bodys->waterEffects[2], {1, 1, 0});
    engine::Ref<engine::GameObject> ref = o;
    auto* sprite = o->getComponent<engine::SpriteRenderer>();
    f.game.stepSeconds(2.95);  // 1.5 scaled seconds are 3 real ones
    EXPECT_EQ(sprite->color().a, 1.0f);
    ASSERT_TRUE(f.game.stepUntil([&] { return sprite->color().a < 1; }, 10));
    EXPECT_EQ(sprite->color().a, 0.5f);
    int frames = 0;
    while (sprite->color().a > 0 && frames < 20) {
        f.game.stepFrames(1);
        ++frames;
    }
    EXPECT_EQ(sprite->color().a, 0.0f);
    EXPECT_LE(frames, 4);  // 0.05 real seconds, not 0.1
    EXPECT_FLOAT_EQ(sprite->color().r, 1.0f);
    // Removed 3 scaled seconds (6 real ones) after the first step.
    f.game.stepSeconds(5.8);
    EXPECT_TRUE(ref);
    f.game.stepSeconds(0.3);
    EXPECT_FALSE(ref);
}

TEST(ElectricField, LeftByTheElectricShotsHurtsOnContactAndGoesAfterAShortWhile) {
    EnemyFixture f;
    engine::GameObject* o = f.world().instantiate(battle::birdShot(BirdKind::E1V1), {0, 3, 0});
    const float aimX = o->getComponent<birdBullet>()->bodyPosition.x;
    o->transform().setPosition({aimX, 3, 0});
    f.game.stepFrames(1);
    engine::Ref<engine::GameObject> field = f.world().find("electricField");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->tag(), "bullet");
    EXPECT_FLOAT_EQ(field->transform().position().x, aimX);
    f.game.stepSeconds(1.15);
    EXPECT_TRUE(field);
    f.game.stepSeconds(0.1);
    EXPECT_FALSE(field);

    // Left where the ship is, the ship takes one hit from it.
    engine::GameObject* shot = f.world().instantiate(battle::birdShot(BirdKind::E2V1), {0, 4, 0});
    const auto& onShip = shot->getComponent<E2V1bullet>()->electricField;
    f.world().instantiate(onShip, f.shipAt());
    f.game.stepFrames(2);
    EXPECT_EQ(f.ship()._health->greenBar, 4);
}

TEST(LaserWall, StandsAtTheEdgesHurtsTheShipAndGoesWhenTheCampaignSaysSo) {
    EnemyFixture f;
    engine::GameObject& director = f.world().create("levels");
    auto& campaign = director.addComponent<levels>();
    campaign.setEnabled(false);  // only its wall flag is wanted here, not its levels
    campaign.electricLaserDestory = false;
    const auto& points = f.gc()._positions->sponPosition;
    const engine::Vec3 right = points[3]->transform().position(), left = points[2]->transform().position();
    const engine::Template wall = battle::electricLaserTemplate();
    engine::Ref<engine::GameObject> a = f.world().instantiate(wall, {right.x - 0.2f, right.y - 5, 0});
    engine::Ref<engine::GameObject> b = f.world().instantiate(wall, {left.x + 0.2f, left.y - 5, 0});
    f.game.setStick(1, 0);
    f.game.stepSeconds(1);
    EXPECT_TRUE(a);
    EXPECT_TRUE(b);  // the border leaves them be
    EXPECT_EQ(f.ship()._health->greenBar, 4);
    campaign.electricLaserDestory = true;
    f.game.stepFrames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST(RandomTurn, TurnsAboutTheFirstAxisSetEachTimeItIsSwitchedOn) {
    EnemyFixture f;
    struct Case {
        bool x, y, z;
        int axis;  // -1: none
    };
    for (const Case& c : {Case{false, false, true, 2}, Case{true, false, true, 0}, Case{false, true, true, 1},
                          Case{false, false, false, -1}}) {
        engine::GameObject& o = f.world().create("turned");
        o.setActive(false);
        auto& r = o.addComponent<randomParticleRotation>();
        r.x = c.x;
        r.y = c.y;
        r.z = c.z;
        float last = 0;
        for (int k = 0; k < 3; ++k) {
            o.setActive(true);
            const engine::Vec3 e = o.transform().localEulerAngles();
            const float turns[3] = {e.x, e.y, e.z};
            for (int axis = 0; axis < 3; ++axis) {
                if (axis == c.axis) continue;
                EXPECT_EQ(turns[axis], 0.0f) << axis;
            }
            if (c.axis >= 0) {
                const float step = turns[c.axis] - last;
                EXPECT_GE(step, 0.0f);
                EXPECT_LE(step, 360.0f);
                EXPECT_NE(step, 0.0f);
                last = turns[c.axis];
            }
            o.setActive(false);
        }
    }
}
