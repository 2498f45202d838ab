#pragma once

#include "platform/core/Math.h"
#include "platform/render/Vec2.h"

// The strip that tells the player a save went wrong: over everything, near the top.
namespace save_notice {

inline constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;
inline constexpr engine::Vec2 kCentre{540, 1660};
inline constexpr engine::Vec2 kSize{1000, 190};
inline constexpr engine::Vec2 kTextSize{960, 170};
inline constexpr float kFontSize = 38;
inline constexpr engine::Color kBackground{0.45f, 0.05f, 0.05f, 0.88f};
inline constexpr engine::Color kTextColor{1, 1, 1, 1};
inline constexpr int kSortingOrder = 1000;   // over every scene's own canvases
inline constexpr double kSecondsShown = 6;   // real seconds, so slow motion does not stretch it

}  // namespace save_notice
