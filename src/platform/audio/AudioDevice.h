#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/MusicStream.h"

namespace engine {

// The sound output of the process: SDL's audio device, fed by one mix of the
// music stream and up to kVoices effects at once (so effects overlap), made in float and kept
// under full scale by a limiter so that a loud moment never clips. Without a sound device the
// game runs silent: every call below stays safe and does nothing audible.
class AudioDevice {
public:
    static constexpr int kVoices = 32;

    // Opens the default device (SDL_AUDIODRIVER picks the driver). True when sound is on.
    // A failure is logged once per process.
    static bool open();
    static void close();
    static bool isOpen();
    // Whether this run may be heard: a device is open, or one is to open (a windowed run makes
    // its sounds before its window and device are up). A headless run is never heard, so it
    // need not make the sounds it would play.
    static void expectSound();
    static bool soundExpected();

    // Pauses every sound (a minimised window, a paused game).
    static void setPaused(bool paused);
    static bool paused();

    // The streamed voice; it exists (and keeps its state) whether or not a device is open.
    static MusicStream& music();

    // Plays a clip on a free channel at `volume` (0..1), stealing the oldest one when all are
    // busy; `owner` names the player. The channel keeps the clip alive while it plays. The
    // channel, or -1 when silent.
    static int playOnChannel(const Clip& clip, float volume, bool loop, std::uint64_t owner);
    static bool channelPlaying(int channel, std::uint64_t owner);
    static void stopChannel(int channel, std::uint64_t owner);
    static void setVolumeOf(std::uint64_t owner, float volume);
    static void stopAllOf(std::uint64_t owner);
    static int voicesPlayingOf(std::uint64_t owner);
    static int voicesPlaying();

    // Drops the device's converted copy of a clip (clips call this as they go).
    static void forgetClip(const AudioClip& clip);

    // Records the final mix, as the device receives it, up to `frames` stereo frames.
    static void startCapture(size_t frames);
    static std::vector<std::int16_t> capture();
    static size_t capturedFrames();
    static void stopCapture();
};

}  // namespace engine
