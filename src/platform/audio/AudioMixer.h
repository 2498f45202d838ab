#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

// What a mixer does to the sound routed through it. The audio thread reads these while the
// game writes them, hence the atomics.
struct MixerGroup {
    std::atomic<float> lowPassCutoffHz{22000};
};

// A mixer asset: a group that players route their sound through, and parameters exposed by
// name that the game sets as floats. What a parameter does is decided when it is exposed.
class AudioMixer {
public:
    using Apply = std::function<void(float)>;

    explicit AudioMixer(std::string name);

    const std::string& name() const { return name_; }
    const std::shared_ptr<MixerGroup>& group() const { return group_; }

    void expose(const std::string& parameter, float initial, Apply apply);
    // A parameter that sets the cutoff, in Hz, of the group's low-pass filter.
    void exposeLowPassCutoff(const std::string& parameter, float initialHz);

    // False (and nothing changes) when no parameter of that name is exposed.
    bool setFloat(const std::string& parameter, float value);
    bool getFloat(const std::string& parameter, float& value) const;

private:
    struct Parameter {
        float value = 0;
        Apply apply;
    };
    std::string name_;
    std::shared_ptr<MixerGroup> group_ = std::make_shared<MixerGroup>();
    std::map<std::string, Parameter> parameters_;
};

}  // namespace engine
