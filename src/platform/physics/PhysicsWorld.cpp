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
#include "platform/physics/CrowdTree.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/TouchGrid.h"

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

// Where Box2D would hold a body put at the object's place and turn.
b2Transform placeOf(Vec3 pos, float angleDegrees) { return {{pos.x, pos.y}, b2Rot(angleDegrees * kDegToRad)}; }

double secondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world),
      b2world_(std::make_unique<b2World>(b2Vec2{0.0f, -9.81f})),
      relay_(std::make_unique<ContactRelay>(*this)),
      crowd_(std::make_unique<CrowdTree>(*this)),
      grid_(std::make_unique<TouchGrid>(*this)) {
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

int PhysicsWorld::bodyCount() const { return b2world_->GetBodyCount() + grid_->objectCount(); }
int PhysicsWorld::crowdCount() const { return crowd_->size(); }

bool PhysicsWorld::built(const Collider& c) { return c.fixture_ || c.crowdSlot_ >= 0 || c.gridSlot_ >= 0; }

PhysicsWorld::Home PhysicsWorld::builtIn(const Collider& c) {
    if (c.crowdSlot_ >= 0) return Home::Crowd;
    if (c.gridSlot_ >= 0) return Home::Grid;
    return Home::Box2D;
}

// A rigid body's colliders stay on its Box2D body, which moves them; an object moved only by
// its transform keeps them on the grid.
PhysicsWorld::Home PhysicsWorld::homeFor(const BodyRecord& r, const Collider& c) const {
    if (c.crowd_) return Home::Crowd;
    if (r.rigidBody || placedInBox2D_) return Home::Box2D;
    return Home::Grid;
}

size_t PhysicsWorld::PairHash::operator()(const Pair& p) const {
    const size_t a = std::hash<const void*>()(p.first);
    return a ^ (std::hash<const void*>()(p.second) + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
}

PhysicsWorld::Pair PhysicsWorld::orderedPair(const Collider* a, const Collider* b) {
    return a < b ? Pair{a, b} : Pair{b, a};
}

PhysicsWorld::BodyRecord& PhysicsWorld::recordFor(GameObject& object) {
    auto& slot = records_[object.id()];
    if (!slot) {
        slot = std::make_unique<BodyRecord>();
        slot->object = &object;
        slot->objectLife = object.lifeToken();
        slot->slot = order_.size();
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
    if (built(c)) unbuild(c, false);
    std::erase(r.colliders, &c);
    r.reweigh = true;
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
    order_[r.slot] = nullptr;
    ++holes_;
    records_.erase(it);
}

void PhysicsWorld::compactOrder() {
    if (holes_ == 0) return;
    std::erase(order_, nullptr);
    for (size_t i = 0; i < order_.size(); ++i) order_[i]->slot = i;
    holes_ = 0;
}

void PhysicsWorld::unbuild(Collider& c, bool keepTouching) {
    if (c.fixture_) {
        destroyFixture(c, keepTouching);
        return;
    }
    rebuilding_ = keepTouching;
    if (c.crowdSlot_ >= 0) {
        crowd_->remove(c);
    } else {
        grid_->remove(c);
        crowd_->endContactsOf(c);
    }
    rebuilding_ = false;
}

void PhysicsWorld::destroyFixture(Collider& c, bool keepTouching) {
    rebuilding_ = keepTouching;
    c.fixture_->GetBody()->DestroyFixture(c.fixture_);
    crowd_->endContactsOf(c);
    grid_->endContactsOf(c);
    rebuilding_ = false;
    c.fixture_ = nullptr;
}

// An object that no longer needs its Box2D body (its rigid body went) gives it up; its
// colliders move to the grid keeping the contacts they have.
void PhysicsWorld::releaseBody(BodyRecord& r) {
    for (Collider* c : r.colliders)
        if (c->fixture_) unbuild(*c, true);
    b2world_->DestroyBody(r.body);
    r.body = nullptr;
    r.placed = false;
    r.weighedByCrowd = false;
}

void PhysicsWorld::syncBody(BodyRecord& r) {
    GameObject& o = *r.object;
    const Transform& t = o.transform();
    const Vec3 pos = t.position();
    const float angle = t.eulerAngles().z;
    RigidBody* rb = r.rigidBody;
    const bool simulating = rb && rb->simulated_ && o.activeInHierarchy();
    // Colliders of a crowd or on the grid need no body.
    const bool needsBody =
        rb || std::any_of(r.colliders.begin(), r.colliders.end(), [&](Collider* c) { return homeFor(r, *c) == Home::Box2D; });
    if (r.body && !needsBody) releaseBody(r);

    if (!r.body && needsBody) {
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
    if (!r.body) {
        syncFixtures(r, true);
        return;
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
        if (r.body->IsFixedRotation() != rb->freezeRotation_) r.reweigh = true;  // Box2D weighs it afresh
        r.body->SetFixedRotation(rb->freezeRotation_);
    } else {
        r.body->SetGravityScale(0);
        r.body->SetLinearVelocity({0, 0});
        r.body->SetAngularVelocity(0);
    }
    syncFixtures(r, !rb || simulating);
    if (r.reweigh) weigh(r);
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
            if (built(*c)) {
                unbuild(*c, false);
                r.reweigh = true;
            }
            continue;
        }
        const Vec3 scale = c->transform().lossyScale();
        if (built(*c) && (c->builtRevision_ != c->revision_ || !sameScale(scale, c->builtScale_) ||
                          builtIn(*c) != homeFor(r, *c))) {
            unbuild(*c, true);  // a resized collider keeps the contacts it still has
            r.reweigh = true;
        }
        if (!built(*c)) {
            build(r, *c, scale);
            r.reweigh = true;
        } else if (c->gridSlot_ >= 0) {
            const Transform& t = r.object->transform();
            const Vec3 pos = t.position();
            grid_->move(*c, {pos.x, pos.y}, t.eulerAngles().z);
        } else if (c->crowdSlot_ >= 0) {
            const Transform& t = r.object->transform();
            crowd_->move(*c, r.body ? r.body->GetTransform() : placeOf(t.position(), t.eulerAngles().z));
        }
    }
}

void PhysicsWorld::build(BodyRecord& r, Collider& c, Vec3 scale) {
    c.builtRevision_ = c.revision_;
    c.builtScale_ = scale;
    const Home home = homeFor(r, c);
    if (home == Home::Box2D) {
        c.fixture_ = c.createFixture(*r.body, scale);
        return;
    }
    std::unique_ptr<b2Shape> shape = c.makeShape(scale);
    if (!shape) return;
    const Transform& t = r.object->transform();
    if (home == Home::Grid) {
        const Vec3 pos = t.position();
        grid_->add(c, std::move(shape), {pos.x, pos.y}, t.eulerAngles().z, c.category(), c.mask());
        return;
    }
    crowd_->add(c, std::move(shape), r.body ? r.body->GetTransform() : placeOf(t.position(), t.eulerAngles().z),
                c.category(), c.mask());
    r.weighedByCrowd = r.weighedByCrowd || r.body;
}

// A body whose colliders are partly or wholly in the crowd weighs what their fixtures would.
void PhysicsWorld::weigh(BodyRecord& r) {
    r.reweigh = false;
    if (!r.body || !r.weighedByCrowd) return;
    b2MassData total{0, {0, 0}, 0};
    bool crowded = false;
    for (b2Fixture* f = r.body->GetFixtureList(); f; f = f->GetNext()) {
        if (f->GetDensity() == 0) continue;
        b2MassData part;
        f->GetMassData(&part);
        total.mass += part.mass;
        total.center += part.mass * part.center;
        total.I += part.I;
    }
    for (Collider* c : r.colliders)
        if (c->crowdSlot_ >= 0) {
            crowd_->addMassOf(*c, total);
            crowded = true;
        }
    if (!crowded) {
        r.body->ResetMassData();
        return;
    }
    if (total.mass > 0) total.center *= 1.0f / total.mass;
    r.body->SetMassData(&total);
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
    compactOrder();
    const size_t n = order_.size();
    fixtures_.clear();
    simulated_.clear();
    grid_->beginStep();
    for (size_t i = 0; i < n; ++i) {
        BodyRecord* r = order_[i];
        if (!r) continue;
        syncBody(*r);
        // Noted while the record is at hand: in a big sky most objects have neither.
        if (!r->body) continue;
        if (r->rigidBody) simulated_.push_back(r);
        for (Collider* c : r->colliders)
            if (c->fixture_) fixtures_.push_back(c->fixture_);
    }
    // Where everything stands now is where Box2D tests its contacts too, before it moves anything.
    searchCrowd();
    searchGrid();

    auto t0 = std::chrono::steady_clock::now();
    b2world_->Step(dt, kVelocityIterations, kPositionIterations);
    box2dSeconds_ += secondsSince(t0);
    if (!lingering_.empty()) lingering_.clear();  // rebuilt colliders that did not touch again have left

    for (BodyRecord* r : simulated_) writeBack(*r);
    dispatchContacts();
}

void PhysicsWorld::searchCrowd() {
    if (crowd_->size() == 0) return;
    auto t0 = std::chrono::steady_clock::now();
    std::vector<CrowdTree::Searcher>& searchers = crowd_->searchers();
    searchers.clear();
    for (BodyRecord* r : order_) {
        if (!r) continue;
        for (Collider* c : r->colliders) {
            if (c->fixture_ && crowd_->mayTouch(*c->fixture_)) {
                const b2Filter& f = c->fixture_->GetFilterData();
                searchers.push_back(
                    {c, c->fixture_->GetShape(), c->fixture_->GetBody()->GetTransform(), f.categoryBits, f.maskBits});
            } else if (c->gridSlot_ >= 0 && crowd_->mayTouch(c->category_, c->mask_)) {
                searchers.push_back({c, &grid_->shapeOf(*c), grid_->placeOf(*c), c->category_, c->mask_});
            }
        }
    }
    crowd_->search();
    crowdSeconds_ += secondsSince(t0);
}

void PhysicsWorld::searchGrid() {
    auto t0 = std::chrono::steady_clock::now();
    gridSearchers_.clear();
    for (b2Fixture* f : fixtures_)
        if (grid_->mayTouch(*f)) gridSearchers_.push_back(f);
    grid_->search(gridSearchers_);
    gridSeconds_ += secondsSince(t0);
}

void PhysicsWorld::contactBegan(b2Fixture* fa, b2Fixture* fb) { contactBegan(colliderOf(fa), colliderOf(fb)); }

void PhysicsWorld::contactBegan(Collider* a, Collider* b) {
    Pair p = orderedPair(a, b);
    if (lingering_.erase(p)) {
        touching_.insert(p);
        return;
    }
    if (touching_.insert(p).second) began_.push_back({Ref<Collider>(a), Ref<Collider>(b)});
}

void PhysicsWorld::contactEnded(b2Fixture* fa, b2Fixture* fb) { contactEnded(colliderOf(fa), colliderOf(fb)); }

void PhysicsWorld::contactEnded(Collider* a, Collider* b) {
    Pair p = orderedPair(a, b);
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
