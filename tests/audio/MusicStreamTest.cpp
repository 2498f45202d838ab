/*
 * Tests the path from a named mixer parameter to the music's samples, and the stream's own
 * looping, volume and pause. No sound device is opened: each test pulls samples by calling
 * render() itself. A stream carries its position and filter state from one call to the next, so
 * the order of the renders matters.
 */
#include "platform/audio/MusicStream.h"

#include <gtest/gtest.h>

#include "audio/Signal.h"
#include "platform/audio/AudioMixer.h"

using namespace engine;

namespace {
std::shared_ptr<AudioMixer> cutoffMixer() {
    auto m = std::make_shared<AudioMixer>("test");
    m->exposeLowPassCutoff("musicEffect", 22000);
    return m;
}

// Each call goes on from where the last one ended, so a result that is thrown away still moves the
// music forward.
std::vector<float> render(MusicStream& s, float seconds) {
    std::vector<float> out(static_cast<size_t>(seconds * AudioClip::kSampleRate));
    s.render(out.data(), out.size());
    return out;
}
}  // namespace

TEST(AudioMixer, SetsOnlyExposedParameters) {
    auto m = cutoffMixer();
    EXPECT_TRUE(m->setFloat("musicEffect", 5000));
    float v = 0;
    ASSERT_TRUE(m->getFloat("musicEffect", v));
    EXPECT_EQ(v, 5000);
    EXPECT_EQ(m->group()->lowPassCutoffHz.load(), 5000);
    EXPECT_FALSE(m->setFloat("musicVolume", 1));
    EXPECT_FALSE(m->getFloat("musicVolume", v));
}

// The mixer's parameter reaches the samples of the music while it plays.
TEST(MusicStream, MixerCutoffLowersTheEnergyOfAHighTone) {
    auto mixer = cutoffMixer();
    MusicStream stream;
    stream.play(makeClip("high", sig::tone(11000, 1.0f)), true, mixer->group(), 1);
    // The three measured stretches are equally long, so their energies compare directly. The short
    // renders between them keep the filter's glide out of the measurement.
    const double open = sig::energy(render(stream, 0.3f));
    mixer->setFloat("musicEffect", 5000);
    render(stream, 0.1f);   // the glide settles
    const double muffled = sig::energy(render(stream, 0.3f));
    EXPECT_LT(muffled, open * 0.1);
    mixer->setFloat("musicEffect", 22000);
    render(stream, 0.1f);
    EXPECT_NEAR(sig::energy(render(stream, 0.3f)), open, open * 0.01);
}

// Ten samples of a four-sample loop run 0-3, 4-7, 8-9, so out[4] is the first value again and
// out[9] the second. Without looping, the samples after the fourth are silence and the owner falls
// back to 0.
TEST(MusicStream, LoopsWithoutAGapAndStopsWhenNotLooping) {
    const std::vector<float> ramp = {0.1f, 0.2f, 0.3f, 0.4f};
    MusicStream stream;
    stream.play(makeClip("ramp", ramp), true, nullptr, 7);
    std::vector<float> out(10);
    stream.render(out.data(), out.size());
    EXPECT_FLOAT_EQ(out[4], 0.1f);
    EXPECT_FLOAT_EQ(out[9], 0.2f);
    EXPECT_EQ(stream.framesPlayed(), 10u);
    EXPECT_EQ(stream.owner(), 7u);

    stream.play(makeClip("ramp", ramp), false, nullptr, 8);
    stream.render(out.data(), out.size());
    EXPECT_FLOAT_EQ(out[3], 0.4f);
    EXPECT_FLOAT_EQ(out[4], 0.0f);
    EXPECT_FALSE(stream.playing());
    EXPECT_EQ(stream.owner(), 0u);
}

TEST(MusicStream, VolumeScalesAndPauseSilences) {
    MusicStream stream;
    stream.play(makeClip("dc", std::vector<float>(1000, 0.5f)), true, nullptr, 1);
    stream.setVolume(0.11f);
    std::vector<float> out(100);
    stream.render(out.data(), out.size());
    EXPECT_NEAR(out[50], 0.055f, 1e-6);
    stream.setPaused(true);
    stream.render(out.data(), out.size());
    // The buffer still held the 0.055 samples of the first render, so zero energy shows that a
    // paused stream writes silence over them.
    EXPECT_EQ(sig::energy(out), 0.0);
    EXPECT_EQ(stream.framesPlayed(), 100u);   // paused music does not move on
}
