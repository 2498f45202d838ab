/*
 * Keeps float parameters by name, each with a function that puts its value into effect; exposing
 * or setting one stores the value, then runs that function before returning.
 */
#include "platform/audio/AudioMixer.h"

namespace engine {

AudioMixer::AudioMixer(std::string name) : name_(std::move(name)) {}

void AudioMixer::expose(const std::string& parameter, float initial, Apply apply) {
    // Exposing a name again replaces both its value and its function.
    parameters_[parameter] = Parameter{initial, std::move(apply)};
    parameters_[parameter].apply(initial);
}

void AudioMixer::exposeLowPassCutoff(const std::string& parameter, float initialHz) {
    // Held weakly, so the stored function is not another owner of the group.
    std::weak_ptr<MixerGroup> group = group_;
    expose(parameter, initialHz, [group](float hz) {
        if (auto g = group.lock()) g->lowPassCutoffHz.store(hz);
    });
}

bool AudioMixer::setFloat(const std::string& parameter, float value) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    it->second.value = value;
    it->second.apply(value);
    return true;
}

bool AudioMixer::getFloat(const std::string& parameter, float& value) const {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    value = it->second.value;
    return true;
}

}  // namespace engine
