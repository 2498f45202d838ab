#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioDevice.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {}

// The device may hold a converted copy of this clip for its channels; it must let go first.
AudioClip::~AudioClip() { AudioDevice::forgetClip(*this); }

}  // namespace engine
