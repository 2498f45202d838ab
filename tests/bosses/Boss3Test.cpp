#include <gtest/gtest.h>

#include "BossFixture.h"

namespace {

// Boss 3 held in place, so that tests can aim at its tentacles.
struct Boss3Fixture : BossFixture {
    Boss3& b;
    // The base fixture is built before the member b, so boss3() can already use its world here.
    Boss3Fixture() : b(boss3()) {}

    std::vector<b3Tentical*> tentacles() { return world().findComponents<b3Tentical>(); }
    // A stand-in for the ship's shot on the tentacle's hit area; the tentacle takes it itself.
    engine::Ref<engine::GameObject> shootAt(b3Tentical& t) {
        engine::GameObject& o = world().create("test-playerBullet");
        o.setTag("playerBullet");
        const auto* c = t.getComponent<engine::CircleCollider>();
        // The offset runs along the tentacle's own up axis, so the shot lands on the hit area
        // however the tentacle is turned.
        o.transform().setPosition(t.transform().position() + t.transform().up() * c->offset().y);
        o.addComponent<engine::CircleCollider>(0.05f);
        // The shot is made by hand, so it is counted here; the tentacle takes one off again when
        // it destroys the shot.
        ++gc().noOfBulletFire;
        // The Ref turns false once the object is destroyed, which is how callers see that the shot
        // was taken.
        return &o;
    }
    // Shots go in one at a time, two frames each, so every hit is counted separately.
    void hitTentacle(b3Tentical& t, int times) {
        for (int k = 0; k < times; ++k) {
            engine::Ref<engine::GameObject> shot = shootAt(t);
            game.stepFrames(1);
            game.stepFrames(1);  // a frame may pass without a physics step
            EXPECT_FALSE(shot) << "the tentacle destroys the shot";
        }
    }
};

}  // namespace

TEST(Boss3Test, InTheFirstAttackShotsOnTheBossShakeAndSwellItButLeaveTheBarFull) {
    Boss3Fixture f;
    EXPECT_EQ(f.b.attackNumber, 1);
    EXPECT_EQ(f.tentacles().size(), 12u);
    const float x = f.b.orignalSize.x;
    f.b.angleToRotate = {0, 0, 0};
    f.shots(3);
    EXPECT_GT(f.b.transform().localScale().x, x + 0.05f);
    EXPECT_GT(f.shake().activeShakes(), 0);
    EXPECT_EQ(f.b.currentBulletHit, 0);
    EXPECT_FLOAT_EQ(f.gc().fillerAmount, 1);
    EXPECT_EQ(f.named("bossHit"), 0) << "boss 3 leaves no sparks";
    f.bomb();
    EXPECT_EQ(f.b.currentBulletHit, 0) << "the bomb does nothing to it either";
}

TEST(Boss3Test, ATentacleGivesOutOnItsFourthHitAndLaterHitsStillSplashButCountNothing) {
    Boss3Fixture f;
    b3Tentical& t = *f.tentacles()[3];
    f.hitTentacle(t, 3);
    EXPECT_EQ(f.b.noOfTentialDie, 0);
    EXPECT_EQ(f.named("tentacleSplash"), 3);
    f.hitTentacle(t, 1);
    EXPECT_EQ(t.bulletHitCount, 4);
    EXPECT_EQ(f.b.noOfTentialDie, 1);
    f.game.stepSeconds(0.5);
    EXPECT_EQ(t.rb->color(), t.orignalColor) << "it keeps the colour of its last hit";

    const int fire = f.gc().noOfBulletFire;
    engine::Ref<engine::GameObject> shot = f.shootAt(t);
    // The tentacle already has orignalColor from its fourth hit; without this reset the colour
    // check below would pass even if the late hit did nothing.
    t.rb->setColor(t.myColor);
    f.game.stepFrames(2);
    EXPECT_FALSE(shot);
    EXPECT_EQ(f.gc().noOfBulletFire, fire) << "the shot is given back to the ship";
    EXPECT_EQ(t.rb->color(), t.orignalColor);
    EXPECT_GE(f.named("tentacleSplash"), 1);
    f.game.stepFrames(2);
    EXPECT_EQ(t.bulletHitCount, 5);
    EXPECT_EQ(f.b.noOfTentialDie, 1);
}

TEST(Boss3Test, ALivingTentacleEasesBackToItsColourAfterAHit) {
    Boss3Fixture f;
    b3Tentical& t = *f.tentacles()[0];
    f.game.stepSeconds(2);
    EXPECT_NEAR(t.rb->color().r, t.myColor.r, 1e-3);
    f.hitTentacle(t, 1);
    EXPECT_NE(t.rb->color(), t.myColor);
    f.game.stepSeconds(2);
    EXPECT_NEAR(t.rb->color().r, t.myColor.r, 1e-3);
}

TEST(Boss3Test, TwoTentaclesGivingOutInOneFrameStillStartTheSecondAttack) {
    Boss3Fixture f;
    auto all = f.tentacles();
    // No shot is needed: the tentacles act on the count itself within the next two frames. Ten of
    // twelve leaves the first attack running.
    for (size_t k = 0; k < 10; ++k) all[k]->bulletHitCount = 4;
    f.game.stepFrames(2);
    EXPECT_EQ(f.b.noOfTentialDie, 10);
    EXPECT_EQ(f.b.attackNumber, 1);
    // One hit short of giving out, so a single shot each brings both to 4 together and the total
    // goes from 10 to 12.
    all[10]->bulletHitCount = 3;
    all[11]->bulletHitCount = 3;
    f.b.angleToRotate = {0, 0, 0};
    engine::Ref<engine::GameObject> a = f.shootAt(*all[10]), b = f.shootAt(*all[11]);
    f.game.stepFrames(1);
    f.game.stepFrames(2);
    EXPECT_EQ(f.b.noOfTentialDie, 12);
    EXPECT_EQ(f.b.attackNumber, 2);

    // Now it follows the ship sideways, fires bursts, and the ship's shots count.
    const float y = f.b.transform().position().y;
    f.putShipAt(1.5f);
    f.game.stepSeconds(3);
    EXPECT_NEAR(f.b.transform().position().x, 1.5f, 0.1f);
    EXPECT_FLOAT_EQ(f.b.transform().position().y, y);
    EXPECT_GE(f.named("boss3A2"), 3);
    f.shots(1);
    EXPECT_EQ(f.b.currentBulletHit, 1);
    // One hit of fifty: 1 - 1/50 = 0.98.
    EXPECT_FLOAT_EQ(f.gc().fillerAmount, 49.0f / 50);
}

namespace {
struct Fired : engine::Behaviour {
    // Shared by all copies and kept between tests, so a test must zero it before counting.
    static inline int count = 0;
    void onCreate() override { ++count; }
};
}  // namespace

TEST(Boss3Test, TheTentaclesFireBacteriaPairsOnlyInTheFirstAttack) {
    Boss3Fixture f;
    const engine::Template counted("counted", [](engine::World& w) -> engine::GameObject& {
        engine::GameObject& o = w.create("counted");
        o.addComponent<Fired>();
        return o;
    });
    for (b3Tentical* t : f.tentacles()) t->backtirial = counted;
    Fired::count = 0;
    f.game.stepSeconds(3.1);
    EXPECT_EQ(Fired::count, 12) << "one from each of the twelve after 3 s";
    f.game.stepSeconds(0.5);
    EXPECT_EQ(Fired::count, 24) << "and its pair half a second later";
    // Set by hand with every tentacle unharmed, so the attack number alone must silence them; the
    // 4 s wait outlasts the 3 s before the first shots.
    f.b.attackNumber = 2;
    f.game.stepSeconds(4);
    EXPECT_EQ(Fired::count, 24);
}

TEST(Boss3Test, BacteriaFiredFromBeyondTheFieldsEdgeDoNotFlyOnForever) {
    Boss3Fixture f;
    f.gc().ShildOn = true;
    f.game.stepSeconds(60);  // the boss sways its tentacles out past both sides
    int alive = 0;
    // Objects already marked for destruction are passed over. The farthest a live one should get
    // is 5 + 5 * 3.5 = 22.5, within the limit of 25.
    for (const auto& o : f.world().objects())
        if (o->name() == "backtirial" && !o->destroyRequested()) {
            ++alive;
            // Born within 5 units of the middle, they go within 5 s at 3.5 units a second.
            EXPECT_LT(o->transform().position().length(), 25.0f);
        }
    // Without a live one the distance check above would never have run.
    EXPECT_GT(alive, 0);
}
