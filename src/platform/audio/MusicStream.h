#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/LowPassFilter.h"

namespace engine {

// The one streamed voice of the game: the music. It renders its clip sample by sample through
// the low-pass of the mixer group it is routed to, so the game can muffle the music while it
// plays. The device's audio thread renders it; the game's thread starts, stops and turns it.
// A clip still being made plays as silence until it is ready, then from its first sample.
class MusicStream {
public:
    explicit MusicStream(int sampleRate = AudioClip::kSampleRate);

    // `owner` tells which player started the stream (only that player may stop it again).
    void play(Clip clip, bool loop, std::shared_ptr<MixerGroup> group, std::uint64_t owner);
    void stop();
    void setVolume(float volume);
    void setPaused(bool paused);

    bool playing() const;
    std::uint64_t owner() const;
    // Frames of the clip played since the stream started (grows past the clip when it loops).
    std::uint64_t framesPlayed() const;
    float cutoff() const;

    // Fills `out` with the next `frames` mono samples (silence when nothing plays). A clip
    // still being made is waited for first, so that whoever renders by hand hears all of it.
    void render(float* out, size_t frames);
    // The same as interleaved signed 16-bit stereo, the device's format, for the device's
    // audio thread: it never waits, and a clip still being made is silence until it is ready.
    void renderStereo16(std::int16_t* out, size_t frames);

private:
    void renderNow(float* out, size_t frames);
    size_t renderClip(float* out, size_t frames);

    mutable std::mutex mutex_;
    Clip clip_;
    std::shared_ptr<MixerGroup> group_;
    LowPassFilter filter_;
    std::uint64_t owner_ = 0;
    std::uint64_t played_ = 0;
    size_t position_ = 0;
    float volume_ = 1;
    bool loop_ = false;
    bool playing_ = false;
    bool paused_ = false;
};

}  // namespace engine
