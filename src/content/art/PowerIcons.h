#pragma once

#include "platform/render/Painter.h"

// The pictures of the four powers and the HUD's actions, drawn at the middle of a sprite
// `scale` times their full size (1: they fill a button).
namespace art {

void meteorIcon(engine::Painter& p, float scale);
void shieldIcon(engine::Painter& p, float scale);
void bombIcon(engine::Painter& p, float scale);
void laserIcon(engine::Painter& p, float scale);

}  // namespace art
