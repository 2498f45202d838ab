// An object moved by its transform keeps its colliders on the grid; they must touch exactly what
// the same colliders touch on Box2D bodies put in place before each step. Each field is played
// twice, once each way, and every frame's contacts must match.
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


constexpr std::uint16_t kBirds = 0x0002, kShots = 0x0004;

// Every shape the game uses, moved by transform in every way the game moves one, among a few
// rigid bodies and crowd shots, and one collider far bigger than the rest.
Frames play(bool inBox2D, unsigned seed) {
    HeadlessGame game(seed);
    game.world().physics().setPlacedCollidersInBox2D(inBox2D);
    std::vector<std::string> events;
    game.loadScene([&](engine::World& w) {
        testing_support::witnessed(w, "border", events)
            .addComponent<engine::EdgeCollider>(std::vector<Vec3>{{-2.5f, -2.5f}, {2.5f, -2.5f}, {2.5f, 2.5f}, {-2.5f, 2.5f}},
                                                true);
        testing_support::witnessed(w, "line", events).addComponent<engine::EdgeCollider>(std::vector<Vec3>{{-2, 0.5f}, {0, 1.0f}, {2, 0.5f}}, false);
        GameObject& giant = testing_support::witnessed(w, "giant", events);
        giant.addComponent<engine::CircleCollider>(1.6f);
        giant.addComponent<testing_support::FieldWanderer>().speed = {0.4f, 0.3f, 0};

        // A ship with a shield on a child object, turning as it goes.
        GameObject& ship = testing_support::witnessed(w, "ship", events);
        ship.addComponent<engine::BoxCollider>(Vec3{0.6f, 0.5f, 0});
        auto& shipMoves = ship.addComponent<testing_support::FieldWanderer>();
        shipMoves.speed = {1.3f, 0.4f, 0};
        shipMoves.spin = 1.5f;
        GameObject& shield = testing_support::witnessed(w, "shield", events);
        shield.setParent(&ship);
        shield.transform().setLocalPosition({0.5f, 0, 0});
        shield.addComponent<engine::CircleCollider>(0.3f).setOffset({0, 0.2f, 0});

        for (int i = 0; i < 3; ++i) {
            GameObject& rock = testing_support::witnessed(w, numbered("rock", i), events);
            rock.transform().setPosition(randomPoint(2));
            rock.addComponent<engine::CircleCollider>(0.35f);
            auto& rb = rock.addComponent<engine::RigidBody>();
            rb.setGravityScale(0.3f);
            rb.setVelocity(randomPoint(1.5f));
            rock.addComponent<testing_support::FieldRider>();
        }
        for (int i = 0; i < 20; ++i) {
            GameObject& shot = testing_support::witnessed(w, numbered("shot", i), events);
            shot.transform().setPosition(randomPoint(3));
            auto& c = shot.addComponent<engine::CircleCollider>(0.08f);
            c.setFilter(kShots, static_cast<std::uint16_t>(~(kShots | kBirds)));
            c.setCrowd(true);
            shot.addComponent<testing_support::FieldWanderer>().speed = randomPoint(2.5f);
        }
        for (int i = 0; i < 60; ++i) {
            GameObject& b = testing_support::witnessed(w, numbered("b", i), events);
            b.transform().setPosition(randomPoint(3));
            b.transform().setEulerAngles({0, 0, engine::Random::range(0.0f, 90.0f)});
            engine::Collider& c = i % 4 == 0 ? static_cast<engine::Collider&>(b.addComponent<engine::BoxCollider>(
                                                   Vec3{engine::Random::range(0.1f, 0.5f), 0.25f, 0}))
                                             : b.addComponent<engine::CircleCollider>(engine::Random::range(0.05f, 0.3f));
            if (i % 3 == 0) c.setFilter(kBirds, static_cast<std::uint16_t>(~kBirds));  // these never meet each other
            auto& wander = b.addComponent<testing_support::FieldWanderer>();
            wander.speed = randomPoint(2.5f);
            wander.spin = i % 5 == 0 ? 3.0f : 0.0f;
            wander.flicker = i % 3 == 1;
        }
    });
    return testing_support::recordContacts(game, events, 600);
}

}  // namespace

TEST(TouchGrid, AFieldTouchesFrameByFrameWhatItTouchesOnBox2DBodies) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Frames box2d = play(true, seed);
        const Frames grid = play(false, seed);
        int contacts = 0;
        for (size_t f = 0; f < box2d.size(); ++f) {
            ASSERT_EQ(grid[f], box2d[f]) << "frame " << f + 1;
            contacts += static_cast<int>(box2d[f].size());
        }
        EXPECT_GT(contacts, 400);  // the field is busy enough to mean something
    }
}

// Box2D tells a box or a line of a contact before the circle it touches, whichever came first.
TEST(TouchGrid, ABoxOrALineIsToldBeforeTheCircleItTouches) {
    for (bool line : {false, true})
        for (bool circleFirst : {false, true}) {
            SCOPED_TRACE(std::string(line ? "line" : "box") + (circleFirst ? ", circle made first" : ""));
            HeadlessGame game;
            std::vector<std::string> events;
            game.loadScene([&](engine::World& w) {
                if (circleFirst) testing_support::witnessed(w, "ball", events).addComponent<engine::CircleCollider>(0.2f);
                GameObject& big = testing_support::witnessed(w, "big", events);
                if (line)
                    big.addComponent<engine::EdgeCollider>(std::vector<Vec3>{{-1, 0}, {1, 0}}, false);
                else
                    big.addComponent<engine::BoxCollider>(Vec3{1, 1, 0});
                if (!circleFirst) testing_support::witnessed(w, "ball", events).addComponent<engine::CircleCollider>(0.2f);
            });
            game.stepFrames(3);
            EXPECT_EQ(events, (std::vector<std::string>{"big>ball", "ball>big"}));
            EXPECT_EQ(game.world().physics().bodyCount(), 2);
        }
}

// However far apart the colliders lie (the grid then hashes its cells) and whatever the size
// of one against the rest, each pair is found once, as in Box2D, and two colliders of one object
// never touch each other.
TEST(TouchGrid, FarApartAndOutsizedCollidersMeetTheirNeighboursAsInBox2D) {
    auto play = [](bool inBox2D) {
        HeadlessGame game;
        game.world().physics().setPlacedCollidersInBox2D(inBox2D);
        std::vector<std::string> events;
        game.loadScene([&](engine::World& w) {
            for (Vec3 at : {Vec3{0, 0, 0}, Vec3{5000, 0, 0}, Vec3{0, -8000, 0}}) {
                const std::string place = std::to_string(static_cast<int>(at.x + at.y));
                GameObject& a = testing_support::witnessed(w, "a" + place, events);
                a.transform().setPosition(at);
                a.addComponent<engine::CircleCollider>(0.2f);
                a.addComponent<engine::BoxCollider>(Vec3{0.3f, 0.3f, 0});  // its own two parts overlap
                GameObject& b = testing_support::witnessed(w, "b" + place, events);
                b.transform().setPosition(at + Vec3{0.3f, 0, 0});
                b.addComponent<engine::CircleCollider>(0.2f);
            }
            GameObject& sky = testing_support::witnessed(w, "sky", events);
            sky.transform().setPosition({2500, -4000, 0});
            sky.addComponent<engine::CircleCollider>(6000.0f);  // covers all of them
        });
        game.stepFrames(3);
        std::sort(events.begin(), events.end());
        return events;
    };
    const std::vector<std::string> grid = play(false);
    EXPECT_EQ(grid, play(true));
    // Each a meets its b and the sky with both its parts, each b the sky with its one.
    EXPECT_EQ(grid.size(), 30u);
    EXPECT_EQ(std::count(grid.begin(), grid.end(), "a0>b0"), 2);
    EXPECT_EQ(std::count(grid.begin(), grid.end(), "b0>sky"), 1);
}

// A collider moves between the grid and Box2D as its object takes up or drops a rigid body; the
// contacts it has go with it and do not begin again, and those it gains or loses still do.
TEST(TouchGrid, TakingUpOrDroppingARigidBodyKeepsTheContactsItHas) {
    for (bool inBox2D : {false, true}) {
        SCOPED_TRACE(inBox2D ? "box2d" : "grid");
        HeadlessGame game;
        game.world().physics().setPlacedCollidersInBox2D(inBox2D);
        std::vector<std::string> events;
        GameObject* rock = nullptr;
        game.loadScene([&](engine::World& w) {
            testing_support::witnessed(w, "wall", events).addComponent<engine::BoxCollider>(Vec3{1, 1, 0});
            rock = &testing_support::witnessed(w, "rock", events);
            rock->addComponent<engine::CircleCollider>(0.3f);
        });
        game.stepFrames(3);
        EXPECT_EQ(events.size(), 2u);
        events.clear();

        rock->addComponent<engine::RigidBody>().setGravityScale(0);
        game.stepFrames(3);
        game.world().destroy(rock->getComponent<engine::RigidBody>());
        game.stepFrames(3);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(game.world().physics().bodyCount(), 2);  // on Box2D or on the grid, each still has its body

        rock->transform().setPosition({3, 0, 0});
        game.stepFrames(3);
        rock->transform().setPosition({0, 0, 0});
        game.stepFrames(3);
        EXPECT_EQ(events, (std::vector<std::string>{"wall>rock", "rock>wall"}));
    }
}

// A rigid body that goes and another made in its place before the next step: the new one's
// contacts begin, even where it takes the old one's memory.
TEST(TouchGrid, ARigidBodyMadeWhereAnotherWentTouchesAfresh) {
    for (bool inBox2D : {false, true}) {
        SCOPED_TRACE(inBox2D ? "box2d" : "grid");
        HeadlessGame game;
        game.world().physics().setPlacedCollidersInBox2D(inBox2D);
        std::vector<std::string> events;
        auto rock = [&](engine::World& w) {
            GameObject& o = w.create("rock");  // with nothing else, so that the next takes its memory
            o.addComponent<engine::CircleCollider>(0.3f);
            o.addComponent<engine::RigidBody>().setGravityScale(0);
            return &o;
        };
        GameObject* first = nullptr;
        game.loadScene([&](engine::World& w) {
            testing_support::witnessed(w, "wall", events).addComponent<engine::BoxCollider>(Vec3{1, 1, 0});
            first = rock(w);
        });
        game.stepFrames(3);
        for (int round = 0; round < 4; ++round) {
            events.clear();
            game.world().destroy(first);
            game.stepFrames(1);  // gone at the frame's end
            first = rock(game.world());
            game.stepFrames(3);
            EXPECT_EQ(events, (std::vector<std::string>{"wall>rock"})) << "round " << round;
        }
    }
}
