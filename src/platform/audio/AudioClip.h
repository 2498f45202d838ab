#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// A sound held in memory: mono samples in -1..1 at a fixed rate. Clips are made at start-up
// (the game synthesises all of its sounds) and shared by every player that plays them.
// A long one can be made on a thread of its own, so that nobody waits for it at start-up:
// until it is ready() it plays as silence, and asking for its samples waits for them.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    using Make = std::function<std::vector<float>()>;

    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kSampleRate);
    // The samples are what `make` returns, made on another thread (on this one where no
    // thread can be had); a `make` that throws gives an empty clip.
    AudioClip(std::string name, Make make, int sampleRate = kSampleRate);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    // True once the samples are made; never waits.
    bool ready() const { return ready_.load(std::memory_order_acquire); }
    // These wait until the samples are made.
    const std::vector<float>& samples() const;
    int sampleRate() const { return sampleRate_; }
    size_t frames() const { return samples().size(); }
    float seconds() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }

private:
    void makeSamples(const Make& make);

    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
    std::atomic<bool> ready_;
    std::thread maker_;
};

using Clip = std::shared_ptr<const AudioClip>;

inline Clip makeClip(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

// A clip whose samples `make` makes on a thread of its own; it is returned at once.
inline Clip makeClipInBackground(std::string name, AudioClip::Make make) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(make));
}

}  // namespace engine
