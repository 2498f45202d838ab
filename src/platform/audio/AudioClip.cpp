#include "platform/audio/AudioClip.h"

#include <deque>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Threads.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate), ready_(true) {}

namespace {
// Only ever filled where there are no threads, so only the frame loop's thread touches it.
std::deque<const AudioClip*>& waitingClips() {
    static std::deque<const AudioClip*> clips;
    return clips;
}

AudioClip::Steps wholeStep(AudioClip::Make make) {
    AudioClip::Steps steps;
    steps.push_back([make = std::move(make)](std::vector<float>& samples) { samples = make(); });
    return steps;
}
}  // namespace

AudioClip::AudioClip(std::string name, Make make, int sampleRate)
    : AudioClip(std::move(name), wholeStep(std::move(make)), sampleRate) {}

AudioClip::AudioClip(std::string name, Steps steps, int sampleRate)
    : name_(std::move(name)), sampleRate_(sampleRate), ready_(false), steps_(std::move(steps)) {
    startMaking();
}

AudioClip::AudioClip(std::string name, Make make, WhenNeeded, int sampleRate)
    : name_(std::move(name)), sampleRate_(sampleRate), ready_(false), steps_(wholeStep(std::move(make))),
      madeAtFirstAsk_(true) {}

void AudioClip::startMaking() {
    if (!canStartThreads()) {
        madeAtFirstAsk_ = true;
        waitingClips().push_back(this);
        return;
    }
    if (!startThread(maker_, [this] { makeRest(); })) makeRest();
}

// The device may hold a converted copy of this clip for its channels; it must let go first.
// A clip let go while its samples are still being made waits for them.
AudioClip::~AudioClip() {
    if (maker_.joinable()) maker_.join();
    std::erase(waitingClips(), this);
    AudioDevice::forgetClip(*this);
}

const std::vector<float>& AudioClip::samples() const {
    if (madeAtFirstAsk_) std::call_once(madeOnce_, [this] { makeRest(); });
    ready_.wait(false, std::memory_order_acquire);
    return samples_;
}

bool AudioClip::makeNextWaiting() {
    if (waitingClips().empty()) return false;
    const AudioClip* clip = waitingClips().front();
    if (clip->ready() || clip->makeStep()) waitingClips().pop_front();
    return true;
}

void AudioClip::makeRest() const {
    while (!makeStep()) {}
}

bool AudioClip::makeStep() const {
    if (ready()) return true;
    try {
        if (nextStep_ < steps_.size()) steps_[nextStep_++](samples_);
    } catch (...) {
        samples_.clear();   // silent rather than never ready
        nextStep_ = steps_.size();
    }
    if (nextStep_ < steps_.size()) return false;
    finish();
    return true;
}

void AudioClip::finish() const {
    steps_.clear();
    ready_.store(true, std::memory_order_release);
    ready_.notify_all();
}

}  // namespace engine
