#include <gtest/gtest.h>

#include <functional>

#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"
#include "Recorder.h"
#include "support/HeadlessGame.h"

using engine::GameObject;
using engine::Vec3;
using testing_support::HeadlessGame;

namespace {

enum class Shape { Circle, Box, Border };
enum class Mover { Transform, RigidBody };

const char* shapeName(Shape s) { return s == Shape::Circle ? "circle" : s == Shape::Box ? "box" : "border"; }

constexpr float kBorderHalfWidth = 3.0f;

void addShape(GameObject& o, Shape s) {
    switch (s) {
        case Shape::Circle: o.addComponent<engine::CircleCollider>(0.5f); break;
        case Shape::Box: o.addComponent<engine::BoxCollider>(Vec3{1, 1, 0}); break;
        case Shape::Border:
            o.addComponent<engine::EdgeCollider>(
                std::vector<Vec3>{{-kBorderHalfWidth, -5}, {kBorderHalfWidth, -5}, {kBorderHalfWidth, 5},
                                  {-kBorderHalfWidth, 5}},
                true);
            break;
    }
}

struct ContactScene {
    HeadlessGame game;
    std::vector<std::string> journal;
    GameObject* mover = nullptr;
    GameObject* target = nullptr;
    Mover how = Mover::Transform;

    ContactScene(Shape moving, Shape still, Mover m, float startX) : how(m) {
        game.loadScene([&](engine::World& w) {
            mover = &w.create("mover");
            mover->setTag("playerBullet");
            mover->transform().setPosition({startX, 0});
            addShape(*mover, moving);
            auto& r = mover->addComponent<Recorder>();
            r.journal = &journal;
            r.label = "mover";
            if (how == Mover::RigidBody) mover->addComponent<engine::RigidBody>().setGravityScale(0);

            target = &w.create("target");
            target->setTag("enemy");
            addShape(*target, still);
            auto& t = target->addComponent<Recorder>();
            t.journal = &journal;
            t.label = "target";
        });
        game.stepFrames(3);
    }

    void moveTo(float x) {
        if (how == Mover::Transform) {
            mover->transform().setPosition({x, 0});
            game.stepFrames(3);
            return;
        }
        auto* rb = mover->getComponent<engine::RigidBody>();
        const float seconds = 0.5f;
        rb->setVelocity({(x - mover->transform().position().x) / seconds, 0});
        game.stepSeconds(seconds);
        rb->setVelocity({});
        game.stepFrames(3);
    }

    int hits() const { return countOf(journal, "mover.trigger:target"); }
    int hitsSeen() const { return countOf(journal, "target.trigger:mover"); }
};

}  // namespace

TEST(Physics, ContactBeginsOnceAndAgainAfterLeavingForEveryPairTheGameUses) {
    struct Case {
        Shape moving, still;
        float apart, touching;
    };
    const Case cases[] = {
        {Shape::Circle, Shape::Circle, -5, 0.3f}, {Shape::Circle, Shape::Box, -5, 0.3f},
        {Shape::Box, Shape::Box, -5, 0.3f},       {Shape::Box, Shape::Circle, -5, 0.3f},
        {Shape::Circle, Shape::Border, 0, kBorderHalfWidth}, {Shape::Box, Shape::Border, 0, kBorderHalfWidth},
    };
    for (const Case& c : cases)
        for (Mover m : {Mover::Transform, Mover::RigidBody}) {
            SCOPED_TRACE(std::string(shapeName(c.moving)) + " into " + shapeName(c.still) +
                         (m == Mover::Transform ? " by transform" : " by rigid body"));
            ContactScene s(c.moving, c.still, m, c.apart);
            EXPECT_EQ(s.hits(), 0);
            s.moveTo(c.touching);
            EXPECT_EQ(s.hits(), 1);
            EXPECT_EQ(s.hitsSeen(), 1);
            s.moveTo(c.touching + 0.05f);  // still touching: nothing new
            EXPECT_EQ(s.hits(), 1);
            s.moveTo(c.apart);
            s.moveTo(c.touching);
            EXPECT_EQ(s.hits(), 2);
            EXPECT_EQ(s.hitsSeen(), 2);
        }
}

TEST(Physics, SwitchedOffColliderReportsNothingAndReportsAgainWhenSwitchedOn) {
    ContactScene s(Shape::Circle, Shape::Circle, Mover::Transform, -5);
    s.target->getComponent<engine::CircleCollider>()->setEnabled(false);
    s.moveTo(0);
    EXPECT_EQ(s.hits(), 0);
    s.target->getComponent<engine::CircleCollider>()->setEnabled(true);
    s.game.stepFrames(3);
    EXPECT_EQ(s.hits(), 1);

    // An inactive object takes part in nothing either.
    s.moveTo(-5);
    s.target->setActive(false);
    s.moveTo(0);
    EXPECT_EQ(s.hits(), 1);
}

TEST(Physics, RigidBodyNotSimulatedTouchesNothing) {
    ContactScene s(Shape::Circle, Shape::Circle, Mover::RigidBody, -5);
    s.mover->getComponent<engine::RigidBody>()->setSimulated(false);
    s.mover->transform().setPosition({0, 0});
    s.game.stepFrames(3);
    EXPECT_EQ(s.hits(), 0);
}

TEST(Physics, GrowingColliderKeepsItsContactWithoutBeginningAgain) {
    ContactScene s(Shape::Circle, Shape::Circle, Mover::Transform, -5);
    s.moveTo(0.5f);
    ASSERT_EQ(s.hits(), 1);
    // A bird swells when hit; the shot it still touches must not count as a second hit.
    s.target->transform().setLocalScale({1.15f, 1.15f, 1});
    s.game.stepFrames(3);
    s.target->transform().setLocalScale({1, 1, 1});
    s.game.stepFrames(3);
    EXPECT_EQ(s.hits(), 1);
}

TEST(Physics, HandlersSeeTheOtherObjectsTagAndBothRunEvenIfOneDestroys) {
    HeadlessGame game;
    struct Killer : engine::Behaviour {
        std::string sawTag;
        void onTriggerBegin(engine::Collider& other) override {
            sawTag = other.tag();
            world().destroy(&gameObject());
        }
    };
    Killer* bullet = nullptr;
    Killer* bird = nullptr;
    game.loadScene([&](engine::World& w) {
        GameObject& a = w.create("bullet");
        a.setTag("playerBullet");
        a.addComponent<engine::CircleCollider>(0.2f);
        bullet = &a.addComponent<Killer>();
        GameObject& b = w.create("bird");
        b.setTag("enemy");
        b.addComponent<engine::BoxCollider>(Vec3{1, 1, 0});
        bird = &b.addComponent<Killer>();
    });
    engine::Ref<Killer> a = bullet, b = bird;
    game.stepFrames(1);
    game.world().step(1.0f / 60);  // the first physics step happens in the second frame
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_EQ(game.world().physics().colliderCount(), 0);
}

TEST(Physics, GravityAndImpulsesMoveABody) {
    HeadlessGame game(1, 0.02f);
    engine::RigidBody* rb = nullptr;
    game.loadScene([&](engine::World& w) {
        GameObject& o = w.create("meteor");
        o.addComponent<engine::CircleCollider>(0.3f);
        rb = &o.addComponent<engine::RigidBody>();
    });
    game.stepSeconds(1.0);
    EXPECT_NEAR(rb->transform().position().y, -0.5f * 9.81f, 0.4f);  // stepwise integration runs a little ahead
    EXPECT_NEAR(rb->velocity().y, -9.81f, 0.3f);

    rb->setGravityScale(0);
    rb->setVelocity({});
    const float before = rb->transform().position().x;
    rb->addImpulse({2, 0, 0});
    game.stepSeconds(1.0);
    EXPECT_GT(rb->transform().position().x - before, 0.5f);
}

// A body whose object slept has lost its fixtures and with them its mass; an impulse given as
// it wakes (a thrown bomb) must still move it, by the mass its collider gives.
TEST(Physics, AnImpulseGivenAsTheObjectWakesMovesItByItsMass) {
    for (bool everActive : {false, true}) {
        SCOPED_TRACE(everActive ? "woken again" : "first wake");
        HeadlessGame game;
        engine::RigidBody* rb = nullptr;
        GameObject* o = nullptr;
        game.loadScene([&](engine::World& w) {
            o = &w.create("bomb");
            o->setActive(everActive);
            o->addComponent<engine::CircleCollider>(0.5642f);  // area 1: mass 1 at density 1
            rb = &o->addComponent<engine::RigidBody>();
            rb->setGravityScale(0);
        });
        game.stepFrames(2);
        o->setActive(false);
        game.stepFrames(2);
        o->setActive(true);
        rb->addImpulse({0, 3, 0});
        game.stepFrames(1);
        EXPECT_NEAR(rb->velocity().y, 3.0f, 0.05f);
    }
}

TEST(Physics, CollidersGoWithTheirObjects) {
    HeadlessGame game;
    GameObject* o = nullptr;
    game.loadScene([&](engine::World& w) {
        o = &w.create("shot");
        o->addComponent<engine::CircleCollider>(0.2f);
    });
    game.stepFrames(2);
    EXPECT_EQ(game.world().physics().colliderCount(), 1);
    game.world().destroy(o);
    game.stepFrames(2);
    EXPECT_EQ(game.world().physics().colliderCount(), 0);
}

TEST(Physics, FilteredKindsNeverTouchButStillTouchEverythingElse) {
    constexpr std::uint16_t kShot = 0x0004;
    ContactScene s(Shape::Circle, Shape::Circle, Mover::Transform, -5);
    s.mover->getComponent<engine::CircleCollider>()->setFilter(kShot, static_cast<std::uint16_t>(~kShot));
    s.target->getComponent<engine::CircleCollider>()->setFilter(kShot, static_cast<std::uint16_t>(~kShot));
    s.moveTo(0);
    EXPECT_EQ(s.hits(), 0);
    // Back to the default kind: the pair that still overlaps begins at once.
    s.target->getComponent<engine::CircleCollider>()->setFilter(0x0001, 0xFFFF);
    s.game.stepFrames(3);
    EXPECT_EQ(s.hits(), 1);
}
