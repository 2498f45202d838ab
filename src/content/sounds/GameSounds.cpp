#include "content/sounds/GameSounds.h"

const GameSounds& gameSounds() {
    static const GameSounds sounds = [] {
        GameSounds s;
        s.music = makeMusicInBackground();
        makeEffects(s);
        return s;
    }();
    return sounds;
}
