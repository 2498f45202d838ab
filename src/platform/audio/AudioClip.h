#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// A sound held in memory: mono samples in -1..1 at a fixed rate. Clips are made at start-up
// (the game synthesises all of its sounds) and shared by every player that plays them.
// A long one can be made on a thread of its own, so that nobody waits for it at start-up:
// until it is ready() it plays as silence, and asking for its samples waits for them. A clip
// that may never be heard (a run without a sound device) is made only when its samples are
// first asked for, on the thread that asks; until then it is not ready(). Where no thread can
// ever be had (a page without threads), a clip meant for the background waits for the frame
// loop to make it, one clip between two frames, or for its first ask, whichever comes first.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    using Make = std::function<std::vector<float>()>;

    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kSampleRate);
    // The samples are what `make` returns, made on another thread (on this one where no
    // thread can be had); a `make` that throws gives an empty clip.
    AudioClip(std::string name, Make make, int sampleRate = kSampleRate);
    struct WhenNeeded {};
    AudioClip(std::string name, Make make, WhenNeeded, int sampleRate = kSampleRate);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // True once the samples are made; never waits.
    bool ready() const { return ready_.load(std::memory_order_acquire); }
    // These wait until the samples are made.
    const std::vector<float>& samples() const;
    int sampleRate() const { return sampleRate_; }
    // Makes the next clip that is waiting for a thread that cannot be had; false when none was
    // waiting. Called between frames, on the frame loop's thread.
    static bool makeNextWaiting();
    size_t frames() const { return samples().size(); }
    float seconds() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }

private:
    void makeSamples(const Make& make) const;

    std::string name_;
    mutable std::vector<float> samples_;  // written once, by whoever makes them
    int sampleRate_;
    mutable std::atomic<bool> ready_;
    std::thread maker_;
    Make whenNeeded_;  // made at the first ask, when set
    mutable std::once_flag madeOnce_;
};

using Clip = std::shared_ptr<const AudioClip>;

inline Clip makeClip(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

// A clip whose samples `make` makes on a thread of its own; it is returned at once.
inline Clip makeClipInBackground(std::string name, AudioClip::Make make) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(make));
}

// A clip whose samples `make` makes the first time they are asked for.
inline Clip makeClipWhenNeeded(std::string name, AudioClip::Make make) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(make), AudioClip::WhenNeeded{});
}

}  // namespace engine
