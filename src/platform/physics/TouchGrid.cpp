#include "platform/physics/TouchGrid.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/core/Math.h"
#include "platform/physics/ContactRules.h"

namespace engine {

namespace {

// Box2D's test says two shapes touch a hair before their boxes do; every box is a little
// bigger than its shape so that no such pair is missed.
constexpr float kSlack = 0.001f;
// A part more than this many times the middle-sized one is too big for the grid.
constexpr float kBigPart = 4.0f;
constexpr float kSmallestCell = 0.01f;
// The ground laid out cell by cell may have this many cells for each part.
constexpr long long kGroundPerPart = 16;
// A box that would look into more cells than this meets every part.
constexpr long long kMostCells = 64;
constexpr std::int32_t kBigCell = INT32_MIN;

}  // namespace

void TouchGrid::clear() {
    open_.clear();
    crowd_.clear();
}

void TouchGrid::add(const b2Shape& shape, const b2Transform& at, std::uint64_t id, const void* object,
                    std::uint16_t category, std::uint16_t mask, bool crowd) {
    Layer& layer = crowd ? crowd_ : open_;
    for (int32 child = 0; child < shape.GetChildCount(); ++child) {
        b2AABB box;
        shape.ComputeAABB(&box, at, child);
        box.lowerBound -= b2Vec2(kSlack, kSlack);
        box.upperBound += b2Vec2(kSlack, kSlack);
        layer.add({at, &shape, object, id, child, category, mask}, box);
    }
}

void TouchGrid::Layer::clear() {
    items.clear();
    boxes.clear();
    sizes.clear();
    categories = masks = 0;
}

void TouchGrid::Layer::add(const Item& item, const b2AABB& box) {
    items.push_back(item);
    boxes.push_back(box);
    const b2Vec2 extent = box.upperBound - box.lowerBound;
    sizes.push_back(std::max(extent.x, extent.y));
    categories |= item.category;
    masks |= item.mask;
}

std::int32_t TouchGrid::Layer::cellOf(float v) const {
    // Past a billion either way every float is whole, its own floor: the ends are the same
    // whether asked before the floor or after.
    const float c = v / cell;
    if (!(c > -1e9f)) return -1000000000;  // also where a broken number lands
    if (c > 1e9f) return 1000000000;
    return static_cast<std::int32_t>(floorInIntRange(c));
}

std::int64_t TouchGrid::Layer::bucketOf(std::int32_t cx, std::int32_t cy) const {
    if (!dense)
        return (static_cast<std::uint32_t>(cx) * 73856093u ^ static_cast<std::uint32_t>(cy) * 19349663u) & bucketMask;
    const std::int64_t x = static_cast<std::int64_t>(cx) - left, y = static_cast<std::int64_t>(cy) - bottom;
    if (x < 0 || y < 0 || x >= columns || y >= rows) return -1;
    return y * columns + x;
}

// Each part goes into the cell of its low corner, and the parts are sorted by bucket in one
// counting pass, so laying the grid out costs the same per part however many there are.
void TouchGrid::Layer::layOut() {
    big.clear();
    sorted.clear();
    const size_t n = items.size();
    dense = true;
    columns = rows = 0;
    bucketStart.assign(1, 0);
    if (n == 0) return;
    layBounds();

    // The cells are as big as the biggest part that is not many times the middle-sized one.
    scratch.assign(sizes.begin(), sizes.end());
    auto middle = scratch.begin() + static_cast<std::ptrdiff_t>(n / 2);
    std::nth_element(scratch.begin(), middle, scratch.end());
    const float most = std::max(*middle * kBigPart, kSmallestCell);
    cell = kSmallestCell;
    for (float size : sizes)
        if (size <= most) cell = std::max(cell, size);

    cells.resize(n);
    Cell low{INT32_MAX, INT32_MAX}, high{INT32_MIN + 1, INT32_MIN + 1};
    for (size_t i = 0; i < n; ++i) {
        if (!(sizes[i] <= most)) {  // a broken number too
            cells[i] = {kBigCell, 0};
            big.push_back(static_cast<int>(i));
            continue;
        }
        const Cell c{cellOf(boxes[i].lowerBound.x), cellOf(boxes[i].lowerBound.y)};
        cells[i] = c;
        low = {std::min(low.cx, c.cx), std::min(low.cy, c.cy)};
        high = {std::max(high.cx, c.cx), std::max(high.cy, c.cy)};
    }
    if (big.size() == n) return;  // no cells at all
    chooseBuckets(low, high);

    itemBuckets.resize(n);
    for (size_t i = 0; i < n; ++i) {
        if (cells[i].cx == kBigCell) continue;
        const auto b = static_cast<std::uint32_t>(bucketOf(cells[i].cx, cells[i].cy));
        itemBuckets[i] = b;
        ++bucketStart[b + 1];
    }
    const size_t buckets = bucketStart.size() - 1;
    for (size_t b = 0; b < buckets; ++b) bucketStart[b + 1] += bucketStart[b];
    cursor.assign(bucketStart.begin(), bucketStart.end() - 1);
    sorted.resize(bucketStart[buckets]);
    for (size_t i = 0; i < n; ++i) {
        if (cells[i].cx == kBigCell) continue;
        sorted[cursor[itemBuckets[i]]++] = {boxes[i], cells[i].cx, cells[i].cy, static_cast<int>(i)};
    }
}

// A box of broken numbers overlaps every other, so with one among them the bounds are boundless.
void TouchGrid::Layer::layBounds() {
    bounds = boxes.front();
    for (const b2AABB& b : boxes) {
        if (!(b.lowerBound.x <= b.upperBound.x && b.lowerBound.y <= b.upperBound.y)) {
            const float far = std::numeric_limits<float>::infinity();
            bounds = {{-far, -far}, {far, far}};
            return;
        }
        bounds.Combine(b);
    }
}

// The ground the parts cover, cell by cell, if it is not much bigger than their number;
// otherwise a hash of twice as many buckets as parts.
void TouchGrid::Layer::chooseBuckets(Cell low, Cell high) {
    const long long parts = static_cast<long long>(items.size());
    const long long columnCount = static_cast<long long>(high.cx) - low.cx + 1;
    const long long rowCount = static_cast<long long>(high.cy) - low.cy + 1;
    dense = columnCount * rowCount <= kGroundPerPart * parts + 64;
    if (dense) {
        left = low.cx;
        bottom = low.cy;
        columns = static_cast<std::int32_t>(columnCount);
        rows = static_cast<std::int32_t>(rowCount);
        bucketStart.assign(static_cast<size_t>(columnCount * rowCount) + 1, 0);
        return;
    }
    std::uint32_t buckets = 16;
    while (buckets < items.size() * 2) buckets *= 2;
    bucketMask = buckets - 1;
    bucketStart.assign(buckets + 1, 0);
}

// A part that reaches into the box lies in a cell of the box or just below or left of it.
template <class Meet>
void TouchGrid::Layer::query(const b2AABB& box, Meet&& meet) const {
    if (items.empty() || !b2TestOverlap(bounds, box)) return;
    for (int index : big)
        if (b2TestOverlap(boxes[static_cast<size_t>(index)], box)) meet(index);
    if (sorted.empty()) return;
    const std::int32_t x0 = cellOf(box.lowerBound.x), x1 = cellOf(box.upperBound.x);
    const std::int32_t y0 = cellOf(box.lowerBound.y), y1 = cellOf(box.upperBound.y);
    const long long cellCount = (static_cast<long long>(x1) - x0 + 2) * (static_cast<long long>(y1) - y0 + 2);
    if (cellCount > kMostCells) {
        for (const Placed& p : sorted)
            if (b2TestOverlap(p.box, box)) meet(p.item);
        return;
    }
    for (std::int32_t y = y0 - 1; y <= y1; ++y)
        for (std::int32_t x = x0 - 1; x <= x1; ++x) {
            const std::int64_t b = bucketOf(x, y);
            if (b < 0) continue;
            const std::uint32_t end = bucketStart[static_cast<size_t>(b) + 1];
            for (std::uint32_t n = bucketStart[static_cast<size_t>(b)]; n < end; ++n) {
                const Placed& p = sorted[n];
                if (p.cx == x && p.cy == y && b2TestOverlap(p.box, box)) meet(p.item);
            }
        }
}

// Each pair is met once: a part meets the later parts of its own cell and the parts of the
// four cells after it (to its right, and the row above); a big part meets every part after it
// among the big ones and every other part.
template <class Meet>
void TouchGrid::Layer::pairs(Meet&& meet) const {
    for (std::uint32_t n = 0; n < sorted.size(); ++n) {
        const Placed& p = sorted[n];
        pairWithCell(n, p.cx, p.cy, n + 1, meet);
        pairWithCell(n, p.cx + 1, p.cy, 0, meet);
        pairWithCell(n, p.cx - 1, p.cy + 1, 0, meet);
        pairWithCell(n, p.cx, p.cy + 1, 0, meet);
        pairWithCell(n, p.cx + 1, p.cy + 1, 0, meet);
    }
    for (size_t k = 0; k < big.size(); ++k) {
        const int index = big[k];
        const b2AABB& box = boxes[static_cast<size_t>(index)];
        for (size_t j = k + 1; j < big.size(); ++j)
            if (b2TestOverlap(box, boxes[static_cast<size_t>(big[j])])) meet(index, big[j]);
        for (const Placed& p : sorted)
            if (b2TestOverlap(box, p.box)) meet(index, p.item);
    }
}

// Meets the parts of one cell; in the part's own cell, only those sorted after it (from).
template <class Meet>
void TouchGrid::Layer::pairWithCell(std::uint32_t sortedIndex, std::int32_t cx, std::int32_t cy, std::uint32_t from,
                                    Meet& meet) const {
    const std::int64_t b = bucketOf(cx, cy);
    if (b < 0) return;
    const Placed& p = sorted[sortedIndex];
    const std::uint32_t end = bucketStart[static_cast<size_t>(b) + 1];
    for (std::uint32_t n = std::max(from, bucketStart[static_cast<size_t>(b)]); n < end; ++n) {
        const Placed& other = sorted[n];
        if (other.cx == cx && other.cy == cy && b2TestOverlap(p.box, other.box)) meet(p.item, other.item);
    }
}

void TouchGrid::search(std::vector<Touch>& found) {
    open_.layOut();
    crowd_.layOut();
    open_.pairs([&](int a, int b) { test(open_.items[static_cast<size_t>(a)], open_.items[static_cast<size_t>(b)], found); });
    if (crowd_.items.empty()) return;
    for (size_t i = 0; i < open_.items.size(); ++i) {
        const Item& item = open_.items[i];
        if (!filtersMeet(item.category, item.mask, crowd_.categories, crowd_.masks)) continue;
        crowd_.query(open_.boxes[i], [&](int j) { test(item, crowd_.items[static_cast<size_t>(j)], found); });
    }
}

// Box2D's own test, on the shapes in the order Box2D would give them to it: at the very edge
// of touching, its rounding depends on the order.
void TouchGrid::test(const Item& p, const Item& q, std::vector<Touch>& found) const {
    if (p.object == q.object || !filtersMeet(p.category, p.mask, q.category, q.mask)) return;
    const Item* x = &p;
    const Item* y = &q;
    if (x->id > y->id) std::swap(x, y);
    const b2Shape::Type tx = x->shape->GetType(), ty = y->shape->GetType();
    if (!canTouch(tx, ty)) return;
    const bool xFirst = !comesBefore(ty, tx);
    const bool touching = xFirst ? b2TestOverlap(x->shape, x->child, y->shape, y->child, x->at, y->at)
                                 : b2TestOverlap(y->shape, y->child, x->shape, x->child, y->at, x->at);
    if (touching) found.push_back({x->id, y->id, xFirst});
}

}  // namespace engine
