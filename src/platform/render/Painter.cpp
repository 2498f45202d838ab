#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace engine {

namespace {
Vec2 vmin(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vec2 vmax(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
// A straight line from a to b, with what every distance to it needs made once.
struct Segment {
    Vec2 a, b, ba;
    float denom;
    Segment(Vec2 from, Vec2 to) : a(from), b(to), ba(to - from), denom(Vec2::dot(ba, ba)) {}
    // The square of the distance from p (the root of the least square is the least distance).
    float squaredDistance(Vec2 p) const {
        Vec2 pa = p - a;
        float h = denom > 0 ? clamp01(Vec2::dot(pa, ba) / denom) : 0;
        Vec2 q = pa - ba * h;
        return q.x * q.x + q.y * q.y;
    }
    float distance(Vec2 p) const { return std::sqrt(squaredDistance(p)); }
};
}  // namespace

Shape Shape::circle(Vec2 c, float r) {
    return {[=](Vec2 p) { return (p - c).length() - r; }, {c.x - r, c.y - r}, {c.x + r, c.y + r}};
}

Shape Shape::ellipse(Vec2 c, float rx, float ry) {
    // Distance scaled by the smaller radius: exact on the edge, close enough nearby for soft edges.
    const float k = std::min(rx, ry);
    return {[=](Vec2 p) {
                Vec2 q{(p.x - c.x) / rx, (p.y - c.y) / ry};
                return (q.length() - 1) * k;
            },
            {c.x - rx, c.y - ry},
            {c.x + rx, c.y + ry}};
}

Shape Shape::box(Vec2 c, Vec2 half, float corner) {
    return {[=](Vec2 p) {
                float qx = std::fabs(p.x - c.x) - half.x + corner;
                float qy = std::fabs(p.y - c.y) - half.y + corner;
                float outside = Vec2(std::max(qx, 0.0f), std::max(qy, 0.0f)).length();
                return outside + std::min(std::max(qx, qy), 0.0f) - corner;
            },
            {c.x - half.x, c.y - half.y},
            {c.x + half.x, c.y + half.y}};
}

Shape Shape::polygon(std::vector<Vec2> pts) {
    Vec2 lo = pts.front(), hi = pts.front();
    for (Vec2 p : pts) lo = vmin(lo, p), hi = vmax(hi, p);
    std::vector<Segment> edges;
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) edges.emplace_back(pts[i], pts[j]);
    return {[edges = std::move(edges)](Vec2 p) {
                float bestSquared = std::numeric_limits<float>::infinity();
                bool inside = false;
                for (const Segment& e : edges) {
                    bestSquared = std::min(bestSquared, e.squaredDistance(p));
                    if ((e.a.y > p.y) != (e.b.y > p.y) && p.x < e.ba.x * (p.y - e.a.y) / e.ba.y + e.a.x) inside = !inside;
                }
                const float best = std::min(1e9f, std::sqrt(bestSquared));
                return inside ? -best : best;
            },
            lo, hi};
}

Shape Shape::capsule(Vec2 a, Vec2 b, float r) {
    return {[line = Segment(a, b), r](Vec2 p) { return line.distance(p) - r; },
            vmin(a, b) - Vec2{r, r},
            vmax(a, b) + Vec2{r, r}};
}

Shape Shape::ring(Vec2 c, float r, float t) {
    return {[=](Vec2 p) { return std::fabs((p - c).length() - r) - t / 2; },
            {c.x - r - t, c.y - r - t},
            {c.x + r + t, c.y + r + t}};
}

Shape Shape::operator|(const Shape& o) const {
    return {[a = distance_, b = o.distance_](Vec2 p) { return std::min(a(p), b(p)); }, vmin(min, o.min), vmax(max, o.max)};
}

Shape Shape::operator-(const Shape& o) const {
    return {[a = distance_, b = o.distance_](Vec2 p) { return std::max(a(p), -b(p)); }, min, max};
}

Shape Shape::operator&(const Shape& o) const {
    return {[a = distance_, b = o.distance_](Vec2 p) { return std::max(a(p), b(p)); }, vmax(min, o.min), vmin(max, o.max)};
}

Shape Shape::grown(float amount) const {
    return {[a = distance_, amount](Vec2 p) { return a(p) - amount; },
            min - Vec2{amount, amount},
            max + Vec2{amount, amount}};
}

Shape Shape::moved(Vec2 d) const {
    return {[a = distance_, d](Vec2 p) { return a(p - d); }, min + d, max + d};
}

Shape Shape::turned(float degrees, Vec2 pivot) const {
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    // The turned box is the box around the turned corners of the old one.
    Vec2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (Vec2 k : corners) {
        Vec2 q = k - pivot;
        Vec2 r{q.x * c - q.y * s + pivot.x, q.x * s + q.y * c + pivot.y};
        lo = vmin(lo, r), hi = vmax(hi, r);
    }
    return {[a = distance_, c, s, pivot](Vec2 p) {
                Vec2 q = p - pivot;
                return a({q.x * c + q.y * s + pivot.x, -q.x * s + q.y * c + pivot.y});
            },
            lo, hi};
}

Shape Shape::mirrored() const {
    Shape mirror{[a = distance_](Vec2 p) { return a({-p.x, p.y}); }, {-max.x, min.y}, {-min.x, max.y}};
    return *this | mirror;
}

Shape Shape::scaled(float k) const {
    return {[a = distance_, k](Vec2 p) { return a(p * (1 / k)) * k; }, min * k, max * k};
}

namespace {
// Equal bits make equal pixels, and comparing them takes an integer compare or four.
template <class T>
std::uint32_t bitsOf(T v) {
    static_assert(sizeof(T) == sizeof(std::uint32_t));
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}
bool sameBits(Bitmap::Pixel a, Bitmap::Pixel b) { return bitsOf(a) == bitsOf(b); }
bool sameBits(float a, float b) { return bitsOf(a) == bitsOf(b); }
bool sameBits(Color a, Color b) { return sameBits(a.r, b.r) && sameBits(a.g, b.g) && sameBits(a.b, b.b) && sameBits(a.a, b.a); }

// Smallest blocks, in pixels, that are judged whole before each pixel is.
constexpr int kFewestPixels = 16;
// What a block's judgement allows for rounding in the distances and the pixel points, in art
// units: far more than float arithmetic on art coordinates can stray.
constexpr float kRoundingAllowance = 0.02f;
}  // namespace

Painter::Painter(Bitmap& target, int firstRow, int endRow)
    : target_(target), unit_(target.width() / 100.0f), firstRow_(firstRow), endRow_(endRow) {}

Vec2 Painter::toArt(int px, int py) const {
    return {(px + 0.5f - target_.width() / 2.0f) / unit_, (target_.height() / 2.0f - py - 0.5f) / unit_};
}

Painter::Block Painter::pixelRange(const Shape& s, float margin) const {
    const float w = target_.width() / 2.0f, h = target_.height() / 2.0f;
    Block b;
    b.x0 = std::max(0, static_cast<int>(std::floor((s.min.x - margin) * unit_ + w)) - 1);
    b.x1 = std::min(target_.width() - 1, static_cast<int>(std::ceil((s.max.x + margin) * unit_ + w)) + 1);
    b.y0 = std::max(0, static_cast<int>(std::floor(h - (s.max.y + margin) * unit_)) - 1);
    b.y1 = std::min(target_.height() - 1, static_cast<int>(std::ceil(h - (s.min.y - margin) * unit_)) + 1);
    b.y0 = std::max(b.y0, firstRow_);
    b.y1 = std::min(b.y1, endRow_ - 1);
    return b;
}

// Lays `c` at `cover` over the pixels x0 to x1 of row y, as Bitmap::blend lays it over each. A
// pixel like the last one laid over (bit for bit, and so under the same paint) becomes what
// that one became.
void Painter::layRow(int y, int x0, int x1, Color c, float cover) {
    const float alpha = clamp01(c.a * cover);
    if (alpha <= 0) return;
    Bitmap::Pixel* p = &target_.at(x0, y);
    if (!(sameBits(last_.color, c) && sameBits(last_.alpha, alpha))) last_ = {*p, Bitmap::over(*p, c, alpha), c, alpha};
    for (Bitmap::Pixel* end = p + (x1 - x0 + 1); p != end; ++p) {
        if (!sameBits(*p, last_.under)) last_.under = *p, last_.result = Bitmap::over(*p, c, alpha);
        *p = last_.result;
    }
}

// Lays paint over the pixels of the shape's box (widened by `margin`) as each pixel's
// distance from the shape says. A whole block is first judged by the distance at its centre:
// no pixel of it is nearer the shape than that less the block's reach, nor deeper inside than
// that plus the reach, so a block certainly clear is left alone and one certainly full is
// painted without a distance for each pixel. The rest is judged pixel by pixel, the same way.
template <class Cover>
void Painter::paintShape(const Shape& s, float margin, const Coverage<Cover>& coverage, const Paint& paint) {
    area_ = pixelRange(s, margin);
    if (area_.x0 > area_.x1 || area_.y0 > area_.y1) return;
    columnX_.resize(size_t(area_.x1 - area_.x0 + 1));
    rowY_.resize(size_t(area_.y1 - area_.y0 + 1));
    for (int x = area_.x0; x <= area_.x1; ++x) columnX_[size_t(x - area_.x0)] = toArt(x, 0).x;
    for (int y = area_.y0; y <= area_.y1; ++y) rowY_[size_t(y - area_.y0)] = toArt(0, y).y;
    paintBlock(s, area_, coverage, paint);
}

template <class Cover>
void Painter::paintBlock(const Shape& s, Block b, const Coverage<Cover>& coverage, const Paint& paint) {
    if ((b.x1 - b.x0 + 1) * (b.y1 - b.y0 + 1) <= kFewestPixels) {
        for (int y = b.y0; y <= b.y1; ++y)
            for (int x = b.x0; x <= b.x1; ++x) {
                const Vec2 p = at(x, y);
                const float cover = coverage.cover(s.distance(p));
                if (cover > 0) layRow(y, x, x, paint.at(p), cover);
            }
        return;
    }
    const int cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
    const Vec2 centre = at(cx, cy), first = at(b.x0, b.y0), last = at(b.x1, b.y1);
    // Columns run right and rows down in art space, so the corners are the farthest points.
    const float reach = Vec2(std::max(centre.x - first.x, last.x - centre.x), std::max(first.y - centre.y, centre.y - last.y)).length() +
                        kRoundingAllowance;
    const float d = s.distance(centre);
    if (d - reach >= coverage.clearFrom) return;
    if (d + reach <= coverage.fullTo) {
        for (int y = b.y0; y <= b.y1; ++y)
            if (paint.alikeAlongRows())
                layRow(y, b.x0, b.x1, paint.at(at(b.x0, y)), 1);
            else
                for (int x = b.x0; x <= b.x1; ++x) layRow(y, x, x, paint.at(at(x, y)), 1);
        return;
    }
    if (b.x1 - b.x0 >= b.y1 - b.y0) {
        paintBlock(s, {b.x0, b.y0, cx, b.y1}, coverage, paint);
        paintBlock(s, {cx + 1, b.y0, b.x1, b.y1}, coverage, paint);
    } else {
        paintBlock(s, {b.x0, b.y0, b.x1, cy}, coverage, paint);
        paintBlock(s, {b.x0, cy + 1, b.x1, b.y1}, coverage, paint);
    }
}

void Painter::fill(const Shape& shape, const Paint& paint) {
    // The cover runs from 1 half a pixel inside the edge to 0 half a pixel outside.
    const float halfPixel = 0.5f / unit_;
    const auto cover = [this](float d) { return clamp01(0.5f - d * unit_); };
    paintShape(shape, 0, Coverage<decltype(cover)>{cover, halfPixel, -halfPixel}, paint);
}

void Painter::fill(const Shape& shape, Color color) { fill(shape, flat(color)); }

void Painter::glow(const Shape& shape, Color color, float radius) {
    const auto cover = [radius](float d) {
        const float t = d <= 0 ? 1 : clamp01(1 - d / radius);
        return t * t;
    };
    const float clearFrom = radius >= 0 ? radius : std::numeric_limits<float>::infinity();
    paintShape(shape, radius, Coverage<decltype(cover)>{cover, clearFrom, 0}, flat(color));
}

Paint Painter::flat(Color c) { return {Paint::Kind::Flat, c, c, {}, {}, 1}; }

Paint Painter::linear(Vec2 from, Color a, Vec2 to, Color b) {
    Vec2 d = to - from;
    float len2 = std::max(Vec2::dot(d, d), 1e-6f);
    return {Paint::Kind::Linear, a, b, from, d, len2};
}

Paint Painter::radial(Vec2 centre, float radius, Color inner, Color outer) {
    return {Paint::Kind::Radial, inner, outer, centre, {}, radius};
}

Color lighter(Color c, float amount) { return mixColor(c, {1, 1, 1, c.a}, amount); }
Color darker(Color c, float amount) { return mixColor(c, {0, 0, 0, c.a}, amount); }
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
Color rgb(int hex, float alpha) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}

}  // namespace engine
