/*
 * Finds which members of a crowd are touched by a few colliders outside it, and reports each
 * contact as it begins or ends. Members live in reusable slots, each with one proxy in a dynamic
 * tree. The caller fills the searchers and then calls the search, whose tree queries come back
 * through the callback; what they find is compared with the last result. Contacts can also end
 * between searches, when a member or an outsider goes, so the set of live contacts, not the
 * ordered list, says what still touches.
 */
#include "platform/physics/CrowdTree.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/ContactRules.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {


size_t CrowdTree::KeyHash::operator()(const Key& k) const {
    // Slot and order flag stay out of the hash because equality ignores them too; equal keys must
    // hash alike.
    size_t h = std::hash<const void*>()(k.outsider);
    h ^= std::hash<std::uint64_t>()(k.member) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h ^ (static_cast<size_t>(k.outsiderChild) << 20) ^ static_cast<size_t>(k.memberChild);
}

CrowdTree::~CrowdTree() {
    // Free slots have no collider and are skipped.
    for (Member& m : members_)
        if (m.collider) m.collider->crowdSlot_ = -1;
}

b2AABB CrowdTree::boundsOf(const Member& m) const {
    b2AABB box;
    // One proxy stands for the whole member, so its box must cover every child; a chain has one
    // child per edge.
    m.shape->ComputeAABB(&box, m.at, 0);
    for (int32 child = 1; child < m.shape->GetChildCount(); ++child) {
        b2AABB part;
        m.shape->ComputeAABB(&part, m.at, child);
        box.Combine(part);
    }
    return box;
}

void CrowdTree::add(Collider& c, std::unique_ptr<b2Shape> shape, const b2Transform& at, std::uint16_t category,
                    std::uint16_t mask) {
    int slot;
    if (freeSlots_.empty()) {
        slot = static_cast<int>(members_.size());
        members_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Member& m = members_[static_cast<size_t>(slot)];
    m.collider = &c;
    m.object = &c.gameObject();
    m.shape = std::move(shape);
    m.at = at;
    // A fresh id keeps a key left in the ordered list by the slot's former member from matching
    // the new one.
    m.id = nextId_++;
    m.category = category;
    m.mask = mask;
    // The tree holds the slot number rather than a pointer, since growing the vector moves its
    // members.
    m.proxy = tree_.CreateProxy(boundsOf(m), reinterpret_cast<void*>(static_cast<intptr_t>(slot)));
    categories_ |= category;
    masks_ |= mask;
    c.crowdSlot_ = slot;
}

void CrowdTree::move(Collider& c, const b2Transform& at) {
    Member& m = members_[static_cast<size_t>(c.crowdSlot_)];
    // The comparison is exact: even the smallest move has to reach the overlap test.
    if (at.p == m.at.p && at.q.s == m.at.q.s && at.q.c == m.at.q.c) return;
    const b2Vec2 moved = at.p - m.at.p;
    m.at = at;
    tree_.MoveProxy(m.proxy, boundsOf(m), moved);
}

void CrowdTree::remove(Collider& c) {
    Member& m = members_[static_cast<size_t>(c.crowdSlot_)];
    // This must run before the slot is cleared, because ending a contact still reads the member's
    // collider.
    endAll(m.contacts);
    tree_.DestroyProxy(m.proxy);
    freeSlots_.push_back(c.crowdSlot_);
    m = Member{};
    c.crowdSlot_ = -1;
}

void CrowdTree::endContactsOf(const Collider& outsider) {
    // The count spares an outsider without contacts the walk over the whole list.
    if (!outsiderContacts_.count(&outsider)) return;
    std::vector<Key> ending;
    // Walking the list rather than the set ends contacts in the order they were found; the set
    // check drops those already over.
    for (const Key& k : touching_)
        if (k.outsider == &outsider && touchingSet_.count(k)) ending.push_back(k);
    endAll(std::move(ending));
}

// The keys are taken by value because each end erases from the member's own contact list, which
// may be what was passed in.
void CrowdTree::endAll(std::vector<Key> keys) {
    for (const Key& k : keys) end(k);
}

const b2Transform& CrowdTree::placeOf(const Collider& c) const { return members_[static_cast<size_t>(c.crowdSlot_)].at; }

void CrowdTree::addMassOf(const Collider& c, b2MassData& total) const {
    b2MassData part;
    members_[static_cast<size_t>(c.crowdSlot_)].shape->ComputeMass(&part, kSensorDensity);
    total.mass += part.mass;
    // The centre stays a mass-weighted sum until divided by the total mass: mass 1 at x 0 and mass
    // 3 at x 4 add up to 12, which over 4 gives 3.
    total.center += part.mass * part.center;
    total.I += part.I;
}

bool CrowdTree::mayTouch(const b2Fixture& f) const {
    return mayTouch(f.GetFilterData().categoryBits, f.GetFilterData().maskBits);
}

bool CrowdTree::mayTouch(std::uint16_t category, std::uint16_t mask) const {
    // This is only a coarse test on the combined bits: yes may come from one member's category and
    // another's mask, and the callback then checks each member alone.
    return filtersMeet(category, mask, categories_, masks_);
}

void CrowdTree::search() {
    found_.clear();
    foundSet_.clear();
    for (const Searcher& s : searchers_) {
        searcher_ = &s;
        searcherObject_ = &s.collider->gameObject();
        for (searcherChild_ = 0; searcherChild_ < s.shape->GetChildCount(); ++searcherChild_) {
            // Each part queries with its own box, so a long line does not collect everything
            // inside its overall bounds.
            b2AABB box;
            s.shape->ComputeAABB(&box, s.at, searcherChild_);
            tree_.Query(this, box);
        }
    }
    searcher_ = nullptr;

    // Box2D updates its newest contacts first, and a part of a shape that begins to touch is
    // newer than the part that stops touching in the same step: begins come before ends, so a
    // shot sliding round the border's corner is still the one contact Box2D makes of it.
    for (const Key& k : found_)
        if (!touchingSet_.count(k)) begin(k);
    // Contacts ended since the last search are gone from the set and must not be ended again, as
    // their slot may now hold another member.
    for (const Key& k : touching_)
        if (!foundSet_.count(k) && touchingSet_.count(k)) end(k);
    touching_.swap(found_);
}

// Returning true keeps the query going, so even a rejected member must return it. The tree's boxes
// are larger than the shapes, which makes a hit just a candidate.
bool CrowdTree::QueryCallback(int32 proxyId) {
    const int slot = static_cast<int>(reinterpret_cast<intptr_t>(tree_.GetUserData(proxyId)));
    const Member& m = members_[static_cast<size_t>(slot)];
    if (m.object == searcherObject_ || !filtersMeet(searcher_->category, searcher_->mask, m.category, m.mask))
        return true;
    const b2Shape* outsiderShape = searcher_->shape;
    if (!canTouch(m.shape->GetType(), outsiderShape->GetType())) return true;
    const b2Transform& outsiderAt = searcher_->at;
    const Collider* outsider = searcher_->collider;
    const bool memberFirst = comesBefore(m.shape->GetType(), outsiderShape->GetType());
    for (int32 child = 0; child < m.shape->GetChildCount(); ++child) {
        // In Box2D's own order: at the very edge of touching, the test's rounding depends on it.
        const bool touching =
            memberFirst ? b2TestOverlap(m.shape.get(), child, outsiderShape, searcherChild_, m.at, outsiderAt)
                        : b2TestOverlap(outsiderShape, searcherChild_, m.shape.get(), child, outsiderAt, m.at);
        if (!touching) continue;
        const Key k{outsider, m.id, slot, searcherChild_, child, memberFirst};
        // The set keeps a pair of parts from being listed twice if a collider appears twice among
        // the searchers.
        if (foundSet_.insert(k).second) found_.push_back(k);
    }
    return true;
}

void CrowdTree::begin(const Key& k) {
    Member& m = members_[static_cast<size_t>(k.slot)];
    m.contacts.push_back(k);
    touchingSet_.insert(k);
    ++outsiderContacts_[k.outsider];
    Collider* outsider = const_cast<Collider*>(k.outsider);
    if (k.memberFirst)
        physics_.contactBegan(m.collider, outsider);
    else
        physics_.contactBegan(outsider, m.collider);
}

void CrowdTree::end(const Key& k) {
    Member& m = members_[static_cast<size_t>(k.slot)];
    std::erase(m.contacts, k);
    touchingSet_.erase(k);
    // The entry goes when its count reaches zero, so its mere presence means the outsider has a
    // live contact.
    if (auto it = outsiderContacts_.find(k.outsider); it != outsiderContacts_.end() && --it->second == 0)
        outsiderContacts_.erase(it);
    physics_.contactEnded(m.collider, const_cast<Collider*>(k.outsider));
}

}  // namespace engine
