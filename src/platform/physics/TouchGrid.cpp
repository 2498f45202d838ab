#include "platform/physics/TouchGrid.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactRules.h"
#include "platform/physics/PhysicsWorld.h"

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
// A box that would look into more cells than this is tested against every part.
constexpr long long kMostCells = 64;
constexpr std::int32_t kBigCell = INT32_MIN;
// How far ahead in the last search's finds a find is looked for.
constexpr size_t kLookAhead = 8;

const Collider* colliderOf(b2Fixture& f) { return reinterpret_cast<const Collider*>(f.GetUserData().pointer); }

}  // namespace

size_t TouchGrid::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::uint64_t>()(k.member);
    h ^= std::hash<std::uint64_t>()(k.other) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h ^= std::hash<const void*>()(k.outsider) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h ^ (static_cast<size_t>(k.memberChild) << 20) ^ static_cast<size_t>(k.otherChild);
}

TouchGrid::~TouchGrid() {
    for (Member& m : members_)
        if (m.collider) m.collider->gridSlot_ = -1;
}

TouchGrid::Member& TouchGrid::memberOf(const Collider& c) { return members_[static_cast<size_t>(c.gridSlot_)]; }
const TouchGrid::Member& TouchGrid::memberOf(const Collider& c) const {
    return members_[static_cast<size_t>(c.gridSlot_)];
}

void TouchGrid::add(Collider& c, std::unique_ptr<b2Shape> shape, b2Vec2 position, float angleDegrees,
                    std::uint16_t category, std::uint16_t mask) {
    int slot;
    if (freeSlots_.empty()) {
        slot = static_cast<int>(members_.size());
        members_.emplace_back();
        contacts_.emplace_back();
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Member& m = members_[static_cast<size_t>(slot)];
    m.collider = &c;
    m.object = &c.gameObject();
    m.shape = std::move(shape);
    m.at = {position, b2Rot(angleDegrees * kDegToRad)};
    m.angle = angleDegrees;
    m.id = nextId_++;
    m.category = category;
    m.mask = mask;
    ++objects_[m.object];
    categories_ |= category;
    masks_ |= mask;
    c.gridSlot_ = slot;
    addItems(slot);
}

void TouchGrid::beginStep() {
    items_.clear();
    boxes_.clear();
    sizes_.clear();
    removedWhilePlacing_.clear();
    placing_ = true;
}

void TouchGrid::addItems(int slot) {
    const Member& m = members_[static_cast<size_t>(slot)];
    for (int32 child = 0; child < m.shape->GetChildCount(); ++child) {
        b2AABB box;
        m.shape->ComputeAABB(&box, m.at, child);
        box.lowerBound -= b2Vec2(kSlack, kSlack);
        box.upperBound += b2Vec2(kSlack, kSlack);
        boxes_.push_back(box);
        const b2Vec2 extent = box.upperBound - box.lowerBound;
        sizes_.push_back(std::max(extent.x, extent.y));
        Item item;
        item.at = m.at;
        item.shape = m.shape.get();
        item.object = m.object;
        item.id = m.id;
        item.slot = slot;
        item.child = child;
        item.category = m.category;
        item.mask = m.mask;
        items_.push_back(item);
    }
}

void TouchGrid::move(Collider& c, b2Vec2 position, float angleDegrees) {
    Member& m = memberOf(c);
    m.at.p = position;
    if (angleDegrees != m.angle) {
        m.at.q = b2Rot(angleDegrees * kDegToRad);
        m.angle = angleDegrees;
    }
    addItems(c.gridSlot_);
}

void TouchGrid::remove(Collider& c) {
    Member& m = memberOf(c);
    if (placing_) removedWhilePlacing_.push_back(m.id);
    endAll(contacts_[static_cast<size_t>(c.gridSlot_)]);
    if (auto it = objects_.find(m.object); it != objects_.end() && --it->second == 0) objects_.erase(it);
    freeSlots_.push_back(c.gridSlot_);
    m = Member{};
    c.gridSlot_ = -1;
}

void TouchGrid::endContactsOf(const Collider& outsider) {
    if (!outsiderContacts_.count(&outsider)) return;
    std::vector<Key> ending;
    for (Key& k : lastFound_)
        if (k.outsider == &outsider) {
            ending.push_back(k);
            k.gone = true;  // a collider made later in its place touches afresh
        }
    endAll(std::move(ending));
}

void TouchGrid::endAll(std::vector<Key> keys) {
    for (const Key& k : keys)
        if (touching_.count(k)) end(k);
}

bool TouchGrid::mayTouch(const b2Fixture& f) const {
    return filtersMeet(f.GetFilterData().categoryBits, f.GetFilterData().maskBits, categories_, masks_);
}

void TouchGrid::search(const std::vector<b2Fixture*>& outsiders) {
    found_.clear();
    placing_ = false;
    layOut();
    pairMembers();
    for (b2Fixture* f : outsiders) lookUp(*f);
    tellChanges();
    lastFound_.swap(found_);
}

// The finds are walked beside the last search's: one met a few places ahead there still
// touches. The rest, out of step, are looked up: the new ones begin. As Box2D does, what
// begins is told before what ends (see the crowd).
void TouchGrid::tellChanges() {
    lastMatched_.assign(lastFound_.size(), 0);
    outOfStep_.clear();
    size_t next = 0;
    for (const Key& k : found_) {
        const size_t stop = std::min(lastFound_.size(), next + kLookAhead);
        size_t at = next;
        while (at < stop && !(lastFound_[at] == k)) ++at;
        if (at < stop && !lastFound_[at].gone) {
            lastMatched_[at] = 1;
            next = at + 1;
        } else {
            outOfStep_.push_back(k);
        }
    }
    for (const Key& k : outOfStep_)
        if (touching_.insert(k).second) begin(k);
    bool unmatched = false;
    for (char m : lastMatched_) unmatched = unmatched || !m;
    if (!unmatched) return;
    outOfStepSet_.clear();
    outOfStepSet_.insert(outOfStep_.begin(), outOfStep_.end());
    for (size_t i = 0; i < lastFound_.size(); ++i) {
        const Key& k = lastFound_[i];
        if (!lastMatched_[i] && !outOfStepSet_.count(k) && touching_.count(k)) end(k);
    }
}

std::int32_t TouchGrid::cellOf(float v) const {
    const float c = std::floor(v / cell_);
    if (!(c > -1e9f)) return -1000000000;  // also where a broken number lands
    if (c > 1e9f) return 1000000000;
    return static_cast<std::int32_t>(c);
}

std::int64_t TouchGrid::bucketOf(std::int32_t cx, std::int32_t cy) const {
    if (!dense_)
        return (static_cast<std::uint32_t>(cx) * 73856093u ^ static_cast<std::uint32_t>(cy) * 19349663u) & bucketMask_;
    const std::int64_t x = static_cast<std::int64_t>(cx) - left_, y = static_cast<std::int64_t>(cy) - bottom_;
    if (x < 0 || y < 0 || x >= columns_ || y >= rows_) return -1;
    return y * columns_ + x;
}

// Each part goes into the cell of its low corner, and the parts are sorted by bucket in one
// counting pass, so laying the grid out costs the same per part however many there are.
void TouchGrid::layOut() {
    bigItems_.clear();
    sorted_.clear();
    if (!removedWhilePlacing_.empty()) dropRemovedItems();
    const size_t n = items_.size();
    if (n == 0) return;

    // The cells are as big as the biggest part that is not many times the middle-sized one.
    scratchSizes_.assign(sizes_.begin(), sizes_.end());
    auto middle = scratchSizes_.begin() + static_cast<std::ptrdiff_t>(n / 2);
    std::nth_element(scratchSizes_.begin(), middle, scratchSizes_.end());
    const float most = std::max(*middle * kBigPart, kSmallestCell);
    cell_ = kSmallestCell;
    for (float size : sizes_)
        if (size <= most) cell_ = std::max(cell_, size);

    cells_.resize(n);
    Cell low{INT32_MAX, INT32_MAX}, high{INT32_MIN + 1, INT32_MIN + 1};
    for (size_t i = 0; i < n; ++i) {
        if (!(sizes_[i] <= most)) {  // a broken number too
            cells_[i] = {kBigCell, 0};
            bigItems_.push_back(static_cast<int>(i));
            continue;
        }
        const Cell c{cellOf(boxes_[i].lowerBound.x), cellOf(boxes_[i].lowerBound.y)};
        cells_[i] = c;
        low = {std::min(low.cx, c.cx), std::min(low.cy, c.cy)};
        high = {std::max(high.cx, c.cx), std::max(high.cy, c.cy)};
    }
    if (bigItems_.size() == n) {  // no cells at all
        dense_ = true;
        columns_ = rows_ = 0;
        bucketStart_.assign(1, 0);
        return;
    }
    chooseBuckets(low, high);

    itemBuckets_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        if (cells_[i].cx == kBigCell) continue;
        const auto b = static_cast<std::uint32_t>(bucketOf(cells_[i].cx, cells_[i].cy));
        itemBuckets_[i] = b;
        ++bucketStart_[b + 1];
    }
    const size_t buckets = bucketStart_.size() - 1;
    for (size_t b = 0; b < buckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
    cursor_.assign(bucketStart_.begin(), bucketStart_.end() - 1);
    sorted_.resize(bucketStart_[buckets]);
    sortedItems_.resize(bucketStart_[buckets]);
    for (size_t i = 0; i < n; ++i) {
        if (cells_[i].cx == kBigCell) continue;
        const std::uint32_t at = cursor_[itemBuckets_[i]]++;
        sorted_[at] = {boxes_[i], cells_[i].cx, cells_[i].cy, static_cast<int>(i)};
        sortedItems_[at] = items_[i];
    }
}

void TouchGrid::dropRemovedItems() {
    std::sort(removedWhilePlacing_.begin(), removedWhilePlacing_.end());
    size_t kept = 0;
    for (size_t i = 0; i < items_.size(); ++i) {
        if (std::binary_search(removedWhilePlacing_.begin(), removedWhilePlacing_.end(), items_[i].id)) continue;
        items_[kept] = items_[i];
        boxes_[kept] = boxes_[i];
        sizes_[kept] = sizes_[i];
        ++kept;
    }
    items_.resize(kept);
    boxes_.resize(kept);
    sizes_.resize(kept);
    removedWhilePlacing_.clear();
}

// The ground the parts cover, cell by cell, if it is not much bigger than their number;
// otherwise a hash of twice as many buckets as parts.
void TouchGrid::chooseBuckets(Cell low, Cell high) {
    const long long parts = static_cast<long long>(items_.size());
    const long long columns = static_cast<long long>(high.cx) - low.cx + 1;
    const long long rows = static_cast<long long>(high.cy) - low.cy + 1;
    dense_ = columns * rows <= kGroundPerPart * parts + 64;
    if (dense_) {
        left_ = low.cx;
        bottom_ = low.cy;
        columns_ = static_cast<std::int32_t>(columns);
        rows_ = static_cast<std::int32_t>(rows);
        bucketStart_.assign(static_cast<size_t>(columns * rows) + 1, 0);
        return;
    }
    std::uint32_t buckets = 16;
    while (buckets < items_.size() * 2) buckets *= 2;
    bucketMask_ = buckets - 1;
    bucketStart_.assign(buckets + 1, 0);
}

// Each pair is tested once: a part meets the later parts of its own cell and the parts of the
// four cells after it (to its right, and the row above).
void TouchGrid::pairMembers() {
    for (std::uint32_t n = 0; n < sorted_.size(); ++n) {
        const Placed& p = sorted_[n];
        pairWithCell(n, p.cx, p.cy, n + 1);
        pairWithCell(n, p.cx + 1, p.cy, 0);
        pairWithCell(n, p.cx - 1, p.cy + 1, 0);
        pairWithCell(n, p.cx, p.cy + 1, 0);
        pairWithCell(n, p.cx + 1, p.cy + 1, 0);
    }
    for (int index : bigItems_) {
        const b2AABB& big = boxes_[static_cast<size_t>(index)];
        for (size_t i = 0; i < items_.size(); ++i) {
            // Two big ones meet once, from the earlier of them.
            if (cells_[i].cx == kBigCell && static_cast<int>(i) <= index) continue;
            if (b2TestOverlap(big, boxes_[i])) testMembers(items_[static_cast<size_t>(index)], items_[i]);
        }
    }
}

// Meets the parts of one cell; in the part's own cell, only those sorted after it (from).
void TouchGrid::pairWithCell(std::uint32_t sortedIndex, std::int32_t cx, std::int32_t cy, std::uint32_t from) {
    const std::int64_t b = bucketOf(cx, cy);
    if (b < 0) return;
    const Placed& p = sorted_[sortedIndex];
    const std::uint32_t end = bucketStart_[static_cast<size_t>(b) + 1];
    for (std::uint32_t n = std::max(from, bucketStart_[static_cast<size_t>(b)]); n < end; ++n) {
        const Placed& other = sorted_[n];
        if (other.cx != cx || other.cy != cy || !b2TestOverlap(p.box, other.box)) continue;
        testMembers(sortedItems_[sortedIndex], sortedItems_[n]);
    }
}

void TouchGrid::testMembers(const Item& p, const Item& q) {
    if (p.object == q.object || !filtersMeet(p.category, p.mask, q.category, q.mask)) return;
    const Item* x = &p;
    const Item* y = &q;
    if (x->id > y->id) std::swap(x, y);
    const b2Shape::Type tx = x->shape->GetType(), ty = y->shape->GetType();
    if (!canTouch(tx, ty)) return;
    // The older collider goes first where Box2D's order of kinds does not decide.
    const bool xFirst = !comesBefore(ty, tx);
    const bool touching = xFirst ? b2TestOverlap(x->shape, x->child, y->shape, y->child, x->at, y->at)
                                 : b2TestOverlap(y->shape, y->child, x->shape, x->child, y->at, x->at);
    if (!touching) return;
    const Item* a = x;
    const Item* b = y;
    Key k;
    k.member = x->id;
    k.other = y->id;
    k.slot = a->slot;
    k.otherSlot = b->slot;
    k.memberChild = a->child;
    k.otherChild = b->child;
    k.memberFirst = xFirst;
    found_.push_back(k);
}

void TouchGrid::lookUp(b2Fixture& outsider) {
    if (items_.empty()) return;
    const b2Shape* shape = outsider.GetShape();
    const b2Transform& at = outsider.GetBody()->GetTransform();
    for (int32 child = 0; child < shape->GetChildCount(); ++child) {
        b2AABB box;
        shape->ComputeAABB(&box, at, child);
        auto meet = [&](const b2AABB& partBox, const Item& item) {
            if (b2TestOverlap(partBox, box)) testOutsider(item, outsider, child, at);
        };
        // A part that reaches into the box lies in a cell of the box or just below or left of it.
        const std::int32_t x0 = cellOf(box.lowerBound.x), x1 = cellOf(box.upperBound.x);
        const std::int32_t y0 = cellOf(box.lowerBound.y), y1 = cellOf(box.upperBound.y);
        const long long cells = (static_cast<long long>(x1) - x0 + 2) * (static_cast<long long>(y1) - y0 + 2);
        if (cells > kMostCells) {
            for (size_t i = 0; i < items_.size(); ++i) meet(boxes_[i], items_[i]);
            continue;
        }
        for (std::int32_t y = y0 - 1; y <= y1; ++y)
            for (std::int32_t x = x0 - 1; x <= x1; ++x) {
                const std::int64_t b = bucketOf(x, y);
                if (b < 0) continue;
                for (std::uint32_t n = bucketStart_[static_cast<size_t>(b)]; n < bucketStart_[static_cast<size_t>(b) + 1]; ++n) {
                    const Placed& p = sorted_[n];
                    if (p.cx == x && p.cy == y) meet(p.box, sortedItems_[n]);
                }
            }
        for (int index : bigItems_) meet(boxes_[static_cast<size_t>(index)], items_[static_cast<size_t>(index)]);
    }
}

void TouchGrid::testOutsider(const Item& item, b2Fixture& outsider, int outsiderChild, const b2Transform& outsiderAt) {
    const Collider* other = colliderOf(outsider);
    const b2Filter& filter = outsider.GetFilterData();
    if (item.object == &other->gameObject() ||
        !filtersMeet(item.category, item.mask, filter.categoryBits, filter.maskBits))
        return;
    const b2Shape* shape = outsider.GetShape();
    if (!canTouch(item.shape->GetType(), shape->GetType())) return;
    // Where Box2D's order of kinds does not decide, the outsider goes first.
    const bool memberFirst = comesBefore(item.shape->GetType(), shape->GetType());
    const bool touching = memberFirst
                              ? b2TestOverlap(item.shape, item.child, shape, outsiderChild, item.at, outsiderAt)
                              : b2TestOverlap(shape, outsiderChild, item.shape, item.child, outsiderAt, item.at);
    if (!touching) return;
    Key k;
    k.member = item.id;
    k.outsider = other;
    k.slot = item.slot;
    k.memberChild = item.child;
    k.otherChild = outsiderChild;
    k.memberFirst = memberFirst;
    found_.push_back(k);
}

void TouchGrid::begin(const Key& k) {
    Member& m = members_[static_cast<size_t>(k.slot)];
    contacts_[static_cast<size_t>(k.slot)].push_back(k);
    Collider* other;
    if (k.otherSlot >= 0) {
        Member& o = members_[static_cast<size_t>(k.otherSlot)];
        contacts_[static_cast<size_t>(k.otherSlot)].push_back(k);
        other = o.collider;
    } else {
        ++outsiderContacts_[k.outsider];
        other = const_cast<Collider*>(k.outsider);
    }
    if (k.memberFirst)
        physics_.contactBegan(m.collider, other);
    else
        physics_.contactBegan(other, m.collider);
}

void TouchGrid::end(const Key& k) {
    Member& m = members_[static_cast<size_t>(k.slot)];
    std::erase(contacts_[static_cast<size_t>(k.slot)], k);
    Collider* other;
    if (k.otherSlot >= 0) {
        Member& o = members_[static_cast<size_t>(k.otherSlot)];
        std::erase(contacts_[static_cast<size_t>(k.otherSlot)], k);
        other = o.collider;
    } else {
        if (auto it = outsiderContacts_.find(k.outsider); it != outsiderContacts_.end() && --it->second == 0)
            outsiderContacts_.erase(it);
        other = const_cast<Collider*>(k.outsider);
    }
    touching_.erase(k);
    physics_.contactEnded(m.collider, other);
}

}  // namespace engine
