#pragma once

#include <cstddef>

namespace engine {

// A second-order low-pass (a Butterworth biquad) for one mono signal. A cutoff at or above
// the top of hearing leaves the signal untouched. A new cutoff is reached by a short glide, so
// muffling and opening the music never clicks.
class LowPassFilter {
public:
    static constexpr float kOpenHz = 20000;

    explicit LowPassFilter(int sampleRate);

    void setCutoff(float hz) { target_ = hz; }
    float targetCutoff() const { return target_; }
    float cutoff() const { return current_; }
    // Jumps to the target at once (a fresh stream needs no glide).
    void settle();
    void reset();

    void process(float* samples, size_t count);

private:
    void glide(size_t samples);
    void design(float hz);

    int sampleRate_;
    float target_ = kOpenHz + 2000;
    float current_ = target_;
    float designedFor_ = -1;
    // Coefficients (normalised) and the state of the transposed direct form.
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float z1_ = 0, z2_ = 0;
};

}  // namespace engine
