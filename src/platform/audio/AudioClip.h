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
// loop to make it, one step of it between two frames, or for its first ask, whichever comes
// first. A clip is made in steps, each a part of the work on the same samples, one after
// another: a long one in many short steps, so that no frame of such a page waits long.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    using Make = std::function<std::vector<float>()>;
    using Step = std::function<void(std::vector<float>&)>;
    using Steps = std::vector<Step>;

    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kSampleRate);
    // The samples are what `make` returns (or what the steps leave, run in order on samples
    // that start empty), made on another thread (on this one where no thread can be had); a
    // `make` or step that throws gives an empty clip.
    AudioClip(std::string name, Make make, int sampleRate = kSampleRate);
    AudioClip(std::string name, Steps steps, int sampleRate = kSampleRate);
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
    // Takes the next step of the first clip that is waiting for a thread that cannot be had;
    // false when none was waiting. Called between frames, on the frame loop's thread.
    static bool makeNextWaiting();
    size_t frames() const { return samples().size(); }
    float seconds() const { return static_cast<float>(frames()) / static_cast<float>(sampleRate_); }

private:
    void startMaking();
    // The steps not taken yet, all of them.
    void makeRest() const;
    // One step; true when the clip is made.
    bool makeStep() const;
    void finish() const;

    std::string name_;
    mutable std::vector<float> samples_;  // written by whoever makes them, ready once made
    int sampleRate_;
    mutable std::atomic<bool> ready_;
    std::thread maker_;
    mutable Steps steps_;
    mutable size_t nextStep_ = 0;
    bool madeAtFirstAsk_ = false;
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

// The same, made by `steps` in order.
inline Clip makeClipInSteps(std::string name, AudioClip::Steps steps) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(steps));
}

// A clip whose samples `make` makes the first time they are asked for.
inline Clip makeClipWhenNeeded(std::string name, AudioClip::Make make) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(make), AudioClip::WhenNeeded{});
}

}  // namespace engine
