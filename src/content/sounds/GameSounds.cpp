#include "content/sounds/GameSounds.h"

const GameSounds& gameSounds() {
    static const GameSounds sounds = [] {
        GameSounds s;
        s.music = makeMusicInBackground();
        makeEffectsInBackground(s);
        return s;
    }();
    return sounds;
}
