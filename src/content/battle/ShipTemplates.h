#pragma once

#include <vector>

#include "battle/Bodys.h"
#include "platform/core/Template.h"

namespace battle {

// The catalogue of ship looks, shared by the battle's behaviours.
BodysRef makeBodys();
// The four ships by ship index: 0 blue, 1 brown, 2 green, 3 light blue.
std::vector<engine::Template> shipTemplates(const BodysRef& bodys);
// The ship's shot.
engine::Template shotTemplate();

}  // namespace battle
