// Sprites painted on many threads at once, or by a painting given up half way, have exactly
// the pixels the same painters give them one after another on one thread.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "content/art/GameArt.h"
#include "platform/render/SpritePainting.h"
#include "platform/render/SpriteRegistry.h"

using engine::Bitmap;
using engine::SpriteRegistry;

namespace {
// FNV-1a over the size and then every pixel's red, green, blue and alpha.
std::uint64_t pixelHash(const Bitmap& b) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint8_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    for (int i = 0; i < 4; ++i) mix(std::uint8_t(b.width() >> (8 * i)));
    for (int i = 0; i < 4; ++i) mix(std::uint8_t(b.height() >> (8 * i)));
    for (int i = 0; i < b.width() * b.height(); ++i) {
        const Bitmap::Pixel p = b.data()[i];
        mix(p.r), mix(p.g), mix(p.b), mix(p.a);
    }
    return h;
}

using Hashes = std::map<std::string, std::uint64_t>;

// The named sprites of a fresh registry (every sprite when none is named), painted one after
// another on this thread alone.
Hashes paintedOnOneThread(const std::vector<std::string>& names = {}) {
    SpriteRegistry::clear();
    registerGameArt();
    Hashes out;
    if (names.empty()) {
        SpriteRegistry::paintAll(1);
        for (const auto& sprite : SpriteRegistry::all()) out[sprite->name()] = pixelHash(sprite->bitmap());
    }
    for (const auto& name : names) out[name] = pixelHash(SpriteRegistry::get(name)->bitmap());
    return out;
}

// The registry's sprites whose pixels differ from `reference`, and those it lacks.
std::vector<std::string> differences(const Hashes& reference) {
    std::vector<std::string> out;
    for (const auto& s : SpriteRegistry::all()) {
        const auto known = reference.find(s->name());
        if (known == reference.end())
            out.push_back(s->name() + ": not painted on one thread");
        else if (pixelHash(s->bitmap()) != known->second)
            out.push_back(s->name() + ": other pixels");
    }
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

}  // namespace

// As a window opens: painters on other threads, and this thread drawing (so painting, or
// waiting for) sprites in its own order at the same time, then joining in.
TEST(SpritePixels, SpritesPaintedOnManyThreadsAtOnceHaveTheOneThreadPixels) {
    const Hashes alone = paintedOnOneThread();
    ASSERT_FALSE(alone.empty());
    SpriteRegistry::clear();
    registerGameArt();
    engine::SpritePainting painting(SpriteRegistry::all(), 7);
    EXPECT_GE(painting.threads(), 1u);
    const auto diff = differences(alone);
    painting.finish();
    EXPECT_TRUE(diff.empty()) << joined(diff);
    EXPECT_EQ(SpriteRegistry::all().size(), alone.size());
    for (const auto& s : SpriteRegistry::all()) EXPECT_TRUE(s->painted()) << s->name();
}

// A painting given up half way (the window could not open) leaves every sprite either
// unpainted, to be painted as always when first drawn, or whole.
TEST(SpritePixels, APaintingStoppedEarlyLeavesNoHalfPaintedSprite) {
    SpriteRegistry::clear();
    registerGameArt();
    { engine::SpritePainting stoppedAtOnce(SpriteRegistry::all(), 4); }
    Hashes stopped;
    for (const auto& s : SpriteRegistry::all())
        if (s->painted()) stopped[s->name()] = pixelHash(s->bitmap());
    std::vector<std::string> names;
    for (const auto& [name, hash] : stopped) names.push_back(name);
    if (names.empty()) return;  // stopped before its first sprite: nothing to compare
    const Hashes alone = paintedOnOneThread(names);
    for (const auto& [name, hash] : stopped) EXPECT_EQ(hash, alone.at(name)) << name;
}

// Painted ahead a band of rows at a time across frames, as a page with no threads paints
// them: every other sprite is drawn after its first two bands, so the rest is painted in one
// go. No band may show: the pixels are those of the picture painted whole.
TEST(SpritePixels, SpritesPaintedABandOfRowsAtATimeHaveTheSamePixels) {
    const Hashes whole = paintedOnOneThread();
    for (int rows : {5, 64}) {
        SCOPED_TRACE(rows);
        SpriteRegistry::clear();
        registerGameArt();
        const auto sprites = SpriteRegistry::all();
        int split = 0;
        for (size_t i = 0; i < sprites.size(); ++i) {
            const auto& s = sprites[i];
            if (!s->paintRows(rows)) {
                ++split;
                EXPECT_FALSE(s->painted()) << s->name();
                s->paintRows(rows);
            }
            if (i % 2 == 0) while (!s->paintRows(rows)) {}
        }
        EXPECT_GT(split, 0);
        const auto diff = differences(whole);
        EXPECT_TRUE(diff.empty()) << joined(diff);
    }
}
