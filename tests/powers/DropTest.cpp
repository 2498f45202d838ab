#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "PowersFixture.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "powers/powerDrop.h"
#include "wiring/Names.h"

namespace {

struct DropFixture : PowersFixture {
    // Progress as the menu and the bosses leave it, then the battle started afresh so the
    // HUD draws its first wait with it.
    void progress(int unlocked, bool meteorBought, int luck = 0) {
        gameManager::noOfDropPowerUnlock = unlocked;
        gameManager::shildUnlock = unlocked >= 2;
        gameManager::meteorUnlock = meteorBought;
        gameManager::_meteorUnlock = meteorBought ? 1 : 0;
        gameManager::luck = luck;
        world().scenes().load("battleField");
        game.stepFrames(2);
        gc().birds = {dummyBird()};
        gc().nowBirdSpone = false;
    }

    // The ship catches nothing, so the timer never stops for a held power.
    void shipOutOfTheWay() { world().findWithTag("player")->getComponent<engine::BoxCollider>()->setEnabled(false); }

    int drops() { return static_cast<int>(world().findAllWithTag("powerDrop").size()); }
    powerDrop& drop(engine::Vec3 at) { return *world().instantiate(ui().dropPower, at)->getComponent<powerDrop>(); }
};

// What can drop by progress: boss by boss one power more, and the meteor shower once bought.
TEST(PowerDrop, EachDropCarriesAPowerTheProgressAllows) {
    struct Case {
        int unlocked;
        bool meteor;
        std::set<int> powers;
    };
    const Case cases[] = {
        {1, true, {0}},       {2, false, {1}},       {2, true, {0, 1}},          {3, false, {1, 2}},
        {3, true, {0, 1, 2}}, {4, false, {1, 2, 3}}, {4, true, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unlocked << (c.meteor ? " with meteors" : ""));
        DropFixture f;
        f.progress(c.unlocked, c.meteor);
        std::set<int> seen;
        for (int k = 0; k < 120; ++k) {
            powerDrop& d = f.drop({-9, 8, 0});
            EXPECT_EQ(f.ui().whatPowerUse, d.powerNo) << "written at creation";
            EXPECT_EQ(d.powerDroperSP->sprite(), f.ui().powerSpriteForDroper[static_cast<size_t>(d.powerNo)]);
            seen.insert(d.powerNo);
            f.world().destroy(&d.gameObject());
        }
        EXPECT_EQ(seen, c.powers);
    }
}

// Only the meteor shower bought: the timer's own drops are all meteor showers.
TEST(PowerDrop, WithOnlyTheMeteorShowerBoughtEveryTimedDropIsAMeteorShower) {
    DropFixture f;
    f.progress(1, true);
    f.shipOutOfTheWay();
    f.gc().nowBirdSpone = true;
    std::set<std::uint64_t> seen;
    for (int frame = 0; frame < 60 * 200; ++frame) {
        f.game.stepFrames(1);
        for (engine::GameObject* o : f.world().findAllWithTag("powerDrop"))
            if (seen.insert(o->id()).second) {
                EXPECT_EQ(o->getComponent<powerDrop>()->powerNo, 0);
                // At one of the whole places -9 to 8, spaced so that the ship can reach it.
                const float place = o->transform().position().x / f.ui().dropLaneWidth;
                EXPECT_NEAR(place, std::round(place), 1e-4);
                EXPECT_GE(std::round(place), -9);
                EXPECT_LE(std::round(place), 8);
                EXPECT_LE(std::fabs(o->transform().position().x), 2.8f) << "a drop outside the view";
            }
    }
    EXPECT_GE(seen.size(), 8u);  // one every 20 to 24 s
    EXPECT_EQ(PowerStats::dropsCreated, static_cast<int>(seen.size()));
}

// The wait is a whole number of scaled seconds: 20 to 24, or 10 to 14 with the luck upgrade,
// drawn again at each drop; it runs only while birds come.
TEST(PowerDrop, LuckShortensTheWaitAndSlowMotionStretchesItInRealTime) {
    for (int luck : {0, 10}) {
        SCOPED_TRACE(luck);
        DropFixture f;
        f.progress(2, false, luck);
        f.shipOutOfTheWay();
        f.game.stepSeconds(3);
        EXPECT_EQ(f.drops(), 0);
        f.gc().nowBirdSpone = true;
        std::set<int> waits;
        // The first wait was drawn before the battle's first frame; the next ones at each drop.
        float wait = f.ui().dropTime;
        EXPECT_GT(wait, 19 - luck);
        EXPECT_LE(wait, 24 - luck);
        for (int drop = 1; drop <= 6; ++drop) {
            const double before = f.world().clock().time;
            ASSERT_TRUE(f.game.stepUntil([&] { return PowerStats::dropsCreated == drop; }, 60 * 30));
            EXPECT_NEAR(f.world().clock().time - before, wait, 0.05);
            wait = f.ui().dropTime;
            EXPECT_EQ(wait, std::floor(wait));
            EXPECT_GE(wait, 20 - luck);
            EXPECT_LE(wait, 24 - luck);
            waits.insert(static_cast<int>(wait));
        }
        EXPECT_GE(waits.size(), 2u);

        // Slow motion: 1.4 real seconds take only a tenth of that from the wait.
        const float left = f.ui().dropTime;
        ASSERT_TRUE(f.game.press(ops::slowButtonDown));
        f.game.stepSeconds(1.4);
        EXPECT_NEAR(left - f.ui().dropTime, 0.14, 0.02);
    }
}

TEST(PowerDrop, NoDropWhileAPowerIsHeldOrBirdsAreNotComing) {
    DropFixture f;
    f.progress(2, true);
    f.ui().dropTime = 0.5f;
    f.ui().powerShildEnable();
    f.gc().nowBirdSpone = true;
    f.game.stepSeconds(3);
    EXPECT_EQ(f.drops(), 0);
    EXPECT_FLOAT_EQ(f.ui().dropTime, 0.5f);  // stands still while the power is held

    f.ui().whatPowerUse = 1;
    ASSERT_TRUE(f.game.press(ops::powerUse));
    f.gc().nowBirdSpone = false;  // between levels, or the ship down
    f.game.stepSeconds(3);
    EXPECT_EQ(f.drops(), 0);
    f.gc().nowBirdSpone = true;
    f.game.stepSeconds(0.6);
    EXPECT_EQ(f.drops(), 1);
}

// A drop nobody catches leaves its number in the HUD, but the next catch brings its own.
TEST(PowerDrop, AMissedDropGoesBelowTheScreenAndTheNextCatchUsesItsOwnNumber) {
    DropFixture f;
    f.progress(4, true);
    powerDrop* missed = &f.drop({-9, 6.5f, 0});
    while (missed->powerNo != 2) {  // a bomb that nobody will get
        f.world().destroy(&missed->gameObject());
        missed = &f.drop({-9, 6.5f, 0});
    }
    engine::Ref<engine::GameObject> missedRef = &missed->gameObject();
    ASSERT_TRUE(f.game.stepUntil([&] { return !missedRef; }, 60 * 20));
    EXPECT_EQ(f.ui().whatPowerUse, 2);
    EXPECT_FALSE(f.ui().anyPowerDrop);
    EXPECT_EQ(PowerStats::dropsLost, 1);

    powerDrop* caught = &f.drop({f.shipX(), 6.5f, 0});
    while (caught->powerNo == 2) {
        f.world().destroy(&caught->gameObject());
        caught = &f.drop({f.shipX(), 6.5f, 0});
    }
    const int power = caught->powerNo;
    const int chimes = f.played(soundManger::counterDecrease);
    engine::Ref<engine::GameObject> caughtRef = &caught->gameObject();
    ASSERT_TRUE(f.game.stepUntil([&] { return f.ui().anyPowerDrop; }, 60 * 10));
    EXPECT_EQ(f.ui().whatPowerUse, power);
    EXPECT_EQ(f.ui().powerButtonImage->sprite(), f.ui().powerSpriteForButton[static_cast<size_t>(power)]);
    EXPECT_TRUE(f.ui().powerButton->activeSelf());
    EXPECT_FALSE(f.ui().slomoButton->activeSelf());
    EXPECT_EQ(f.played(soundManger::counterDecrease) - chimes, 1);
    EXPECT_FALSE(caught->rb->simulated());
    EXPECT_EQ(caught->_animator->currentState(), "powerDropEnd");
    EXPECT_EQ(PowerStats::dropsCaught, 1);
    f.game.stepSeconds(1.4);
    EXPECT_TRUE(caughtRef);
    f.game.stepSeconds(0.2);
    EXPECT_FALSE(caughtRef);

    // The button releases that power, and the timer runs again.
    ASSERT_TRUE(f.game.press(ops::powerUse));
    EXPECT_FALSE(f.ui().anyPowerDrop);
    EXPECT_EQ(PowerStats::used[static_cast<size_t>(power)], 1);
    EXPECT_TRUE(f.ui().slomoButton->activeSelf());
}

// A boss beaten while a drop falls puts its power on the button; the drop caught after it
// then takes the button over, and what the button shows is what it releases.
TEST(PowerDrop, TheButtonReleasesThePowerItShowsWhateverCameFirst) {
    DropFixture f;
    f.progress(4, true);
    powerDrop* d = &f.drop({f.shipX(), 6.5f, 0});
    while (d->powerNo == 1) {
        f.world().destroy(&d->gameObject());
        d = &f.drop({f.shipX(), 6.5f, 0});
    }
    const int power = d->powerNo;
    // The boss's offer, as its death makes it: the shield.
    f.ui().whatPowerUse = 1;
    f.ui().powerShildEnable();
    ASSERT_EQ(f.ui().powerButtonImage->sprite(), f.ui().powerSpriteForButton[1]);
    ASSERT_TRUE(f.game.stepUntil([&] { return PowerStats::dropsCaught == 1; }, 60 * 10));
    EXPECT_EQ(f.ui().powerButtonImage->sprite(), f.ui().powerSpriteForButton[static_cast<size_t>(power)]);
    ASSERT_TRUE(f.game.press(ops::powerUse));
    EXPECT_EQ(PowerStats::used[static_cast<size_t>(power)], 1) << "the power shown";
    EXPECT_EQ(PowerStats::used[1], 0);
}

}  // namespace
