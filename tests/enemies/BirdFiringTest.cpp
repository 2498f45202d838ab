/*
 * Checks when each bird kind fires, what it fires and how many shots follow. The firing tests pin
 * the controller's ranges with parkBirds before making a bird, so it stays put and its distance to
 * the ship holds, then step frames and compare its noOfFire with the shots in the world. One test
 * skips the birds and makes the shots straight from their templates. The longer tests tell shots
 * apart by id, because a shot may be gone before the test ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EnemyFixture.h"
#include "enemies/E1V1bullet.h"
#include "enemies/E1bullet.h"
#include "enemies/E2Bullet.h"
#include "enemies/E2V1bullet.h"
#include "enemies/E3Bullet.h"
#include "enemies/E4Bullet.h"
#include "enemies/E5Bullet.h"
#include "enemies/E7Bullet.h"
#include "enemies/E8Bullet.h"
#include "enemies/dropBullet.h"

namespace {

// Where a parked bird on the spawn line sits to be `d` away from the ship at x = 0.
engine::Vec3 atDistance(EnemyFixture& f, float d) {
    // The height gap dy is one side of a right triangle and d its long side: a gap of 6 with d =
    // 10 would give x = 8. d must be no smaller than the gap, or the square root yields NaN.
    const float dy = 2.5f - f.ship().pos.y;
    return {std::sqrt(d * d - dy * dy), 2.5f, 0};
}

struct Shot {
    Kind kind;
    const char* shotName;  // the object the bird fires
    float range;
};
// E3 and E4 fire pairs and E8 to E10 drop bursts, so they have tests of their own below.
const Shot kSingleShots[] = {
    {kE1, "E1bullet", 9},   {kE1V1, "E1V1bullet", 10}, {kE2, "E2Bullet", 9}, {kE2V1, "E2V1bullet", 10},
    {kE5, "E5Bullet", 10},  {kE6, "E5Bullet", 10},     {kE7, "E7Bullet", 10},
};

template <class T>
bool carries(engine::GameObject* o) {
    return o && o->getComponent<T>() != nullptr;
}

}  // namespace

TEST(BirdFiring, EachKindFiresItsOwnShotOnlyWithinItsRange) {
    for (const Shot& s : kSingleShots) {
        // For a range of 9 this tries 8.7, which must fire, and 9.3, which must not.
        for (float d : {s.range - 0.3f, s.range + 0.3f}) {
            SCOPED_TRACE(std::string(battle::birdName(s.kind)) + " at " + std::to_string(d));
            EnemyFixture f;
            f.parkBirds();
            birdMove& b = f.bird(s.kind, atDistance(f, d));
            f.game.stepFrames(1);
            const bool inRange = d < s.range;
            EXPECT_EQ(b.noOfFire, inRange ? 1 : 0);
            EXPECT_EQ(f.named(s.shotName), inRange ? 1 : 0);
            if (!inRange) continue;
            engine::GameObject* shot = f.world().find(s.shotName);
            ASSERT_TRUE(shot);
            EXPECT_EQ(shot->tag(), "bullet");
            EXPECT_NEAR(shot->transform().position().x, b.transform().position().x, 0.5f);
        }
    }
    // Within 9.5 the plain birds hold fire and their electric twins shoot.
    EnemyFixture f;
    f.parkBirds();
    f.bird(kE1, atDistance(f, 9.5f));
    f.bird(kE1V1, atDistance(f, 9.5f));
    f.game.stepFrames(1);
    EXPECT_EQ(f.named("E1bullet"), 0);
    EXPECT_EQ(f.named("E1V1bullet"), 1);
}

TEST(BirdFiring, ShotsCarryTheirKindsBehaviours) {
    EnemyFixture f;
    auto make = [&](BirdKind kind) { return f.world().instantiate(battle::birdShot(kind), {0, 3, 0}); };
    EXPECT_TRUE(carries<E1bullet>(make(kE1)));
    EXPECT_TRUE(carries<E2Bullet>(make(kE2)));
    EXPECT_TRUE(carries<E3Bullet>(make(kE3)));
    EXPECT_TRUE(carries<E4Bullet>(make(kE4)));
    EXPECT_TRUE(carries<E5Bullet>(make(kE5)));
    EXPECT_TRUE(carries<E5Bullet>(make(kE6)));
    EXPECT_TRUE(carries<E7Bullet>(make(kE7)));
    for (BirdKind kind : {kE8, kE9, kE10}) {
        engine::GameObject* drop = make(kind);
        EXPECT_TRUE(carries<E8Bullet>(drop)) << battle::birdName(kind);
        EXPECT_TRUE(carries<dropBullet>(drop)) << battle::birdName(kind);
        EXPECT_TRUE(drop->getComponent<E8Bullet>()->waterEffect) << battle::birdName(kind);
    }
    EXPECT_TRUE(carries<E1V1bullet>(make(kE1V1)));
    EXPECT_TRUE(carries<E2V1bullet>(make(kE2V1)));
    // No frame has been stepped since the shots were made, so none has flown off or burst before
    // this search.
    for (engine::GameObject* o : f.world().findAllWithTag("bullet")) EXPECT_TRUE(carries<birdBullet>(o)) << o->name();
}

TEST(BirdFiring, ASingleShotBirdNeverFiresTwice) {
    EnemyFixture f;
    f.parkBirds();
    f.gc().ShildOn = true;
    birdMove& b = f.bird(kE2, {1, 2.5f, 0});
    // Ids stay in the counter after their objects go, so a later second shot would raise the count
    // to 2.
    SeenCounter shots{f, "E2Bullet"};
    shots.stepSeconds(4);  // the first shot has long burst or hit by then
    EXPECT_EQ(shots.count(), 1);
    EXPECT_EQ(b.noOfFire, 1);
}

TEST(BirdFiring, PairBirdsFireTheSecondShotAFifthOfASecondLater) {
    for (Kind kind : {kE3, kE4}) {
        SCOPED_TRACE(battle::birdName(kind));
        const std::string shotName = kind == kE3 ? "E3Bullet" : "E4Bullet";
        EnemyFixture f;
        f.parkBirds();
        f.gc().ShildOn = true;
        birdMove& b = f.bird(kind, {1, 2.5f, 0});
        SeenCounter shots{f, shotName};
        shots.stepSeconds(0.1);  // six frames
        EXPECT_EQ(shots.count(), 1);
        // Nine more frames make fifteen in all. The second shot is due 0.2 s, or twelve frames,
        // after the first, so it falls between the two checks.
        shots.stepSeconds(0.15);
        EXPECT_EQ(shots.count(), 2);
        shots.stepSeconds(3);
        EXPECT_EQ(shots.count(), 2);
        // The pair counts as one firing.
        EXPECT_EQ(b.noOfFire, 1);
    }
}

TEST(BirdFiring, AnE3DownedWithinAFifthOfASecondNeverFiresItsSecondShot) {
    EnemyFixture f;
    f.parkBirds();
    birdMove& b = f.bird(kE3, {1, 2.5f, 0});
    SeenCounter shots{f, "E3Bullet"};
    shots.stepSeconds(0.05);
    ASSERT_EQ(shots.count(), 1);
    // The bird has lived three frames and touch steps two more, well short of the twelve before
    // its second shot. This tag downs it at one contact, where player bullets need two. The bird
    // is gone afterwards, so b must not be read again.
    f.touch(b.gameObject(), "bombBiredKiller");
    EXPECT_EQ(f.gc().E3Ball, 1);
    shots.stepSeconds(1);
    EXPECT_EQ(shots.count(), 1);
}

// The window compares truncated x values: wider round the centre line.
TEST(DropBurst, WindowTruncatesBothPositions) {
    struct Case {
        float birdX, shipX;
        bool drops;
    };
    // The cases fit a window of at most 2 between the truncated values. Bird 1.5 and ship -1.9
    // become 1 and -1, which are 2 apart, so it drops; ship -2.1 becomes -2, which is 3 apart, so
    // it does not.
    const Case cases[] = {
        {0.9f, 2.2f, true},   {0.9f, -2.2f, true}, {-0.9f, 2.2f, true}, {-0.9f, -2.2f, true},
        {1.5f, -1.9f, true},  {1.5f, -2.1f, false}, {1.5f, 2.2f, true},  {2.5f, -0.5f, true},
        {2.5f, -1.1f, false}, {-1.5f, 1.9f, true},  {-1.5f, 2.1f, false}, {-2.5f, 0.9f, true},
        {-2.5f, 1.1f, false},
    };
    for (const Case& c : cases) {
        for (Kind kind : {kE8, kE9, kE10}) {
            SCOPED_TRACE(std::string(battle::birdName(kind)) + " bird " + std::to_string(c.birdX) + " ship " +
                         std::to_string(c.shipX));
            EnemyFixture f;
            f.parkBirds();
            f.putShipAt(c.shipX);
            // Lets the ship follow its tracked place before the bird exists, as the bird decides
            // in its first frame.
            f.game.stepFrames(1);
            birdMove& b = f.bird(kind, {c.birdX, 2.5f, 0});
            f.game.stepFrames(1);
            EXPECT_EQ(b.noOfFire, c.drops ? 1 : 0);
            EXPECT_EQ(f.count("bullet"), c.drops ? 1 : 0);
        }
    }
}

TEST(DropBurst, BurstsOfThreeOrFourFromTwoAboveTheBird) {
    struct Case {
        Kind kind;
        const char* drop;
        int burst;
    };
    for (const Case& c : {Case{kE8, "E8drop", 3}, Case{kE9, "E9drop", 3}, Case{kE10, "E10drop", 4}}) {
        SCOPED_TRACE(battle::birdName(c.kind));
        EnemyFixture f;
        f.parkBirds();
        f.gc().ShildOn = true;
        const float birdX = 0.5f;
        birdMove& b = f.bird(c.kind, {birdX, 2.5f, 0});
        std::set<std::uint64_t> seen;
        std::set<int> offsets;
        std::vector<int> dropFrames;
        for (int frame = 1; frame <= 360; ++frame) {
            f.game.stepFrames(1);
            for (const auto& o : f.world().objects()) {
                // The name is tested first, so only drops enter the set, and insert reports true
                // just once per id.
                if (o->name() != c.drop || !seen.insert(o->id()).second) continue;
                const engine::Vec3 p = o->transform().position();
                // Found in the frame it was made: it has flown one frame toward the ship.
                const auto* shot = o->getComponent<birdBullet>();
                const float reach = shot->enmemyBulletSpeed / 60 + 1e-3f;
                EXPECT_NEAR(p.y, 4.5f, reach);
                // Rounding recovers the whole-unit offset from the bird: a drop found at x = -1.48
                // is 1.98 to the left, so k is -2.
                const int k = static_cast<int>(std::lround(p.x - birdX));
                EXPECT_NEAR(p.x, birdX + static_cast<float>(k), reach);
                offsets.insert(k);
                dropFrames.push_back(frame);
            }
        }
        // Stops here if two full bursts were not seen, which also keeps the indexes below within
        // the vector.
        ASSERT_GE(dropFrames.size(), static_cast<size_t>(2 * c.burst));
        // One burst: drops 0.2 s (12 frames) apart; the next burst starts the frame after its last drop.
        for (int i = 1; i < c.burst; ++i) EXPECT_EQ(dropFrames[i] - dropFrames[i - 1], 12) << i;
        EXPECT_EQ(dropFrames[c.burst] - dropFrames[c.burst - 1], 1);
        // The set is sorted, so its first and last entries are the extreme offsets: both must
        // occur, and nothing beyond them.
        EXPECT_EQ(*offsets.begin(), -3);
        EXPECT_EQ(*offsets.rbegin(), 2);
        // At least two bursts have run by now, so for these kinds noOfFire is no running total of
        // bursts or drops.
        EXPECT_GE(b.noOfFire, 0);
        EXPECT_LE(b.noOfFire, 1);
    }
}
