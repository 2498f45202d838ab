/*
 * Checks that one soundManger lives on across scene changes while later copies only pass on their
 * clips and disappear. The clip slots and the instance are static, and the music player and the
 * mixer are reached outside the World, so the tests follow state that a World does not hold. The
 * first group renders the music by hand to count frames exactly; the second records what a device
 * plays.
 */
#include "services/soundManger.h"

#include <gtest/gtest.h>

#include "audio/DummyAudio.h"
#include "audio/Signal.h"
#include "content/sounds/GameSounds.h"
#include "content/sounds/SoundManagerObject.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/World.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60;

float musicEffectValue() {
    // Neither cutoff is -1, so a parameter that getFloat leaves unwritten fails the comparison.
    float v = -1;
    gameMixer()->getFloat("musicEffect", v);
    return v;
}

// A scene holding the sound manager, as the menu does; loading it again brings a second copy.
void registerMenuLike(World& w) {
    // Every load of scene 0 builds another manager and scene 1 builds none, so going from 0 to 1
    // and back tests both survival and the handling of a duplicate.
    w.scenes().add(0, "menuLike", [](World& world) { createSoundManager(world); });
    w.scenes().add(1, "other", [](World& world) { world.create("somethingElse"); });
}

// Plays the music as the device would, without a device.
void playMusicFor(size_t frames) {
    // The samples are thrown away; what matters is that rendering moves framesPlayed on by a known
    // amount.
    std::vector<float> out(frames);
    AudioDevice::music().render(out.data(), out.size());
}
}  // namespace

class SoundMangerTest : public ::testing::Test {
protected:
    // The music player is not part of the test's World, so it is stopped here rather than left
    // playing into the next test.
    void TearDown() override { AudioDevice::music().stop(); }
};

TEST_F(SoundMangerTest, FirstCopySurvivesStartsTheMusicAndMufflesIt) {
    World w;
    registerMenuLike(w);
    w.scenes().loadNow(0);
    ASSERT_TRUE(soundManger::instance);
    soundManger& m = *soundManger::instance;
    EXPECT_TRUE(m.music->isPlaying());
    EXPECT_EQ(soundManger::bigBlast, gameSounds().bigBlast);
    EXPECT_EQ(soundManger::E34BulletBlast, gameSounds().E34BulletBlast);

    // Set to the open value after loading, so that the 5000 read below can only have been written
    // during the step.
    gameMixer()->setFloat("musicEffect", 22000);
    w.step(kFrame);
    EXPECT_EQ(musicEffectValue(), 5000);   // muffled from before the first frame

    w.scenes().load(1);
    w.step(kFrame);
    EXPECT_EQ(soundManger::instance.get(), &m);
    // Scene 1 creates no sound manager, so the one found here was carried over from scene 0.
    EXPECT_NE(w.find("soundManger"), nullptr);
}

TEST_F(SoundMangerTest, SecondCopyRefreshesTheSlotsAndGoesWithoutRestartingTheMusic) {
    World w;
    registerMenuLike(w);
    w.scenes().loadNow(0);
    soundManger* first = soundManger::instance.get();
    w.step(kFrame);
    playMusicFor(10000);
    ASSERT_EQ(AudioDevice::music().framesPlayed(), 10000u);

    // The copy carries different clips, so a refresh can be seen.
    const Clip newBlast = makeClip("bigBlast", sig::tone(100, 0.5f));
    // The copy is built by hand rather than by createSoundManager so that it can hold a different
    // bigBlast. Its fields are filled before wake, because the static slots are checked straight
    // after it.
    w.beginBuild();
    GameObject& copy = w.create("soundManger");
    auto& player = copy.addComponent<AudioPlayer>();
    player.clip = gameSounds().music;
    player.loop = true;
    auto& second = copy.addComponent<soundManger>(gameMixer());
    second.music = &player;
    second._bigBlast = newBlast;
    w.endBuild();
    // The first manager has already had its first frame. If the copy reached its own, it would
    // write 5000 over this value, so finding 22000 at the end shows that it was removed in time.
    gameMixer()->setFloat("musicEffect", 22000);
    w.wake(copy);

    EXPECT_EQ(soundManger::bigBlast, newBlast);
    EXPECT_EQ(soundManger::clickSound, nullptr);   // every slot is copied, empty ones too
    EXPECT_EQ(soundManger::instance.get(), first);
    w.step(kFrame);
    w.step(kFrame);
    EXPECT_EQ(w.findComponents<soundManger>().size(), 1u);
    // Nothing has rendered since the 10000 frames above, so a restarted track would show as a
    // different count.
    EXPECT_EQ(AudioDevice::music().framesPlayed(), 10000u);   // not restarted
    EXPECT_TRUE(first->music->isPlaying());
    EXPECT_EQ(musicEffectValue(), 22000);   // the copy's first frame never came
}

TEST_F(SoundMangerTest, ReloadingTheSceneKeepsTheOneManagerAndItsMusic) {
    World w;
    registerMenuLike(w);
    w.scenes().loadNow(0);
    soundManger* first = soundManger::instance.get();
    w.step(kFrame);
    playMusicFor(4410);
    w.scenes().load(1);
    w.step(kFrame);
    w.scenes().load(0);
    w.step(kFrame);
    w.step(kFrame);
    EXPECT_EQ(soundManger::instance.get(), first);
    EXPECT_EQ(w.findComponents<soundManger>().size(), 1u);
    // The count still stands at the 4410 frames rendered before the scene changes, so neither
    // leaving nor coming back started the track over.
    EXPECT_EQ(AudioDevice::music().framesPlayed(), 4410u);
    EXPECT_TRUE(first->music->isPlaying());
}

TEST_F(SoundMangerTest, MusicEffectSwitchesBetweenTheTwoCutoffs) {
    World w;
    registerMenuLike(w);
    w.scenes().loadNow(0);
    w.step(kFrame);
    soundManger& m = *soundManger::instance;
    // The cases share one manager and follow on from each other without a reset. Only the last
    // call of each decides: true then false ends at 22000, false then true at 5000. Repeating a
    // value changes nothing.
    const struct {
        std::vector<bool> calls;
        float expected;
    } cases[] = {
        {{true, true}, 5000},
        {{false}, 22000},
        {{false, false}, 22000},
        {{true, false}, 22000},
        {{false, true}, 5000},
    };
    for (const auto& c : cases) {
        for (bool on : c.calls) m.musicEffect(on);
        EXPECT_EQ(musicEffectValue(), c.expected);
    }
}

class SoundMangerOnDevice : public DummyAudio {};

TEST_F(SoundMangerOnDevice, TwoEffectsInOneFrameBothSound) {
    World w;
    createSoundManager(w);
    soundManger& m = *soundManger::instance;
    m.music->stop();   // the effects alone
    const Clip low = makeClip("low", sig::tone(523, 1.0f, 0.3f));
    const Clip high = makeClip("high", sig::tone(2093, 1.0f, 0.3f));
    w.step(kFrame);
    m.playEffect(low);
    m.playEffect(high);
    w.step(kFrame);
    EXPECT_EQ(m.sfx->oneShotsPlaying(), 2);
    const std::vector<float> mix = sig::leftChannel(record(0.2f));
    // Neither tone lies at 1200, so the power there serves as the background level. Each tone has
    // to exceed it a hundredfold, which would fail if the second effect had cut off the first.
    EXPECT_GT(sig::powerAt(mix, 523), 100 * sig::powerAt(mix, 1200));
    EXPECT_GT(sig::powerAt(mix, 2093), 100 * sig::powerAt(mix, 1200));
}

TEST_F(SoundMangerOnDevice, GameEffectsPlayOverTheMusicAtTheirVolumes) {
    World w;
    createSoundManager(w);
    soundManger& m = *soundManger::instance;
    w.step(kFrame);
    EXPECT_FLOAT_EQ(m.music->volume(), 0.11f);
    EXPECT_FLOAT_EQ(m.sfx->volume(), 1.0f);
    // The mix held still while they are counted: on a busy machine the short click could
    // otherwise play out before the count.
    engine::AudioDevice::setPaused(true);
    m.playEffect(soundManger::bigBlast);
    m.playEffect(soundManger::fire);
    m.playEffect(soundManger::clickSound);
    EXPECT_EQ(m.sfx->oneShotsPlaying(), 3);
    // The mix has to run again before the recording below, which expects sound in it.
    engine::AudioDevice::setPaused(false);
    EXPECT_TRUE(m.music->isPlaying());
    EXPECT_GT(sig::energy(sig::leftChannel(record(0.1f))), 0);
}
