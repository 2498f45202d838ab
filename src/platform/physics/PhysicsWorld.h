#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class b2World;
class b2Body;
class b2Fixture;

namespace engine {

class World;
class GameObject;
class Collider;
class RigidBody;

// The 2D physics of a world on Box2D. Each object with colliders has one body; bodies of
// objects with a simulated RigidBody move by Box2D, every other body is put where its
// transform says before each step. Contacts that begin are collected during the step and
// handed to the behaviours after it, when colliders may change again.
class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void addBody(RigidBody& rb);
    void removeBody(RigidBody& rb);

    // One physics step: place bodies, step Box2D, move simulated objects, report contacts.
    void step(float dt);

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 g);

    // Seconds spent inside Box2D's own step since the last reset (for the benchmarks).
    double box2dSeconds() const { return box2dSeconds_; }
    void resetTiming() { box2dSeconds_ = 0; }
    int bodyCount() const;

    // Box2D calls these while it steps.
    void contactBegan(b2Fixture* a, b2Fixture* b);
    void contactEnded(b2Fixture* a, b2Fixture* b);

private:
    struct BodyRecord {
        GameObject* object = nullptr;
        std::shared_ptr<LifeToken> objectLife;
        b2Body* body = nullptr;
        std::vector<Collider*> colliders;
        RigidBody* rigidBody = nullptr;
        Vec3 placedAt{};
        float placedAngle = 0;
        bool placed = false;
    };
    using Pair = std::pair<const Collider*, const Collider*>;
    static Pair orderedPair(const Collider* a, const Collider* b);

    BodyRecord& recordFor(GameObject& object);
    void dropRecordIfEmpty(std::uint64_t objectId);
    void syncBody(BodyRecord& r);
    void syncFixtures(BodyRecord& r, bool simulating);
    void destroyFixture(Collider& c, bool keepTouching);
    void writeBack(BodyRecord& r);
    void dispatchContacts();

    World& world_;
    std::unique_ptr<b2World> b2world_;
    std::unique_ptr<class ContactRelay> relay_;
    std::map<std::uint64_t, std::unique_ptr<BodyRecord>> records_;
    std::vector<BodyRecord*> order_;  // records in the order they were made, for repeatable runs
    struct Began {
        Ref<Collider> a, b;
    };
    std::vector<Began> began_;
    std::set<Pair> touching_;
    std::set<Pair> lingering_;  // pairs of a collider being rebuilt, still touching until proven apart
    bool rebuilding_ = false;
    Vec3 gravity_{0, -9.81f, 0};
    double box2dSeconds_ = 0;
};

}  // namespace engine
