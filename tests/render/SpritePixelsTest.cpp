// Every sprite's pixels, hashed and compared with the hashes of the pictures as the game has
// always painted them, one after another on one thread. Any change to how or where sprites
// are painted must leave every pixel as it was.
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

// Painted one by one on one thread, by the painters as they were when this table was taken.
const std::map<std::string, std::uint64_t>& knownHashes() {
    static const std::map<std::string, std::uint64_t> hashes = {
        {"bgSnow", 0xbac6b7bcafda915dull},
        {"bgFire", 0xbabb1ac9253a5620ull},
        {"bgMagic", 0xc4920820a1c6d700ull},
        {"bgMenu", 0xc5f031b51adf7c0full},
        {"blueBody0", 0x8b7b9f9abd94fa41ull},
        {"blueBody1", 0xe99cc65f2fc34b0full},
        {"blueBody2", 0xc6196d8fcb23c553ull},
        {"blueBody3", 0xd8974cf4daf19448ull},
        {"blueNosal0", 0x4c003867bf904454ull},
        {"blueNosal1", 0x4f6ab90f62eb27c4ull},
        {"blueNosal2", 0x170cd405d6cedf05ull},
        {"blueNosal3", 0x3b71a7b5e3088270ull},
        {"brownBody0", 0x4a29340d9116c981ull},
        {"brownBody1", 0x7643c334a49ccd00ull},
        {"brownBody2", 0x88e8ecfe669d69aaull},
        {"brownBody3", 0x5be6a45a29142926ull},
        {"brownNosal0", 0x113c518a03713755ull},
        {"brownNosal1", 0xbf7f96805f732945ull},
        {"brownNosal2", 0xe52e84543c316b50ull},
        {"brownNosal3", 0x4c0c84e3a8ed2782ull},
        {"greenBody0", 0xecde1102a8733592ull},
        {"greenBody1", 0x9ddf23f9469259b8ull},
        {"greenBody2", 0x20c6f550990b0492ull},
        {"greenBody3", 0x09319c463b5e1fd4ull},
        {"greenNosal0", 0xca9490bcd01be297ull},
        {"greenNosal1", 0x7cafc9e9ff852f27ull},
        {"greenNosal2", 0xe29eb52dd9619bd3ull},
        {"greenNosal3", 0x21ca75e17111db84ull},
        {"lightBlueBody0", 0xc00826e5b48d6949ull},
        {"lightBlueBody1", 0x4598eea0d73027f6ull},
        {"lightBlueBody2", 0x2e055ddba25cb58bull},
        {"lightBlueBody3", 0xd4a336b1de4eddb6ull},
        {"lightBlueNosal0", 0x485674c427e36af5ull},
        {"lightBlueNosal1", 0x2cd737cc9b917ae5ull},
        {"lightBlueNosal2", 0x33eb94c9bda0aeb5ull},
        {"lightBlueNosal3", 0x8c3e73e7c30c0be1ull},
        {"E1", 0x40558896890812bfull},
        {"E1V1", 0xa3890f8d57f73c4full},
        {"E2", 0xbde0c9ffe8b3c2adull},
        {"E2V1", 0xe27dd659a80284f4ull},
        {"E3", 0x5199a7a79afd1dc1ull},
        {"E4", 0x7054f2a9b8f465ddull},
        {"E5", 0x24f6fd55ea644667ull},
        {"E6", 0x76efcdfb6d294260ull},
        {"E7", 0xc30d583840efeeeeull},
        {"E8", 0xef087a6d440e4a43ull},
        {"E9", 0x34d93df1d4d62e6bull},
        {"E10", 0xbdd02e932edaec41ull},
        {"E1bullet", 0xafbb62cd135256f3ull},
        {"E1V1bullet", 0x54c65eb168336e1bull},
        {"E2Bullet", 0x10df2ac0df4997dbull},
        {"E2V1bullet", 0x4c95594d10ac8846ull},
        {"E3Bullet", 0x6d1e9d30c3671c7cull},
        {"E4Bullet", 0x3b2dd59eeb4c701full},
        {"E5Bullet", 0xc4e3207009003a0dull},
        {"E7Bullet", 0xa73b60b0cb9a5f62ull},
        {"E8Bullet", 0xc406c5b38004f693ull},
        {"playerShot", 0x72301f158af821b3ull},
        {"splash0", 0xeea581f02464bd8full},
        {"splash1", 0xba106b00f06ab0aaull},
        {"splash2", 0x06bba54bd1e040d3ull},
        {"splash3", 0xae976f97db28a82bull},
        {"splash4", 0x70f0f3e323a30a7eull},
        {"splash5", 0xb4e4e6a82fed7eeaull},
        {"blastFire", 0x9d45998abb0b71a1ull},
        {"blastPoison", 0xfbde1c3f900e12c3ull},
        {"blastShadow", 0x34066c7035cb83d1ull},
        {"electricField", 0xd778eaa88a74a23bull},
        {"particleDot", 0x803d06be1cca31bbull},
        {"particleSpark", 0x3554919a2127ea33ull},
        {"particleSmoke", 0x00bf7b34133bf432ull},
        {"particleFeather", 0x5315416edb2d6ffbull},
        {"particleRain", 0x65fae09eead927fbull},
        {"particleSnow", 0x02cd7bc5808cfda3ull},
        {"particleRing", 0x731e7a64bd410fe3ull},
        {"dropMeteor", 0xd18db0af784b23e5ull},
        {"dropShield", 0xf2938014dc0ac897ull},
        {"dropBomb", 0x842d127c1be0743dull},
        {"dropLaser", 0xc5f9f113edd36803ull},
        {"shield", 0x66adc54e4f136d2cull},
        {"laserBeam", 0x10e8f49ef9d02359ull},
        {"meteor0", 0xdbdaa20dd64c0e56ull},
        {"meteor1", 0x4493fb7c18f8198cull},
        {"meteor2", 0xac218027911ec3b9ull},
        {"meteor3", 0x3402dbb4f4bdb405ull},
        {"triangle", 0x496662f72dcc161dull},
        {"bombBody", 0x7cd9902327075d98ull},
        {"bombFlash", 0x995a6b19986faeebull},
        {"bombBurst", 0x7175ddde9398dfabull},
        {"buttonFire", 0xf8b99d11cf650387ull},
        {"buttonSlowMotion", 0x044afa47b081c273ull},
        {"buttonMeteor", 0x5822326d5be51579ull},
        {"buttonShield", 0x6f6f5fe87cfa3956ull},
        {"buttonBomb", 0xddf7d7c15a716d82ull},
        {"buttonLaser", 0x2647e3c0724e19bcull},
        {"buttonBattery", 0x07d8e14c3a332431ull},
        {"buttonMenu", 0x2d6c88317603926bull},
        {"buttonRestart", 0xe299219d677409c2ull},
        {"buttonSave", 0xb5a80f12b342c545ull},
        {"buttonPlay", 0x7e4589319613517eull},
        {"buttonPause", 0x1cb3ea01862e6843ull},
        {"buttonBack", 0x581fdb0375a6a5e7ull},
        {"buttonSettings", 0xfa78db820041acafull},
        {"buttonClose", 0x3e7c1782759fead7ull},
        {"buttonShop", 0x62ec6c8ba3682e47ull},
        {"joystickBase", 0x094e54c3325b6d6bull},
        {"joystickKnob", 0x090216b264e319c7ull},
        {"healthFull", 0x53b55b43e525d5b3ull},
        {"healthEmpty", 0xb35f6b1c28a2740bull},
        {"menuPillGreen", 0xace89c0a542dbc5dull},
        {"menuPillOrange", 0x3de39820813a1cc1ull},
        {"menuPillBlue", 0xa70cefb553747aedull},
        {"menuPillPurple", 0x6b7dcd7dc5078445ull},
        {"menuPillRed", 0x5e094eed4e8e877dull},
        {"menuChipLight", 0xd94f699a2fa8bd68ull},
        {"menuChipGold", 0xc8e6268ca46c9350ull},
        {"menuToast", 0xf7c9d2fe3fd74c4dull},
        {"menuChipDark", 0x2e1c880b98445a18ull},
        {"menuCell", 0xc0e0d80354d6b8efull},
        {"menuSliderTrack", 0xa091ca6b87f0fa11ull},
        {"menuSliderFill", 0xe630f8b5ed819969ull},
        {"menuCard", 0xa5d9b223a59e686eull},
        {"menuShopCard", 0x08609781909a6bcaull},
        {"menuArrowNext", 0xdf8687752cbfcd72ull},
        {"menuArrowPrev", 0x4f36ce2db5d86c5eull},
        {"menuAbout", 0x93722cafaa159dcbull},
        {"menuQuit", 0xfbbb463bc67c5a5bull},
        {"menuStats", 0x6e6a89f88b074d09ull},
        {"menuAd", 0x08b56ae3b0deb783ull},
        {"menuSliderKnob", 0x9de47036275cfb54ull},
        {"menuLevelDot", 0x3f70f471808b47e8ull},
        {"menuShipFrame", 0xa1bf506298d1ffe3ull},
        {"menuFeather", 0xb8c4e43267fd4262ull},
        {"menuSparkle", 0xfe791088f2b4fd63ull},
        {"menuBand", 0x2f5c611b1ab2b1f3ull},
        {"boss1", 0x4e5476a606bf8a36ull},
        {"boss1Absorb", 0x16ac093ba0049da1ull},
        {"boss2", 0xa041d21333fb801dull},
        {"boss2White", 0x2fd765c5b883605bull},
        {"boss2Bubble", 0xb3ff150ad7d2c72cull},
        {"boss2Spinner", 0xa63981ee08f578bcull},
        {"boss3", 0x1340044a1d3a10c7ull},
        {"boss3Tentacle", 0x29ba329518cecfd7ull},
        {"boss1Shot0", 0xf18c57e82fd9d64dull},
        {"boss1Shot1", 0x72937dfc82d0805dull},
        {"boss1Shot2", 0x54c79421ef172479ull},
        {"boss1Shot3", 0x8a31a2fc5d4ff282ull},
        {"boss2Shot", 0x46566d97b7c074e3ull},
        {"bacteria", 0x8dacf1a4f0ebb57bull},
        {"boss3Shot", 0xb48f477e607e1de6ull},
        {"unlockShield", 0x5a38e66630ba41c5ull},
        {"unlockBomb", 0x43d2727fa3138ceeull},
        {"unlockLaser", 0x34689c1ac9dcf831ull},
    };
    return hashes;
}

// The painted sprites that differ from the table, and the table's sprites that are missing.
std::vector<std::string> differences() {
    std::vector<std::string> out;
    const auto sprites = SpriteRegistry::all();
    for (const auto& s : sprites) {
        const auto known = knownHashes().find(s->name());
        if (known == knownHashes().end())
            out.push_back(s->name() + ": not in the table");
        else if (pixelHash(s->bitmap()) != known->second)
            out.push_back(s->name() + ": other pixels");
    }
    for (const auto& [name, hash] : knownHashes())
        if (!SpriteRegistry::has(name)) out.push_back(name + ": missing");
    return out;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

}  // namespace

TEST(SpritePixels, EverySpritePaintedOneByOneHasItsKnownPixels) {
    SpriteRegistry::clear();
    registerGameArt();
    SpriteRegistry::paintAll(1);
    const auto diff = differences();
    EXPECT_TRUE(diff.empty()) << joined(diff);
    EXPECT_EQ(SpriteRegistry::all().size(), knownHashes().size());
}

// As a window opens: painters on other threads, and this thread drawing (so painting, or
// waiting for) sprites in its own order at the same time, then joining in.
TEST(SpritePixels, SpritesPaintedOnManyThreadsAtOnceHaveTheSamePixels) {
    SpriteRegistry::clear();
    registerGameArt();
    engine::SpritePainting painting(SpriteRegistry::all(), 7);
    EXPECT_GE(painting.threads(), 1u);
    const auto diff = differences();
    painting.finish();
    EXPECT_TRUE(diff.empty()) << joined(diff);
    for (const auto& s : SpriteRegistry::all()) EXPECT_TRUE(s->painted()) << s->name();
}

// A painting given up half way (the window could not open) leaves every sprite either
// unpainted, to be painted as always when first drawn, or whole.
TEST(SpritePixels, APaintingStoppedEarlyLeavesNoHalfPaintedSprite) {
    SpriteRegistry::clear();
    registerGameArt();
    { engine::SpritePainting stoppedAtOnce(SpriteRegistry::all(), 4); }
    for (const auto& s : SpriteRegistry::all())
        if (s->painted()) {
            EXPECT_EQ(pixelHash(s->bitmap()), knownHashes().at(s->name())) << s->name();
        }
}

// Painted ahead a band of rows at a time across frames, as a page with no threads paints
// them: every other sprite is drawn after its first two bands, so the rest is painted in one
// go. No band may show: the pixels are those of the picture painted whole.
TEST(SpritePixels, SpritesPaintedABandOfRowsAtATimeHaveTheSamePixels) {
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
        const auto diff = differences();
        EXPECT_TRUE(diff.empty()) << joined(diff);
    }
}
