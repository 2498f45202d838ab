/*
 * Checks the generated clips that gameSounds() hands out. A table ties each effect's name to its
 * member and its allowed length, and one test runs the whole table through the same checks of
 * name, length, level and ending. The other two tests measure sound rather than single samples:
 * they compare the tone of two effects and examine the seam of the music loop. The clips are read
 * through const references, so the tests can run in any order.
 */
#include "content/sounds/GameSounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "audio/Signal.h"

namespace {
// One row of the table. The member pointer lets the loop fetch the clip with s.*slot.clip, and
// both length bounds are inclusive.
struct Slot {
    const char* name;
    engine::Clip GameSounds::*clip;
    float minSeconds, maxSeconds;
};

// The name must match the clip's own name letter for letter, odd spellings included. An effect
// without a row here is not checked by the loop below.
const Slot kSlots[] = {
    {"clickSound", &GameSounds::clickSound, 0.02f, 0.1f},
    {"smallBlast", &GameSounds::smallBlast, 0.2f, 0.8f},
    {"smallBlast2", &GameSounds::smallBlast2, 0.2f, 0.8f},
    {"bigBlast", &GameSounds::bigBlast, 0.8f, 2.0f},
    {"fire", &GameSounds::fire, 0.05f, 0.25f},
    {"enemyEnesialShoot", &GameSounds::enemyEnesialShoot, 0.05f, 0.3f},
    {"whoosh", &GameSounds::whoosh, 0.3f, 1.0f},
    {"playerDamage", &GameSounds::playerDamage, 0.1f, 0.6f},
    {"electricShort", &GameSounds::electricShort, 0.2f, 1.0f},
    {"bossTakeHits", &GameSounds::bossTakeHits, 0.1f, 0.4f},
    {"alert", &GameSounds::alert, 0.5f, 2.0f},
    {"levelFinish", &GameSounds::levelFinish, 0.5f, 2.0f},
    {"cracker", &GameSounds::cracker, 0.4f, 1.5f},
    {"counterDecrease", &GameSounds::counterDecrease, 0.02f, 0.15f},
    {"bonusIncrese", &GameSounds::bonusIncrese, 0.05f, 0.3f},
    {"metal", &GameSounds::metal, 0.3f, 1.2f},
    {"error", &GameSounds::error, 0.2f, 0.8f},
    {"bloodSplash", &GameSounds::bloodSplash, 0.2f, 0.8f},
    {"electric", &GameSounds::electric, 0.3f, 1.2f},
    {"E567drop", &GameSounds::E567drop, 0.1f, 0.6f},
    {"E34BulletBlast", &GameSounds::E34BulletBlast, 0.1f, 0.5f},
};

float peak(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}
}  // namespace

// Short sounds stay short (effects overlap a lot), none clips, none is silent or broken.
TEST(GameSounds, EveryEffectIsAShortCleanSoundOfItsOwn) {
    const GameSounds& s = gameSounds();
    std::set<const engine::AudioClip*> distinct;
    for (const Slot& slot : kSlots) {
        const engine::Clip& c = s.*slot.clip;
        ASSERT_TRUE(c) << slot.name;
        EXPECT_EQ(c->name(), slot.name);
        EXPECT_GE(c->seconds(), slot.minSeconds) << slot.name;
        EXPECT_LE(c->seconds(), slot.maxSeconds) << slot.name;
        // Must come before the peak checks: std::max(p, NaN) returns p, so peak() would step over
        // a NaN unnoticed.
        for (float v : c->samples()) ASSERT_TRUE(std::isfinite(v)) << slot.name;
        EXPECT_GT(peak(c->samples()), 0.3f) << slot.name;
        EXPECT_LE(peak(c->samples()), 1.0f) << slot.name;
        // Nothing ends on a click: the last sample is back at rest.
        EXPECT_LT(std::fabs(c->samples().back()), 0.01f) << slot.name;
        distinct.insert(c.get());
    }
    // Two members sharing one clip would leave 20 pointers in the set for 21 rows.
    EXPECT_EQ(distinct.size(), std::size(kSlots));
}

TEST(GameSounds, BlastsAreDarkerAndLongerThanShots) {
    const GameSounds& s = gameSounds();
    auto brightness = [](const engine::Clip& c) {
        const auto& v = c->samples();
        // A ratio of high to low power does not depend on loudness, so a loud blast and a softer
        // shot compare fairly. The tiny term avoids a division by zero.
        return sig::powerAt(v, 3000) / (sig::powerAt(v, 150) + 1e-12);
    };
    EXPECT_LT(brightness(s.bigBlast), brightness(s.fire));
    EXPECT_GT(s.bigBlast->seconds(), 2 * s.smallBlast->seconds());
}

// The track loops: eight bars, and the end runs into the start without a jump.
TEST(GameSounds, MusicIsASeamlessLoopOfEightBars) {
    const engine::Clip& m = gameSounds().music;
    ASSERT_TRUE(m);
    // Eight bars of four beats at 104 beats a minute: 32 * 60 / 104, about 18.46 s.
    EXPECT_NEAR(m->seconds(), 8 * 4 * 60.0f / 104, 0.01f);
    const auto& v = m->samples();
    float biggestStep = 0;
    for (size_t i = 1; i < v.size(); ++i) biggestStep = std::max(biggestStep, std::fabs(v[i] - v[i - 1]));
    // The seam may step no further than the largest step between neighbouring samples inside the
    // track.
    EXPECT_LE(std::fabs(v.front() - v.back()), biggestStep);
    EXPECT_GT(sig::energy(v) / double(v.size()), 0.005);   // music all the way, not a few notes
}
