#pragma once

#include <string>

#include "enemies/EnemyFixture.h"
#include "platform/physics/RigidBody.h"
#include "powers/PowerStats.h"
#include "services/soundManger.h"
#include "wiring/Names.h"

// A battle where a test hands the ship powers and counts what they do. Spawning is off
// unless a test turns it on; the drop timer runs only while birds spawn.
struct PowersFixture : EnemyFixture {
    PowersFixture() {
        gc().nowBirdSpone = false;
        gc().startTrangleAttack = false;
    }

    // Holds the power as a caught drop would, then presses the power button.
    void release(int power) {
        ui().whatPowerUse = power;
        switch (power) {
            case 0: ui().materoEnable(); break;
            case 1: ui().powerShildEnable(); break;
            case 2: ui().bombEnable(); break;
            default: ui().lazerEnable(); break;
        }
        ASSERT_TRUE(game.press(ops::powerUse));
    }

    engine::GameObject& bomb() { return *ui().bomb; }

    // An enemy shot standing still at a place.
    engine::GameObject& shotAt(engine::Vec3 at) {
        engine::GameObject& s = world().create("testShot");
        s.setTag("bullet");
        s.transform().setPosition(at);
        s.addComponent<engine::CircleCollider>(0.1f);
        return s;
    }

    static int played(const engine::Clip& clip) { return soundManger::instance->timesPlayed(clip); }
};
