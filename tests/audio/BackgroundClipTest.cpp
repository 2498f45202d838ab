// A clip made on a thread of its own: the music at start-up. The game never waits for it;
// the device hears silence until it is ready and then the clip from its first sample.
#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <stdexcept>
#include <vector>

#include "content/sounds/GameSounds.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/MusicStream.h"

using namespace engine;

namespace {

// A clip whose samples come only when the test says so.
struct HeldClip {
    std::promise<void> go;
    Clip clip;

    explicit HeldClip(std::vector<float> samples, bool fails = false) {
        clip = makeClipInBackground("held", [gate = go.get_future().share(), samples, fails] {
            gate.wait();
            if (fails) throw std::runtime_error("no memory for the track");
            return samples;
        });
    }
    ~HeldClip() { release(); }
    void release() {
        if (!released) go.set_value();
        released = true;
    }
    bool released = false;
};

std::vector<std::int16_t> deviceRender(MusicStream& s, size_t frames) {
    std::vector<std::int16_t> out(frames * 2, 1);
    s.renderStereo16(out.data(), frames);
    return out;
}

}  // namespace

TEST(BackgroundClip, TheDeviceHearsSilenceUntilTheClipIsReadyThenItsFirstSample) {
    HeldClip held({0.5f, 0.25f, -0.5f, 0.75f});
    MusicStream stream;
    stream.play(held.clip, true, nullptr, 5);
    EXPECT_FALSE(held.clip->ready());
    EXPECT_TRUE(stream.playing());
    EXPECT_EQ(stream.owner(), 5u);
    for (std::int16_t v : deviceRender(stream, 64)) ASSERT_EQ(v, 0);
    EXPECT_EQ(stream.framesPlayed(), 0u);   // the wait does not eat into the clip

    held.release();
    std::vector<float> out(6);
    stream.render(out.data(), out.size());   // by hand: waits for the samples
    EXPECT_TRUE(held.clip->ready());
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[3], 0.75f);
    EXPECT_FLOAT_EQ(out[4], 0.5f);   // and loops as any clip
    EXPECT_EQ(stream.framesPlayed(), 6u);
    EXPECT_EQ(deviceRender(stream, 1)[0], static_cast<std::int16_t>(std::lround(-0.5f * 32767)));
}

// A track that could not be made is an empty clip: the stream stops instead of spinning.
TEST(BackgroundClip, AClipThatCouldNotBeMadeIsEmptyAndStopsTheStream) {
    HeldClip held({0.5f}, true);
    MusicStream stream;
    stream.play(held.clip, true, nullptr, 2);
    EXPECT_TRUE(stream.playing());
    held.release();
    EXPECT_EQ(held.clip->frames(), 0u);
    for (std::int16_t v : deviceRender(stream, 32)) ASSERT_EQ(v, 0);
    EXPECT_FALSE(stream.playing());
    stream.play(held.clip, true, nullptr, 3);
    EXPECT_FALSE(stream.playing());
}

// A clip made in steps: each works on what the one before left, in order; a step that fails
// leaves a clip that is empty, yet ready, so the steps after it never run.
TEST(BackgroundClip, AClipMadeInStepsIsTheWorkOfItsStepsInOrder) {
    const Clip made = makeClipInSteps("steps", {[](std::vector<float>& s) { s.assign(3, 0.5f); },
                                                [](std::vector<float>& s) { s[1] += 0.25f; },
                                                [](std::vector<float>& s) { s.push_back(s[1] * 2); }});
    EXPECT_EQ(made->samples(), (std::vector<float>{0.5f, 0.75f, 0.5f, 1.5f}));
    EXPECT_TRUE(made->ready());

    bool ranAfter = false;
    const Clip failed = makeClipInSteps("failed", {[](std::vector<float>& s) { s.assign(8, 0.5f); },
                                                   [](std::vector<float>&) { throw std::runtime_error("no memory"); },
                                                   [&ranAfter](std::vector<float>&) { ranAfter = true; }});
    EXPECT_EQ(failed->frames(), 0u);
    EXPECT_TRUE(failed->ready());
    EXPECT_FALSE(ranAfter);
}

// The game's sounds made on their own threads are sample for sample the sounds made in
// place, and a clip let go while it is still being made waits for its maker.
TEST(BackgroundClip, TheGamesSoundsAreTheSameWhereverTheyAreMade) {
    EXPECT_EQ(gameSounds().music->samples(), makeMusic()->samples());
    EXPECT_EQ(makeMusicWhenNeeded()->samples(), makeMusic()->samples());
    GameSounds inPlace, behind, later;
    makeEffects(inPlace);
    makeEffectsInBackground(behind);
    makeEffectsWhenNeeded(later);
    for (Clip GameSounds::*slot :
         {&GameSounds::clickSound, &GameSounds::smallBlast, &GameSounds::smallBlast2, &GameSounds::bigBlast,
          &GameSounds::fire, &GameSounds::enemyEnesialShoot, &GameSounds::whoosh, &GameSounds::playerDamage,
          &GameSounds::electricShort, &GameSounds::bossTakeHits, &GameSounds::alert, &GameSounds::levelFinish,
          &GameSounds::cracker, &GameSounds::counterDecrease, &GameSounds::bonusIncrese, &GameSounds::metal,
          &GameSounds::error, &GameSounds::bloodSplash, &GameSounds::electric, &GameSounds::E567drop,
          &GameSounds::E34BulletBlast}) {
        ASSERT_TRUE(inPlace.*slot && behind.*slot && later.*slot);
        EXPECT_EQ((behind.*slot)->name(), (inPlace.*slot)->name());
        EXPECT_EQ((behind.*slot)->samples(), (inPlace.*slot)->samples()) << (inPlace.*slot)->name();
        EXPECT_EQ((later.*slot)->samples(), (inPlace.*slot)->samples()) << (inPlace.*slot)->name();
    }
    { const Clip dropped = makeMusicInBackground(); }
}

// A clip that may never be heard is made only when its samples are first asked for, once.
TEST(BackgroundClip, AClipMadeWhenNeededIsMadeAtTheFirstAskAndOnlyOnce) {
    int made = 0;
    const Clip clip = engine::makeClipWhenNeeded("tick", [&made] {
        ++made;
        return std::vector<float>{0.5f, -0.5f};
    });
    EXPECT_FALSE(clip->ready());
    EXPECT_EQ(made, 0);
    EXPECT_EQ(clip->frames(), 2u);
    EXPECT_TRUE(clip->ready());
    EXPECT_EQ(clip->samples(), (std::vector<float>{0.5f, -0.5f}));
    EXPECT_EQ(made, 1);
}

// Without a sound device the game's music played by the sound manager is never made:
// playing it without a device asks nothing of its samples.
TEST(BackgroundClip, ARunThatIsNeverHeardLeavesItsSoundsUnmade) {
    ASSERT_FALSE(engine::AudioDevice::soundExpected());
    GameSounds s;
    makeEffectsWhenNeeded(s);
    s.music = makeMusicWhenNeeded();
    engine::MusicStream stream;
    stream.play(s.music, true, nullptr, 1);
    engine::AudioDevice::playOnChannel(s.bigBlast, 1, false, 1);
    EXPECT_FALSE(s.music->ready());
    EXPECT_FALSE(s.bigBlast->ready());
}
