#pragma once

#include <set>
#include <string>

#include "battle/BattleFixture.h"
#include "content/battle/Enemies.h"
#include "enemies/birdMove.h"
#include "enemies/birdBullet.h"

// The bird kinds, short.
using Kind = BirdKind;
inline constexpr Kind kE1 = Kind::E1, kE2 = Kind::E2, kE3 = Kind::E3, kE4 = Kind::E4, kE5 = Kind::E5, kE6 = Kind::E6,
                      kE7 = Kind::E7, kE8 = Kind::E8, kE9 = Kind::E9, kE10 = Kind::E10, kE1V1 = Kind::E1V1,
                      kE2V1 = Kind::E2V1;

// A battle with no spawning, where a test puts the birds and shots it needs.
struct EnemyFixture : BattleFixture {
    EnemyFixture() { engine::Time::setTimeScale(1); }

    // Birds that neither travel nor bob: every controller range pinned so the draws give 0.
    void parkBirds() {
        GC& c = gc();
        c.enemyMinSpeed = -2.5f;
        c.enemyMaxSpeed = -4.5f;
        c.enemyLowMagnitude = 0;
        c.enemyHighMagnitude = -6;
        c.enemyLowAmplitude = 0;
        c.enemyHighAmplitude = -1.5f;
    }

    // A bird of the kind at a place, counted as the spawner would.
    birdMove& bird(Kind kind, engine::Vec3 at) {
        engine::GameObject* o = world().instantiate(battle::birdTemplate(kind), at);
        ++gc().circle;
        return *o->getComponent<birdMove>();
    }

    // The ship's tracked place, which the birds aim at; the ship follows it on its next frame.
    void putShipAt(float x) {
        ship().pos.x = x;
        world().findWithTag("player")->transform().setPosition({x, ship().pos.y, 0});
    }
    engine::Vec3 shipAt() { return world().findWithTag("player")->transform().position(); }

    // Something with the tag touches the object for one frame, then goes.
    void touch(engine::GameObject& target, const char* tag) {
        engine::GameObject& o = world().create(std::string("test-") + tag);
        o.setTag(tag);
        o.transform().setPosition(target.transform().position());
        o.addComponent<engine::CircleCollider>(0.05f);
        game.stepFrames(1);
        world().destroy(&o);
        game.stepFrames(1);
    }

    int count(const char* tag) { return static_cast<int>(world().findAllWithTag(tag).size()); }
    int named(const std::string& name) {
        int n = 0;
        for (const auto& o : world().objects())
            if (o->name() == name && !o->destroyRequested()) ++n;
        return n;
    }
};

// Counts the distinct objects of one name that have been alive at the end of any frame.
struct SeenCounter {
    SeenCounter(EnemyFixture& fixture, std::string objectName) : f(fixture), name(std::move(objectName)) {}

    EnemyFixture& f;
    std::string name;
    std::set<std::uint64_t> seen;

    void look() {
        for (const auto& o : f.world().objects())
            if (o->name() == name) seen.insert(o->id());
    }
    // Steps frame by frame, looking after each.
    void stepSeconds(double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            f.game.stepFrames(1);
            look();
        }
    }
    int count() const { return static_cast<int>(seen.size()); }
};
