#pragma once

#include <string>
#include <vector>

#include "bosses/Boss1.h"
#include "bosses/Boss2.h"
#include "bosses/Boss3.h"
#include "bosses/b3Tentical.h"
#include "content/battle/Bosses.h"
#include "enemies/EnemyFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraShake.h"
#include "platform/render/SpriteRenderer.h"

// A campaign battle without birds, where a test copies the boss it fights and hits it with
// stand-ins for the ship's shots and the bomb's blast.
struct BossFixture : EnemyFixture {
    BossFixture() {
        GC& c = gc();
        c.boss1DieLimit = 70;
        c.boss2DieLimit = 100;
        c.boss3DieLimit = 50;
        // The ship out of the way of the bosses' shots.
        c.ShildOn = true;
    }

    template <class Boss>
    Boss& spawn(int which) {
        engine::GameObject* o = world().instantiate(battle::bossTemplates()[static_cast<size_t>(which)]);
        boss = o->ref();
        game.stepFrames(1);
        return *o->getComponent<Boss>();
    }
    Boss1& boss1() { return spawn<Boss1>(0); }
    // Boss 2 is hit along the line under its hull.
    Boss2& boss2() {
        hitOffset = {0, -0.45f, 0};
        return spawn<Boss2>(1);
    }
    Boss3& boss3() { return spawn<Boss3>(2); }
    bool bossAlive() const { return static_cast<bool>(boss); }

    // `n` objects with the tag touch the target in the same physics step, then go.
    void strike(engine::GameObject& target, const char* tag, int n = 1) {
        std::vector<engine::GameObject*> hits;
        for (int k = 0; k < n; ++k) {
            engine::GameObject& o = world().create(std::string("test-") + tag);
            o.setTag(tag);
            o.transform().setPosition(target.transform().position() + (&target == boss.get() ? hitOffset : engine::Vec3{}));
            o.addComponent<engine::CircleCollider>(0.05f);
            hits.push_back(&o);
        }
        std::vector<engine::Ref<engine::GameObject>> refs(hits.begin(), hits.end());
        game.stepFrames(1);
        for (auto& r : refs)
            if (r) world().destroy(r.get());
        game.stepFrames(1);
    }
    void shots(int n) { strike(*boss, "playerBullet", n); }
    void bomb() { strike(*boss, "bombBiredKiller"); }

    // Enough shots in one step to kill the boss; the scaled time of the frame its death began.
    double kill() {
        auto* b = boss->getComponent<bossBase>();
        const int n = b->DieLimit - b->currentBulletHit;
        std::vector<engine::Ref<engine::GameObject>> hits;
        for (int k = 0; k < n; ++k) {
            engine::GameObject& o = world().create("test-playerBullet");
            o.setTag("playerBullet");
            o.transform().setPosition(boss->transform().position() + hitOffset);
            o.addComponent<engine::CircleCollider>(0.05f);
            hits.push_back(&o);
        }
        game.stepFrames(1);
        for (auto& r : hits)
            if (r) world().destroy(r.get());
        return world().clock().time;
    }
    // Steps until the scaled clock has reached `t`.
    void stepTo(double t) {
        game.stepUntil([&] { return world().clock().time >= t; });
    }

    engine::CameraShake& shake() { return *engine::CameraShake::instance(); }
    float zoom() { return engine::Camera::main()->orthographicSize(); }
    // Steps until the boss object is gone; the scaled seconds it took.
    double stepUntilGone(int maxFrames = 3000) {
        const double t0 = world().clock().time;
        game.stepUntil([&] { return !boss; }, maxFrames);
        return world().clock().time - t0;
    }

    engine::Ref<engine::GameObject> boss;
    engine::Vec3 hitOffset;
};
