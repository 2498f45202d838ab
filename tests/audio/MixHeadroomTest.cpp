#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "audio/DummyAudio.h"
#include "audio/Signal.h"
#include "content/sounds/GameSounds.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/World.h"

using namespace engine;

namespace {

class MixHeadroom : public DummyAudio {};

int fullScaleSamples(const std::vector<std::int16_t>& mix) {
    int n = 0;
    for (std::int16_t s : mix) n += (s >= 32767 || s <= -32767) ? 1 : 0;
    return n;
}

int peakOf(const std::vector<std::int16_t>& mix) {
    int p = 0;
    for (std::int16_t s : mix) p = std::max(p, std::abs(static_cast<int>(s)));
    return p;
}

}  // namespace

// A hard fight at full volume: the music on, the gun firing as fast as it can, blasts and hits
// all at once. Nothing may reach full scale, where it would crackle.
TEST_F(MixHeadroom, FiringThroughBlastsAtFullVolumeNeverClips) {
    const GameSounds& sounds = gameSounds();
    World w;
    auto& music = w.create("music").addComponent<AudioPlayer>();
    music.clip = sounds.music;
    music.loop = true;
    music.play();
    auto& sfx = w.create("sfx").addComponent<AudioPlayer>();

    const size_t frames = AudioClip::kSampleRate;  // one second of the mix
    AudioDevice::startCapture(frames);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int round = 0; AudioDevice::capturedFrames() < frames && std::chrono::steady_clock::now() < giveUp; ++round) {
        sfx.playOneShot(sounds.fire);
        sfx.playOneShot(sounds.fire);
        if (round % 3 == 0) sfx.playOneShot(sounds.bigBlast);
        sfx.playOneShot(sounds.smallBlast);
        sfx.playOneShot(sounds.playerDamage);
        sfx.playOneShot(sounds.bossTakeHits);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    AudioDevice::stopCapture();
    const std::vector<std::int16_t> mix = AudioDevice::capture();
    ASSERT_GE(mix.size(), frames);
    EXPECT_GT(peakOf(mix), 20000);  // loud, as a fight should be
    EXPECT_EQ(fullScaleSamples(mix), 0);
}

// The limiter only acts on loud moments: one effect alone reaches the device as it was made.
TEST_F(MixHeadroom, AQuietSoundPassesAtItsOwnLevel) {
    World w;
    auto& sfx = w.create("sfx").addComponent<AudioPlayer>();
    sfx.playOneShot(makeClip("quiet", sig::tone(440, 1.0f, 0.4f)));
    const std::vector<std::int16_t> mix = record(0.3f);
    EXPECT_NEAR(peakOf(mix) / 32767.0, 0.4, 0.01);
}
