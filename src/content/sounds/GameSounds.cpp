#include "content/sounds/GameSounds.h"

const GameSounds& gameSounds() {
    static const GameSounds sounds = [] {
        GameSounds s;
        makeEffects(s);
        s.music = makeMusic();
        return s;
    }();
    return sounds;
}
