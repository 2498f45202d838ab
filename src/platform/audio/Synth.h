#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

// A small kit for making sounds out of oscillators, noise, envelopes and filters, so the game
// ships no sound files. Everything works on mono buffers at the clip rate.
namespace engine::synth {

using Buffer = std::vector<float>;

size_t framesOf(float seconds);
Buffer silence(float seconds);

enum class Wave { Sine, Triangle, Square, Saw };

// Amplitude over time: a linear attack, then an exponential decay (none when decay is 0),
// and a short fade at the very end so nothing clicks.
struct Envelope {
    float attack = 0.002f;
    float decay = 0;   // seconds for the level to fall to 1/e
};

// A tone whose pitch glides exponentially from startHz to endHz over its length.
struct Tone {
    Wave wave = Wave::Sine;
    float at = 0;          // start, in seconds into the buffer
    float seconds = 0.1f;
    float startHz = 440;
    float endHz = 0;       // 0: no glide
    float amplitude = 1;
    Envelope envelope;
    float vibratoHz = 0;   // a slow wobble of the pitch
    float vibratoDepth = 0;   // as a fraction of the pitch
};
void add(Buffer& out, const Tone& tone);

// White noise through a low-pass whose cutoff sweeps exponentially (and a high-pass when
// asked), for blasts, hiss and crackle.
struct Noise {
    float at = 0;
    float seconds = 0.2f;
    float amplitude = 1;
    Envelope envelope;
    float lowPassStartHz = 18000;
    float lowPassEndHz = 0;   // 0: no sweep
    float highPassHz = 0;     // 0: none
    std::uint32_t seed = 1;
};
void add(Buffer& out, const Noise& noise);

// Multiplies the buffer by a tremolo (amplitude wobble) of the given rate and depth (0..1).
void tremolo(Buffer& b, float hz, float depth, float from = 0, float to = 1e9f);
// Soft saturation: rounds off the peaks, adds grit.
void saturate(Buffer& b, float drive);
void lowPass(Buffer& b, float hz);
// The same low-pass a stretch of a buffer at a time, for work made in short steps: each run
// goes on from where the last one stopped, so the stretches in order come out as the whole
// buffer filtered at once.
class LowPass {
public:
    explicit LowPass(float hz);
    void run(Buffer& b, size_t first, size_t last);

private:
    float k_;
    float s1_ = 0, s2_ = 0;
};
// Scales the buffer so its loudest sample is `peak`.
void normalize(Buffer& b, float peak);
// Its two halves, a stretch at a time: how loud the loudest of a stretch's samples is, and the
// stretch scaled.
float loudest(const Buffer& b, size_t first, size_t last);
void scale(Buffer& b, float gain, size_t first, size_t last);
// Mixes a buffer written past `loopFrames` back onto its start, for seamless loops.
void foldTail(Buffer& b, size_t loopFrames);

// A small deterministic random source for the synthesis (the game's own random source is
// left alone so that battles stay reproducible).
class Noisy {
public:
    explicit Noisy(std::uint32_t seed) : state_(seed ? seed : 1) {}
    float next();   // -1..1
    float unit() { return (next() + 1) * 0.5f; }

private:
    std::uint32_t state_;
};

Clip toClip(std::string name, Buffer b, float peak = 0.9f);

}  // namespace engine::synth
