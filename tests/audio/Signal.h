#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"

// Measures on sampled sound for the audio tests.
namespace sig {

inline std::vector<float> tone(float hz, float seconds, float amplitude = 0.5f) {
    const size_t n = static_cast<size_t>(seconds * engine::AudioClip::kSampleRate);
    std::vector<float> out(n);
    for (size_t i = 0; i < n; ++i)
        out[i] = amplitude * std::sin(6.2831853f * hz * static_cast<float>(i) / engine::AudioClip::kSampleRate);
    return out;
}

inline double energy(const std::vector<float>& s, size_t from = 0) {
    double e = 0;
    for (size_t i = from; i < s.size(); ++i) e += double(s[i]) * s[i];
    return e;
}

// The left channel of interleaved 16-bit stereo, in -1..1.
inline std::vector<float> leftChannel(const std::vector<std::int16_t>& stereo) {
    std::vector<float> out(stereo.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) out[i] = stereo[2 * i] / 32768.0f;
    return out;
}

// Power of one frequency in the signal (the Goertzel filter), normalised by length.
inline double powerAt(const std::vector<float>& s, float hz) {
    const double w = 2 * 3.14159265358979 * hz / engine::AudioClip::kSampleRate;
    const double c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (float x : s) {
        const double s0 = x + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double p = s1 * s1 + s2 * s2 - c * s1 * s2;
    return s.empty() ? 0 : p / (double(s.size()) * s.size());
}

}  // namespace sig
