#pragma once

#include "platform/audio/AudioClip.h"

// Every sound of the game, made at start-up.
struct GameSounds {
    engine::Clip clickSound, smallBlast, smallBlast2, bigBlast, fire, enemyEnesialShoot, whoosh,
        playerDamage, electricShort, bossTakeHits, alert, levelFinish, cracker, counterDecrease,
        bonusIncrese, metal, error, bloodSplash, electric, E567drop, E34BulletBlast;
    engine::Clip music;
};

// Synthesises the sounds the first time it is asked; later calls share them.
const GameSounds& gameSounds();

// The two halves, for tools and measurements.
void makeEffects(GameSounds& sounds);
engine::Clip makeMusic();
