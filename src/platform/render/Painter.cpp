#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Vec2 vmin(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vec2 vmax(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    float denom = Vec2::dot(ba, ba);
    float h = denom > 0 ? clamp01(Vec2::dot(pa, ba) / denom) : 0;
    return (pa - ba * h).length();
}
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
    return {[pts = std::move(pts)](Vec2 p) {
                float best = 1e9f;
                bool inside = false;
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    Vec2 a = pts[i], b = pts[j];
                    best = std::min(best, segmentDistance(p, a, b));
                    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                        inside = !inside;
                }
                return inside ? -best : best;
            },
            lo, hi};
}

Shape Shape::capsule(Vec2 a, Vec2 b, float r) {
    return {[=](Vec2 p) { return segmentDistance(p, a, b) - r; },
            vmin(a, b) - Vec2{r, r},
            vmax(a, b) + Vec2{r, r}};
}

Shape Shape::ring(Vec2 c, float r, float t) {
    return {[=](Vec2 p) { return std::fabs((p - c).length() - r) - t / 2; },
            {c.x - r - t, c.y - r - t},
            {c.x + r + t, c.y + r + t}};
}

Shape Shape::operator|(const Shape& o) const {
    return {[a = distance, b = o.distance](Vec2 p) { return std::min(a(p), b(p)); }, vmin(min, o.min), vmax(max, o.max)};
}

Shape Shape::operator-(const Shape& o) const {
    return {[a = distance, b = o.distance](Vec2 p) { return std::max(a(p), -b(p)); }, min, max};
}

Shape Shape::operator&(const Shape& o) const {
    return {[a = distance, b = o.distance](Vec2 p) { return std::max(a(p), b(p)); }, vmax(min, o.min), vmin(max, o.max)};
}

Shape Shape::grown(float amount) const {
    return {[a = distance, amount](Vec2 p) { return a(p) - amount; },
            min - Vec2{amount, amount},
            max + Vec2{amount, amount}};
}

Shape Shape::moved(Vec2 d) const {
    return {[a = distance, d](Vec2 p) { return a(p - d); }, min + d, max + d};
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
    return {[a = distance, c, s, pivot](Vec2 p) {
                Vec2 q = p - pivot;
                return a({q.x * c + q.y * s + pivot.x, -q.x * s + q.y * c + pivot.y});
            },
            lo, hi};
}

Shape Shape::mirrored() const {
    Shape mirror{[a = distance](Vec2 p) { return a({-p.x, p.y}); }, {-max.x, min.y}, {-min.x, max.y}};
    return *this | mirror;
}

Painter::Painter(Bitmap& target, int firstRow, int endRow)
    : target_(target), unit_(target.width() / 100.0f), firstRow_(firstRow), endRow_(endRow) {}

Vec2 Painter::toArt(int px, int py) const {
    return {(px + 0.5f - target_.width() / 2.0f) / unit_, (target_.height() / 2.0f - py - 0.5f) / unit_};
}

void Painter::pixelRange(const Shape& s, float margin, int& x0, int& y0, int& x1, int& y1) const {
    const float w = target_.width() / 2.0f, h = target_.height() / 2.0f;
    x0 = std::max(0, static_cast<int>(std::floor((s.min.x - margin) * unit_ + w)) - 1);
    x1 = std::min(target_.width() - 1, static_cast<int>(std::ceil((s.max.x + margin) * unit_ + w)) + 1);
    y0 = std::max(0, static_cast<int>(std::floor(h - (s.max.y + margin) * unit_)) - 1);
    y1 = std::min(target_.height() - 1, static_cast<int>(std::ceil(h - (s.min.y - margin) * unit_)) + 1);
    y0 = std::max(y0, firstRow_);
    y1 = std::min(y1, endRow_ - 1);
}

void Painter::fill(const Shape& shape, const Paint& paint) {
    int x0, y0, x1, y1;
    pixelRange(shape, 0, x0, y0, x1, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Vec2 p = toArt(x, y);
            float cover = clamp01(0.5f - shape.distance(p) * unit_);
            if (cover > 0) target_.blend(x, y, paint(p), cover);
        }
}

void Painter::fill(const Shape& shape, Color color) { fill(shape, flat(color)); }

void Painter::glow(const Shape& shape, Color color, float radius) {
    int x0, y0, x1, y1;
    pixelRange(shape, radius, x0, y0, x1, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float d = shape.distance(toArt(x, y));
            float t = d <= 0 ? 1 : clamp01(1 - d / radius);
            if (t > 0) target_.blend(x, y, color, t * t);
        }
}

Paint Painter::flat(Color c) {
    return [c](Vec2) { return c; };
}

Paint Painter::linear(Vec2 from, Color a, Vec2 to, Color b) {
    Vec2 d = to - from;
    float len2 = std::max(Vec2::dot(d, d), 1e-6f);
    return [=](Vec2 p) { return mixColor(a, b, clamp01(Vec2::dot(p - from, d) / len2)); };
}

Paint Painter::radial(Vec2 centre, float radius, Color inner, Color outer) {
    return [=](Vec2 p) { return mixColor(inner, outer, clamp01((p - centre).length() / radius)); };
}

Color mixColor(Color a, Color b, float t) {
    return {lerpf(a.r, b.r, t), lerpf(a.g, b.g, t), lerpf(a.b, b.b, t), lerpf(a.a, b.a, t)};
}
Color lighter(Color c, float amount) { return mixColor(c, {1, 1, 1, c.a}, amount); }
Color darker(Color c, float amount) { return mixColor(c, {0, 0, 0, c.a}, amount); }
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
Color rgb(int hex, float alpha) {
    return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}

}  // namespace engine
