#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "BossFixture.h"
#include "bosses/B2Shoot.h"
#include "wiring/Names.h"

namespace {

// Notes where each copy of its template was put.
struct Placed : engine::Behaviour {
    static inline std::vector<engine::Vec3> at;
    void onCreate() override { at.push_back(transform().position()); }
};

engine::Template placedShot() {
    return engine::Template("placedShot", [](engine::World& w) -> engine::GameObject& {
        engine::GameObject& o = w.create("placedShot");
        o.addComponent<Placed>();
        return o;
    });
}

// Counts the blasts that reach the object it is on.
struct BlastCount : engine::Behaviour {
    int blasts = 0;
    void onTriggerBegin(engine::Collider& other) override {
        if (other.compareTag("bombBiredKiller")) ++blasts;
    }
};

}  // namespace

// The hull's line has three parts and the blast covers them all while the bomb drifts on and
// the boss follows the ship: still one blast, five hits.
TEST(Boss2Test, AThrownBombTakesFiveHits) {
    BossFixture f;
    Boss2& b = f.boss2();
    b.chooseAttack = 0;  // not in its white pause
    auto& seen = b.gameObject().addComponent<BlastCount>();
    f.putShipAt(-1.5f);
    f.game.stepFrames(30);
    const int before = b.currentBulletHit;
    f.ui().whatPowerUse = 2;
    f.ui().bombEnable();
    ASSERT_TRUE(f.game.press(ops::powerUse));
    engine::GameObject& bomb = *f.ui().bomb;
    ASSERT_TRUE(f.game.stepUntil([&] { return bomb.activeSelf() && bomb.child(3).activeSelf(); }, 600));
    for (float x : {1.5f, -2.0f, 0.5f}) {  // the boss slides under the blast as it follows
        f.putShipAt(x);
        f.game.stepFrames(20);
    }
    ASSERT_TRUE(f.game.stepUntil([&] { return !bomb.activeSelf(); }, 600));
    EXPECT_EQ(seen.blasts, 1);
    EXPECT_EQ(b.currentBulletHit - before, 5);
}

TEST(Boss2Test, ShotsDuringTheWhitePauseCountNothingAndCauseNoEffects) {
    BossFixture f;
    Boss2& b = f.boss2();
    ASSERT_TRUE(f.game.stepUntil([&] { return b.chooseAttack == 2; }, 9 * 60));
    EXPECT_NEAR(f.world().clock().realtime, 8.0, 0.1) << "the pause comes after 8 real seconds";
    EXPECT_EQ(b._spriteRenderer->sprite(), b.bossWhiteSprite);
    const engine::Vec3 scale = b.transform().localScale();
    const int shakes = f.shake().activeShakes();
    f.shots(3);
    f.bomb();
    EXPECT_EQ(b.currentBulletHit, 0);
    EXPECT_EQ(b.transform().localScale(), scale);
    EXPECT_EQ(f.named("bossHit"), 0);
    EXPECT_LE(f.shake().activeShakes(), shakes);

    // Two real seconds later it is itself again and hits count.
    f.game.stepSeconds(2.05);
    EXPECT_EQ(b._spriteRenderer->sprite(), b.orignalSprite);
    EXPECT_NE(b.chooseAttack, 2);
    f.shots(1);
    EXPECT_EQ(b.currentBulletHit, 1);
    EXPECT_EQ(f.named("bossHit"), 1);
}

TEST(Boss2Test, FollowingTheShipOnlyItsXChanges) {
    BossFixture f;
    Boss2& b = f.boss2();
    b.chooseAttack = 0;
    const float y = b.transform().position().y;
    for (float x : {2.0f, -2.2f, 0.7f}) {
        f.putShipAt(x);
        for (int k = 0; k < 120; ++k) {
            f.game.stepFrames(1);
            ASSERT_EQ(b.transform().position().y, y);
        }
        EXPECT_NEAR(b.transform().position().x, x, 0.25f);
    }
    EXPECT_FALSE(b.bubble->activeSelf());
}

TEST(Boss2Test, BurstShotsAppearAtWholeNumberOffsetsFromTheBoss) {
    BossFixture f;
    Boss2& b = f.boss2();
    b.chooseAttack = 0;
    b.boss2bullets = {placedShot()};
    f.putShipAt(0);  // the boss stays over its home at x = 0
    Placed::at.clear();
    f.game.stepSeconds(7);
    ASSERT_GE(Placed::at.size(), 30u);
    std::set<std::pair<int, int>> seen;
    const engine::Vec3 boss = b.transform().position();
    for (const engine::Vec3& p : Placed::at) {
        const float dx = p.x - boss.x, dy = p.y - boss.y;
        EXPECT_FLOAT_EQ(dx, std::round(dx));
        EXPECT_FLOAT_EQ(dy, std::round(dy));
        seen.insert({static_cast<int>(std::round(dx)), static_cast<int>(std::round(dy))});
    }
    // Three a burst, 0.2 s apart, a burst every 0.6 s.
    EXPECT_NEAR(static_cast<double>(Placed::at.size()), 7 / 0.2, 2);
    std::set<int> xs, ys;
    for (auto [x, y] : seen) {
        xs.insert(x);
        ys.insert(y);
    }
    EXPECT_EQ(xs, (std::set<int>{-3, -2, -1, 0, 1, 2}));
    EXPECT_EQ(ys, (std::set<int>{-1, 0, 1}));
}

TEST(Boss2Test, ASpinnerAimedAtPointSixFallsOnceItsXIsStrictlyInsideTheColumnRoundZero) {
    BossFixture f;
    Boss2& b = f.boss2();
    b.chooseAttack = 2;  // the boss itself holds still
    f.putShipAt(0.6f);
    f.game.stepFrames(1);
    engine::GameObject* s = f.world().instantiate(b.spinerAttack, engine::Vec3{2.3f, 3, 0});
    ASSERT_NE(s, nullptr);
    engine::Ref<engine::GameObject> spinner = s;
    float lastX = 2.3f, lastY = 3;
    bool fell = false;
    for (int k = 0; k < 200 && spinner; ++k) {
        f.game.stepFrames(1);
        if (!spinner) break;
        const engine::Vec3 p = spinner->transform().position();
        EXPECT_LE(p.x, lastX);
        EXPECT_GE(p.x, 0.6f) << "it closes on 0.6 and never passes it";
        if (p.x >= 1) EXPECT_EQ(p.y, lastY) << "no fall outside the column, x " << p.x;
        else if (p.x > 0.6f + 1e-3f) {
            EXPECT_LT(p.y, lastY) << "it falls while still sliding, x " << p.x;
            fell = true;
        }
        lastX = p.x;
        lastY = p.y;
    }
    EXPECT_TRUE(fell);
}

TEST(Boss2Test, TheSpinnerAttackGoesHomeInItsBubbleThenDropsASpinnerEveryRealSecond) {
    BossFixture f;
    Boss2& b = f.boss2();
    b.chooseAttack = 0;
    f.game.stepSeconds(1.5);  // a spinner of the chooser's own first pick has fallen away
    ASSERT_EQ(f.named("spiner"), 0);
    b.chooseAttack = 1;
    b.transform().setPosition({2.2f, 3, 0});
    f.game.stepFrames(1);
    EXPECT_TRUE(b.bubble->activeSelf());
    EXPECT_LT(b.transform().position().x, 2.2f);
    EXPECT_EQ(f.named("spiner"), 0);
    ASSERT_TRUE(f.game.stepUntil([&] { return f.named("spiner") > 0; }, 120));
    EXPECT_LT(b.transform().position().x, 1) << "home: in the column round x = 0";
    EXPECT_FLOAT_EQ(b.transform().position().y, 3);
    // Under slow motion the drops still come every real second.
    engine::Time::setTimeScale(0.5f);
    std::set<std::uint64_t> seen;
    for (int k = 0; k < 3 * 60 - 10; ++k) {
        f.game.stepFrames(1);
        for (const auto& o : f.world().objects())
            if (o->name() == "spiner") seen.insert(o->id());
    }
    EXPECT_EQ(seen.size(), 3u);
}

// A burst reaches past the sides of the field: a shot fired beside it, where it never crosses
// the border, still goes once it has fallen out of sight, and nothing of the fight lingers
// off screen.
TEST(Boss2Test, NoShotOfTheFightLingersOffScreen) {
    BossFixture f;
    f.boss2();
    std::map<const engine::GameObject*, double> offSince;
    double longest = 0;
    int beside = 0;
    for (int frame = 0; frame < 60 * 40; ++frame) {
        f.game.stepFrames(1);
        const double now = f.world().clock().time;
        std::map<const engine::GameObject*, double> still;
        for (engine::GameObject* o : f.world().findAllWithTag("bullet")) {
            const engine::Vec3 p = o->transform().position();
            if (std::fabs(p.x) < 3 && std::fabs(p.y) < 5.5f) continue;  // in sight
            if (std::fabs(p.x) >= 3) ++beside;
            auto it = offSince.find(o);
            still[o] = it == offSince.end() ? now : it->second;
            longest = std::max(longest, now - still[o]);
        }
        offSince.swap(still);
    }
    EXPECT_GT(beside, 0) << "some bursts reached past the side of the field";
    // A shot fired beside the field is out of sight from the start; the slowest falls past
    // the bottom in a little over two seconds.
    EXPECT_LT(longest, 3.0) << "seconds a shot stayed out of sight";
}
