#pragma once

#include <map>
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// Plays the game's effects and owns the background music, for the whole run of the app. Any
// code asks for an effect through the static slots: soundManger::instance->playEffect(soundManger::bigBlast).
class soundManger : public engine::Behaviour {
public:
    // Set on the scene object.
    engine::AudioPlayer* music = nullptr;
    engine::AudioPlayer* sfx = nullptr;
    engine::Clip _clickSound, _smallBlast, _smallBlast2, _bigBlast, _fire, _enemyEnesialShoot, _whoosh,
        _playerDamage, _electricShort, _bossTakeHits, _alert, _levelFinish, _cracker, _counterDecrease,
        _bonusIncrese, _metal, _error, _bloodSplash, _electric, _E567drop, _E34BulletBlast;
    engine::Clip rockMusic;

    static engine::Ref<soundManger> instance;
    static engine::Clip clickSound, smallBlast, smallBlast2, bigBlast, fire, enemyEnesialShoot, whoosh,
        playerDamage, electricShort, bossTakeHits, alert, levelFinish, cracker, counterDecrease, bonusIncrese,
        metal, error, bloodSplash, electric, E567drop, E34BulletBlast;

    explicit soundManger(std::shared_ptr<engine::AudioMixer> audioMixer = nullptr)
        : _audioMixer(std::move(audioMixer)) {}

    void onCreate() override;
    void onStart() override;

    // An effect, or the music muffled or opened, through the one manager when there is one (a
    // scene started on its own or a test may run without it).
    static void play(const engine::Clip& clip);
    static void muffleMusic(bool muffled);

    void playEffect(const engine::Clip& clip);
    // How often an effect has been asked for in this run (one count per distinct clip).
    int timesPlayed(const engine::Clip& clip) const;
    void musicEffect(bool onOff);

private:
    void fillSlots();

    std::shared_ptr<engine::AudioMixer> _audioMixer;
    std::map<const engine::AudioClip*, int> played_;
};
