// The background track: eight bars in A minor (Am F C G, twice), a soft pad, a bouncing bass,
// drums, and a plucked arpeggio over the second half. The tails of the last bar fold back
// onto the first, so the loop has no seam.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

#include "content/sounds/GameSounds.h"
#include "platform/audio/Synth.h"

using namespace engine::synth;

namespace {

constexpr float kBeat = 60.0f / 104.0f;   // 104 beats a minute
constexpr float kBar = 4 * kBeat;
constexpr int kBars = 8;

float hz(int midiNote) { return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f); }

struct Chord {
    int bass;
    int notes[3];
};
// Voiced close together so the pad moves smoothly from chord to chord.
constexpr Chord kChords[4] = {{45, {57, 60, 64}}, {41, {57, 60, 65}}, {48, {55, 60, 64}}, {43, {55, 59, 62}}};

const Chord& chordOf(int bar) { return kChords[bar % 4]; }

// Each note of a bar's chord is two voices a little apart, ringing on a little into the next bar.
constexpr float kPadDetunes[] = {0.997f, 1.003f};
constexpr float kPadRing = 0.25f;

void padVoice(Buffer& b, int bar, int note, float detune) {
    add(b, Tone{.wave = Wave::Saw, .at = kBar * static_cast<float>(bar), .seconds = kBar + kPadRing,
                .startHz = hz(chordOf(bar).notes[note]) * detune, .amplitude = 0.12f, .envelope = {0.18f, 2.2f}});
}

// Where the pad's last note ends: the frames the track's buffers grow to.
size_t padFrames() { return framesOf(kBar * static_cast<float>(kBars - 1)) + framesOf(kBar + kPadRing); }

// The work that goes over the whole track (the pad's filter, the loudness) is made this many
// frames a step: the track is some 800,000.
constexpr size_t kStretchFrames = 1 << 16;
constexpr size_t kStretches = (static_cast<size_t>(kBar * kBars * engine::AudioClip::kSampleRate) + kStretchFrames - 1) / kStretchFrames;

// The frames of the nth stretch of a buffer; the last one takes all the rest (the pad rings
// on a little past the track's end).
std::pair<size_t, size_t> stretch(const Buffer& b, size_t n) {
    const size_t first = std::min(b.size(), n * kStretchFrames);
    return {first, n + 1 == kStretches ? b.size() : std::min(b.size(), first + kStretchFrames)};
}

// The pad is softened on its own before it joins the rest, a stretch at a time.
void mixPad(Buffer& out, Buffer& pad, LowPass& filter, size_t n) {
    if (n == 0) out.resize(std::max(out.size(), pad.size()), 0.0f);
    const auto [first, last] = stretch(pad, n);
    filter.run(pad, first, last);
    for (size_t i = first; i < last; ++i) out[i] += pad[i];
}

void bassBar(Buffer& out, int bar) {
    // Steps above the root, per eighth note: root, root, octave, root, root, fifth, octave, root.
    constexpr int kPattern[8] = {0, 0, 12, 0, 0, 7, 12, 0};
    for (int step = 0; step < 8; ++step) {
        const float at = kBar * static_cast<float>(bar) + kBeat * 0.5f * static_cast<float>(step);
        const float f = hz(chordOf(bar).bass + kPattern[step]);
        add(out, Tone{.wave = Wave::Triangle, .at = at, .seconds = kBeat * 0.48f, .startHz = f, .amplitude = 0.45f,
                      .envelope = {0.004f, 0.16f}});
        add(out, Tone{.wave = Wave::Square, .at = at, .seconds = kBeat * 0.48f, .startHz = f, .amplitude = 0.07f,
                      .envelope = {0.004f, 0.08f}});
    }
}

void kick(Buffer& out, float at) {
    add(out, Tone{.at = at, .seconds = 0.3f, .startHz = 150, .endHz = 42, .amplitude = 0.8f, .envelope = {0.001f, 0.11f}});
    add(out, Noise{.at = at, .seconds = 0.01f, .amplitude = 0.2f, .envelope = {0.0002f, 0.003f}, .lowPassStartHz = 4000});
}

void snare(Buffer& out, float at, std::uint32_t seed) {
    add(out, Noise{.at = at, .seconds = 0.22f, .amplitude = 0.45f, .envelope = {0.001f, 0.06f},
                   .lowPassStartHz = 7000, .highPassHz = 800, .seed = seed});
    add(out, Tone{.at = at, .seconds = 0.12f, .startHz = 200, .endHz = 170, .amplitude = 0.3f, .envelope = {0.001f, 0.04f}});
}

void hat(Buffer& out, float at, float length, std::uint32_t seed) {
    add(out, Noise{.at = at, .seconds = length, .amplitude = 0.16f, .envelope = {0.0005f, length * 0.3f},
                   .highPassHz = 7000, .seed = seed});
}

// Each bar's snares and hats take the next ten noise seeds.
constexpr std::uint32_t kDrumSeeds = 1000, kSeedsABar = 10;

void drumsBar(Buffer& out, int bar) {
    std::uint32_t seed = kDrumSeeds + kSeedsABar * static_cast<std::uint32_t>(bar);
    const float start = kBar * static_cast<float>(bar);
    kick(out, start);
    kick(out, start + 2 * kBeat);
    if (bar % 2 == 1) kick(out, start + 2.5f * kBeat);
    snare(out, start + kBeat, ++seed);
    snare(out, start + 3 * kBeat, ++seed);
    for (int eighth = 0; eighth < 8; ++eighth) {
        const bool open = bar == kBars - 1 && eighth == 7;
        hat(out, start + kBeat * 0.5f * static_cast<float>(eighth), open ? 0.3f : 0.06f, ++seed);
    }
}

// Over the second half only.
void arpeggioBar(Buffer& out, int bar) {
    constexpr int kOrder[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int step = 0; step < 16; ++step) {
        const float at = kBar * static_cast<float>(bar) + kBeat * 0.25f * static_cast<float>(step);
        const float f = hz(chordOf(bar).notes[kOrder[step % 8]] + 12);
        add(out, Tone{.wave = Wave::Triangle, .at = at, .seconds = 0.2f, .startHz = f, .amplitude = 0.16f,
                      .envelope = {0.002f, 0.07f}});
    }
}

// The track in steps of a bar of one part each (of one voice of the pad), or of a stretch of
// the whole track, so that a page without threads makes it between its frames. The parts go
// in one after another, as they always have: the pad, the bass, the drums and the arpeggio,
// each bar in order, then the tails fold back. The buffers are made at their full size first,
// in steps of their own (the track's is some three megabytes), so that none grows by copying.
engine::AudioClip::Steps musicSteps() {
    auto pad = std::make_shared<Buffer>();
    engine::AudioClip::Steps steps;
    const size_t trackFrames = framesOf(kBar * kBars);
    steps.push_back([](Buffer& b) { b.reserve(padFrames()); });
    steps.push_back([trackFrames](Buffer& b) { b.resize(trackFrames / 2, 0.0f); });
    steps.push_back([trackFrames](Buffer& b) { b.resize(trackFrames, 0.0f); });
    steps.push_back([pad](Buffer&) { pad->reserve(padFrames()); });
    for (int bar = 0; bar < kBars; ++bar)
        for (int note = 0; note < static_cast<int>(std::size(kChords[0].notes)); ++note)
            for (float detune : kPadDetunes)
                steps.push_back([pad, bar, note, detune](Buffer&) { padVoice(*pad, bar, note, detune); });
    auto filter = std::make_shared<LowPass>(1400.0f);
    for (size_t n = 0; n < kStretches; ++n) steps.push_back([pad, filter, n](Buffer& b) { mixPad(b, *pad, *filter, n); });
    steps.push_back([pad](Buffer&) { Buffer().swap(*pad); });
    for (int bar = 0; bar < kBars; ++bar) steps.push_back([bar](Buffer& b) { bassBar(b, bar); });
    for (int bar = 0; bar < kBars; ++bar) steps.push_back([bar](Buffer& b) { drumsBar(b, bar); });
    for (int bar = kBars / 2; bar < kBars; ++bar) steps.push_back([bar](Buffer& b) { arpeggioBar(b, bar); });
    steps.push_back([](Buffer& b) { foldTail(b, framesOf(kBar * kBars)); });
    // Normalised: the loudest sample found, then everything scaled to it.
    auto most = std::make_shared<float>(0.0f);
    for (size_t n = 0; n < kStretches; ++n)
        steps.push_back([most, n](Buffer& b) {
            const auto [first, last] = stretch(b, n);
            *most = std::max(*most, loudest(b, first, last));
        });
    for (size_t n = 0; n < kStretches; ++n)
        steps.push_back([most, n](Buffer& b) {
            const auto [first, last] = stretch(b, n);
            if (*most > 0) scale(b, 0.8f / *most, first, last);
        });
    return steps;
}

}  // namespace

std::vector<float> makeMusicSamples() {
    Buffer b;
    for (const auto& step : musicSteps()) step(b);
    return b;
}

engine::Clip makeMusic() { return engine::makeClip("music", makeMusicSamples()); }

engine::Clip makeMusicInBackground() { return engine::makeClipInSteps("music", musicSteps()); }

engine::Clip makeMusicWhenNeeded() { return engine::makeClipWhenNeeded("music", makeMusicSamples); }
