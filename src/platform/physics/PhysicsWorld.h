#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <box2d/b2_math.h>
#include <box2d/b2_shape.h>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/ContactList.h"
#include "platform/physics/TouchGrid.h"

class b2World;
class b2Body;

namespace engine {

class World;
class GameObject;
class Collider;
class RigidBody;

// The 2D physics of a world. Every collider, however it moves, is put where its object stands
// on one grid before each step and looked up there (TouchGrid), and the pairs that touch are
// kept in one list by the colliders' ids (ContactList): an id is a place in the table of
// colliders with the generation of that place, so a collider made where another went is
// never taken for it. Box2D tests whether two shapes overlap, and moves the bodies of objects
// with a RigidBody by gravity, velocity and impulses.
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

    // One physics step: find what touches where everything stands, move the rigid bodies,
    // tell the contacts that began.
    void step(float dt);

    Vec3 gravity() const { return gravity_; }
    void setGravity(Vec3 g);

    // Seconds spent inside Box2D's own step and in finding what touches (the grid and the
    // contact list), since the last reset (for the benchmarks).
    double box2dSeconds() const { return box2dSeconds_; }
    double searchSeconds() const { return searchSeconds_; }
    void resetTiming() { box2dSeconds_ = searchSeconds_ = 0; }
    // How many colliders the world holds.
    int colliderCount() const { return static_cast<int>(slots_.size() - freeSlots_.size()); }

private:
    // A collider's place in the table, with its shape as last built.
    struct Slot {
        Collider* collider = nullptr;
        std::uint32_t generation = 0;
        std::unique_ptr<b2Shape> shape;
        unsigned builtRevision = 0;
        Vec3 builtScale{};
        bool built = false;
        bool takingPart = false;  // in the last step
    };
    // An object with colliders or a rigid body.
    struct ObjectRecord {
        GameObject* object = nullptr;
        std::vector<std::uint32_t> colliders;  // their slots
        RigidBody* rigidBody = nullptr;
        b2Body* body = nullptr;  // Box2D's, for the rigid body
        size_t place = 0;        // in order_
        Vec3 placedAt{};         // where the body was last put
        float placedAngle = 0;
        float angle = 0;  // the turn `rotation` was made for, in degrees
        b2Rot rotation{0};
        bool placed = false;
        bool reweigh = false;
    };

    ObjectRecord& recordFor(GameObject& object);
    void dropRecordIfEmpty(std::uint64_t objectId);
    void compactOrder();
    std::uint64_t idOf(std::uint32_t slot) const;
    Collider* colliderOf(std::uint64_t id) const;
    void placeColliders(ObjectRecord& r);
    void syncBody(ObjectRecord& r, bool simulating);
    void weigh(ObjectRecord& r);
    void writeBack(ObjectRecord& r);
    void findContacts();
    void dispatchContacts();

    World& world_;
    std::unique_ptr<b2World> b2world_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::unordered_map<std::uint64_t, std::unique_ptr<ObjectRecord>> records_;
    // Records in the order they were made, for repeatable runs. A dropped record leaves a hole,
    // closed at the next step, so that dropping thousands at once costs no more than one each.
    std::vector<ObjectRecord*> order_;
    size_t holes_ = 0;
    std::vector<ObjectRecord*> simulated_;  // records with simulated rigid bodies this step
    TouchGrid grid_;
    ContactList contacts_;
    std::vector<Touch> found_;
    struct Began {
        Ref<Collider> first, second;
    };
    std::vector<Began> began_;
    Vec3 gravity_{0, -9.81f, 0};
    double box2dSeconds_ = 0;
    double searchSeconds_ = 0;
};

}  // namespace engine
