/*
 * Builds the game object that carries the sound manager and gives it two audio players. The music
 * player is routed through the mixer that gameMixer creates on first use, while the effects player
 * gets no output here. The clips come from gameSounds and are copied into the manager's fields
 * between beginBuild and endBuild, so they are in place before it wakes.
 */
#include "content/sounds/SoundManagerObject.h"

#include "content/sounds/GameSounds.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/World.h"
#include "services/soundManger.h"

namespace {
// Until the settings page sets the saved volumes, the players start at the game's defaults.
constexpr float kMusicVolume = 0.11f;
constexpr float kEffectsVolume = 1.0f;
// 22000 Hz lies above human hearing, so a low-pass set there leaves the music practically
// unaltered.
constexpr float kOpenCutoffHz = 22000;
}  // namespace

// The mixer is built on the first call, and later calls return the same one, so a cutoff change
// reaches every holder.
const std::shared_ptr<engine::AudioMixer>& gameMixer() {
    static const std::shared_ptr<engine::AudioMixer> mixer = [] {
        auto m = std::make_shared<engine::AudioMixer>("gameMixer");
        m->exposeLowPassCutoff("musicEffect", kOpenCutoffHz);
        return m;
    }();
    return mixer;
}

engine::GameObject& createSoundManager(engine::World& world) {
    const GameSounds& s = gameSounds();
    world.beginBuild();   // the players and clips are in place before the manager wakes
    engine::GameObject& o = world.create("soundManger");
    auto& music = o.addComponent<engine::AudioPlayer>();
    music.clip = s.music;
    music.loop = true;
    music.setOutput(gameMixer());
    music.setVolume(kMusicVolume);
    auto& sfx = o.addComponent<engine::AudioPlayer>();
    sfx.setVolume(kEffectsVolume);

    auto& m = o.addComponent<soundManger>(gameMixer());
    // The manager points at players on its own object, so they must exist before this.
    m.music = &music;
    m.sfx = &sfx;
    m._clickSound = s.clickSound;
    m._smallBlast = s.smallBlast;
    m._smallBlast2 = s.smallBlast2;
    m._bigBlast = s.bigBlast;
    m._fire = s.fire;
    m._enemyEnesialShoot = s.enemyEnesialShoot;
    m._whoosh = s.whoosh;
    m._playerDamage = s.playerDamage;
    m._electricShort = s.electricShort;
    m._bossTakeHits = s.bossTakeHits;
    m._alert = s.alert;
    m._levelFinish = s.levelFinish;
    m._cracker = s.cracker;
    m._counterDecrease = s.counterDecrease;
    m._bonusIncrese = s.bonusIncrese;
    m._metal = s.metal;
    m._error = s.error;
    m._bloodSplash = s.bloodSplash;
    m._electric = s.electric;
    m._E567drop = s.E567drop;
    m._E34BulletBlast = s.E34BulletBlast;
    m.rockMusic = s.music;
    world.endBuild();
    // If a caller still has a build open, the object is not woken here.
    if (!world.building()) world.wake(o);
    return o;
}
