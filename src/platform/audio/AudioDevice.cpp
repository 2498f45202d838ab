#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

#include "platform/core/Log.h"

namespace engine {

namespace {

constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;

// A clip as the channels play it: 16-bit stereo at the device rate.
struct Converted {
    std::vector<std::int16_t> pcm;
    Mix_Chunk* chunk = nullptr;
};

struct Voice {
    std::uint64_t owner = 0;
    Mix_Chunk* chunk = nullptr;
    Clip clip;
};

struct Capture {
    std::mutex mutex;
    std::vector<std::int16_t> samples;
    size_t limitFrames = 0;
};

struct DeviceState {
    bool open = false;
    bool silenceReported = false;
    MusicStream music{AudioClip::kSampleRate};
    std::unordered_map<const AudioClip*, Converted> converted;
    std::vector<Voice> voices;
    Capture capture;
};

// Never destroyed: clips held in static storage let go of their copies at exit, after any
// ordinary static would have gone.
DeviceState& state() {
    static DeviceState* s = new DeviceState;
    return *s;
}

void feedMusic(void* /*user*/, Uint8* stream, int bytes) {
    const size_t frames = static_cast<size_t>(bytes) / (kChannels * sizeof(std::int16_t));
    state().music.renderStereo16(reinterpret_cast<std::int16_t*>(stream), frames);
}

void recordMix(void* /*user*/, Uint8* stream, int bytes) {
    Capture& c = state().capture;
    std::lock_guard lock(c.mutex);
    const size_t limit = c.limitFrames * kChannels;
    if (c.samples.size() >= limit) return;
    const auto* s = reinterpret_cast<const std::int16_t*>(stream);
    const size_t n = std::min(limit - c.samples.size(), static_cast<size_t>(bytes) / sizeof(std::int16_t));
    c.samples.insert(c.samples.end(), s, s + n);
}

void reportSilence(const std::string& why) {
    DeviceState& s = state();
    if (s.silenceReported) return;
    s.silenceReported = true;
    Log::warning("no sound device (" + why + "): the game runs silent");
}

// Linear resampling is plenty for clips that are already made at the device rate.
std::vector<std::int16_t> toDeviceFormat(const AudioClip& clip) {
    const auto& in = clip.samples();
    const double ratio = static_cast<double>(clip.sampleRate()) / AudioClip::kSampleRate;
    const size_t frames = ratio == 1.0 ? in.size() : static_cast<size_t>(static_cast<double>(in.size()) / ratio);
    std::vector<std::int16_t> out(frames * kChannels);
    for (size_t i = 0; i < frames; ++i) {
        const double at = static_cast<double>(i) * ratio;
        const size_t j = std::min(static_cast<size_t>(at), in.size() - 1);
        const size_t k = std::min(j + 1, in.size() - 1);
        const float f = static_cast<float>(at - static_cast<double>(j));
        const float v = std::clamp(in[j] + (in[k] - in[j]) * f, -1.0f, 1.0f);
        const auto s = static_cast<std::int16_t>(std::lround(v * 32767.0f));
        out[kChannels * i] = s;
        out[kChannels * i + 1] = s;
    }
    return out;
}

Mix_Chunk* chunkFor(const AudioClip& clip) {
    DeviceState& s = state();
    auto it = s.converted.find(&clip);
    if (it != s.converted.end()) return it->second.chunk;
    if (clip.frames() == 0) return nullptr;
    Converted c;
    c.pcm = toDeviceFormat(clip);
    // The chunk borrows the samples; the map entry owns them until the clip goes.
    c.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(c.pcm.data()),
                                static_cast<Uint32>(c.pcm.size() * sizeof(std::int16_t)));
    if (!c.chunk) return nullptr;
    Mix_Chunk* chunk = c.chunk;
    s.converted.emplace(&clip, std::move(c));
    return chunk;
}

int freeChannel() {
    for (int ch = 0; ch < AudioDevice::kVoices; ++ch)
        if (!Mix_Playing(ch)) return ch;
    const int oldest = Mix_GroupOldest(-1);
    const int ch = oldest >= 0 ? oldest : 0;
    Mix_HaltChannel(ch);
    return ch;
}

}  // namespace

bool AudioDevice::open() {
    DeviceState& s = state();
    if (s.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reportSilence(SDL_GetError());
        return false;
    }
    // No format changes allowed: SDL converts for the hardware, so clips and the music stream
    // are always 16-bit stereo at the clip rate.
    if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
        reportSilence(Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kVoices);
    s.voices.assign(kVoices, Voice{});
    Mix_HookMusic(feedMusic, nullptr);
    s.open = true;
    Log::info(std::string("sound on (") + SDL_GetCurrentAudioDriver() + ")");
    return true;
}

void AudioDevice::close() {
    DeviceState& s = state();
    if (!s.open) return;
    Mix_HaltChannel(-1);
    Mix_HookMusic(nullptr, nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    for (auto& [clip, c] : s.converted) Mix_FreeChunk(c.chunk);
    s.converted.clear();
    s.voices.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
}

bool AudioDevice::isOpen() { return state().open; }

void AudioDevice::setPaused(bool paused) {
    state().music.setPaused(paused);
    if (!isOpen()) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

MusicStream& AudioDevice::music() { return state().music; }

int AudioDevice::playOnChannel(const Clip& clip, float volume, bool loop, std::uint64_t owner) {
    DeviceState& s = state();
    if (!s.open || !clip) return -1;
    Mix_Chunk* chunk = chunkFor(*clip);
    if (!chunk) return -1;
    const int ch = freeChannel();
    Mix_Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(ch, chunk, loop ? -1 : 0) < 0) return -1;
    // The clip this replaces may go now; its chunk no longer plays anywhere.
    s.voices[static_cast<size_t>(ch)] = Voice{owner, chunk, clip};
    return ch;
}

bool AudioDevice::channelPlaying(int channel, std::uint64_t owner) {
    DeviceState& s = state();
    if (!s.open || channel < 0 || channel >= kVoices) return false;
    const Voice& v = s.voices[static_cast<size_t>(channel)];
    return v.owner == owner && Mix_Playing(channel) && Mix_GetChunk(channel) == v.chunk;
}

void AudioDevice::stopChannel(int channel, std::uint64_t owner) {
    if (channelPlaying(channel, owner)) Mix_HaltChannel(channel);
}

void AudioDevice::setVolumeOf(std::uint64_t owner, float volume) {
    const int v = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    for (int ch = 0; ch < kVoices; ++ch)
        if (channelPlaying(ch, owner)) Mix_Volume(ch, v);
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

int AudioDevice::voicesPlaying() { return isOpen() ? Mix_Playing(-1) : 0; }

void AudioDevice::forgetClip(const AudioClip& clip) {
    DeviceState& s = state();
    auto it = s.converted.find(&clip);
    if (it == s.converted.end()) return;
    Mix_FreeChunk(it->second.chunk);  // halts the channels that still play it
    s.converted.erase(it);
}

void AudioDevice::startCapture(size_t frames) {
    Capture& c = state().capture;
    {
        std::lock_guard lock(c.mutex);
        c.samples.clear();
        c.samples.reserve(frames * kChannels);
        c.limitFrames = frames;
    }
    if (isOpen()) Mix_SetPostMix(recordMix, nullptr);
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
    if (isOpen()) Mix_SetPostMix(nullptr, nullptr);
}

}  // namespace engine
