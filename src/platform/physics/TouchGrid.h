#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>
#include <box2d/b2_shape.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class b2Fixture;

namespace engine {

class Collider;
class GameObject;
class PhysicsWorld;

// The colliders of objects that move only by their transform (the birds, the ship, the
// border), kept out of Box2D. Box2D would keep each one on a body of its own and move it
// through its tree on every frame, at a cost per move that grows with the size of the sky;
// here the colliders sit on a grid laid afresh before each step, which costs the same per
// collider however many there are. Whether two touch is Box2D's own test on the same shapes
// at the same places, one contact per pair of shape parts as in Box2D, so a collider on the
// grid begins and ends its contacts exactly when a Box2D sensor would. The colliders Box2D
// still holds (those of rigid bodies) look the grid up before each step.
class TouchGrid {
public:
    explicit TouchGrid(PhysicsWorld& physics) : physics_(physics) {}
    ~TouchGrid();
    TouchGrid(const TouchGrid&) = delete;
    TouchGrid& operator=(const TouchGrid&) = delete;

    // Called as a step begins, before the colliders are put in place for it.
    void beginStep();
    // Puts a collider on the grid with its shape (in its object's space) where it stands.
    void add(Collider& c, std::unique_ptr<b2Shape> shape, b2Vec2 position, float angleDegrees,
             std::uint16_t category, std::uint16_t mask);
    // Puts a collider where its object stands now, turned by the given degrees; every
    // collider on the grid is put in place (or added) once in each step.
    void move(Collider& c, b2Vec2 position, float angleDegrees);
    // Takes a collider off; the contacts it has end.
    void remove(Collider& c);
    // The contacts of a collider Box2D holds end, as its fixture goes.
    void endContactsOf(const Collider& outsider);

    // Whether a Box2D fixture's filter lets it touch anything on the grid.
    bool mayTouch(const b2Fixture& f) const;
    // Finds what touches now, among the colliders on the grid and between them and the given
    // fixtures, and tells the physics world of the contacts that began, in the order they were
    // found, and then of those that ended.
    void search(const std::vector<b2Fixture*>& outsiders);

    // A collider on the grid, for looking up other things with it.
    const b2Shape& shapeOf(const Collider& c) const { return *memberOf(c).shape; }
    const b2Transform& placeOf(const Collider& c) const { return memberOf(c).at; }
    // How many objects have colliders on the grid.
    int objectCount() const { return static_cast<int>(objects_.size()); }

private:
    // One contact: a part of one grid collider's shape on a part of another's (the one added
    // later), or on a part of an outsider's.
    struct Key {
        std::uint64_t member = 0, other = 0;  // ids, never reused; other is 0 for an outsider
        const Collider* outsider = nullptr;
        int slot = -1, otherSlot = -1;
        int memberChild = 0, otherChild = 0;
        bool memberFirst = true;  // which of the two is told first
        bool gone = false;        // ended since it was found, as its outsider went
        bool operator==(const Key& o) const {
            return member == o.member && other == o.other && outsider == o.outsider && memberChild == o.memberChild &&
                   otherChild == o.otherChild;
        }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };

    // What each step reads of a collider, in one cache line; its contacts are kept apart.
    struct alignas(64) Member {
        b2Transform at;
        std::unique_ptr<b2Shape> shape;
        const GameObject* object = nullptr;
        Collider* collider = nullptr;
        std::uint64_t id = 0;
        float angle = 0;  // in degrees, as at was turned
        std::uint16_t category = 0, mask = 0;
    };
    // A part of a member's shape where it stands now.
    // Made as its member is put in place, while the member is at hand, with all the pair tests
    // ask of the member, so that the grid's pass goes through the parts alone. Its box, size
    // and cell are kept beside it in arrays of their own (boxes_, sizes_, cells_): laying the
    // grid out reads nothing else.
    struct Item {
        b2Transform at;
        const b2Shape* shape = nullptr;
        const GameObject* object = nullptr;
        std::uint64_t id = 0;
        int slot = -1;
        int child = 0;
        std::uint16_t category = 0, mask = 0;
    };
    struct Cell {
        std::int32_t cx, cy;
    };

    // A part's box and cell, sorted by bucket: what the grid's pass reads for every pair it
    // looks at, side by side.
    struct Placed {
        b2AABB box;
        std::int32_t cx, cy;
        int item;
    };

    Member& memberOf(const Collider& c);
    const Member& memberOf(const Collider& c) const;
    void addItems(int slot);
    void dropRemovedItems();
    void layOut();
    void chooseBuckets(Cell low, Cell high);
    void pairMembers();
    void pairWithCell(std::uint32_t sortedIndex, std::int32_t cx, std::int32_t cy, std::uint32_t from);
    void testMembers(const Item& a, const Item& b);
    void lookUp(b2Fixture& outsider);
    void testOutsider(const Item& item, b2Fixture& outsider, int outsiderChild, const b2Transform& outsiderAt);
    void tellChanges();
    void begin(const Key& k);
    void end(const Key& k);
    void endAll(std::vector<Key> keys);
    std::int32_t cellOf(float v) const;
    // The bucket of a cell, or none for a cell outside the part of the world laid out.
    std::int64_t bucketOf(std::int32_t cx, std::int32_t cy) const;

    PhysicsWorld& physics_;
    std::vector<Member> members_;
    std::vector<std::vector<Key>> contacts_;  // each member's, by slot
    std::vector<int> freeSlots_;
    std::unordered_map<const GameObject*, int> objects_;  // how many colliders each object has here
    std::uint64_t nextId_ = 1;
    std::uint16_t categories_ = 0, masks_ = 0;  // of everything ever on the grid

    // The grid as laid out for this step. Each part lies in the cell of its low corner, and the
    // cells are as big as the biggest part, so a part can only touch the parts of its own cell
    // and of the eight around it. Where the parts lie close together the buckets are the cells
    // of the ground they cover, row by row, so that neighbours lie side by side in memory;
    // where a few lie far apart the buckets are a hash of the cells. Parts much bigger than
    // most are kept apart and tested against everything.
    std::vector<Item> items_;
    std::vector<b2AABB> boxes_;
    std::vector<float> sizes_;
    std::vector<Cell> cells_;  // the big parts' is kBigCell
    bool placing_ = false;          // between the step's beginning and its search
    std::vector<std::uint64_t> removedWhilePlacing_;  // members whose parts are to leave items_
    std::vector<Placed> sorted_;
    std::vector<Item> sortedItems_;  // the items in the same order, so that neighbours' lie side by side
    std::vector<std::uint32_t> bucketStart_, cursor_;
    std::vector<int> bigItems_;
    std::vector<float> scratchSizes_;
    std::vector<std::uint32_t> itemBuckets_;
    float cell_ = 1.0f;
    bool dense_ = true;
    std::int32_t left_ = 0, bottom_ = 0, columns_ = 0, rows_ = 0;  // the ground, when dense
    std::uint32_t bucketMask_ = 0;                                 // the hash, when not

    // Every contact that touches. A search finds them in nearly the order the last one did, so
    // it walks its finds beside the last search's and looks up only those out of step.
    std::unordered_set<Key, KeyHash> touching_;
    std::vector<Key> lastFound_, found_;  // in the order found; every contact in touching_ is in lastFound_
    std::vector<Key> outOfStep_;
    std::unordered_set<Key, KeyHash> outOfStepSet_;
    std::vector<char> lastMatched_;
    std::unordered_map<const Collider*, int> outsiderContacts_;  // so that most outsiders end nothing at no cost
};

}  // namespace engine
