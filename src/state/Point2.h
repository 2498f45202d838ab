#pragma once

// A 2D point as the save store keeps one.
struct Point2 {
    float x = 0, y = 0;
    constexpr bool operator==(const Point2&) const = default;
};
