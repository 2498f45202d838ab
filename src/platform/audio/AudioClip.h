#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound held in memory: mono samples in -1..1 at a fixed rate. Clips are made at start-up
// (the game synthesises all of its sounds) and shared by every player that plays them.
class AudioClip {
public:
    static constexpr int kSampleRate = 44100;

    AudioClip(std::string name, std::vector<float> samples, int sampleRate = kSampleRate);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }
    size_t frames() const { return samples_.size(); }
    float seconds() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
};

using Clip = std::shared_ptr<const AudioClip>;

inline Clip makeClip(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

}  // namespace engine
