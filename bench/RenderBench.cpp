#include <benchmark/benchmark.h>

#include <string>

#include "content/art/GameArt.h"
#include "content/battle/Enemies.h"
#include "platform/backend/sdl/OffscreenRenderer.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

// One frame of a busy battle on the software renderer at the phone's 540 x 960: 300 sprites
// (a third of them turned), 20 text labels and 2 particle effects in flight; sprites copied
// straight from their textures (cached:0) or through the kept turned pictures (cached:1).
static void BM_SoftwareFrame300Sprites20Texts2Effects(benchmark::State& state) {
    registerGameArt();
    engine::Random::seed(3);
    engine::World w;
    w.create("camera").addComponent<engine::Camera>();
    for (int i = 0; i < 300; ++i) {
        engine::GameObject& o = w.create("sprite");
        o.transform().setPosition({engine::Random::range(-2.6f, 2.6f), engine::Random::range(-4.8f, 4.8f), 0});
        if (i % 3 == 0) o.transform().setLocalEulerAngles({0, 0, engine::Random::range(0.0f, 360.0f)});
        o.addComponent<engine::SpriteRenderer>(engine::SpriteRegistry::get(battle::birdName(static_cast<BirdKind>(i % kBirdKindCount))));
    }
    engine::GameObject& canvas = w.create("Canvas");
    canvas.addComponent<engine::Canvas>(1080, 1920);
    for (int i = 0; i < 20; ++i) {
        engine::GameObject& t = w.create("label", &canvas);
        t.addComponent<engine::RectTransform>().place({0, 0}, {540, 100.0f + i * 90}, {900, 80});
        std::string label = "Kill points ";
        label += std::to_string(i * 37);
        t.addComponent<engine::Text>(label, 56.0f);
    }
    for (int k = 0; k < 2; ++k) {
        engine::ParticleSettings s;
        s.sprite = engine::SpriteRegistry::get(k ? "particleSpark" : "particleSnow");
        s.rate = 150;
        s.looping = true;
        s.lifetime = {1, 2};
        s.playOnEnable = true;
        w.create("fx").addComponent<engine::ParticleEffect>(s);
    }
    for (int i = 0; i < 90; ++i) w.step(1.0f / 60);  // effects at their full count
    engine::OffscreenRenderer r(540, 960, state.range(0) ? engine::SpriteCopies::Cached : engine::SpriteCopies::Direct);
    r.render(w);  // textures made once, as at start-up
    // The reported time per iteration is the time of one frame.
    for (auto _ : state) r.render(w);
}
BENCHMARK(BM_SoftwareFrame300Sprites20Texts2Effects)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
