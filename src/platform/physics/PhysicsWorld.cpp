#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"

namespace engine {

namespace {

bool sameScale(Vec3 a, Vec3 b) { return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f; }

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr std::uint32_t kNoSlot = UINT32_MAX;

double secondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), b2world_(std::make_unique<b2World>(b2Vec2{0.0f, -9.81f})) {
    b2world_->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& [id, r] : records_)
        if (r->rigidBody) r->rigidBody->body_ = nullptr;
    for (Slot& s : slots_)
        if (s.collider) s.collider->slot_ = kNoSlot;
}

void PhysicsWorld::setGravity(Vec3 g) {
    gravity_ = g;
    b2world_->SetGravity({g.x, g.y});
}

std::uint64_t PhysicsWorld::idOf(std::uint32_t slot) const {
    return (static_cast<std::uint64_t>(slot) << 32) | slots_[slot].generation;
}

Collider* PhysicsWorld::colliderOf(std::uint64_t id) const {
    const Slot& s = slots_[static_cast<size_t>(id >> 32)];
    return s.generation == static_cast<std::uint32_t>(id) ? s.collider : nullptr;
}

PhysicsWorld::ObjectRecord& PhysicsWorld::recordFor(GameObject& object) {
    auto& slot = records_[object.id()];
    if (!slot) {
        slot = std::make_unique<ObjectRecord>();
        slot->object = &object;
        slot->place = order_.size();
        order_.push_back(slot.get());
    }
    return *slot;
}

void PhysicsWorld::addCollider(Collider& c) {
    if (c.slot_ != kNoSlot) return;
    std::uint32_t slot;
    if (freeSlots_.empty()) {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    slots_[slot].collider = &c;
    c.slot_ = slot;
    recordFor(c.gameObject()).colliders.push_back(slot);
}

void PhysicsWorld::removeCollider(Collider& c) {
    if (c.slot_ == kNoSlot) return;
    const std::uint32_t slot = c.slot_;
    Slot& s = slots_[slot];
    const std::uint32_t generation = s.generation + 1;  // a collider made here later is another
    s = Slot{};
    s.generation = generation;
    freeSlots_.push_back(slot);
    c.slot_ = kNoSlot;
    auto it = records_.find(c.gameObject().id());
    if (it == records_.end()) return;
    std::erase(it->second->colliders, slot);
    it->second->reweigh = true;
    dropRecordIfEmpty(c.gameObject().id());
}

void PhysicsWorld::addBody(RigidBody& rb) { recordFor(rb.gameObject()).rigidBody = &rb; }

void PhysicsWorld::removeBody(RigidBody& rb) {
    auto it = records_.find(rb.gameObject().id());
    if (it == records_.end() || it->second->rigidBody != &rb) return;
    ObjectRecord& r = *it->second;
    if (r.body) b2world_->DestroyBody(r.body);
    r.body = nullptr;
    r.placed = false;
    r.rigidBody = nullptr;
    rb.body_ = nullptr;
    rb.weighed_ = false;
    dropRecordIfEmpty(rb.gameObject().id());
}

void PhysicsWorld::dropRecordIfEmpty(std::uint64_t objectId) {
    auto it = records_.find(objectId);
    if (it == records_.end()) return;
    ObjectRecord& r = *it->second;
    if (!r.colliders.empty() || r.rigidBody) return;
    order_[r.place] = nullptr;
    ++holes_;
    records_.erase(it);
}

void PhysicsWorld::compactOrder() {
    if (holes_ == 0) return;
    std::erase(order_, nullptr);
    for (size_t i = 0; i < order_.size(); ++i) order_[i]->place = i;
    holes_ = 0;
}

// Puts the object's colliders that take part in this step on the grid where it stands. A
// collider whose shape or scale changed is built afresh; it keeps its id, and with it the
// contacts it still has.
void PhysicsWorld::placeColliders(ObjectRecord& r) {
    GameObject& o = *r.object;
    RigidBody* rb = r.rigidBody;
    const bool active = o.activeInHierarchy();
    const bool simulating = rb && rb->simulated_ && active;
    const bool takesPart = active && (!rb || simulating);
    const Transform& t = o.transform();
    b2Transform at;
    bool placed = false;
    for (std::uint32_t slot : r.colliders) {
        Slot& s = slots_[slot];
        Collider& c = *s.collider;
        const bool wanted = takesPart && c.isActiveAndEnabled();
        if (wanted != s.takingPart) {
            s.takingPart = wanted;
            r.reweigh = true;
        }
        if (!wanted) continue;
        const Vec3 scale = c.transform().lossyScale();
        if (!s.built || s.builtRevision != c.revision_ || !sameScale(scale, s.builtScale)) {
            s.shape = c.makeShape(scale);
            s.built = true;
            s.builtRevision = c.revision_;
            s.builtScale = scale;
            r.reweigh = true;
        }
        if (!s.shape) continue;
        if (!placed) {
            const Vec3 pos = t.position();
            const float angle = t.eulerAngles().z;
            if (angle != r.angle) {
                r.rotation = b2Rot(angle * kDegToRad);
                r.angle = angle;
            }
            at = {{pos.x, pos.y}, r.rotation};
            placed = true;
        }
        grid_.add(*s.shape, at, idOf(slot), &o, c.category_, c.mask_, c.crowd_);
    }
    if (rb) syncBody(r, simulating);
}

void PhysicsWorld::syncBody(ObjectRecord& r, bool simulating) {
    RigidBody& rb = *r.rigidBody;
    const Transform& t = r.object->transform();
    const Vec3 pos = t.position();
    const float angle = t.eulerAngles().z;
    if (!r.body) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.allowSleep = false;
        def.position = {pos.x, pos.y};
        def.angle = angle * kDegToRad;
        def.gravityScale = 0;
        def.linearVelocity = {rb.velocity_.x, rb.velocity_.y};
        r.body = b2world_->CreateBody(&def);
        r.placedAt = pos;
        r.placedAngle = angle;
        r.placed = true;
        r.reweigh = true;
    }
    rb.body_ = r.body;
    // The game may move any object by its transform; a body follows such a move at once.
    if (!r.placed || !(pos == r.placedAt) || angle != r.placedAngle) {
        r.body->SetTransform({pos.x, pos.y}, angle * kDegToRad);
        r.placedAt = pos;
        r.placedAngle = angle;
        r.placed = true;
    }
    if (!simulating) {
        r.body->SetGravityScale(0);
        r.body->SetLinearVelocity({0, 0});
        r.body->SetAngularVelocity(0);
        rb.weighed_ = false;
        return;
    }
    simulated_.push_back(&r);
    r.body->SetGravityScale(rb.gravityScale_);
    if (r.body->IsFixedRotation() != rb.freezeRotation_) {
        r.body->SetFixedRotation(rb.freezeRotation_);  // Box2D forgets the mass it was given
        r.reweigh = true;
    }
    if (r.reweigh || !rb.weighed_) weigh(r);
    if (!(rb.pendingImpulse_ == Vec3{})) {
        r.body->ApplyLinearImpulseToCenter({rb.pendingImpulse_.x, rb.pendingImpulse_.y}, true);
        rb.pendingImpulse_ = {};
    }
}

// A body weighs what its colliders that take part would weigh at the game's one density.
void PhysicsWorld::weigh(ObjectRecord& r) {
    r.reweigh = false;
    b2MassData total{0, {0, 0}, 0};
    for (std::uint32_t slot : r.colliders) {
        const Slot& s = slots_[slot];
        if (!s.takingPart || !s.shape) continue;
        b2MassData part;
        s.shape->ComputeMass(&part, kSensorDensity);
        total.mass += part.mass;
        total.center += part.mass * part.center;
        total.I += part.I;
    }
    if (total.mass > 0) total.center *= 1.0f / total.mass;
    r.body->SetMassData(&total);
    r.rigidBody->weighed_ = true;
}

void PhysicsWorld::writeBack(ObjectRecord& r) {
    RigidBody* rb = r.rigidBody;
    Transform& t = r.object->transform();
    const b2Vec2 p = r.body->GetPosition();
    t.setPosition({p.x, p.y, t.position().z});
    if (!rb->freezeRotation_) {
        Vec3 e = t.eulerAngles();
        e.z = r.body->GetAngle() * kRadToDeg;
        t.setEulerAngles(e);
    }
    const b2Vec2 v = r.body->GetLinearVelocity();
    rb->velocity_ = {v.x, v.y, 0};
    r.placedAt = t.position();
    r.placedAngle = t.eulerAngles().z;
}

// Everything is tested where it stands as the step begins, before Box2D moves the bodies.
void PhysicsWorld::step(float dt) {
    compactOrder();
    simulated_.clear();
    grid_.clear();
    for (ObjectRecord* r : order_) placeColliders(*r);
    findContacts();

    const auto t0 = std::chrono::steady_clock::now();
    b2world_->Step(dt, kVelocityIterations, kPositionIterations);
    box2dSeconds_ += secondsSince(t0);
    for (ObjectRecord* r : simulated_) writeBack(*r);
    dispatchContacts();
}

void PhysicsWorld::findContacts() {
    const auto t0 = std::chrono::steady_clock::now();
    grid_.search(found_);
    contacts_.update(found_);
    for (const Touch& t : contacts_.began()) {
        Collider* low = colliderOf(t.low);
        Collider* high = colliderOf(t.high);
        if (t.lowFirst)
            began_.push_back({Ref<Collider>(low), Ref<Collider>(high)});
        else
            began_.push_back({Ref<Collider>(high), Ref<Collider>(low)});
    }
    searchSeconds_ += secondsSince(t0);
}

namespace {
void deliver(Collider& self, Collider& other) {
    if (!self.isActiveAndEnabled() || !other.isActiveAndEnabled()) return;
    for (Behaviour* b : self.gameObject().getComponents<Behaviour>()) {
        if (!b->isActiveAndEnabled() || !other.isActiveAndEnabled()) continue;
        try {
            b->onTriggerBegin(other);
        } catch (const std::exception& e) {
            Log::error(std::string("trigger contact failed: ") + e.what());
        }
    }
}
}  // namespace

// The one order in which trigger contacts that began are dispatched after the world steps:
// pair by pair, by the ids of the two colliders (the lower id's pairs first, and among them
// those whose other collider's id is lower). In each pair both objects' handlers run, each
// with the other object's collider: first those of the object whose collider is a line or a
// box where the other's is a circle, or a line where the other's is a box; between two of one
// kind, first those of the collider with the lower id. A handler may destroy or switch off
// either object; a collider no longer active and enabled hears of nothing more.
void PhysicsWorld::dispatchContacts() {
    std::vector<Began> batch;
    batch.swap(began_);
    for (auto& c : batch) {
        if (c.first && c.second) deliver(*c.first, *c.second);
        if (c.first && c.second) deliver(*c.second, *c.first);
    }
}

}  // namespace engine
