#include <gtest/gtest.h>

#include <cmath>

#include "PowersFixture.h"

namespace {

struct Meteor {
    int slot;
    engine::Vec3 at;
    engine::Ref<engine::GameObject> ref;
};

std::vector<Meteor> meteors(PowersFixture& f) {
    std::vector<Meteor> out;
    for (const auto& o : f.world().objects()) {
        const std::string& n = o->name();
        if (n.size() == 7 && n.rfind("meteor", 0) == 0 && !o->destroyRequested())
            out.push_back({n[6] - '0', o->transform().position(), o->ref()});
    }
    return out;
}

}  // namespace

// The slot-0 meteor at the middle, the volley at 24 places across the view, each one a little
// higher than the one before so they arrive one after another.
TEST(MeteorShower, DropsOneMoreThanMateorNumberAtTheirPlaces) {
    for (int number : {8, 3}) {
        SCOPED_TRACE(number);
        PowersFixture f;
        gameManager::mateorNumber = number;
        const float top = f.ui().meteorY;
        f.release(0);
        const std::vector<Meteor> shower = meteors(f);
        ASSERT_EQ(static_cast<int>(shower.size()), number + 1);
        ASSERT_EQ(shower[0].slot, 0);
        EXPECT_EQ(shower[0].at.x, 0);
        for (size_t i = 0; i < shower.size(); ++i) {
            const Meteor& m = shower[i];
            const float rise = m.at.y - top;
            EXPECT_EQ(rise, std::round(rise));
            if (i == 0) {
                EXPECT_GE(rise, 0);
                EXPECT_LE(rise, 3);
                continue;
            }
            EXPECT_GE(m.slot, 1);
            EXPECT_LE(m.slot, 3);
            // At whole places -12 to 11, spaced to fit the view.
            const float place = m.at.x / f.ui().meteorLaneWidth;
            EXPECT_NEAR(place, std::round(place), 1e-4);
            EXPECT_GE(std::round(place), -12);
            EXPECT_LE(std::round(place), 11);
            EXPECT_LE(std::fabs(m.at.x), 3.0f) << "a meteor outside the view";
            const int k = static_cast<int>(i) - 1;  // the k-th of the volley starts k to k + 3 higher
            EXPECT_GE(rise, k);
            EXPECT_LE(rise, k + 3);
        }
        EXPECT_EQ(PowerStats::used[0], 1);
    }
}

TEST(MeteorShower, MeteorsFallAndAreGoneSixSecondsAfterTheyCame) {
    PowersFixture f;
    f.release(0);
    std::vector<Meteor> shower = meteors(f);
    f.game.stepSeconds(1);
    for (const Meteor& m : shower) EXPECT_LT(m.ref->transform().position().y, m.at.y - 1);
    f.game.stepSeconds(4.9);
    for (const Meteor& m : shower) EXPECT_TRUE(m.ref);
    f.game.stepSeconds(0.2);
    for (const Meteor& m : shower) EXPECT_FALSE(m.ref);
}

// Meteors take a bird they touch at once, as the bomb's zone does; they are no shots of the
// ship's, so its shot count stays as it was.
TEST(MeteorShower, TheMiddleMeteorTakesABirdBelowItWithItsPoints) {
    PowersFixture f;
    f.parkBirds();
    GC& gc = f.gc();
    const int points = gc.killPoint;
    birdMove& b = f.bird(kE10, {0, 2.5f, 0});
    engine::Ref<engine::GameObject> ref = &b.gameObject();
    f.release(0);
    f.game.stepSeconds(3);
    EXPECT_FALSE(ref);
    EXPECT_EQ(gc.E10Ball, 1);
    EXPECT_EQ(gc.killPoint - points, 25);
    EXPECT_EQ(gc.noOfBulletFire, 0);
}
