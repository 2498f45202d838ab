/*
 * Checks the painted sprites by their pixels, fetching each by name from the registry that
 * registerGameArt fills. Every test registers the art itself, so each can run alone. To compare
 * looks, thumbnail boils a picture down to a small grid and difference turns two grids into one
 * number, which the bird and the damage tests hold against a limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/art/GameArt.h"
#include "content/battle/Enemies.h"
#include "platform/render/SpriteRegistry.h"

using engine::Bitmap;
using engine::SpriteRegistry;

namespace {

// A sprite reduced to 8 x 8 cells of mean colour (alpha-weighted), for comparing looks.
std::vector<float> thumbnail(const Bitmap& b) {
    // Four floats for each cell: red, green and blue weighted by alpha, then alpha itself. The
    // weighting keeps the colour of clear pixels out of the result.
    std::vector<float> cells(8 * 8 * 4, 0);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const auto c = b.colorAt(x, y);
            // Integer division picks the cell: in a picture 100 wide, x = 99 gives 792 / 100 = 7,
            // so the index never reaches 8.
            float* cell = &cells[size_t((y * 8 / b.height()) * 8 + x * 8 / b.width()) * 4];
            cell[0] += c.r * c.a, cell[1] += c.g * c.a, cell[2] += c.b * c.a, cell[3] += c.a;
        }
    // The average number of pixels in a cell, which makes pictures of different sizes comparable.
    // If a side is no multiple of 8 the cells hold unequal counts, and the means are approximate.
    const float n = float(b.width() * b.height()) / 64;
    for (float& v : cells) v /= n;
    return cells;
}

float difference(const std::vector<float>& a, const std::vector<float>& b) {
    float d = 0;
    for (size_t i = 0; i < a.size(); ++i) d += std::fabs(a[i] - b[i]);
    // Divided by the 64 cells, not the 256 values, so a cell's four differences add up: opaque
    // black against clear gives 1, opaque white against clear 4.
    return d / 64;
}

// Each bird kind's picture, named after the kind.
std::vector<std::string> birdSprites() {
    std::vector<std::string> out;
    // Going by kBirdKindCount brings a new kind into both the painting and the likeness test.
    for (int k = 0; k < kBirdKindCount; ++k) out.emplace_back(battle::birdName(static_cast<BirdKind>(k)));
    return out;
}

std::vector<std::string> everyNeededSprite() {
    std::vector<std::string> names;
    for (const auto& c : art::shipColours())
        for (int k = 0; k < 4; ++k) {
            names.push_back(c + "Body" + std::to_string(k));
            names.push_back(c + "Nosal" + std::to_string(k));
        }
    for (const auto& b : birdSprites()) names.push_back(b);
    for (const auto& b : art::birdBullets()) names.push_back(b);
    for (const auto& p : art::powerNames()) {
        names.push_back("drop" + p);
        names.push_back("button" + p);
    }
    for (int k = 0; k < 6; ++k) names.push_back("splash" + std::to_string(k));
    // These names come from no table, so a new sprite of this sort is checked only once it is
    // added here.
    for (const char* n : {"playerShot", "blastFire", "blastPoison", "blastShadow", "electricField", "shield", "laserBeam",
                          "buttonFire", "buttonSlowMotion", "buttonBattery", "buttonMenu", "buttonRestart", "buttonSave",
                          "joystickBase", "joystickKnob", "healthFull", "healthEmpty", "bgSnow", "bgFire", "bgMagic", "bgMenu"})
        names.push_back(n);
    return names;
}

TEST(GameArt, EverySpriteTheGameNeedsIsPaintedWithClearCorners) {
    registerGameArt();
    for (const std::string& name : everyNeededSprite()) {
        SCOPED_TRACE(name);
        // Fatal, because the next line dereferences the sprite; names after a missing one are not
        // looked at.
        ASSERT_TRUE(SpriteRegistry::has(name));
        const Bitmap& b = SpriteRegistry::get(name)->bitmap();
        int opaque = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x) opaque += b.at(x, y).a > 100;
        // Pixels with alpha up to 100 of 255 don't count, so a faint glow alone won't pass. A 100
        // x 100 picture needs more than 200 that do.
        EXPECT_GT(opaque, b.width() * b.height() / 50) << "something is drawn";
        // Names starting with "bg" are backgrounds, which may fill their corners.
        if (name.rfind("bg", 0) != 0) {
            EXPECT_EQ(b.at(0, 0).a, 0) << "a sprite, not a box";
        }
    }
}

TEST(GameArt, TheTwelveBirdsLookClearlyDifferent) {
    registerGameArt();
    std::vector<std::vector<float>> looks;
    const auto kinds = birdSprites();
    for (const auto& kind : kinds) looks.push_back(thumbnail(SpriteRegistry::get(kind)->bitmap()));
    // Starting j after i takes each pair once and never a bird with itself: twelve kinds make 66
    // pairs.
    for (size_t i = 0; i < looks.size(); ++i)
        for (size_t j = i + 1; j < looks.size(); ++j)
            EXPECT_GT(difference(looks[i], looks[j]), 0.04f) << kinds[i] << " vs " << kinds[j];
}

TEST(GameArt, EachDamageStageOfAShipShowsMoreDamage) {
    registerGameArt();
    for (const auto& colour : art::shipColours()) {
        // Body3 is the undamaged picture, and damage grows from Body0 to Body2. Each stage must be
        // further from Body3 than the one before, so the numbers can't be reordered freely.
        const auto intact = thumbnail(SpriteRegistry::get(colour + "Body3")->bitmap());
        float last = 0;
        for (int k = 0; k < 3; ++k) {
            const float d = difference(intact, thumbnail(SpriteRegistry::get(colour + "Body" + std::to_string(k))->bitmap()));
            EXPECT_GT(d, last) << colour << " stage " << k;
            last = d;
        }
    }
}

}  // namespace
