#include <gtest/gtest.h>

#include "PowersFixture.h"
#include "content/battle/Enemies.h"

namespace {

struct Cover {
    const char* name;
    int power;
    bool GC::*flag;
    float seconds;  // how long it stays up
    bool rings;     // plays metal on each thing it destroys
};
const Cover kCovers[] = {
    {"shield", 1, &GC::ShildOn, 8, true},
    {"laser", 3, &GC::lazerOn, 3, false},
};

engine::GameObject& coverObject(PowersFixture& f, const Cover& c) {
    return c.power == 1 ? *f.ship().powerShildGameObject : *f.ship().lazerGameObject;
}

// A point the cover reaches but the ship's own box does not.
engine::Vec3 insideCover(PowersFixture& f, const Cover& c) {
    const engine::Vec3 ship = f.shipAt();
    return c.power == 1 ? engine::Vec3{ship.x + 0.6f, ship.y, 0} : engine::Vec3{ship.x, ship.y + 2.5f, 0};
}

// A triangle as the controller sends it, holding the controller's single slot.
engine::GameObject& triangleAt(PowersFixture& f, engine::Vec3 at) {
    ++f.gc().tran;
    return *f.world().instantiate(battle::trangleTemplates()[0], at);
}

}  // namespace

TEST(ShieldAndLaser, DestroyShotsAndTrianglesAndFreeTheTriangleSlotThreeSecondsLater) {
    for (const Cover& c : kCovers) {
        SCOPED_TRACE(c.name);
        PowersFixture f;
        GC& gc = f.gc();
        f.release(c.power);
        EXPECT_TRUE(gc.*c.flag);
        EXPECT_TRUE(coverObject(f, c).activeSelf());
        const int metal = f.played(soundManger::metal);
        const int bars = f.ship()._health->greenBar;

        for (int k = 0; k < 2; ++k) {
            engine::Ref<engine::GameObject> shot = f.shotAt(insideCover(f, c)).ref();
            f.game.stepFrames(2);
            EXPECT_FALSE(shot);
        }
        EXPECT_EQ(f.played(soundManger::metal) - metal, c.rings ? 2 : 0);

        engine::Ref<engine::GameObject> triangle = triangleAt(f, insideCover(f, c)).ref();
        f.game.stepFrames(2);
        EXPECT_FALSE(triangle);
        EXPECT_EQ(f.played(soundManger::metal) - metal, c.rings ? 3 : 0);
        EXPECT_EQ(f.ship()._health->greenBar, bars);

        // The slot stays taken for three seconds, and the next attack comes only then.
        gc.startTrangleAttack = true;
        f.game.stepSeconds(2.9);
        EXPECT_EQ(gc.tran, 1);
        EXPECT_EQ(f.count("trangle"), 0);
        f.game.stepSeconds(0.2);
        EXPECT_EQ(f.count("trangle"), 1);
        EXPECT_EQ(gc.tran, 1);  // taken again by the new one
    }
}

TEST(ShieldAndLaser, StayUpForTheirTimeInScaledSeconds) {
    for (const Cover& c : kCovers) {
        SCOPED_TRACE(c.name);
        PowersFixture f;
        f.release(c.power);
        f.game.stepSeconds(c.seconds - 0.1);
        EXPECT_TRUE(f.gc().*c.flag);
        EXPECT_TRUE(coverObject(f, c).activeSelf());
        f.game.stepSeconds(0.2);
        EXPECT_FALSE(f.gc().*c.flag);
        EXPECT_FALSE(coverObject(f, c).activeSelf());
        // Down again, a shot hurts the ship.
        const int bars = f.ship()._health->greenBar;
        f.hitShip();
        EXPECT_EQ(f.ship()._health->greenBar, bars - 1);
    }
}

TEST(ShieldAndLaser, LeaveBirdsAlone) {
    for (const Cover& c : kCovers) {
        SCOPED_TRACE(c.name);
        PowersFixture f;
        f.parkBirds();
        f.release(c.power);
        birdMove& b = f.bird(kE1, insideCover(f, c));  // one hit would end it
        engine::Ref<engine::GameObject> ref = &b.gameObject();
        f.game.stepSeconds(0.5);
        ASSERT_TRUE(ref);
        EXPECT_EQ(b.enemyColide, 0);
        EXPECT_EQ(f.gc().E1Ball, 0);
        EXPECT_EQ(f.played(soundManger::metal), 0);
    }
}
