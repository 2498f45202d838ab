#include "services/soundManger.h"

#include "platform/core/World.h"

engine::Ref<soundManger> soundManger::instance;
engine::Clip soundManger::clickSound, soundManger::smallBlast, soundManger::smallBlast2, soundManger::bigBlast,
    soundManger::fire, soundManger::enemyEnesialShoot, soundManger::whoosh, soundManger::playerDamage,
    soundManger::electricShort, soundManger::bossTakeHits, soundManger::alert, soundManger::levelFinish,
    soundManger::cracker, soundManger::counterDecrease, soundManger::bonusIncrese, soundManger::metal,
    soundManger::error, soundManger::bloodSplash, soundManger::electric, soundManger::E567drop,
    soundManger::E34BulletBlast;

namespace {
// The mixer's cutoff, in Hz: muffled while the player is not fighting, open in battle.
constexpr float kMuffled = 5000;
constexpr float kOpen = 22000;
}  // namespace

// Every copy refreshes the slots, also one about to go: all copies carry the same clips.
void soundManger::fillSlots() {
    clickSound = _clickSound;
    smallBlast = _smallBlast;
    smallBlast2 = _smallBlast2;
    bigBlast = _bigBlast;
    fire = _fire;
    enemyEnesialShoot = _enemyEnesialShoot;
    whoosh = _whoosh;
    playerDamage = _playerDamage;
    electricShort = _electricShort;
    bossTakeHits = _bossTakeHits;
    alert = _alert;
    levelFinish = _levelFinish;
    cracker = _cracker;
    counterDecrease = _counterDecrease;
    bonusIncrese = _bonusIncrese;
    metal = _metal;
    error = _error;
    bloodSplash = _bloodSplash;
    electric = _electric;
    E567drop = _E567drop;
    E34BulletBlast = _E34BulletBlast;
}

void soundManger::onCreate() {
    fillSlots();
    if (instance) {
        world().destroy(&gameObject());
        return;
    }
    instance = this;
    if (music) music->play();
    world().keepAcrossScenes(gameObject());
}

// A copy that destroyed itself at creation is still around until the end of its frame.
void soundManger::onStart() {
    if (instance != this) return;
    musicEffect(true);
}

void soundManger::play(const engine::Clip& clip) {
    if (instance) instance->playEffect(clip);
}

void soundManger::muffleMusic(bool muffled) {
    if (instance) instance->musicEffect(muffled);
}

void soundManger::playEffect(const engine::Clip& clip) {
    if (clip) ++played_[clip.get()];
    if (sfx) sfx->playOneShot(clip);
}

int soundManger::timesPlayed(const engine::Clip& clip) const {
    const auto it = played_.find(clip.get());
    return it == played_.end() ? 0 : it->second;
}

void soundManger::musicEffect(bool onOff) {
    if (_audioMixer) _audioMixer->setFloat("musicEffect", onOff ? kMuffled : kOpen);
}
