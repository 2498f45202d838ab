#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"

// Every sound of the game, made at start-up.
struct GameSounds {
    engine::Clip clickSound, smallBlast, smallBlast2, bigBlast, fire, enemyEnesialShoot, whoosh,
        playerDamage, electricShort, bossTakeHits, alert, levelFinish, cracker, counterDecrease,
        bonusIncrese, metal, error, bloodSplash, electric, E567drop, E34BulletBlast;
    engine::Clip music;
};

// Synthesises the sounds the first time it is asked; later calls share them. Where the run may
// be heard, every sound is made on a thread of its own, so nobody waits for them at start-up:
// the music starts playing when it is ready, and an effect played before it is ready waits for
// it. A run that is never heard (headless) makes a sound only if something asks for its samples.
const GameSounds& gameSounds();

// The parts, for tools and measurements.
void makeEffects(GameSounds& sounds);               // made here and now
void makeEffectsInBackground(GameSounds& sounds);   // each returned at once, ready a little later
void makeEffectsWhenNeeded(GameSounds& sounds);     // each made when its samples are first asked for
std::vector<float> makeMusicSamples();
engine::Clip makeMusic();              // made here and now
engine::Clip makeMusicInBackground();  // returned at once, ready a little later
engine::Clip makeMusicWhenNeeded();    // made when its samples are first asked for
