#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "platform/core/Log.h"

namespace engine {

namespace {

constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
// The limiter keeps every mixed sample at or under this level: many loud effects at once are
// turned down together for a moment instead of being cut flat at full scale.
constexpr float kCeiling = 0.97f;
// How fast the limiter lets the level come back after a loud moment (about a tenth of a second).
constexpr float kRelease = 1.0f / (0.1f * AudioClip::kSampleRate);

// One effect playing: a clip as the device rate wants it, where it has got to and how loud.
struct Voice {
    std::uint64_t owner = 0;
    Clip clip;  // kept alive while it plays; let go on the main thread, never the audio one
    const std::vector<float>* pcm = nullptr;
    size_t at = 0;
    float volume = 1;
    bool loop = false;
    bool active = false;
    std::uint64_t started = 0;  // which voice is the oldest when all are busy
};

struct Capture {
    std::mutex mutex;
    std::vector<std::int16_t> samples;
    size_t limitFrames = 0;
    bool on = false;
};

struct DeviceState {
    bool open = false;
    SDL_AudioDeviceID device = 0;
    bool silenceReported = false;
    MusicStream music{AudioClip::kSampleRate};
    // Clips at the device rate, made on first play. Only the main thread adds or removes
    // entries; the audio thread reads them through the voices.
    std::unordered_map<const AudioClip*, std::vector<float>> converted;
    std::mutex mix;  // guards the voices, the pause and the limiter between the two threads
    std::vector<Voice> voices;
    bool paused = false;
    float gain = 1;
    std::uint64_t plays = 0;
    std::vector<std::int16_t> musicScratch;
    std::vector<float> mixScratch;
    Capture capture;
};

// Never destroyed: clips held in static storage let go of their copies at exit, after any
// ordinary static would have gone.
DeviceState& state() {
    static DeviceState* s = new DeviceState;
    return *s;
}

void addVoices(DeviceState& s, float* mix, size_t frames) {
    for (Voice& v : s.voices) {
        if (!v.active || !v.pcm) continue;
        const std::vector<float>& pcm = *v.pcm;
        for (size_t i = 0; i < frames; ++i) {
            if (v.at >= pcm.size()) {
                if (!v.loop) {
                    v.active = false;
                    break;
                }
                v.at = 0;
            }
            const float x = pcm[v.at++] * v.volume;
            mix[kChannels * i] += x;
            mix[kChannels * i + 1] += x;
        }
    }
}

// Turns the whole mix down at once when it would pass the ceiling, then eases back up.
void limit(DeviceState& s, const float* mix, std::int16_t* out, size_t frames) {
    for (size_t i = 0; i < frames; ++i) {
        const float l = mix[kChannels * i], r = mix[kChannels * i + 1];
        const float peak = std::max(std::fabs(l), std::fabs(r));
        const float allowed = peak > kCeiling ? kCeiling / peak : 1.0f;
        s.gain = std::min(s.gain + (1 - s.gain) * kRelease, allowed);
        out[kChannels * i] = static_cast<std::int16_t>(std::lround(std::clamp(l * s.gain, -1.0f, 1.0f) * 32767.0f));
        out[kChannels * i + 1] = static_cast<std::int16_t>(std::lround(std::clamp(r * s.gain, -1.0f, 1.0f) * 32767.0f));
    }
}

void record(DeviceState& s, const std::int16_t* out, size_t samples) {
    Capture& c = s.capture;
    std::lock_guard lock(c.mutex);
    if (!c.on) return;
    const size_t limit = c.limitFrames * kChannels;
    if (c.samples.size() >= limit) return;
    const size_t n = std::min(limit - c.samples.size(), samples);
    c.samples.insert(c.samples.end(), out, out + n);
}

// The device's one callback: the whole mix is made here, in float (the music, every effect,
// then the limiter), and fills the buffer.
void feedMix(void* /*user*/, Uint8* stream, int bytes) {
    DeviceState& s = state();
    const size_t frames = static_cast<size_t>(bytes) / (kChannels * sizeof(std::int16_t));
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    std::lock_guard lock(s.mix);
    s.musicScratch.resize(frames * kChannels);
    s.mixScratch.resize(frames * kChannels);
    s.music.renderStereo16(s.musicScratch.data(), frames);
    for (size_t i = 0; i < frames * kChannels; ++i) s.mixScratch[i] = s.musicScratch[i] / 32768.0f;
    if (!s.paused) addVoices(s, s.mixScratch.data(), frames);
    limit(s, s.mixScratch.data(), out, frames);
    record(s, out, frames * kChannels);
}

void reportSilence(const std::string& why) {
    DeviceState& s = state();
    if (s.silenceReported) return;
    s.silenceReported = true;
    Log::warning("no sound device (" + why + "): the game runs silent");
}

// Linear resampling is plenty for clips that are already made at the device rate.
std::vector<float> toDeviceRate(const AudioClip& clip) {
    const auto& in = clip.samples();
    if (clip.sampleRate() == AudioClip::kSampleRate) return in;
    const double ratio = static_cast<double>(clip.sampleRate()) / AudioClip::kSampleRate;
    const size_t frames = static_cast<size_t>(static_cast<double>(in.size()) / ratio);
    std::vector<float> out(frames);
    for (size_t i = 0; i < frames; ++i) {
        const double at = static_cast<double>(i) * ratio;
        const size_t j = std::min(static_cast<size_t>(at), in.size() - 1);
        const size_t k = std::min(j + 1, in.size() - 1);
        const float f = static_cast<float>(at - static_cast<double>(j));
        out[i] = in[j] + (in[k] - in[j]) * f;
    }
    return out;
}

const std::vector<float>* pcmFor(const AudioClip& clip) {
    DeviceState& s = state();
    if (clip.frames() == 0) return nullptr;
    auto it = s.converted.find(&clip);
    if (it == s.converted.end()) it = s.converted.emplace(&clip, toDeviceRate(clip)).first;
    return &it->second;
}

// A voice that is not playing, else the one playing longest.
size_t freeVoice(const std::vector<Voice>& voices) {
    size_t oldest = 0;
    for (size_t i = 0; i < voices.size(); ++i) {
        if (!voices[i].active) return i;
        if (voices[i].started < voices[oldest].started) oldest = i;
    }
    return oldest;
}

}  // namespace

namespace {
std::atomic<bool> g_soundExpected{false};
}

void AudioDevice::expectSound() { g_soundExpected = true; }
bool AudioDevice::soundExpected() { return g_soundExpected || isOpen(); }

bool AudioDevice::open() {
    DeviceState& s = state();
    if (s.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reportSilence(SDL_GetError());
        return false;
    }
    // No format changes allowed: SDL converts for the hardware, so clips and the music stream
    // are always 16-bit stereo at the clip rate.
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = feedMix;
    s.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (s.device == 0) {
        reportSilence(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    {
        std::lock_guard lock(s.mix);
        s.voices.assign(kVoices, Voice{});
        s.paused = false;
        s.gain = 1;
    }
    SDL_PauseAudioDevice(s.device, 0);
    s.open = true;
    Log::info(std::string("sound on (") + SDL_GetCurrentAudioDriver() + ")");
    return true;
}

void AudioDevice::close() {
    DeviceState& s = state();
    if (!s.open) return;
    SDL_CloseAudioDevice(s.device);
    s.device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::vector<Voice> gone;
    {
        std::lock_guard lock(s.mix);
        gone.swap(s.voices);
    }
    gone.clear();  // clips may go now, and they call forgetClip
    s.converted.clear();
    s.open = false;
}

bool AudioDevice::isOpen() { return state().open; }

void AudioDevice::setPaused(bool paused) {
    DeviceState& s = state();
    s.music.setPaused(paused);
    std::lock_guard lock(s.mix);
    s.paused = paused;
}

bool AudioDevice::paused() {
    DeviceState& s = state();
    std::lock_guard lock(s.mix);
    return s.paused;
}

MusicStream& AudioDevice::music() { return state().music; }

int AudioDevice::playOnChannel(const Clip& clip, float volume, bool loop, std::uint64_t owner) {
    DeviceState& s = state();
    if (!s.open || !clip) return -1;
    const std::vector<float>* pcm = pcmFor(*clip);
    if (!pcm) return -1;
    Clip replaced;  // the clip this voice played may go, but only once the lock is let go
    size_t ch = 0;
    {
        std::lock_guard lock(s.mix);
        ch = freeVoice(s.voices);
        Voice& v = s.voices[ch];
        replaced = std::move(v.clip);
        v = Voice{owner, clip, pcm, 0, std::clamp(volume, 0.0f, 1.0f), loop, true, ++s.plays};
    }
    return static_cast<int>(ch);
}

bool AudioDevice::channelPlaying(int channel, std::uint64_t owner) {
    DeviceState& s = state();
    if (!s.open || channel < 0 || channel >= kVoices) return false;
    std::lock_guard lock(s.mix);
    const Voice& v = s.voices[static_cast<size_t>(channel)];
    return v.active && v.owner == owner;
}

void AudioDevice::stopChannel(int channel, std::uint64_t owner) {
    DeviceState& s = state();
    if (!s.open || channel < 0 || channel >= kVoices) return;
    Clip stopped;
    {
        std::lock_guard lock(s.mix);
        Voice& v = s.voices[static_cast<size_t>(channel)];
        if (!v.active || v.owner != owner) return;
        v.active = false;
        stopped = std::move(v.clip);
    }
}

void AudioDevice::setVolumeOf(std::uint64_t owner, float volume) {
    DeviceState& s = state();
    std::lock_guard lock(s.mix);
    for (Voice& v : s.voices)
        if (v.active && v.owner == owner) v.volume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioDevice::stopAllOf(std::uint64_t owner) {
    for (int ch = 0; ch < kVoices; ++ch) stopChannel(ch, owner);
}

int AudioDevice::voicesPlayingOf(std::uint64_t owner) {
    int n = 0;
    for (int ch = 0; ch < kVoices; ++ch)
        if (channelPlaying(ch, owner)) ++n;
    return n;
}

int AudioDevice::voicesPlaying() {
    DeviceState& s = state();
    if (!s.open) return 0;
    std::lock_guard lock(s.mix);
    int n = 0;
    for (const Voice& v : s.voices) n += v.active ? 1 : 0;
    return n;
}

void AudioDevice::forgetClip(const AudioClip& clip) {
    DeviceState& s = state();
    auto it = s.converted.find(&clip);
    if (it == s.converted.end()) return;
    {
        std::lock_guard lock(s.mix);
        for (Voice& v : s.voices)
            if (v.pcm == &it->second) {
                v.active = false;
                v.pcm = nullptr;
            }
    }
    s.converted.erase(it);
}

void AudioDevice::startCapture(size_t frames) {
    Capture& c = state().capture;
    std::lock_guard lock(c.mutex);
    c.samples.clear();
    c.samples.reserve(frames * kChannels);
    c.limitFrames = frames;
    c.on = true;
}

std::vector<std::int16_t> AudioDevice::capture() {
    Capture& c = state().capture;
    std::lock_guard lock(c.mutex);
    return c.samples;
}

size_t AudioDevice::capturedFrames() {
    Capture& c = state().capture;
    std::lock_guard lock(c.mutex);
    return c.samples.size() / kChannels;
}

void AudioDevice::stopCapture() {
    Capture& c = state().capture;
    std::lock_guard lock(c.mutex);
    c.on = false;
}

}  // namespace engine
