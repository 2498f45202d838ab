// The contacts the game is told of, held step by step to a Box2D world built afresh from the
// same shapes at the same places, and the rules of the one contact list: a pair begins when
// its first parts meet and ends when its last parts part, by ids that a collider made later
// in another's place never shares.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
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

constexpr std::uint16_t kBirds = 0x0002, kShots = 0x0004;
constexpr float kStep = 0.02f;  // one physics step a frame

// The colliders Box2D holds for one step, and their names: the object's, and the collider's
// place on it when it has several.
struct Oracle : b2ContactFilter {
    std::map<const b2Fixture*, std::string> names;
    std::set<const b2Fixture*> crowd;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        if (crowd.count(a) && crowd.count(b)) return false;
        return b2ContactFilter::ShouldCollide(a, b);
    }
};

std::string colliderName(const GameObject& o, size_t place, size_t count) {
    return count == 1 ? o.name() : o.name() + "#" + std::to_string(place);
}

// The pairs of colliders that touch where everything stands now, as Box2D sees them: every
// collider that takes part a sensor on a body of its own object's, one step of a fresh world.
std::set<std::pair<std::string, std::string>> box2dTouching(engine::World& w) {
    b2World world({0, 0});
    Oracle oracle;
    world.SetContactFilter(&oracle);
    for (const auto& o : w.objects()) {
        if (!o->activeInHierarchy() || o->destroyRequested()) continue;
        if (auto* rb = o->getComponent<engine::RigidBody>(); rb && !rb->simulated()) continue;
        const std::vector<engine::Collider*> colliders = o->getComponents<engine::Collider>();
        b2Body* body = nullptr;
        for (size_t k = 0; k < colliders.size(); ++k) {
            engine::Collider& c = *colliders[k];
            if (!c.isActiveAndEnabled()) continue;
            std::unique_ptr<b2Shape> shape = c.makeShape(c.transform().lossyScale());
            if (!shape) continue;
            if (!body) {
                b2BodyDef def;
                def.type = b2_dynamicBody;
                def.allowSleep = false;
                def.position = {o->transform().position().x, o->transform().position().y};
                def.angle = o->transform().eulerAngles().z * engine::kDegToRad;
                body = world.CreateBody(&def);
            }
            b2FixtureDef fd;
            fd.shape = shape.get();
            fd.isSensor = true;
            fd.filter.categoryBits = c.category();
            fd.filter.maskBits = c.mask();
            b2Fixture* f = body->CreateFixture(&fd);
            oracle.names[f] = colliderName(*o, k, colliders.size());
            if (c.crowd()) oracle.crowd.insert(f);
        }
    }
    world.Step(kStep, 8, 3);
    std::set<std::pair<std::string, std::string>> touching;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        std::string a = oracle.names[c->GetFixtureA()], b = oracle.names[c->GetFixtureB()];
        touching.insert(std::minmax(a, b));
    }
    return touching;
}

std::string objectOf(const std::string& colliderName) { return colliderName.substr(0, colliderName.find('#')); }

// Just before each physics step, works out from Box2D what the step must begin; after it,
// what the witnesses heard is set beside that.
struct Referee : engine::Behaviour {
    std::vector<std::string>* events = nullptr;
    std::set<std::pair<std::string, std::string>> touching;
    std::vector<std::string> expected;
    int steps = 0, contacts = 0, mismatches = 0;

    void onPhysicsStep() override {
        settle();
        auto now = box2dTouching(world());
        for (const auto& pair : now)
            if (!touching.count(pair)) {
                expected.push_back(objectOf(pair.first) + ">" + objectOf(pair.second));
                expected.push_back(objectOf(pair.second) + ">" + objectOf(pair.first));
            }
        touching = std::move(now);
        ++steps;
    }
    // Compares the last step's contacts.
    void settle() {
        std::sort(expected.begin(), expected.end());
        std::sort(events->begin(), events->end());
        if (*events != expected && mismatches++ < 3)
            ADD_FAILURE() << "step " << steps << ": told " << ::testing::PrintToString(*events) << ", Box2D "
                          << ::testing::PrintToString(expected);
        contacts += static_cast<int>(expected.size());
        events->clear();
        expected.clear();
    }
};

// Makes a bird now and then, and destroys one now and then.
struct Spawner : engine::Behaviour {
    std::vector<std::string>* events = nullptr;
    std::vector<engine::Ref<GameObject>> made;
    int next = 0;
    void onFrame() override {
        const int roll = engine::Random::range(0, 20);
        if (roll == 0) {
            GameObject& b = testing_support::witnessed(world(), numbered("new", next++), *events);
            b.transform().setPosition(randomPoint(3));
            b.addComponent<engine::CircleCollider>(engine::Random::range(0.1f, 0.4f));
            b.addComponent<testing_support::FieldWanderer>().speed = randomPoint(2);
            made.push_back(b.ref());
        }
        if (roll == 1 && !made.empty()) {
            if (made.front()) world().destroy(made.front().get());
            made.erase(made.begin());
        }
    }
};

// Every shape the game uses, moved in every way it moves one: by transform and by rigid body,
// turning, on a child, resized, switched off and on, made and destroyed mid-run; a crowd of
// shots, a line of several edges, a collider far bigger than the rest, kinds kept apart by
// their filters.
void buildField(engine::World& w, std::vector<std::string>& events, Referee*& referee) {
    GameObject& judge = w.create("referee");
    referee = &judge.addComponent<Referee>();
    referee->events = &events;
    judge.addComponent<Spawner>().events = &events;

    testing_support::witnessed(w, "border", events)
        .addComponent<engine::EdgeCollider>(std::vector<Vec3>{{-2.5f, -2.5f}, {2.5f, -2.5f}, {2.5f, 2.5f}, {-2.5f, 2.5f}}, true);
    GameObject& hull = testing_support::witnessed(w, "hull", events);
    hull.addComponent<engine::EdgeCollider>(std::vector<Vec3>{{-1.5f, 0}, {-0.6f, -0.5f}, {0.6f, -0.5f}, {1.5f, 0}}, false);
    auto& drift = hull.addComponent<testing_support::FieldWanderer>();
    drift.speed = {0.9f, 0.2f, 0};
    drift.spin = 0.7f;
    GameObject& giant = testing_support::witnessed(w, "giant", events);
    giant.addComponent<engine::CircleCollider>(1.6f);
    giant.addComponent<testing_support::FieldWanderer>().speed = {0.4f, 0.3f, 0};

    // A ship of two colliders with a shield on a child object, turning as it goes.
    GameObject& ship = testing_support::witnessed(w, "ship", events);
    ship.addComponent<engine::BoxCollider>(Vec3{0.6f, 0.5f, 0});
    ship.addComponent<engine::CircleCollider>(0.2f).setOffset({0, 0.35f, 0});
    auto& shipMoves = ship.addComponent<testing_support::FieldWanderer>();
    shipMoves.speed = {1.3f, 0.4f, 0};
    shipMoves.spin = 1.5f;
    GameObject& shield = testing_support::witnessed(w, "shield", events);
    shield.setParent(&ship);
    shield.transform().setLocalPosition({0.5f, 0, 0});
    shield.addComponent<engine::CircleCollider>(0.3f).setOffset({0, 0.2f, 0});

    for (int i = 0; i < 4; ++i) {
        GameObject& rock = testing_support::witnessed(w, numbered("rock", i), events);
        rock.transform().setPosition(randomPoint(2));
        rock.addComponent<engine::CircleCollider>(0.35f);
        auto& rb = rock.addComponent<engine::RigidBody>();
        rb.setGravityScale(0.3f);
        rb.setVelocity(randomPoint(1.5f));
        if (i == 3) rb.setSimulated(false);  // touches nothing
        rock.addComponent<testing_support::FieldRider>();
    }
    for (int i = 0; i < 40; ++i) {
        GameObject& shot = testing_support::witnessed(w, numbered("shot", i), events);
        shot.transform().setPosition(randomPoint(3));
        engine::Collider& c = i % 5 == 0 ? static_cast<engine::Collider&>(shot.addComponent<engine::BoxCollider>(Vec3{0.1f, 0.2f, 0}))
                                         : shot.addComponent<engine::CircleCollider>(0.08f);
        c.setFilter(kShots, static_cast<std::uint16_t>(~(kShots | kBirds)));
        c.setCrowd(true);
        auto& wander = shot.addComponent<testing_support::FieldWanderer>();
        wander.speed = randomPoint(2.5f);
        wander.flicker = i % 4 == 0;
    }
    for (int i = 0; i < 60; ++i) {
        GameObject& b = testing_support::witnessed(w, numbered("b", i), events);
        b.transform().setPosition(randomPoint(3));
        b.transform().setEulerAngles({0, 0, engine::Random::range(0.0f, 90.0f)});
        engine::Collider& c = i % 4 == 0 ? static_cast<engine::Collider&>(b.addComponent<engine::BoxCollider>(
                                               Vec3{engine::Random::range(0.1f, 0.5f), 0.25f, 0}))
                                         : b.addComponent<engine::CircleCollider>(engine::Random::range(0.05f, 0.3f));
        if (i % 3 == 0) c.setFilter(kBirds, static_cast<std::uint16_t>(~(kBirds | kShots)));  // never meet each other
        auto& wander = b.addComponent<testing_support::FieldWanderer>();
        wander.speed = randomPoint(2.5f);
        wander.spin = i % 5 == 0 ? 3.0f : 0.0f;
        wander.flicker = i % 3 == 1;
    }
}

}  // namespace

TEST(Contacts, EveryStepBeginsWhatABox2DWorldOfTheSameShapesBegins) {
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        HeadlessGame game(seed, kStep);
        std::vector<std::string> events;
        Referee* referee = nullptr;
        game.loadScene([&](engine::World& w) { buildField(w, events, referee); });
        game.stepFrames(600);
        referee->settle();
        EXPECT_GE(referee->steps, 590);
        EXPECT_EQ(referee->mismatches, 0);
        EXPECT_GT(referee->contacts, 1000);  // the field is busy enough to mean something
    }
}

// A line of three edges slides under a circle that covers part of it at a time: its edges
// come and go under the circle, but the pair touches throughout, so it begins once; once the
// line has left it, it ends, and coming back begins it again.
TEST(Contacts, ALineOfSeveralPartsSlidingAlongACircleBeginsOnceAndEndsOnce) {
    HeadlessGame game;
    std::vector<std::string> events;
    GameObject* hull = nullptr;
    game.loadScene([&](engine::World& w) {
        hull = &testing_support::witnessed(w, "hull", events);
        hull->addComponent<engine::EdgeCollider>(std::vector<Vec3>{{-1.5f, 0}, {-0.6f, -0.5f}, {0.6f, -0.5f}, {1.5f, 0}}, false);
        hull->transform().setPosition({-4, 0, 0});
        GameObject& blast = testing_support::witnessed(w, "blast", events);
        blast.transform().setPosition({0, -0.4f, 0});
        blast.addComponent<engine::CircleCollider>(0.3f);
    });
    auto slide = [&](float from, float to) {
        for (int k = 0; k <= 100; ++k) {
            hull->transform().setPosition({from + (to - from) * static_cast<float>(k) / 100, 0, 0});
            game.stepFrames(1);
        }
    };
    slide(-4, 4);
    EXPECT_EQ(events, (std::vector<std::string>{"hull>blast", "blast>hull"}));
    slide(4, -4);
    EXPECT_EQ(events.size(), 4u) << "it ended once as the line left, and began again as it came back";
}

// Box2D's order of kinds decides which object hears first: a box or a line before the circle
// it touches, whichever was made first, a crowd circle too.
TEST(Contacts, ABoxOrALineIsToldBeforeTheCircleItTouches) {
    for (bool line : {false, true})
        for (bool circleFirst : {false, true})
            for (bool crowd : {false, true}) {
                SCOPED_TRACE(std::string(line ? "line" : "box") + (circleFirst ? ", circle made first" : "") +
                             (crowd ? ", crowd circle" : ""));
                HeadlessGame game;
                std::vector<std::string> events;
                auto ball = [&](engine::World& w) {
                    testing_support::witnessed(w, "ball", events).addComponent<engine::CircleCollider>(0.2f).setCrowd(crowd);
                };
                game.loadScene([&](engine::World& w) {
                    if (circleFirst) ball(w);
                    GameObject& big = testing_support::witnessed(w, "big", events);
                    if (line)
                        big.addComponent<engine::EdgeCollider>(std::vector<Vec3>{{-1, 0}, {1, 0}}, false);
                    else
                        big.addComponent<engine::BoxCollider>(Vec3{1, 1, 0});
                    if (!circleFirst) ball(w);
                });
                game.stepFrames(3);
                EXPECT_EQ(events, (std::vector<std::string>{"big>ball", "ball>big"}));
            }
}

// However far apart the colliders lie (the grid then hashes its cells) and whatever the size
// of one against the rest, each pair is found once, and two colliders of one object never
// touch each other.
TEST(Contacts, FarApartAndOutsizedCollidersMeetTheirNeighboursOnce) {
    HeadlessGame game;
    std::vector<std::string> events;
    game.loadScene([&](engine::World& w) {
        for (Vec3 at : {Vec3{0, 0, 0}, Vec3{5000, 0, 0}, Vec3{0, -8000, 0}}) {
            const std::string place = std::to_string(static_cast<int>(at.x + at.y));
            GameObject& a = testing_support::witnessed(w, "a" + place, events);
            a.transform().setPosition(at);
            a.addComponent<engine::CircleCollider>(0.2f);
            a.addComponent<engine::BoxCollider>(Vec3{0.3f, 0.3f, 0});  // its own two colliders overlap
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
    // Each a meets its b and the sky with both its colliders, each b the sky with its one.
    EXPECT_EQ(events.size(), 30u);
    EXPECT_EQ(std::count(events.begin(), events.end(), "a0>b0"), 2);
    EXPECT_EQ(std::count(events.begin(), events.end(), "b0>sky"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "a0>a0"), 0);
}

// An object that takes up or drops a rigid body keeps the contacts it has; those it gains or
// loses afterwards still begin and end.
TEST(Contacts, TakingUpOrDroppingARigidBodyKeepsTheContactsItHas) {
    HeadlessGame game;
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

    rock->transform().setPosition({3, 0, 0});
    game.stepFrames(3);
    rock->transform().setPosition({0, 0, 0});
    game.stepFrames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"wall>rock", "rock>wall"}));
}

// A collider that goes and another made in its place before the next step, in the same slot
// of the physics world: the new one's contacts begin.
TEST(Contacts, AColliderMadeWhereAnotherWentTouchesAfresh) {
    for (bool rigid : {false, true}) {
        SCOPED_TRACE(rigid ? "rigid body" : "moved by its transform");
        HeadlessGame game;
        std::vector<std::string> events;
        auto rock = [&](engine::World& w) {
            GameObject& o = w.create("rock");
            o.addComponent<engine::CircleCollider>(0.3f);
            if (rigid) o.addComponent<engine::RigidBody>().setGravityScale(0);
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

TEST(Contacts, CrowdCollidersNeverTouchEachOtherButTouchOneThatLeavesTheCrowd) {
    HeadlessGame game;
    std::vector<std::string> events;
    game.loadScene([&](engine::World& w) {
        for (int i = 0; i < 3; ++i)
            testing_support::witnessed(w, numbered("s", i), events).addComponent<engine::CircleCollider>(0.5f).setCrowd(true);
    });
    game.stepFrames(3);
    EXPECT_TRUE(events.empty());

    game.world().find("s0")->getComponent<engine::CircleCollider>()->setCrowd(false);
    game.stepFrames(3);
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"s0>s1", "s0>s2", "s1>s0", "s2>s0"}));
}

TEST(Contacts, TheFilterDecidesForACrowdToo) {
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

// A rigid body weighs what its colliders' shapes weigh, crowd or not, and again once Box2D has
// weighed it afresh as its rotation was frozen.
TEST(Contacts, AnImpulseMovesABodyByItsCollidersMass) {
    for (bool crowd : {false, true}) {
        SCOPED_TRACE(crowd ? "crowd" : "not crowd");
        HeadlessGame game;
        engine::RigidBody* rb = nullptr;
        game.loadScene([&](engine::World& w) {
            GameObject& o = w.create("stone");
            o.addComponent<engine::CircleCollider>(0.7979f).setCrowd(crowd);  // area 2: mass 2
            rb = &o.addComponent<engine::RigidBody>();
            rb->setGravityScale(0);
        });
        game.stepFrames(2);
        rb->addImpulse({0, 1, 0});
        game.stepFrames(1);
        EXPECT_NEAR(rb->velocity().y, 0.5f, 0.01f);
        rb->setFreezeRotation(true);
        game.stepFrames(1);
        rb->setVelocity({});
        rb->addImpulse({0.5f, 0, 0});
        game.stepFrames(1);
        EXPECT_NEAR(rb->velocity().x, 0.25f, 0.01f);
    }
}
