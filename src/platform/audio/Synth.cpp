#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

namespace {
constexpr float kTwoPi = 6.28318530718f;
constexpr float kRate = static_cast<float>(AudioClip::kSampleRate);
constexpr float kEndFade = 0.004f;
constexpr size_t kBlock = 32;

// Band-limits the jump of a saw or a square (the polynomial step correction), so high notes
// do not alias into a harsh whine.
float stepCorrection(float phase, float increment) {
    if (phase < increment) {
        const float t = phase / increment;
        return t + t - t * t - 1;
    }
    if (phase > 1 - increment) {
        const float t = (phase - 1) / increment;
        return t * t + t + t + 1;
    }
    return 0;
}

float oscillator(Wave wave, float phase, float increment) {
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Triangle: return 4 * std::fabs(phase - 0.5f) - 1;
        case Wave::Saw: return 2 * phase - 1 - stepCorrection(phase, increment);
        case Wave::Square: {
            float v = phase < 0.5f ? 1.0f : -1.0f;
            v += stepCorrection(phase, increment);
            float shifted = phase + 0.5f;
            if (shifted >= 1) shifted -= 1;
            return v - stepCorrection(shifted, increment);
        }
    }
    return 0;
}

float level(const Envelope& e, float t, float length) {
    float v = e.attack > 0 ? std::min(1.0f, t / e.attack) : 1.0f;
    if (e.decay > 0 && t > e.attack) v *= std::exp(-(t - e.attack) / e.decay);
    const float left = length - t;
    if (left < kEndFade) v *= std::max(0.0f, left / kEndFade);
    return v;
}

// Exponential sweep from a to b, with t in 0..1.
float sweep(float a, float b, float t) { return b > 0 ? a * std::pow(b / a, t) : a; }

// The span of frames a sound covers in the buffer, growing the buffer when it runs past it.
struct Span {
    size_t first;
    size_t count;
};
Span spanOf(Buffer& out, float at, float seconds) {
    const size_t first = framesOf(at);
    const size_t count = framesOf(seconds);
    if (out.size() < first + count) out.resize(first + count, 0.0f);
    return {first, count};
}

float onePole(float hz) { return 1 - std::exp(-kTwoPi * std::min(hz, 0.49f * kRate) / kRate); }
}  // namespace

size_t framesOf(float seconds) { return static_cast<size_t>(std::max(0.0f, seconds) * kRate + 0.5f); }

Buffer silence(float seconds) { return Buffer(framesOf(seconds), 0.0f); }

void add(Buffer& out, const Tone& tone) {
    const Span s = spanOf(out, tone.at, tone.seconds);
    // Pitch glide and decay advance by a constant factor a sample: no pow or exp in the loop.
    const float glide = tone.endHz > 0 ? std::pow(tone.endHz / tone.startHz, 1.0f / static_cast<float>(s.count)) : 1.0f;
    const float decayStep = tone.envelope.decay > 0 ? std::exp(-1.0f / (tone.envelope.decay * kRate)) : 1.0f;
    const size_t attack = framesOf(tone.envelope.attack);
    const size_t fade = framesOf(kEndFade);
    float baseHz = tone.startHz;
    float decay = 1;
    float phase = 0;
    for (size_t i = 0; i < s.count; ++i) {
        float hz = baseHz;
        if (tone.vibratoDepth > 0)
            hz *= 1 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * static_cast<float>(i) / kRate);
        const float inc = std::min(hz / kRate, 0.5f);
        float env = decay;
        if (i < attack) env *= static_cast<float>(i) / static_cast<float>(attack);
        if (s.count - i < fade) env *= static_cast<float>(s.count - i) / static_cast<float>(fade);
        out[s.first + i] += tone.amplitude * env * oscillator(tone.wave, phase, inc);
        phase += inc;
        if (phase >= 1) phase -= 1;
        baseHz *= glide;
        if (i >= attack) decay *= decayStep;
    }
}

void add(Buffer& out, const Noise& noise) {
    const Span s = spanOf(out, noise.at, noise.seconds);
    Noisy random(noise.seed);
    float low1 = 0, low2 = 0, highState = 0;
    float lowK = onePole(noise.lowPassStartHz);
    const float highK = noise.highPassHz > 0 ? onePole(noise.highPassHz) : 0;
    for (size_t i = 0; i < s.count; ++i) {
        const float t = static_cast<float>(i) / kRate;
        if (i % kBlock == 0) lowK = onePole(sweep(noise.lowPassStartHz, noise.lowPassEndHz, t / noise.seconds));
        float x = random.next();
        // Two one-pole stages: a gentle slope that still takes the hiss out of a rumble.
        low1 += lowK * (x - low1);
        low2 += lowK * (low1 - low2);
        x = low2;
        if (highK > 0) {
            highState += highK * (x - highState);
            x -= highState;
        }
        out[s.first + i] += noise.amplitude * level(noise.envelope, t, noise.seconds) * x;
    }
}

void tremolo(Buffer& b, float hz, float depth, float from, float to) {
    const size_t first = framesOf(from);
    const size_t last = std::min(b.size(), framesOf(std::min(to, 1e4f)));
    for (size_t i = first; i < last; ++i) {
        const float t = static_cast<float>(i - first) / kRate;
        b[i] *= 1 - depth * 0.5f * (1 - std::cos(kTwoPi * hz * t));
    }
}

void saturate(Buffer& b, float drive) {
    const float norm = std::tanh(drive);
    for (float& v : b) v = std::tanh(v * drive) / norm;
}

void lowPass(Buffer& b, float hz) { LowPass(hz).run(b, 0, b.size()); }

LowPass::LowPass(float hz) : k_(onePole(hz)) {}

void LowPass::run(Buffer& b, size_t first, size_t last) {
    for (size_t i = first; i < std::min(last, b.size()); ++i) {
        s1_ += k_ * (b[i] - s1_);
        s2_ += k_ * (s1_ - s2_);
        b[i] = s2_;
    }
}

void normalize(Buffer& b, float peak) {
    const float most = loudest(b, 0, b.size());
    if (most > 0) scale(b, peak / most, 0, b.size());
}

float loudest(const Buffer& b, size_t first, size_t last) {
    float most = 0;
    for (size_t i = first; i < std::min(last, b.size()); ++i) most = std::max(most, std::fabs(b[i]));
    return most;
}

void scale(Buffer& b, float gain, size_t first, size_t last) {
    for (size_t i = first; i < std::min(last, b.size()); ++i) b[i] *= gain;
}

void foldTail(Buffer& b, size_t loopFrames) {
    if (b.size() <= loopFrames || loopFrames == 0) return;
    for (size_t i = loopFrames; i < b.size(); ++i) b[i % loopFrames] += b[i];
    b.resize(loopFrames);
}

float Noisy::next() {
    // xorshift32: fast, good enough to be heard as noise.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

Clip toClip(std::string name, Buffer b, float peak) {
    normalize(b, peak);
    return makeClip(std::move(name), std::move(b));
}

}  // namespace engine::synth
