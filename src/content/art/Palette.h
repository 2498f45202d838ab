#pragma once

#include "platform/render/Painter.h"

// The colours of the game's art: one dark ink for every outline and a few families of
// bright, slightly soft colours that read well on a small screen.
namespace palette {

inline const engine::Color ink = engine::rgb(0x1c1a2e);
inline const engine::Color white = engine::rgb(0xfdfdf8);
inline const engine::Color glass = engine::rgb(0x9fe8ff);
inline const engine::Color flame = engine::rgb(0xffb03a);
inline const engine::Color flameCore = engine::rgb(0xfff3b0);
inline const engine::Color beak = engine::rgb(0xffa02e);
inline const engine::Color scorch = engine::rgb(0x2a2230);
inline const engine::Color electric = engine::rgb(0x7ff6ff);
inline const engine::Color metal = engine::rgb(0xa3acc0);

// Ships.
inline const engine::Color shipBlue = engine::rgb(0x2f7de1);
inline const engine::Color shipBrown = engine::rgb(0xa0683a);
inline const engine::Color shipGreen = engine::rgb(0x3fae4f);
inline const engine::Color shipLightBlue = engine::rgb(0x5fd0f2);

}  // namespace palette
