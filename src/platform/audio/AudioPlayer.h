#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

namespace engine {

// A sound source on a scene object. play() plays its own clip (looping if asked); one-shots
// play any clip on top, each on a channel of its own, so they overlap. A player routed
// through a mixer streams its clip through the mixer's group (that is how the music gets its
// low-pass); there is one such stream, so the last player routed that way to play wins.
class AudioPlayer : public Component {
public:
    AudioPlayer();
    ~AudioPlayer() override;

    Clip clip;
    bool loop = false;

    float volume() const { return volume_; }
    void setVolume(float volume);
    void setOutput(std::shared_ptr<AudioMixer> mixer) { output_ = std::move(mixer); }
    const std::shared_ptr<AudioMixer>& output() const { return output_; }

    void play();
    void stop();
    bool isPlaying() const;

    void playOneShot(const Clip& oneShot);
    // One-shots of this player still sounding.
    int oneShotsPlaying() const;

protected:
    void onDetached() override;

private:
    bool streams() const { return output_ != nullptr; }

    std::uint64_t id_;
    float volume_ = 1;
    std::shared_ptr<AudioMixer> output_;
    int channel_ = -1;   // where play() put the clip when it is not streamed
};

}  // namespace engine
