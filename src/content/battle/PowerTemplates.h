#pragma once

#include <array>

#include "platform/core/Template.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

// The falling power-up, the meteors of a shower and the bomb, as the designers set them.
namespace battle {

engine::Template dropTemplate();
// Slot 0 the big meteor at the middle, slots 1 to 3 the volley.
std::array<engine::Template, 4> meteorTemplates();
// The bomb, asleep until the power is released: its children are the body, the flash, the
// burst effect and the killing zone, in that order.
engine::GameObject& buildBomb(engine::World& w);

}  // namespace battle
