#include "platform/audio/LowPassFilter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kGlideSeconds = 0.02f;   // time constant of a cutoff change
constexpr size_t kBlock = 32;            // the cutoff is redesigned every few samples while it glides
constexpr float kQ = 0.70710678f;        // Butterworth: flat pass band, no resonance
}  // namespace

LowPassFilter::LowPassFilter(int sampleRate) : sampleRate_(sampleRate) { design(current_); }

void LowPassFilter::settle() {
    current_ = target_;
    design(current_);
}

void LowPassFilter::reset() { z1_ = z2_ = 0; }

void LowPassFilter::glide(size_t samples) {
    if (current_ == target_) return;
    const float k = 1.0f - std::exp(-static_cast<float>(samples) / (kGlideSeconds * sampleRate_));
    // Glide in octaves: the ear hears cutoff changes as ratios.
    const float logNow = std::log(std::max(current_, 1.0f));
    const float logTarget = std::log(std::max(target_, 1.0f));
    const float next = std::exp(logNow + (logTarget - logNow) * k);
    current_ = std::fabs(next - target_) < 1.0f ? target_ : next;
}

void LowPassFilter::design(float hz) {
    // Above 0.45 of the rate the design loses its shape; the filter is open by then anyway.
    const float f = std::clamp(hz, 10.0f, 0.45f * static_cast<float>(sampleRate_));
    if (f == designedFor_) return;
    designedFor_ = f;
    const float w = 2 * kPi * f / static_cast<float>(sampleRate_);
    const float alpha = std::sin(w) / (2 * kQ);
    const float cosw = std::cos(w);
    const float a0 = 1 + alpha;
    b0_ = (1 - cosw) / 2 / a0;
    b1_ = (1 - cosw) / a0;
    b2_ = b0_;
    a1_ = -2 * cosw / a0;
    a2_ = (1 - alpha) / a0;
}

void LowPassFilter::process(float* samples, size_t count) {
    for (size_t start = 0; start < count; start += kBlock) {
        const size_t n = std::min(kBlock, count - start);
        glide(n);
        design(current_);
        const bool open = current_ >= kOpenHz;
        for (size_t i = start; i < start + n; ++i) {
            // The filter keeps running while open so that closing it starts from the signal.
            const float x = samples[i];
            const float y = b0_ * x + z1_;
            z1_ = b1_ * x - a1_ * y + z2_;
            z2_ = b2_ * x - a2_ * y;
            if (!open) samples[i] = y;
        }
    }
}

}  // namespace engine
