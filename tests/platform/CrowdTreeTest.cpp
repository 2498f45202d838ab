// A crowd collider must touch exactly what the same collider would touch in Box2D: the same
// field is played twice, once with its swarm in Box2D and once as a crowd, and every frame's
// contacts must match.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "support/ContactWitness.h"
#include "support/HeadlessGame.h"

using engine::GameObject;
using engine::Vec3;
using testing_support::HeadlessGame;
using testing_support::numbered;
using testing_support::randomPoint;

namespace {

using Frames = testing_support::ContactFrames;

Vec3 randomSpeed(float most) { return randomPoint(most); }

constexpr std::uint16_t kSwarm = 0x0004;

// The outsiders of every shape the game uses, moved in every way it moves them, and a swarm
// of circles and boxes among them, some of them riding rigid bodies.
Frames play(bool crowd, unsigned seed) {
    HeadlessGame game(seed);
    game.world().physics().setPlacedCollidersInBox2D(true);  // what the crowd is held to is Box2D itself
    std::vector<std::string> events;
    game.loadScene([&](engine::World& w) {
        GameObject& border = testing_support::witnessed(w, "border", events);
        border.addComponent<engine::EdgeCollider>(std::vector<Vec3>{{-2.5f, -2.5f}, {2.5f, -2.5f}, {2.5f, 2.5f}, {-2.5f, 2.5f}},
                                                  true);
        GameObject& line = testing_support::witnessed(w, "line", events);
        line.addComponent<engine::EdgeCollider>(std::vector<Vec3>{{-2, 0.5f}, {0, 1.0f}, {2, 0.5f}}, false);
        GameObject& ship = testing_support::witnessed(w, "ship", events);
        ship.addComponent<engine::BoxCollider>(Vec3{0.6f, 0.5f, 0});
        ship.addComponent<testing_support::FieldWanderer>().speed = {1.3f, 0.4f, 0};
        GameObject& turned = testing_support::witnessed(w, "turned", events);
        turned.transform().setEulerAngles({0, 0, 30});
        turned.addComponent<engine::BoxCollider>(Vec3{1.2f, 0.3f, 0});
        turned.addComponent<testing_support::FieldWanderer>().speed = {-0.7f, 0.9f, 0};
        GameObject& bubble = testing_support::witnessed(w, "bubble", events);
        bubble.transform().setLocalScale({0.9f, 0.9f, 1});
        bubble.addComponent<engine::CircleCollider>(0.8f);
        bubble.addComponent<testing_support::FieldWanderer>().speed = {0.5f, -1.1f, 0};
        GameObject& rock = testing_support::witnessed(w, "rock", events);
        rock.addComponent<engine::CircleCollider>(0.4f);
        auto& rb = rock.addComponent<engine::RigidBody>();
        rb.setGravityScale(0.3f);
        rb.setVelocity({0.8f, 0.2f, 0});
        rock.addComponent<testing_support::FieldRider>();

        for (int i = 0; i < 60; ++i) {
            GameObject& s = testing_support::witnessed(w, numbered("s", i), events);
            s.transform().setPosition(randomPoint(3));
            engine::Collider& c = i % 5 == 0 ? static_cast<engine::Collider&>(s.addComponent<engine::BoxCollider>(Vec3{0.2f, 0.3f, 0}))
                                             : s.addComponent<engine::CircleCollider>(engine::Random::range(0.05f, 0.3f));
            c.setFilter(kSwarm, static_cast<std::uint16_t>(~kSwarm));  // in Box2D, too, the swarm never meets itself
            c.setCrowd(crowd);
            if (i % 7 == 0) {
                auto& r = s.addComponent<engine::RigidBody>();
                r.setGravityScale(0);
                r.setVelocity(randomSpeed(2));
                s.addComponent<testing_support::FieldRider>();
            } else {
                auto& wander = s.addComponent<testing_support::FieldWanderer>();
                wander.speed = randomSpeed(2.5f);
                wander.flicker = i % 3 == 0;
            }
        }
    });
    return testing_support::recordContacts(game, events, 600);
}

}  // namespace

TEST(CrowdTree, ASwarmTouchesFrameByFrameWhatItTouchesInBox2D) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Frames box2d = play(false, seed);
        const Frames crowd = play(true, seed);
        int contacts = 0;
        for (size_t f = 0; f < box2d.size(); ++f) {
            ASSERT_EQ(crowd[f], box2d[f]) << "frame " << f + 1;
            contacts += static_cast<int>(box2d[f].size());
        }
        EXPECT_GT(contacts, 200);  // the field is busy enough to mean something
    }
}

// Box2D tells a box or a line of a contact before the circle it touches; a crowd does too.
TEST(CrowdTree, ABoxOrALineIsToldBeforeTheCrowdCircleItTouches) {
    for (bool line : {false, true}) {
        SCOPED_TRACE(line ? "line" : "box");
        HeadlessGame game;
        std::vector<std::string> events;
        game.loadScene([&](engine::World& w) {
            GameObject& big = testing_support::witnessed(w, "big", events);
            if (line)
                big.addComponent<engine::EdgeCollider>(std::vector<Vec3>{{-1, 0}, {1, 0}}, false);
            else
                big.addComponent<engine::BoxCollider>(Vec3{1, 1, 0});
            GameObject& shot = testing_support::witnessed(w, "shot", events);
            shot.addComponent<engine::CircleCollider>(0.2f).setCrowd(true);
        });
        game.stepFrames(3);
        EXPECT_EQ(events, (std::vector<std::string>{"big>shot", "shot>big"}));
    }
}

TEST(CrowdTree, CrowdCollidersNeverTouchEachOtherAndNeedNoBodies) {
    HeadlessGame game;
    std::vector<std::string> events;
    game.loadScene([&](engine::World& w) {
        for (int i = 0; i < 3; ++i) testing_support::witnessed(w, numbered("s", i), events).addComponent<engine::CircleCollider>(0.5f).setCrowd(true);
    });
    game.stepFrames(3);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(game.world().physics().bodyCount(), 0);
    EXPECT_EQ(game.world().physics().crowdCount(), 3);

    // One of them leaves the crowd: now the other two touch it.
    game.world().find("s0")->getComponent<engine::CircleCollider>()->setCrowd(false);
    game.stepFrames(3);
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"s0>s1", "s0>s2", "s1>s0", "s2>s0"}));
    EXPECT_EQ(game.world().physics().crowdCount(), 2);
}

TEST(CrowdTree, TheFilterStillDecides) {
    HeadlessGame game;
    std::vector<std::string> events;
    engine::CircleCollider* ship = nullptr;
    game.loadScene([&](engine::World& w) {
        ship = &testing_support::witnessed(w, "ship", events).addComponent<engine::CircleCollider>(0.5f);
        auto& shot = testing_support::witnessed(w, "shot", events).addComponent<engine::CircleCollider>(0.5f);
        shot.setFilter(0x0004, static_cast<std::uint16_t>(~0x0002));
        shot.setCrowd(true);
    });
    ship->setFilter(0x0002, 0xFFFF);
    game.stepFrames(3);
    EXPECT_TRUE(events.empty());
    ship->setFilter(0x0001, 0xFFFF);
    game.stepFrames(3);
    EXPECT_EQ(events.size(), 2u);
}

// A crowd collider on a rigid body weighs what its shape weighs, as a fixture would.
TEST(CrowdTree, AnImpulseMovesACrowdBodyByItsShapesMass) {
    for (bool crowd : {false, true}) {
        SCOPED_TRACE(crowd ? "crowd" : "box2d");
        HeadlessGame game;
        engine::RigidBody* rb = nullptr;
        game.loadScene([&](engine::World& w) {
            GameObject& o = w.create("stone");
            o.addComponent<engine::CircleCollider>(0.5642f).setCrowd(crowd);  // area 1: mass 1
            rb = &o.addComponent<engine::RigidBody>();
            rb->setGravityScale(0);
        });
        game.stepFrames(2);
        rb->addImpulse({0, 0.5f, 0});
        game.stepFrames(1);
        EXPECT_NEAR(rb->velocity().y, 0.5f, 0.01f);
        rb->setFreezeRotation(true);  // Box2D weighs a body afresh as its rotation is frozen
        game.stepFrames(1);
        rb->setVelocity({});
        rb->addImpulse({0.25f, 0, 0});
        game.stepFrames(1);
        EXPECT_NEAR(rb->velocity().x, 0.25f, 0.01f);
    }
}
