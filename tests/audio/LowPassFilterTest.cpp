#include "platform/audio/LowPassFilter.h"

#include <gtest/gtest.h>

#include "audio/Signal.h"

using engine::AudioClip;
using engine::LowPassFilter;

namespace {
// Energy kept by the filter, after it has settled (the first 50 ms are left out).
double kept(float toneHz, float cutoffHz) {
    std::vector<float> s = sig::tone(toneHz, 0.5f);
    const double before = sig::energy(s, 2205);
    LowPassFilter f(AudioClip::kSampleRate);
    f.setCutoff(cutoffHz);
    f.settle();
    f.process(s.data(), s.size());
    return sig::energy(s, 2205) / before;
}
}  // namespace

TEST(LowPassFilter, KeepsLowTonesAndCutsHighOnesByCutoff) {
    struct Case {
        float toneHz, cutoffHz, atLeast, atMost;
    };
    const Case cases[] = {
        {10000, 5000, 0.0, 0.1},    // an octave above the cutoff: -12 dB and more
        {15000, 5000, 0.0, 0.02},
        {200, 5000, 0.97, 1.01},    // far below: untouched
        {10000, 22000, 0.999, 1.001},  // open: the signal passes as it is
        {18000, 22000, 0.999, 1.001},
        {5000, 5000, 0.4, 0.6},     // at the cutoff: half the power
    };
    for (const Case& c : cases) {
        const double k = kept(c.toneHz, c.cutoffHz);
        EXPECT_GE(k, c.atLeast) << c.toneHz << " Hz through " << c.cutoffHz << " Hz";
        EXPECT_LE(k, c.atMost) << c.toneHz << " Hz through " << c.cutoffHz << " Hz";
    }
}

TEST(LowPassFilter, OpenFilterPassesSamplesUnchanged) {
    std::vector<float> s = sig::tone(12345, 0.1f);
    const std::vector<float> original = s;
    LowPassFilter f(AudioClip::kSampleRate);
    f.setCutoff(22000);
    f.settle();
    f.process(s.data(), s.size());
    EXPECT_EQ(s, original);
}

TEST(LowPassFilter, GlidesToANewCutoffWithinAFewHundredthsOfASecond) {
    LowPassFilter f(AudioClip::kSampleRate);
    f.setCutoff(22000);
    f.settle();
    f.setCutoff(5000);
    std::vector<float> s = sig::tone(440, 0.005f);
    f.process(s.data(), s.size());
    EXPECT_GT(f.cutoff(), 5000);   // still on its way after 5 ms
    std::vector<float> more = sig::tone(440, 0.2f);
    f.process(more.data(), more.size());
    EXPECT_FLOAT_EQ(f.cutoff(), 5000);
}
