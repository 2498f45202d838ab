// The game's sound effects, each drawn from a few oscillators and noise bursts. Lengths,
// pitches and decays are tuned by ear; the comments say what each should sound like.
#include "content/sounds/GameSounds.h"
#include "platform/audio/Synth.h"

using namespace engine::synth;

namespace {

// A crisp, short tick: a button's press.
Buffer click() {
    Buffer b = silence(0.05f);
    add(b, Tone{.wave = Wave::Sine, .seconds = 0.04f, .startHz = 2200, .endHz = 1300, .envelope = {0.0005f, 0.008f}});
    add(b, Noise{.seconds = 0.01f, .amplitude = 0.5f, .envelope = {0.0002f, 0.002f}, .highPassHz = 3000, .seed = 7});
    return b;
}

// A blast: a rumble of noise that closes down as it fades, under a falling thump.
Buffer blast(float seconds, float brightHz, float darkHz, float decay, float thumpHz, std::uint32_t seed) {
    Buffer b = silence(seconds);
    add(b, Noise{.seconds = seconds, .envelope = {0.002f, decay}, .lowPassStartHz = brightHz,
                 .lowPassEndHz = darkHz, .seed = seed});
    add(b, Tone{.seconds = seconds * 0.6f, .startHz = thumpHz, .endHz = thumpHz * 0.35f, .amplitude = 0.6f,
                .envelope = {0.001f, decay * 0.8f}});
    return b;
}

// Bright crackle on top of a blast: short noise pops at random moments.
void crackle(Buffer& b, float from, float to, int pops, float amplitude, std::uint32_t seed) {
    Noisy r(seed);
    for (int i = 0; i < pops; ++i) {
        const float at = from + (to - from) * r.unit();
        add(b, Noise{.at = at, .seconds = 0.012f, .amplitude = amplitude * (0.5f + 0.5f * r.unit()),
                     .envelope = {0.0003f, 0.003f}, .lowPassStartHz = 9000, .highPassHz = 1500,
                     .seed = seed + static_cast<std::uint32_t>(i)});
    }
}

Buffer smallBlast() { return blast(0.45f, 3500, 250, 0.09f, 140, 11); }

Buffer smallBlast2() {
    Buffer b = blast(0.5f, 2800, 200, 0.11f, 110, 12);
    crackle(b, 0.02f, 0.25f, 6, 0.35f, 120);
    return b;
}

Buffer bigBlast() {
    Buffer b = blast(1.3f, 2200, 90, 0.32f, 85, 13);
    crackle(b, 0.03f, 0.6f, 14, 0.3f, 130);
    saturate(b, 1.6f);
    return b;
}

// The ship's shot: a bright laser zap falling fast in pitch.
Buffer fire() {
    Buffer b = silence(0.14f);
    add(b, Tone{.wave = Wave::Square, .seconds = 0.13f, .startHz = 1800, .endHz = 320, .amplitude = 0.6f,
                .envelope = {0.001f, 0.05f}});
    add(b, Tone{.wave = Wave::Sine, .seconds = 0.13f, .startHz = 3600, .endHz = 640, .amplitude = 0.3f,
                .envelope = {0.001f, 0.03f}});
    lowPass(b, 7000);
    return b;
}

// A bird's shot: a rounder, lower "pew" than the ship's.
Buffer enemyShoot() {
    Buffer b = silence(0.18f);
    add(b, Tone{.wave = Wave::Triangle, .seconds = 0.17f, .startHz = 950, .endHz = 180, .envelope = {0.002f, 0.07f}});
    add(b, Noise{.seconds = 0.03f, .amplitude = 0.25f, .envelope = {0.001f, 0.01f}, .lowPassStartHz = 4000, .seed = 21});
    return b;
}

// Air rushing past: noise that swells and opens, then closes again.
Buffer whoosh() {
    Buffer b = silence(0.55f);
    add(b, Noise{.seconds = 0.28f, .envelope = {0.26f, 0}, .lowPassStartHz = 300, .lowPassEndHz = 3200, .seed = 31});
    add(b, Noise{.at = 0.28f, .seconds = 0.27f, .envelope = {0.002f, 0.09f}, .lowPassStartHz = 3200,
                 .lowPassEndHz = 400, .seed = 32});
    return b;
}

// The ship is hit: a gritty low crunch.
Buffer playerDamage() {
    Buffer b = silence(0.35f);
    add(b, Tone{.wave = Wave::Square, .seconds = 0.3f, .startHz = 190, .endHz = 70, .amplitude = 0.7f,
                .envelope = {0.001f, 0.09f}});
    add(b, Noise{.seconds = 0.2f, .amplitude = 0.6f, .envelope = {0.001f, 0.05f}, .lowPassStartHz = 5000,
                 .lowPassEndHz = 600, .seed = 41});
    saturate(b, 2.5f);
    return b;
}

// A short circuit: a buzzing saw chopped into sputters, with sparks.
Buffer electricShort() {
    Buffer b = silence(0.55f);
    add(b, Tone{.wave = Wave::Saw, .seconds = 0.5f, .startHz = 110, .endHz = 90, .amplitude = 0.6f,
                .envelope = {0.002f, 0.25f}, .vibratoHz = 31, .vibratoDepth = 0.08f});
    tremolo(b, 23, 0.9f);
    crackle(b, 0.0f, 0.4f, 12, 0.6f, 50);
    lowPass(b, 6000);
    return b;
}

// A heavy hit on armour: a dull thud with a ring.
Buffer bossTakeHits() {
    Buffer b = silence(0.22f);
    add(b, Tone{.seconds = 0.2f, .startHz = 210, .endHz = 150, .envelope = {0.001f, 0.05f}});
    add(b, Tone{.seconds = 0.2f, .startHz = 587, .amplitude = 0.35f, .envelope = {0.001f, 0.04f}});
    add(b, Noise{.seconds = 0.04f, .amplitude = 0.5f, .envelope = {0.0005f, 0.01f}, .lowPassStartHz = 3000, .seed = 61});
    return b;
}

// A two-tone warning siren.
Buffer alert() {
    Buffer b = silence(1.2f);
    for (int i = 0; i < 8; ++i)
        add(b, Tone{.wave = Wave::Square, .at = 0.15f * static_cast<float>(i), .seconds = 0.14f,
                    .startHz = i % 2 == 0 ? 880.0f : 660.0f, .amplitude = 0.5f, .envelope = {0.004f, 0}});
    lowPass(b, 4000);
    return b;
}

// A bell-like note: a sine and a quieter octave, ringing out.
void bell(Buffer& b, float at, float hz, float seconds, float amplitude) {
    add(b, Tone{.at = at, .seconds = seconds, .startHz = hz, .amplitude = amplitude, .envelope = {0.003f, seconds * 0.35f}});
    add(b, Tone{.at = at, .seconds = seconds, .startHz = hz * 2.01f, .amplitude = amplitude * 0.3f,
                .envelope = {0.002f, seconds * 0.15f}});
}

// A level is ready: a bright rising arpeggio that lands on the octave.
Buffer levelFinish() {
    Buffer b = silence(1.1f);
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i) bell(b, 0.11f * static_cast<float>(i), notes[i], i == 3 ? 0.75f : 0.3f, 0.5f);
    return b;
}

// Fire-crackers: a rising whistle, then a scatter of pops.
Buffer cracker() {
    Buffer b = silence(0.95f);
    add(b, Tone{.seconds = 0.3f, .startHz = 900, .endHz = 2400, .amplitude = 0.25f, .envelope = {0.02f, 0}});
    add(b, Noise{.at = 0.3f, .seconds = 0.3f, .amplitude = 0.8f, .envelope = {0.001f, 0.06f}, .lowPassStartHz = 5000,
                 .lowPassEndHz = 800, .seed = 71});
    crackle(b, 0.32f, 0.9f, 22, 0.7f, 72);
    return b;
}

// A counter going down: a short, clean digital tick.
Buffer counterDecrease() {
    Buffer b = silence(0.07f);
    add(b, Tone{.wave = Wave::Square, .seconds = 0.06f, .startHz = 1320, .amplitude = 0.5f, .envelope = {0.0005f, 0.015f}});
    lowPass(b, 6000);
    return b;
}

// A score counting up: a two-step rising coin blip.
Buffer bonusIncrease() {
    Buffer b = silence(0.14f);
    add(b, Tone{.wave = Wave::Square, .seconds = 0.05f, .startHz = 988, .amplitude = 0.4f, .envelope = {0.001f, 0}});
    add(b, Tone{.wave = Wave::Square, .at = 0.05f, .seconds = 0.09f, .startHz = 1319, .amplitude = 0.4f,
                .envelope = {0.001f, 0.04f}});
    lowPass(b, 5000);
    return b;
}

// A shot stopped by the shield: a metal clang, partials that do not line up and ring apart.
Buffer metal() {
    Buffer b = silence(0.7f);
    const float partials[][3] = {{520, 1.0f, 0.25f}, {1247, 0.6f, 0.16f}, {1893, 0.45f, 0.12f}, {2711, 0.3f, 0.08f},
                                 {3530, 0.2f, 0.05f}};
    for (const auto& p : partials)
        add(b, Tone{.seconds = 0.68f, .startHz = p[0], .amplitude = p[1], .envelope = {0.0005f, p[2]}});
    add(b, Noise{.seconds = 0.02f, .amplitude = 0.6f, .envelope = {0.0003f, 0.005f}, .highPassHz = 2000, .seed = 81});
    return b;
}

// Something went wrong: two low buzzes going down.
Buffer error() {
    Buffer b = silence(0.4f);
    add(b, Tone{.wave = Wave::Square, .seconds = 0.16f, .startHz = 233, .amplitude = 0.5f, .envelope = {0.003f, 0}});
    add(b, Tone{.wave = Wave::Square, .at = 0.19f, .seconds = 0.2f, .startHz = 175, .amplitude = 0.5f, .envelope = {0.003f, 0.12f}});
    lowPass(b, 2500);
    return b;
}

// A wet splash: a dark, wobbling slap of noise and a falling drip.
Buffer bloodSplash() {
    Buffer b = silence(0.45f);
    add(b, Noise{.seconds = 0.4f, .envelope = {0.003f, 0.08f}, .lowPassStartHz = 2400, .lowPassEndHz = 300, .seed = 91});
    tremolo(b, 28, 0.6f);
    add(b, Tone{.at = 0.05f, .seconds = 0.18f, .startHz = 650, .endHz = 180, .amplitude = 0.45f, .envelope = {0.002f, 0.05f}});
    return b;
}

// Touching an electric field: a steady mains hum with a hard buzz and flickers.
Buffer electric() {
    Buffer b = silence(0.65f);
    add(b, Tone{.wave = Wave::Saw, .seconds = 0.62f, .startHz = 120, .amplitude = 0.6f, .envelope = {0.005f, 0.4f}});
    add(b, Tone{.wave = Wave::Square, .seconds = 0.62f, .startHz = 240, .amplitude = 0.3f, .envelope = {0.005f, 0.3f},
                .vibratoHz = 8, .vibratoDepth = 0.02f});
    add(b, Noise{.seconds = 0.62f, .amplitude = 0.25f, .envelope = {0.005f, 0.3f}, .highPassHz = 3000, .seed = 101});
    tremolo(b, 17, 0.5f);
    saturate(b, 2.0f);
    lowPass(b, 7000);
    return b;
}

// A drop bursting open: a round "bloop" falling away, with a puff.
Buffer drop() {
    Buffer b = silence(0.32f);
    add(b, Tone{.seconds = 0.28f, .startHz = 720, .endHz = 140, .envelope = {0.002f, 0.09f}});
    add(b, Noise{.seconds = 0.1f, .amplitude = 0.3f, .envelope = {0.001f, 0.03f}, .lowPassStartHz = 3000,
                 .lowPassEndHz = 500, .seed = 111});
    return b;
}

// A small bullet popping: a snap of noise and a click.
Buffer bulletBlast() {
    Buffer b = blast(0.25f, 3000, 400, 0.045f, 260, 121);
    add(b, Noise{.seconds = 0.008f, .amplitude = 0.6f, .envelope = {0.0002f, 0.002f}, .highPassHz = 4000, .seed = 122});
    return b;
}

}  // namespace

namespace {

// Each effect: its slot, its name, how it is made and how loud its peak is.
struct Effect {
    engine::Clip GameSounds::*slot;
    const char* name;
    Buffer (*make)();
    float peak = 0.9f;
};

const Effect kEffects[] = {
    {&GameSounds::clickSound, "clickSound", click, 0.7f},
    {&GameSounds::smallBlast, "smallBlast", smallBlast},
    {&GameSounds::smallBlast2, "smallBlast2", smallBlast2},
    {&GameSounds::bigBlast, "bigBlast", bigBlast},
    {&GameSounds::fire, "fire", fire, 0.55f},
    {&GameSounds::enemyEnesialShoot, "enemyEnesialShoot", enemyShoot, 0.6f},
    {&GameSounds::whoosh, "whoosh", whoosh, 0.7f},
    {&GameSounds::playerDamage, "playerDamage", playerDamage},
    {&GameSounds::electricShort, "electricShort", electricShort, 0.75f},
    {&GameSounds::bossTakeHits, "bossTakeHits", bossTakeHits, 0.8f},
    {&GameSounds::alert, "alert", alert, 0.7f},
    {&GameSounds::levelFinish, "levelFinish", levelFinish, 0.75f},
    {&GameSounds::cracker, "cracker", cracker, 0.8f},
    {&GameSounds::counterDecrease, "counterDecrease", counterDecrease, 0.6f},
    {&GameSounds::bonusIncrese, "bonusIncrese", bonusIncrease, 0.6f},
    {&GameSounds::metal, "metal", metal, 0.75f},
    {&GameSounds::error, "error", error, 0.7f},
    {&GameSounds::bloodSplash, "bloodSplash", bloodSplash, 0.8f},
    {&GameSounds::electric, "electric", electric, 0.7f},
    {&GameSounds::E567drop, "E567drop", drop, 0.75f},
    {&GameSounds::E34BulletBlast, "E34BulletBlast", bulletBlast, 0.75f},
};

Buffer samplesOf(const Effect& e) {
    Buffer b = e.make();
    normalize(b, e.peak);
    return b;
}

}  // namespace

void makeEffects(GameSounds& s) {
    for (const Effect& e : kEffects) s.*e.slot = engine::makeClip(e.name, samplesOf(e));
}

void makeEffectsInBackground(GameSounds& s) {
    for (const Effect& e : kEffects) s.*e.slot = engine::makeClipInBackground(e.name, [&e] { return samplesOf(e); });
}

void makeEffectsWhenNeeded(GameSounds& s) {
    for (const Effect& e : kEffects) s.*e.slot = engine::makeClipWhenNeeded(e.name, [&e] { return samplesOf(e); });
}
