#pragma once

#include <cstdint>
#include <unordered_map>
#include <memory>
#include <unordered_set>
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
class CrowdTree;
class TouchGrid;

// The 2D physics of a world on Box2D. Each object with colliders has one body; bodies of
// objects with a RigidBody are Box2D's and move by it when simulated. An object moved only by
// its transform keeps its colliders on a grid instead, put where the transform says before
// each step, and colliders of a crowd are kept in a tree of their own (an object with nothing
// else needs no Box2D body at all); both are looked up before each step by the colliders that
// may touch them. Contacts that begin are collected, the crowd's first, then the grid's, and
// handed to the behaviours after the step, when colliders may change again.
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

    // Box2D holds the colliders of objects moved by their transform too, each on a body put in
    // place before each step, as the measure the grid is held to (tests and benchmarks).
    void setPlacedCollidersInBox2D(bool on) { placedInBox2D_ = on; }

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 g);

    // Seconds spent inside Box2D's own step, looking up the crowd and searching the grid,
    // since the last reset (for the benchmarks).
    double box2dSeconds() const { return box2dSeconds_; }
    double crowdSeconds() const { return crowdSeconds_; }
    double gridSeconds() const { return gridSeconds_; }
    void resetTiming() { box2dSeconds_ = crowdSeconds_ = gridSeconds_ = 0; }
    // Objects with a body: Box2D's, or a place on the grid.
    int bodyCount() const;
    int crowdCount() const;

    // Box2D, the crowd's tree and the grid call these as contacts begin and end.
    void contactBegan(b2Fixture* a, b2Fixture* b);
    void contactEnded(b2Fixture* a, b2Fixture* b);
    void contactBegan(Collider* a, Collider* b);
    void contactEnded(Collider* a, Collider* b);

private:
    struct BodyRecord {
        GameObject* object = nullptr;
        std::shared_ptr<LifeToken> objectLife;
        b2Body* body = nullptr;
        std::vector<Collider*> colliders;
        RigidBody* rigidBody = nullptr;
        size_t slot = 0;  // its place in order_
        Vec3 placedAt{};
        float placedAngle = 0;
        bool placed = false;
        bool weighedByCrowd = false;  // its body's mass counts colliders Box2D does not hold
        bool reweigh = false;
    };
    using Pair = std::pair<const Collider*, const Collider*>;
    struct PairHash {
        size_t operator()(const Pair& p) const;
    };
    static Pair orderedPair(const Collider* a, const Collider* b);
    enum class Home { Box2D, Crowd, Grid };

    BodyRecord& recordFor(GameObject& object);
    void dropRecordIfEmpty(std::uint64_t objectId);
    static bool built(const Collider& c);
    static Home builtIn(const Collider& c);
    Home homeFor(const BodyRecord& r, const Collider& c) const;
    void releaseBody(BodyRecord& r);
    void compactOrder();
    void syncBody(BodyRecord& r);
    void syncFixtures(BodyRecord& r, bool simulating);
    void build(BodyRecord& r, Collider& c, Vec3 scale);
    void unbuild(Collider& c, bool keepTouching);
    void destroyFixture(Collider& c, bool keepTouching);
    void weigh(BodyRecord& r);
    void searchCrowd();
    void searchGrid();
    void writeBack(BodyRecord& r);
    void dispatchContacts();

    World& world_;
    std::unique_ptr<b2World> b2world_;
    std::unique_ptr<class ContactRelay> relay_;
    std::unique_ptr<CrowdTree> crowd_;
    std::unique_ptr<TouchGrid> grid_;
    bool placedInBox2D_ = false;
    std::unordered_map<std::uint64_t, std::unique_ptr<BodyRecord>> records_;
    // Records in the order they were made, for repeatable runs. A dropped record leaves a hole,
    // closed at the next step, so that dropping thousands at once costs no more than one each.
    std::vector<BodyRecord*> order_;
    size_t holes_ = 0;
    std::vector<b2Fixture*> fixtures_, gridSearchers_;  // Box2D's this step, and those that may touch the grid
    std::vector<BodyRecord*> simulated_;                // records with rigid bodies this step
    struct Began {
        Ref<Collider> a, b;
    };
    std::vector<Began> began_;
    std::unordered_set<Pair, PairHash> touching_;
    std::unordered_set<Pair, PairHash> lingering_;  // pairs of a collider being rebuilt, still touching until proven apart
    bool rebuilding_ = false;
    Vec3 gravity_{0, -9.81f, 0};
    double box2dSeconds_ = 0;
    double crowdSeconds_ = 0;
    double gridSeconds_ = 0;
};

}  // namespace engine
