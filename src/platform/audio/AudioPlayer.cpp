/*
 * Plays a clip through the one music stream when a mixer is set, else on a device channel, and
 * marks each sound with an owner id so that a player acts only on sounds still its own.
 */
#include "platform/audio/AudioPlayer.h"

#include <algorithm>

#include "platform/audio/AudioDevice.h"

namespace engine {

namespace {
std::uint64_t nextPlayerId() {
    static std::uint64_t next = 1;
    // Counting from 1 leaves 0, the owner of an unused voice, to no player.
    return next++;
}
// One-shots and the player's own clip are told apart by owner: a one-shot's owner is the
// player's id with the top bit set.
constexpr std::uint64_t kOneShotBit = std::uint64_t{1} << 63;
}  // namespace

AudioPlayer::AudioPlayer() : id_(nextPlayerId()) {}

AudioPlayer::~AudioPlayer() { onDetached(); }

void AudioPlayer::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    MusicStream& music = AudioDevice::music();
    if (music.owner() == id_) music.setVolume(volume_);
    AudioDevice::setVolumeOf(id_, volume_);
    AudioDevice::setVolumeOf(id_ | kOneShotBit, volume_);
}

void AudioPlayer::play() {
    if (!clip) return;
    // Ends an earlier play() on either path, even if the output has changed since.
    stop();
    if (streams()) {
        MusicStream& music = AudioDevice::music();
        music.play(clip, loop, output_->group(), id_);
        music.setVolume(volume_);
        return;
    }
    channel_ = AudioDevice::playOnChannel(clip, volume_, loop, id_);
}

void AudioPlayer::stop() {
    MusicStream& music = AudioDevice::music();
    if (music.owner() == id_) music.stop();
    // The channel may have been stolen since; the owner id keeps this from stopping another
    // player's sound.
    AudioDevice::stopChannel(channel_, id_);
    channel_ = -1;
}

bool AudioPlayer::isPlaying() const {
    if (AudioDevice::music().owner() == id_) return true;
    return AudioDevice::channelPlaying(channel_, id_);
}

void AudioPlayer::playOneShot(const Clip& oneShot) {
    if (!oneShot) return;
    AudioDevice::playOnChannel(oneShot, volume_, false, id_ | kOneShotBit);
}

int AudioPlayer::oneShotsPlaying() const { return AudioDevice::voicesPlayingOf(id_ | kOneShotBit); }

void AudioPlayer::onDetached() {
    stop();
    // stop() leaves one-shots sounding, as they carry the other id.
    AudioDevice::stopAllOf(id_ | kOneShotBit);
}

}  // namespace engine
