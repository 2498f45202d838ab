#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_dynamic_tree.h>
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

// The colliders of a crowd (a sky of enemy shots) kept out of Box2D. Box2D's broad phase
// would pair every shot with its neighbours only for the filter to turn each pair down, and
// would solve every shot's body as an island of its own. Here they sit in a tree of their
// own, and before each step the few colliders outside the crowd that may touch them (the
// ship, the border, the powers) look them up in it. Whether two touch is Box2D's own test on
// the same shapes at the same places, one contact per pair of shape parts as in Box2D, so a
// crowd collider begins and ends its contacts exactly when a Box2D sensor would.
class CrowdTree {
public:
    // A collider outside the crowd that looks it up: one Box2D holds, or one on the grid.
    struct Searcher {
        const Collider* collider;
        const b2Shape* shape;
        b2Transform at;
        std::uint16_t category, mask;
    };

    explicit CrowdTree(PhysicsWorld& physics) : physics_(physics) {}
    ~CrowdTree();
    CrowdTree(const CrowdTree&) = delete;
    CrowdTree& operator=(const CrowdTree&) = delete;

    // Puts a collider in the tree with its shape (in its object's space) where it stands.
    void add(Collider& c, std::unique_ptr<b2Shape> shape, const b2Transform& at, std::uint16_t category,
             std::uint16_t mask);
    void move(Collider& c, const b2Transform& at);
    // Takes a collider out; the contacts it has end.
    void remove(Collider& c);
    // The contacts of a collider outside the crowd end, as its fixture goes.
    void endContactsOf(const Collider& outsider);

    // Whether a Box2D fixture's filter lets it touch anything in the crowd.
    bool mayTouch(const b2Fixture& f) const;
    bool mayTouch(std::uint16_t category, std::uint16_t mask) const;
    // The colliders to look the crowd up with at the next search, filled afresh for each.
    std::vector<Searcher>& searchers() { return searchers_; }
    // Finds what the searchers touch of the crowd now, and tells the physics world of the
    // contacts that began, in the order they were found, and then of those that ended.
    void search();

    // What a collider of the crowd weighs, as its fixture would.
    void addMassOf(const Collider& c, b2MassData& total) const;
    const b2Transform& placeOf(const Collider& c) const;
    int size() const { return static_cast<int>(members_.size() - freeSlots_.size()); }

    // Called back by the tree's query.
    bool QueryCallback(int32 proxyId);

private:
    // One contact: a part of a crowd collider's shape on a part of an outsider's.
    struct Key {
        const Collider* outsider;
        std::uint64_t member;
        int slot;
        int outsiderChild, memberChild;
        bool memberFirst;  // which of the two is told first
        bool operator==(const Key& o) const {
            return outsider == o.outsider && member == o.member && outsiderChild == o.outsiderChild &&
                   memberChild == o.memberChild;
        }
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };

    struct Member {
        Collider* collider = nullptr;
        const GameObject* object = nullptr;
        std::unique_ptr<b2Shape> shape;
        b2Transform at;
        std::uint64_t id = 0;  // never reused, unlike the slot
        int proxy = -1;
        std::uint16_t category = 0, mask = 0;
        std::vector<Key> contacts;  // the contacts it is in
    };
    b2AABB boundsOf(const Member& m) const;
    void begin(const Key& k);
    void end(const Key& k);
    void endAll(std::vector<Key> keys);

    PhysicsWorld& physics_;
    b2DynamicTree tree_;
    std::vector<Member> members_;
    std::vector<int> freeSlots_;
    std::uint64_t nextId_ = 1;
    std::uint16_t categories_ = 0, masks_ = 0;  // of everything ever in the crowd

    std::vector<Key> touching_;  // as found by the last search; entries no longer in the set have ended
    std::unordered_set<Key, KeyHash> touchingSet_;
    std::unordered_map<const Collider*, int> outsiderContacts_;  // so that most outsiders end nothing at no cost
    std::vector<Key> found_;
    std::unordered_set<Key, KeyHash> foundSet_;

    std::vector<Searcher> searchers_;
    // The outsider being looked up.
    const Searcher* searcher_ = nullptr;
    const GameObject* searcherObject_ = nullptr;
    int searcherChild_ = 0;
};

}  // namespace engine
