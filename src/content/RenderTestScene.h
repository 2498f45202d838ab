#pragma once

#include "platform/core/Math.h"

namespace engine {
class World;
}

// A small scene that shows what the renderer can do: sprites (one tinted, one turned), ships
// and birds, a particle effect, a text label, a bar image filled half way, a masked image and a
// radial fill. The frame tests look at known pixels of it, so its layout is given here.
void buildRenderTestScene(engine::World& world);

namespace renderTest {

// World: the camera's half-height and the test tiles (flat squares).
inline constexpr float kCameraSize = 5;
inline constexpr engine::Vec3 kTintedTile{-1.8f, 0.2f, 0};
inline constexpr engine::Vec3 kTurnedTile{1.8f, 0.2f, 0};
inline constexpr float kTileSize = 1.0f;
inline constexpr engine::Color kTileTint{1, 0.2f, 0.8f, 1};
inline constexpr engine::Color kBackground{0.09f, 0.1f, 0.16f, 1};

// Canvas (1080 x 1920, y up): the label, the bar, the mask and the radial fill, each on a
// black panel so what is not drawn shows black.
inline constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;
inline constexpr engine::Vec3 kLabelCentre{540, 1780, 0};
inline constexpr float kLabelWidth = 900, kLabelHeight = 120, kLabelFontSize = 96;
inline constexpr engine::Vec3 kBarCentre{540, 520, 0};
inline constexpr float kBarWidth = 800, kBarHeight = 60;
inline constexpr engine::Color kBarColor{0.2f, 0.85f, 0.3f, 1};
inline constexpr engine::Vec3 kMaskCentre{300, 250, 0};
inline constexpr float kMaskSize = 300, kMaskTopPadding = 150;
inline constexpr engine::Color kMaskedColor{1, 0.85f, 0.1f, 1};
inline constexpr engine::Vec3 kRadialCentre{780, 250, 0};
inline constexpr float kRadialSize = 300, kRadialFill = 0.75f;

}  // namespace renderTest
