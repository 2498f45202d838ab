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

class ContactRelay : public b2ContactListener {
public:
    explicit ContactRelay(PhysicsWorld& p) : physics_(p) {}
    void BeginContact(b2Contact* c) override { physics_.contactBegan(c->GetFixtureA(), c->GetFixtureB()); }
    void EndContact(b2Contact* c) override { physics_.contactEnded(c->GetFixtureA(), c->GetFixtureB()); }

private:
    PhysicsWorld& physics_;
};

namespace {

Collider* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

bool sameScale(Vec3 a, Vec3 b) {
    return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f;
}

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      b2world_(std::make_unique<b2World>(b2Vec2{0.0f, -9.81f})),
      relay_(std::make_unique<ContactRelay>(*this)) {
    b2world_->SetContactListener(relay_.get());
    b2world_->SetAllowSleeping(false);
}

PhysicsWorld::~PhysicsWorld() {
    b2world_->SetContactListener(nullptr);
    for (auto& [id, r] : records_) {
        if (r->rigidBody) r->rigidBody->body_ = nullptr;
        for (Collider* c : r->colliders) c->fixture_ = nullptr;
    }
}

void PhysicsWorld::setGravity(Vec3 g) {
    gravity_ = g;
    b2world_->SetGravity({g.x, g.y});
}

int PhysicsWorld::bodyCount() const { return b2world_->GetBodyCount(); }

PhysicsWorld::Pair PhysicsWorld::orderedPair(const Collider* a, const Collider* b) {
    return a < b ? Pair{a, b} : Pair{b, a};
}

PhysicsWorld::BodyRecord& PhysicsWorld::recordFor(GameObject& object) {
    auto& slot = records_[object.id()];
    if (!slot) {
        slot = std::make_unique<BodyRecord>();
        slot->object = &object;
        slot->objectLife = object.lifeToken();
        order_.push_back(slot.get());
    }
    return *slot;
}

void PhysicsWorld::addCollider(Collider& c) {
    BodyRecord& r = recordFor(c.gameObject());
    if (std::find(r.colliders.begin(), r.colliders.end(), &c) == r.colliders.end()) r.colliders.push_back(&c);
}

void PhysicsWorld::removeCollider(Collider& c) {
    auto it = records_.find(c.gameObject().id());
    if (it == records_.end()) return;
    BodyRecord& r = *it->second;
    if (c.fixture_) destroyFixture(c, false);
    std::erase(r.colliders, &c);
    dropRecordIfEmpty(c.gameObject().id());
}

void PhysicsWorld::addBody(RigidBody& rb) { recordFor(rb.gameObject()).rigidBody = &rb; }

void PhysicsWorld::removeBody(RigidBody& rb) {
    auto it = records_.find(rb.gameObject().id());
    if (it == records_.end() || it->second->rigidBody != &rb) return;
    it->second->rigidBody = nullptr;
    rb.body_ = nullptr;
    dropRecordIfEmpty(rb.gameObject().id());
}

void PhysicsWorld::dropRecordIfEmpty(std::uint64_t objectId) {
    auto it = records_.find(objectId);
    if (it == records_.end()) return;
    BodyRecord& r = *it->second;
    if (!r.colliders.empty() || r.rigidBody) return;
    if (r.body) b2world_->DestroyBody(r.body);
    std::erase(order_, &r);
    records_.erase(it);
}

void PhysicsWorld::destroyFixture(Collider& c, bool keepTouching) {
    rebuilding_ = keepTouching;
    c.fixture_->GetBody()->DestroyFixture(c.fixture_);
    rebuilding_ = false;
    c.fixture_ = nullptr;
}

void PhysicsWorld::syncBody(BodyRecord& r) {
    GameObject& o = *r.object;
    const Transform& t = o.transform();
    const Vec3 pos = t.position();
    const float angle = t.eulerAngles().z;
    RigidBody* rb = r.rigidBody;
    const bool active = o.activeInHierarchy();
    const bool simulating = rb && rb->simulated_ && active;

    if (!r.body) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.allowSleep = false;
        def.position = {pos.x, pos.y};
        def.angle = angle * kDegToRad;
        def.gravityScale = 0;
        r.body = b2world_->CreateBody(&def);
        r.placedAt = pos;
        r.placedAngle = angle;
        r.placed = true;
        if (rb) r.body->SetLinearVelocity({rb->velocity_.x, rb->velocity_.y});
    }
    if (rb) rb->body_ = r.body;

    // The game may move any object by its transform; a body follows such a move at once.
    if (!r.placed || !(pos == r.placedAt) || angle != r.placedAngle) {
        r.body->SetTransform({pos.x, pos.y}, angle * kDegToRad);
        r.placedAt = pos;
        r.placedAngle = angle;
        r.placed = true;
    }
    if (simulating) {
        r.body->SetGravityScale(rb->gravityScale_);
        r.body->SetFixedRotation(rb->freezeRotation_);
    } else {
        r.body->SetGravityScale(0);
        r.body->SetLinearVelocity({0, 0});
        r.body->SetAngularVelocity(0);
    }
    syncFixtures(r, !rb || simulating);
    // After the fixtures: they give the body its mass, and a body just woken has none before.
    if (simulating && !(rb->pendingImpulse_ == Vec3{})) {
        r.body->ApplyLinearImpulseToCenter({rb->pendingImpulse_.x, rb->pendingImpulse_.y}, true);
        rb->pendingImpulse_ = {};
    }
}

void PhysicsWorld::syncFixtures(BodyRecord& r, bool bodyTakesPart) {
    for (Collider* c : r.colliders) {
        const bool want = bodyTakesPart && c->isActiveAndEnabled();
        if (!want) {
            if (c->fixture_) destroyFixture(*c, false);
            continue;
        }
        const Vec3 scale = c->transform().lossyScale();
        if (c->fixture_ && (c->builtRevision_ != c->revision_ || !sameScale(scale, c->builtScale_)))
            destroyFixture(*c, true);  // a resized collider keeps the contacts it still has
        if (!c->fixture_) {
            c->fixture_ = c->createFixture(*r.body, scale);
            c->builtRevision_ = c->revision_;
            c->builtScale_ = scale;
        }
    }
}

void PhysicsWorld::writeBack(BodyRecord& r) {
    RigidBody* rb = r.rigidBody;
    if (!rb || !rb->simulated_ || !r.object->activeInHierarchy()) return;
    Transform& t = r.object->transform();
    b2Vec2 p = r.body->GetPosition();
    Vec3 pos = t.position();
    t.setPosition({p.x, p.y, pos.z});
    if (!rb->freezeRotation_) {
        Vec3 e = t.eulerAngles();
        e.z = r.body->GetAngle() * kRadToDeg;
        t.setEulerAngles(e);
    }
    b2Vec2 v = r.body->GetLinearVelocity();
    rb->velocity_ = {v.x, v.y, 0};
    r.placedAt = t.position();
    r.placedAngle = t.eulerAngles().z;
}

void PhysicsWorld::step(float dt) {
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) syncBody(*order_[i]);

    auto t0 = std::chrono::steady_clock::now();
    b2world_->Step(dt, kVelocityIterations, kPositionIterations);
    box2dSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    lingering_.clear();  // rebuilt colliders that did not touch again have left

    for (BodyRecord* r : order_) writeBack(*r);
    dispatchContacts();
}

void PhysicsWorld::contactBegan(b2Fixture* fa, b2Fixture* fb) {
    Collider* a = colliderOf(fa);
    Collider* b = colliderOf(fb);
    Pair p = orderedPair(a, b);
    if (lingering_.erase(p)) {
        touching_.insert(p);
        return;
    }
    if (touching_.insert(p).second) began_.push_back({Ref<Collider>(a), Ref<Collider>(b)});
}

void PhysicsWorld::contactEnded(b2Fixture* fa, b2Fixture* fb) {
    Pair p = orderedPair(colliderOf(fa), colliderOf(fb));
    if (touching_.erase(p) && rebuilding_) lingering_.insert(p);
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

void PhysicsWorld::dispatchContacts() {
    std::vector<Began> batch;
    batch.swap(began_);
    for (auto& c : batch) {
        if (c.a && c.b) deliver(*c.a, *c.b);
        if (c.a && c.b) deliver(*c.b, *c.a);
    }
}

}  // namespace engine
