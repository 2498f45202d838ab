#include "content/sounds/GameSounds.h"

#include "platform/audio/AudioDevice.h"

const GameSounds& gameSounds() {
    static const GameSounds sounds = [] {
        GameSounds s;
        if (engine::AudioDevice::soundExpected()) {
            s.music = makeMusicInBackground();
            makeEffectsInBackground(s);
        } else {
            s.music = makeMusicWhenNeeded();
            makeEffectsWhenNeeded(s);
        }
        return s;
    }();
    return sounds;
}
