#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/Synth.h"

using namespace engine::synth;

namespace {
// A few thousand samples of noise, loud and soft in turn, so that a filter's state and the
// loudest sample both matter.
Buffer noise() {
    Noisy n(7);
    Buffer b(5003);
    for (size_t i = 0; i < b.size(); ++i) b[i] = n.next() * (i % 1200 < 600 ? 0.9f : 0.2f);
    return b;
}
}  // namespace

// The long track is filtered and normalised a stretch per step between a page's frames: the
// stretches must come out as the whole buffer done at once, to the bit.
TEST(SynthStretches, FilteringAndNormalisingAStretchAtATimeIsTheWholeBufferDoneAtOnce) {
    for (size_t stretchFrames : {size_t(1), size_t(7), size_t(64), size_t(1000), size_t(5003), size_t(9000)}) {
        SCOPED_TRACE(stretchFrames);
        Buffer whole = noise(), parts = noise();
        lowPass(whole, 1400);
        normalize(whole, 0.8f);

        LowPass filter(1400);
        for (size_t first = 0; first < parts.size(); first += stretchFrames) filter.run(parts, first, first + stretchFrames);
        float most = 0;
        for (size_t first = 0; first < parts.size(); first += stretchFrames)
            most = std::max(most, loudest(parts, first, first + stretchFrames));
        for (size_t first = 0; first < parts.size(); first += stretchFrames) scale(parts, 0.8f / most, first, first + stretchFrames);

        EXPECT_EQ(parts, whole);
    }
}
