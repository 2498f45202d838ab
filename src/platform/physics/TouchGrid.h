#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>
#include <box2d/b2_shape.h>

#include <cstdint>
#include <vector>

namespace engine {

// Two colliders whose shapes overlap in this step, by their ids (low < high), and which of
// the two is told of it first.
struct Touch {
    std::uint64_t low = 0, high = 0;
    bool lowFirst = true;
};

// The one broad phase of the game: every collider's parts, wherever they stand this step, on a
// grid laid out afresh before each step, which costs the same per part however many there are.
// The colliders of a crowd (the hundreds of enemy shots in a busy sky) lie in a layer of the
// grid of their own: they never touch each other, so they are only looked up by the colliders
// whose filter lets them touch a crowd. Whether two parts touch is Box2D's own test on their
// shapes.
class TouchGrid {
public:
    // Empties the grid for a new step.
    void clear();
    // Puts every part of a collider's shape on the grid, placed at `at`. `id` is the collider's,
    // `object` its object's (the parts of one object never touch).
    void add(const b2Shape& shape, const b2Transform& at, std::uint64_t id, const void* object,
             std::uint16_t category, std::uint16_t mask, bool crowd);
    // Every pair of parts that touch, as the pair of their colliders, in no particular order
    // and once for each pair of parts.
    void search(std::vector<Touch>& found);

private:
    struct Item {
        b2Transform at;
        const b2Shape* shape = nullptr;
        const void* object = nullptr;
        std::uint64_t id = 0;
        int child = 0;
        std::uint16_t category = 0, mask = 0;
    };
    struct Cell {
        std::int32_t cx, cy;
    };
    // A part's box and cell, sorted by bucket: what the pass reads for each pair it looks at.
    struct Placed {
        b2AABB box;
        std::int32_t cx, cy;
        int item;
    };

    // The parts of one layer as laid out for this step. Each part lies in the cell of its low
    // corner, and the cells are as big as the biggest part, so a part can only touch the parts
    // of its own cell and of the eight around it. Where the parts lie close together the buckets
    // are the cells of the ground they cover, row by row, so that neighbours lie side by side in
    // memory; where a few lie far apart the buckets are a hash of the cells. Parts much bigger
    // than most are kept apart and met by everything.
    struct Layer {
        std::vector<Item> items;
        std::vector<b2AABB> boxes;
        std::vector<float> sizes;
        std::uint16_t categories = 0, masks = 0;  // of this step's parts

        std::vector<Cell> cells;
        std::vector<Placed> sorted;
        std::vector<std::uint32_t> bucketStart, cursor, itemBuckets;
        std::vector<int> big;
        std::vector<float> scratch;
        b2AABB bounds;  // around every part, so that a look far from them all ends at once
        float cell = 1.0f;
        bool dense = true;
        std::int32_t left = 0, bottom = 0, columns = 0, rows = 0;  // the ground, when dense
        std::uint32_t bucketMask = 0;                              // the hash, when not

        void clear();
        void add(const Item& item, const b2AABB& box);
        void layOut();
        void layBounds();
        void chooseBuckets(Cell low, Cell high);
        std::int32_t cellOf(float v) const;
        // The bucket of a cell, or none for a cell outside the ground laid out.
        std::int64_t bucketOf(std::int32_t cx, std::int32_t cy) const;
        // Calls meet(item) for each part whose box overlaps `box`.
        template <class Meet>
        void query(const b2AABB& box, Meet&& meet) const;
        // Calls meet(a, b) once for each pair of parts whose boxes overlap.
        template <class Meet>
        void pairs(Meet&& meet) const;
        template <class Meet>
        void pairWithCell(std::uint32_t sortedIndex, std::int32_t cx, std::int32_t cy, std::uint32_t from,
                          Meet& meet) const;
    };

    void test(const Item& p, const Item& q, std::vector<Touch>& found) const;

    Layer open_, crowd_;
};

}  // namespace engine
