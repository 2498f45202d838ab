#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "content/battle/Enemies.h"
#include "BossFixture.h"
#include "modes/CampaignFixture.h"
#include "platform/core/World.h"
#include "battle/UIcontroler.h"
#include "state/SaveSystem.h"
#include "wiring/Names.h"

// The death every boss shares: slow motion and close-up, the explosion, the one-time unlock of
// its power, the report to the campaign.
namespace {

struct DeathCase {
    const char* name;
    int boss;
    bool* unlocked;
    const char* key;
    int noOfDropPowerUnlock;
    int whatPowerUse;
    std::int32_t GC::*counter;
    double afterBlast;  // scaled seconds from the explosion to the next step
};

const DeathCase kDeaths[] = {
    {"boss1", 0, &gameManager::shildUnlock, "shildUnlock", 2, 1, &GC::boss1Ball, 0.6},
    {"boss2", 1, &gameManager::boomUnlock, "boomUnlock", 3, 2, &GC::boss2Ball, 0.6},
    {"boss3", 2, &gameManager::lazerUnlock, "lazerUnlock", 4, 3, &GC::boss3Ball, 1.0},
};

class BossDeath : public ::testing::TestWithParam<DeathCase> {
protected:
    BossFixture f;

    bossBase& spawn() {
        const DeathCase& c = GetParam();
        if (c.boss == 0) return f.boss1();
        if (c.boss == 1) {
            Boss2& b = f.boss2();
            b.chooseAttack = 0;
            return b;
        }
        Boss3& b = f.boss3();
        b.attackNumber = 2;
        return b;
    }
    int notices() { return f.named("powerUnlock"); }
    std::vector<b3Tentical*> tentacles() { return f.world().findComponents<b3Tentical>(); }
};

constexpr double kFrame = 1.0 / 60;

}  // namespace

TEST_P(BossDeath, FirstDefeatUnlocksItsPowerShowsTheNoticeAndPutsThePowerOnTheButton) {
    const DeathCase& c = GetParam();
    bossBase& b = spawn();
    GC& gc = f.gc();
    UIcontroler& ui = f.ui();
    const float step = gc.startFixedDeltaTime;

    const double t0 = f.kill();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), step * 0.3f);
    EXPECT_TRUE(b.zoomIn);
    f.stepTo(t0 + 0.78);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.3f);
    EXPECT_LT(f.zoom(), 4.9f);  // closing in on the boss

    // The explosion: normal speed again, the boss burnt.
    f.stepTo(t0 + 0.8 + kFrame);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), step);
    EXPECT_EQ(b._spriteRenderer->color(), b._color);
    if (c.boss == 2) {
        for (b3Tentical* t : tentacles()) EXPECT_EQ(t->rb->color(), t->myColor);
    }
    EXPECT_FALSE(*c.unlocked);
    EXPECT_EQ(notices(), 0);

    // The unlock, saved at once, and the notice at the boss.
    const double unlock = t0 + 0.8 + c.afterBlast;
    f.stepTo(unlock + 2 * kFrame);
    EXPECT_TRUE(*c.unlocked);
    EXPECT_TRUE(SaveSystem::GetBool(c.key));
    EXPECT_EQ(gameManager::noOfDropPowerUnlock, c.noOfDropPowerUnlock);
    EXPECT_EQ(SaveSystem::GetInt("noOfDropPowerUnlock"), c.noOfDropPowerUnlock);
    EXPECT_EQ(notices(), 1);
    EXPECT_FALSE(ui.anyPowerDrop);

    // Four seconds later the power is on the button and the camera backs out.
    f.stepTo(unlock + 3.9);
    EXPECT_FALSE(ui.anyPowerDrop);
    f.stepTo(unlock + 4 + 3 * kFrame);
    EXPECT_EQ(ui.whatPowerUse, c.whatPowerUse);
    EXPECT_TRUE(ui.anyPowerDrop);
    EXPECT_TRUE(ui.powerButton->activeSelf());
    EXPECT_FALSE(ui.slomoButton->activeSelf());
    EXPECT_TRUE(b.zoomOut);
    EXPECT_TRUE(gc.bombDisable);
    EXPECT_EQ(gc.*c.counter, 0);

    // A second on, the boss is gone and the campaign sees it; the notice goes 5 s after it came.
    const double gone = f.stepUntilGone();
    EXPECT_NEAR(f.world().clock().time, unlock + 5, 4 * kFrame) << gone;
    EXPECT_EQ(gc.*c.counter, 1);
    EXPECT_FALSE(gc.bombDisable);
    EXPECT_FLOAT_EQ(f.zoom(), 5.0f) << "the camera is back";
    EXPECT_EQ(notices(), 1);
    f.stepTo(unlock + 5.2);
    EXPECT_EQ(notices(), 0);
}

TEST_P(BossDeath, ALaterDefeatSkipsTheUnlockAndEndsSoonAfterTheExplosion) {
    const DeathCase& c = GetParam();
    *c.unlocked = true;
    gameManager::noOfDropPowerUnlock = 4;
    spawn();
    GC& gc = f.gc();
    const double t0 = f.kill();
    f.stepUntilGone();
    EXPECT_NEAR(f.world().clock().time, t0 + 0.8 + c.afterBlast + 0.7, 3 * kFrame);
    EXPECT_EQ(gc.*c.counter, 1);
    EXPECT_EQ(gameManager::noOfDropPowerUnlock, 4);
    EXPECT_FALSE(SaveSystem::HasKey("noOfDropPowerUnlock"));
    EXPECT_EQ(f.ui().whatPowerUse, 0);
    EXPECT_FALSE(f.ui().anyPowerDrop);
    EXPECT_EQ(f.named("powerUnlock"), 0);
    EXPECT_FALSE(gc.bombDisable);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossDeath, ::testing::ValuesIn(kDeaths),
                         [](const ::testing::TestParamInfo<DeathCase>& i) { return std::string(i.param.name); });

// The player's slow motion, still running when the boss dies, neither cuts the death's slow
// motion short nor leaves the game slowed after it.
TEST(BossDeathTime, TheDeathRunsAtAThirdForItsFirstStepThenAtNormalSpeedWhateverTheSlowMotion) {
    BossFixture f;
    f.boss1();
    ASSERT_TRUE(f.game.press(ops::slowButtonDown));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    f.game.stepFrames(10);
    const double t0 = f.kill();
    while (f.world().clock().time < t0 + 0.8 - 0.006) {
        ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.3f) << "at " << f.world().clock().time - t0;
        f.game.stepFrames(1);
    }
    f.stepTo(t0 + 0.8 + kFrame);
    for (int k = 0; k < 300; ++k) {
        ASSERT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        ASSERT_FLOAT_EQ(engine::Time::fixedDeltaTime(), f.gc().startFixedDeltaTime);
        f.game.stepFrames(1);
    }
}

TEST(BossDeathTime, EnemyShotsInTheFieldAndFiredDuringTheDeathAreRemoved) {
    BossFixture f;
    f.boss1();
    for (int k = 0; k < 3; ++k) f.world().instantiate(battle::birdShot(static_cast<BirdKind>(k)), {k - 1.0f, 4, 0});
    EXPECT_EQ(f.count("bullet"), 3);
    f.kill();
    EXPECT_EQ(f.count("bullet"), 0);
    for (double at : {0.3, 1.0, 1.6}) {
        f.stepTo(at);
        f.world().instantiate(battle::birdShot(BirdKind::E1), {0, 4, 0});
        f.game.stepFrames(1);
        EXPECT_EQ(f.count("bullet"), 0) << at;
    }
}

// However high or far aside a boss is beaten, its close-up shows nothing but the background:
// each boss is put at the outermost places it can reach in its fight (boss 1 at the top
// corners of its wander area, bosses 2 and 3 at their height above the far ends of the ship's
// drive, which they follow) and beaten there, and every frame of its death is looked at.
namespace {

struct CloseUpCase {
    const char* name;
    int level;
    int corner;  // -1 the left end, +1 the right end
};

// The four corners of what the camera shows, in the world.
std::array<engine::Vec2, 4> viewCorners(const engine::Camera& cam) {
    const engine::Vec3 c = cam.transform().position();
    const float a = cam.transform().eulerAngles().z * engine::kDegToRad;
    const float hw = cam.viewWidth() / 2, hh = cam.viewHeight() / 2;
    std::array<engine::Vec2, 4> out;
    int k = 0;
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f}) {
            const float x = sx * hw, y = sy * hh;
            out[static_cast<size_t>(k++)] = {c.x + x * std::cos(a) - y * std::sin(a), c.y + x * std::sin(a) + y * std::cos(a)};
        }
    return out;
}

// What the active background covers, from its own picture, place and scale.
struct WorldBox {
    float left, bottom, right, top;
    bool holds(engine::Vec2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
};
WorldBox activeBackground(engine::World& w) {
    for (const char* name : {"snowBG", "fireBG", "magicBG"}) {
        engine::GameObject* bg = w.find(name);
        if (!bg || !bg->activeInHierarchy()) continue;
        const auto* sr = bg->getComponent<engine::SpriteRenderer>();
        const engine::Vec3 at = bg->transform().position(), s = bg->transform().lossyScale();
        const float hw = sr->sprite()->worldWidth() * std::fabs(s.x) / 2, hh = sr->sprite()->worldHeight() * std::fabs(s.y) / 2;
        return {at.x - hw, at.y - hh, at.x + hw, at.y + hh};
    }
    ADD_FAILURE() << "no background shown";
    return {};
}

class CloseUp : public ::testing::TestWithParam<CloseUpCase> {};

}  // namespace

TEST_P(CloseUp, StaysInsideTheBackgroundWhereverTheBossIsBeaten) {
    const CloseUpCase& c = GetParam();
    for (Mode mode : {Mode::easy, Mode::god}) {
        CampaignFixture f(mode, c.level);
        f.start();
        engine::GameObject* boss = f.world().findWithTag("boss");
        ASSERT_NE(boss, nullptr);
        engine::Ref<engine::GameObject> alive = boss;
        engine::Vec3 place = boss->transform().position();
        if (auto* b1 = boss->getComponent<Boss1>()) {
            const auto [low, high] = b1->wanderArea();
            place = {c.corner < 0 ? low.x : high.x, high.y, 0};
            b1->newPositionLoad = place;
        } else {
            place.x = c.corner < 0 ? f.ship().minX : f.ship().maxX;
        }
        boss->transform().setPosition(place);
        auto* b = boss->getComponent<bossBase>();
        b->currentBulletHit = b->DieLimit;
        const WorldBox bg = activeBackground(f.world());
        const engine::Camera& cam = *engine::Camera::main();
        float closest = cam.orthographicSize();
        for (int frame = 0; alive && frame < 1200; ++frame) {
            f.game.stepFrames(1);
            closest = std::min(closest, cam.orthographicSize());
            for (engine::Vec2 corner : viewCorners(cam))
                ASSERT_TRUE(bg.holds(corner)) << "frame " << frame << ": the view's corner (" << corner.x << ", " << corner.y
                                              << ") lies past the background [" << bg.left << ", " << bg.right << "] x ["
                                              << bg.bottom << ", " << bg.top << "], boss at (" << place.x << ", "
                                              << place.y << ")";
        }
        EXPECT_FALSE(alive) << "the boss is gone";
        EXPECT_LT(closest, 4.1f) << "the camera did close in";
    }
}

INSTANTIATE_TEST_SUITE_P(Bosses, CloseUp,
                         ::testing::Values(CloseUpCase{"boss1TopLeft", 3, -1}, CloseUpCase{"boss1TopRight", 3, 1},
                                           CloseUpCase{"boss2Left", 7, -1}, CloseUpCase{"boss2Right", 7, 1},
                                           CloseUpCase{"boss3Left", 11, -1}, CloseUpCase{"boss3Right", 11, 1}),
                         [](const ::testing::TestParamInfo<CloseUpCase>& i) { return std::string(i.param.name); });
