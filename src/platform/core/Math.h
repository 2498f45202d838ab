#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

// A point or direction in world units; the play field is flat, so z is normally 0.
struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vec3 operator/(float k) const { return {x / k, y / k, z / k}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vec3& operator*=(float k) { x *= k; y *= k; z *= k; return *this; }
    constexpr bool operator==(const Vec3&) const = default;

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 normalized() const {
        float len = length();
        return len > 1e-6f ? *this / len : Vec3{};
    }
    static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
    static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    // Moves from `from` toward `to` by at most `maxStep`, never overshooting.
    static Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
        Vec3 d = to - from;
        float len = d.length();
        if (len <= maxStep || len == 0.0f) return to;
        return from + d / len * maxStep;
    }
};

// Colour with four channels in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

inline constexpr float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline constexpr float clampf(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline constexpr float lerpf(float a, float b, float t) { return a + (b - a) * t; }
// std::floor, exactly, for values well inside an int's range, without the library call it
// costs on processors older than SSE4.1, which the build targets: the camera shake's noise and
// the collision grid's cells ask for several every frame.
inline constexpr float floorInIntRange(float t) {
    const float cut = static_cast<float>(static_cast<std::int32_t>(t));
    return cut > t ? cut - 1 : cut;
}

// Eases `value` toward `target` by factor k over one step: value + (target - value) * clamp(k * step, 0, 1).
inline constexpr float easeToward(float value, float target, float k, float step) {
    return value + (target - value) * clamp01(k * step);
}
inline constexpr Vec3 easeToward(Vec3 value, Vec3 target, float k, float step) {
    return value + (target - value) * clamp01(k * step);
}

}  // namespace engine
