// Headless frame cost of a crowded battle: 50 birds of every kind crossing and firing, and
// 2,000 enemy shots of every kind in flight. Reports milliseconds per frame, with the time
// spent inside Box2D's own step and in finding what touches shown apart from the rest (the
// game and the engine), beside the cost of the same sensors in a bare Box2D world.
#include "BattleSetup.h"
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <filesystem>
#include <map>

#include "battle/GC.h"
#include "content/Scenes.h"
#include "content/battle/Enemies.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/device/NetworkReachability.h"
#include "platform/device/Storage.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "state/SaveSystem.h"
#include "state/gameManager.h"

namespace {

constexpr int kBirds = 50;
constexpr int kShots = 2000;

// Keeps the sky full: every shot that burst or hit is replaced, anywhere in the view.
void topUpShots(engine::World& world, const std::vector<engine::Template>& kinds, int& next) {
    int live = static_cast<int>(world.findAllWithTag("bullet").size());
    for (; live < kShots; ++live) {
        const engine::Vec3 at{engine::Random::range(-2.6f, 2.6f), engine::Random::range(-4.5f, 4.5f), 0};
        world.instantiate(kinds[static_cast<size_t>(next++) % kinds.size()], at);
    }
}

// The crowded battle after its warm-up: the birds in, the sky full of shots.
struct CrowdedSky {
    engine::World world;
    BattleSetup setup{world, "featherstorm-enemy-bench", 11};
    std::vector<engine::Template> kinds = battle::birdShotTemplates();
    int next = 0;

    CrowdedSky() {
        BattleSetup::enterBattle(world, "battleField");
        GC& gc = *world.findComponent<GC>();
        gc.birds = battle::birdTemplates();
        gc.noOfCircleOnScreen = kBirds;
        gc.ShildOn = true;               // the ship lives through it all
        gc.globleEnemyBulletSpeed = -3;  // slow shots stay in the air longer
        for (int i = 0; i < 120; ++i) frame();  // warm up: the birds come in one per frame
        world.physics().resetTiming();
    }
    void frame() {
        topUpShots(world, kinds, next);
        world.step(1.0f / 60);
    }
};

void BM_CrowdedBattle(benchmark::State& state) {
    {
        CrowdedSky sky;
        engine::World& world = sky.world;
        std::vector<engine::Template>& kinds = sky.kinds;
        int& next = sky.next;

        long long frames = 0;
        double seconds = 0, birds = 0, shots = 0;
        for (auto _ : state) {
            topUpShots(world, kinds, next);
            shots += static_cast<double>(world.findAllWithTag("bullet").size());
            birds += static_cast<double>(world.findAllWithTag("enemy").size());
            const auto t0 = std::chrono::steady_clock::now();
            world.step(1.0f / 60);
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            ++frames;
        }
        const double n = static_cast<double>(std::max(1LL, frames));
        const double box2d = world.physics().box2dSeconds();
        const double search = world.physics().searchSeconds();
        state.counters["ms_per_frame"] = seconds * 1e3 / n;
        state.counters["box2d_step_ms_per_frame"] = box2d * 1e3 / n;
        state.counters["box2d_share_pct"] = seconds > 0 ? 100 * box2d / seconds : 0;
        state.counters["contact_search_ms_per_frame"] = search * 1e3 / n;
        state.counters["rest_ms_per_frame"] = (seconds - box2d - search) * 1e3 / n;
        state.counters["birds"] = birds / n;
        state.counters["shots"] = shots / n;
        state.counters["shots_replaced_per_frame"] = static_cast<double>(next) / static_cast<double>(frames + 120);
    }
}

// The floor of a sky kept wholly in Box2D: a bare Box2D world holding the very sensors of the
// crowded battle (the same shapes, sizes and filters, one awake body each), every one moved
// each frame as it moved in the battle and put back at the top once it falls out of view,
// stepped at the game's physics step. No engine, no game: Box2D's own cost for this sky.
struct BareSensor {
    b2Body* body;
    b2Vec2 perFrame;
};

struct CountBegins : b2ContactListener {
    long long begun = 0;
    void BeginContact(b2Contact*) override { ++begun; }
};

void BM_CrowdedBattleBareBox2D(benchmark::State& state) {
    CrowdedSky sky;
    std::map<std::uint64_t, engine::Vec3> before;
    for (const auto& o : sky.world.objects()) before[o->id()] = o->transform().position();
    sky.frame();

    b2World bare({0, -9.81f});
    CountBegins listener;
    bare.SetContactListener(&listener);
    bare.SetAllowSleeping(false);
    std::vector<BareSensor> sensors;
    for (const auto& o : sky.world.objects()) {
        if (!o->activeInHierarchy()) continue;
        b2Body* body = nullptr;
        for (engine::Collider* c : o->getComponents<engine::Collider>()) {
            if (!c->isActiveAndEnabled()) continue;
            if (!body) {
                b2BodyDef def;
                def.type = b2_dynamicBody;
                def.allowSleep = false;
                def.gravityScale = 0;
                const engine::Vec3 p = o->transform().position();
                def.position = {p.x, p.y};
                def.angle = o->transform().eulerAngles().z * engine::kDegToRad;
                body = bare.CreateBody(&def);
            }
            std::unique_ptr<b2Shape> shape = c->makeShape(c->transform().lossyScale());
            if (!shape) continue;
            b2FixtureDef fd;
            fd.shape = shape.get();
            fd.isSensor = true;
            fd.filter.categoryBits = c->category();
            fd.filter.maskBits = c->mask();
            body->CreateFixture(&fd);
        }
        if (!body) continue;
        b2Vec2 move{0, 0};
        if (auto it = before.find(o->id()); it != before.end()) {
            const engine::Vec3 d = o->transform().position() - it->second;
            move = {d.x, d.y};
        }
        sensors.push_back({body, move});
    }

    constexpr float kFrame = 1.0f / 60, kStep = 0.02f, kTop = 4.5f, kBottom = -4.5f;
    float pending = 0;
    long long frames = 0;
    double box2d = 0;
    for (auto _ : state) {
        for (BareSensor& s : sensors) {
            if (s.perFrame.x == 0 && s.perFrame.y == 0) continue;
            b2Vec2 p = s.body->GetPosition() + s.perFrame;
            if (p.y < kBottom) p.y += kTop - kBottom;
            if (p.y > kTop) p.y -= kTop - kBottom;
            s.body->SetTransform(p, s.body->GetAngle());
        }
        for (pending += kFrame; pending >= kStep; pending -= kStep) {
            const auto t0 = std::chrono::steady_clock::now();
            bare.Step(kStep, 8, 3);
            box2d += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        }
        ++frames;
    }
    const double n = static_cast<double>(std::max(1LL, frames));
    state.counters["box2d_step_ms_per_frame"] = box2d * 1e3 / n;
    state.counters["sensors"] = static_cast<double>(sensors.size());
    state.counters["contacts_begun_per_frame"] = static_cast<double>(listener.begun) / n;
}

}  // namespace

BENCHMARK(BM_CrowdedBattle)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_CrowdedBattleBareBox2D)->Unit(benchmark::kMillisecond)->MinTime(3.0);
