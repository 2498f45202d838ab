#include "platform/audio/MusicStream.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/Threads.h"

namespace engine {

MusicStream::MusicStream(int sampleRate) : filter_(sampleRate) {}

// The clip that was playing is let go outside the lock: freeing a clip waits for the audio
// thread, which may be waiting for this lock.
void MusicStream::play(Clip clip, bool loop, std::shared_ptr<MixerGroup> group, std::uint64_t owner) {
    std::unique_lock lock(mutex_);
    Clip previous = std::exchange(clip_, std::move(clip));
    group_ = std::move(group);
    loop_ = loop;
    owner_ = owner;
    position_ = 0;
    played_ = 0;
    // A clip still being made counts as playing: it is heard from its start once it is ready.
    playing_ = clip_ && (!clip_->ready() || clip_->frames() > 0);
    filter_.reset();
    if (group_) filter_.setCutoff(group_->lowPassCutoffHz.load());
    filter_.settle();
    lock.unlock();
}

void MusicStream::stop() {
    std::unique_lock lock(mutex_);
    playing_ = false;
    Clip previous = std::exchange(clip_, nullptr);
    owner_ = 0;
    lock.unlock();
}

void MusicStream::setVolume(float volume) {
    std::lock_guard lock(mutex_);
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void MusicStream::setPaused(bool paused) {
    std::lock_guard lock(mutex_);
    paused_ = paused;
}

bool MusicStream::playing() const {
    std::lock_guard lock(mutex_);
    return playing_;
}

std::uint64_t MusicStream::owner() const {
    std::lock_guard lock(mutex_);
    return playing_ ? owner_ : 0;
}

std::uint64_t MusicStream::framesPlayed() const {
    std::lock_guard lock(mutex_);
    return played_;
}

float MusicStream::cutoff() const {
    std::lock_guard lock(mutex_);
    return filter_.cutoff();
}

size_t MusicStream::renderClip(float* out, size_t frames) {
    if (!clip_->ready()) return 0;
    const auto& samples = clip_->samples();
    if (samples.empty()) {
        playing_ = false;
        return 0;
    }
    size_t written = 0;
    while (written < frames && playing_) {
        const size_t n = std::min(frames - written, samples.size() - position_);
        std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(position_), n, out + written);
        written += n;
        position_ += n;
        played_ += n;
        if (position_ == samples.size()) {
            position_ = 0;
            if (!loop_) playing_ = false;
        }
    }
    return written;
}

// The wait is outside the lock: the game's thread may meanwhile start or stop the music.
void MusicStream::render(float* out, size_t frames) {
    Clip clip;
    {
        std::lock_guard lock(mutex_);
        clip = clip_;
    }
    // Where no thread makes it, the frame loop does, between frames: this stays silent meanwhile.
    if (clip && (clip->ready() || canStartThreads())) clip->samples();
    renderNow(out, frames);
}

void MusicStream::renderNow(float* out, size_t frames) {
    std::lock_guard lock(mutex_);
    std::fill_n(out, frames, 0.0f);
    if (!playing_ || paused_) return;
    renderClip(out, frames);
    if (group_) filter_.setCutoff(group_->lowPassCutoffHz.load());
    filter_.process(out, frames);
    for (size_t i = 0; i < frames; ++i) out[i] *= volume_;
}

void MusicStream::renderStereo16(std::int16_t* out, size_t frames) {
    constexpr size_t kChunk = 256;
    float mono[kChunk];
    for (size_t done = 0; done < frames; done += kChunk) {
        const size_t n = std::min(kChunk, frames - done);
        renderNow(mono, n);
        for (size_t i = 0; i < n; ++i) {
            const float s = std::clamp(mono[i], -1.0f, 1.0f);
            const auto v = static_cast<std::int16_t>(std::lround(s * 32767.0f));
            out[2 * (done + i)] = v;
            out[2 * (done + i) + 1] = v;
        }
    }
}

}  // namespace engine
