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
}  // namespace

AudioClip::AudioClip(std::string name, Make make, int sampleRate)
    : name_(std::move(name)), sampleRate_(sampleRate), ready_(false) {
    if (!canStartThreads()) {
        whenNeeded_ = std::move(make);
        waitingClips().push_back(this);
        return;
    }
    const auto work = [this, make = std::move(make)] { makeSamples(make); };
    if (!startThread(maker_, work)) work();
}

AudioClip::AudioClip(std::string name, Make make, WhenNeeded, int sampleRate)
    : name_(std::move(name)), sampleRate_(sampleRate), ready_(false), whenNeeded_(std::move(make)) {}

// The device may hold a converted copy of this clip for its channels; it must let go first.
// A clip let go while its samples are still being made waits for them.
AudioClip::~AudioClip() {
    if (maker_.joinable()) maker_.join();
    std::erase(waitingClips(), this);
    AudioDevice::forgetClip(*this);
}

const std::vector<float>& AudioClip::samples() const {
    if (whenNeeded_) std::call_once(madeOnce_, [this] { makeSamples(whenNeeded_); });
    ready_.wait(false, std::memory_order_acquire);
    return samples_;
}

bool AudioClip::makeNextWaiting() {
    if (waitingClips().empty()) return false;
    const AudioClip* clip = waitingClips().front();
    waitingClips().pop_front();
    clip->samples();
    return true;
}

void AudioClip::makeSamples(const Make& make) const {
    try {
        samples_ = make();
    } catch (...) {
        samples_.clear();   // silent rather than never ready
    }
    ready_.store(true, std::memory_order_release);
    ready_.notify_all();
}

}  // namespace engine
