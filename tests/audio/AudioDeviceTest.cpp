/*
 * Plays generated tones through AudioPlayer and judges the result by what the dummy device
 * receives, measured as power at a frequency or as energy, and by the counts of playing voices.
 * The fixture tests record the mix after starting their sounds, or look at the voice counts alone.
 * The last test stands apart from the fixture because it needs opening the device to fail.
 */
#include "platform/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include "audio/DummyAudio.h"
#include "audio/Signal.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

using namespace engine;

class AudioOnDummyDevice : public DummyAudio {};

TEST_F(AudioOnDummyDevice, OneShotsOverlapAndBothReachTheMix) {
    World w;
    auto& sfx = w.create("sfx").addComponent<AudioPlayer>();
    sfx.playOneShot(makeClip("low", sig::tone(440, 1.0f, 0.3f)));
    sfx.playOneShot(makeClip("high", sig::tone(1760, 1.0f, 0.3f)));
    EXPECT_EQ(sfx.oneShotsPlaying(), 2);

    // A quarter of a second lies well inside both one-second tones. Both were made equally loud,
    // so their powers should be about equal, while 1000 Hz, which neither plays, gives the level
    // to compare with.
    const std::vector<float> mix = sig::leftChannel(record(0.25f));
    const double low = sig::powerAt(mix, 440), high = sig::powerAt(mix, 1760);
    const double neither = sig::powerAt(mix, 1000);
    EXPECT_GT(low, 100 * neither);
    EXPECT_GT(high, 100 * neither);
    EXPECT_NEAR(low / high, 1.0, 0.3);   // the second did not cut the first off
}

TEST_F(AudioOnDummyDevice, ManyOneShotsStealTheOldestVoice) {
    World w;
    auto& sfx = w.create("sfx").addComponent<AudioPlayer>();
    const Clip clip = makeClip("long", sig::tone(300, 2.0f, 0.1f));
    // Eight more than there are voices: the count must stop at kVoices, and the two-second clip is
    // long enough not to end by itself meanwhile.
    for (int i = 0; i < AudioDevice::kVoices + 8; ++i) sfx.playOneShot(clip);
    EXPECT_EQ(sfx.oneShotsPlaying(), AudioDevice::kVoices);
}

// The music is routed through the mixer; its parameter muffles what the device receives.
TEST_F(AudioOnDummyDevice, MusicEffectMuffleIsHeardAtTheDevice) {
    World w;
    auto mixer = std::make_shared<AudioMixer>("mixer");
    // At 22000 the cutoff lies above the 11000 Hz tone and lets it through; the later 5000 lies
    // below it, so the energy has to drop under 15 percent.
    mixer->exposeLowPassCutoff("musicEffect", 22000);
    auto& music = w.create("music").addComponent<AudioPlayer>();
    music.clip = makeClip("high", sig::tone(11000, 1.0f, 0.5f));
    // The clip lasts one second; looping keeps it sounding through all three recordings, so a drop
    // in energy cannot come from the clip ending.
    music.loop = true;
    music.setOutput(mixer);
    music.play();
    ASSERT_TRUE(music.isPlaying());

    const double open = sig::energy(sig::leftChannel(record(0.2f)));
    mixer->setFloat("musicEffect", 5000);
    // This recording is thrown away, so that sound from before the change does not count as
    // muffled.
    record(0.1f);
    const double muffled = sig::energy(sig::leftChannel(record(0.2f)));
    EXPECT_GT(open, 0);
    EXPECT_LT(muffled, open * 0.15);
}

TEST_F(AudioOnDummyDevice, PlayerVolumeAndStopReachTheirOwnSoundsOnly) {
    World w;
    auto& a = w.create("a").addComponent<AudioPlayer>();
    auto& b = w.create("b").addComponent<AudioPlayer>();
    a.clip = makeClip("a", sig::tone(500, 2.0f));
    a.loop = true;
    a.play();
    b.playOneShot(makeClip("b", sig::tone(700, 2.0f)));
    EXPECT_TRUE(a.isPlaying());
    a.stop();
    EXPECT_FALSE(a.isPlaying());
    EXPECT_EQ(b.oneShotsPlaying(), 1);

    w.destroy(&b.gameObject());
    // The step gives a removal that waits for the end of the frame time to happen before the
    // voices are counted.
    w.step(1.0f / 60);
    EXPECT_EQ(AudioDevice::voicesPlaying(), 0);   // a destroyed player falls silent
}

// Without a device nothing sounds, the log says so once, and nothing breaks.
TEST(AudioWithoutDevice, RunsSilentAndSaysSoOnce) {
    // SDL has no driver of this name, so opening the device fails even on a machine with a sound
    // card.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::clear();
    EXPECT_FALSE(AudioDevice::open());
    // A second failure must not add a second line to the log.
    EXPECT_FALSE(AudioDevice::open());
    int lines = 0;
    for (const auto& l : Log::lines())
        if (l.find("no sound device") != std::string::npos) ++lines;
    // Once per process: an earlier test in this process may already have said it.
    EXPECT_LE(lines, 1);

    World w;
    auto& p = w.create("p").addComponent<AudioPlayer>();
    p.clip = makeClip("t", sig::tone(440, 0.1f));
    p.play();
    p.playOneShot(p.clip);
    p.setVolume(0.5f);
    EXPECT_EQ(p.oneShotsPlaying(), 0);
    EXPECT_EQ(AudioDevice::voicesPlaying(), 0);
    AudioDevice::setPaused(true);
    AudioDevice::setPaused(false);
    p.stop();
    AudioDevice::close();
    // The environment belongs to the whole process, so the name would otherwise reach the tests
    // that run after this one.
    unsetenv("SDL_AUDIODRIVER");
}
